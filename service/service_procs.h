// The procedures that service rows start, each in states of its own, back to the page when done:
// touch calibration and test, monitor test, machine initialisation, finance block, key
// programming and game removal.
#pragma once
#include <cstdint>
#include <string>

inline constexpr const char* kInitDateFile = "InitDate.dat";

struct TTouchCalibration {
  int32_t offsetX, offsetY;
  double scaleX, scaleY;
};

extern int32_t gCalibX[2];           // uncalibrated touch taken on cross 1 and cross 2
extern int32_t gCalibY[2];
extern TTouchCalibration gCalibKept;  // the calibration in force when a calibration step began
extern double gLastInitDate;         // last machine initialisation since start-up (days since 1899)
extern int32_t gIButtonSlot;         // key slot being programmed: 0, 1 work keys, 2 master key

// Writes "InitDate.dat": the 8 bytes of the date-time, little-endian. False (why filled) when it
// cannot be written whole.
bool WriteInitDate(double dateTime, std::string& why);
// The local date-time now, days since 30 December 1899.
double ServiceNow();

extern "C" {
void v252();
void v253();
void v254();
void v255();
void v260();
void v261();
void v265();
void v270();
void v271();
void v275();
void v276();
void v285();
void v286();
}
