// Moments as the cabinet keeps them: days since 30 December 1899, in local time.
#pragma once

// Days since 30 December 1899 for a Unix time in seconds (local time).
double DateTimeFromUnix(double unixSeconds);
// The present moment.
double DateTimeNow();
