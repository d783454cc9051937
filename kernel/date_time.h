// Moments as the cabinet keeps them: days since 30 December 1899, in local time.
#pragma once
#include <string>

extern double gStartTime;       // moment of the start-up
extern std::string gBuildDate;  // date of the program file, "not defined" when unreadable

// Days since 30 December 1899 for a Unix time in seconds (local time).
double DateTimeFromUnix(double unixSeconds);
// The present moment.
double DateTimeNow();
