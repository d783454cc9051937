#include <time.h>

#include "platform/platform.h"

namespace plat {
namespace {
HeadlessBackend gDefaultBackend;  // until a program chooses one: tools and tests run headless
Backend* gBackend = &gDefaultBackend;
}  // namespace

Backend& TheBackend() { return *gBackend; }
void SetBackend(Backend* backend) { gBackend = backend ? backend : &gDefaultBackend; }

uint64_t Milliseconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
}

uint64_t PerformanceCounter() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC_RAW, &ts);
  return uint64_t(ts.tv_sec) * 1000000000u + uint64_t(ts.tv_nsec);
}

}  // namespace plat
