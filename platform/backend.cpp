/*
 * Keeps the pointer to the current backend, never null, and answers questions about time and
 * processors from the operating system.
 */
#include <sched.h>
#include <time.h>

#include <thread>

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

// Nanoseconds from a clock that time synchronization does not adjust; its values must not be mixed
// with those of Milliseconds.
uint64_t PerformanceCounter() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC_RAW, &ts);
  return uint64_t(ts.tv_sec) * 1000000000u + uint64_t(ts.tv_nsec);
}

// Counts the processors this process may run on, which can be fewer than the machine has; the
// result is at least 1.
unsigned UsableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return unsigned(n);
  }
  const unsigned all = std::thread::hardware_concurrency();
  return all ? all : 1;
}

}  // namespace plat
