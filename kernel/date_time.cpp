/*
 * Turns Unix seconds into a count of days whose fraction is the local time of day.
 */
#include "kernel/date_time.h"

#include <chrono>
#include <ctime>

#include "kernel/registry.h"

double gStartTime = 0.0;
std::string gBuildDate = "not defined";

REGISTER_VAR(gStartTime);
REGISTER_VAR(gBuildDate);

double DateTimeFromUnix(double unixSeconds) {
  // 25569 days lie between 30 December 1899 and 1 January 1970.
  std::time_t t = std::time_t(unixSeconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  // With an offset of 3600, 43200 seconds give 25569 + 46800 / 86400, about 25569.54.
  return 25569.0 + (unixSeconds + double(tm.tm_gmtoff)) / 86400.0;
}

double DateTimeNow() {
  using namespace std::chrono;
  return DateTimeFromUnix(duration<double>(system_clock::now().time_since_epoch()).count());
}
