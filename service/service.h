// The service mode: twelve pages of rows driven by the cabinet's buttons (and six buttons drawn
// on the touch screen), the operator's and the administrator's levels, the administrator PIN
// with its lock-out, and the entry of a new PIN. States 250, 251, 256, 257 and 280 to 282.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int32_t kServicePages = 12;
inline constexpr int32_t kInstalledGamesPage = 11;
inline constexpr int32_t kPinPresses = 8;
inline constexpr int32_t kPageWipeRows = 12;
// Rows of each page; page 11 has one row per installed game instead.
inline constexpr std::array<int32_t, kServicePages> RowsPerPage = {3, 0, 8, 8, 7, 6, 5, 5, 3, 1, 2, 8};

extern int32_t gServicePage;         // current page, 0 to 11; the screen shows it plus 1
extern int32_t gServiceRow;          // cursor row on the page
extern bool gAdminMode;              // administrator level for this visit
extern int32_t gPageWipe;            // rows still hidden by the page wipe; 12 after a page change
extern int32_t gServiceGameAtEntry;  // gGame when the mode was entered
extern uint16_t gCodeEntered;        // PIN built from the presses so far
extern int32_t gCodePresses;         // presses so far, 0 to 8
extern int32_t gFailedPins;          // wrong PINs since start-up

// Ticks of the lock-out after a wrong PIN: 120 for each wrong PIN since start-up, kept below
// the hold of the state's tick count so that it always ends.
uint32_t PinLockoutTicks(int32_t failedPins);

// The rows on the current page (page 11: the installed games).
int32_t ServiceRowCount();
// A touch on one of the six on-screen buttons as that button's flag of this tick.
void ServiceTouchButtons();
// The access level as the header names it.
const char* ServiceLevelName();
// The administrator level without the finance block.
bool ServiceFullAdmin();

extern "C" {
void v250();
void v251();
void v256();
void v257();
void v280();
void v281();
void v282();
}
