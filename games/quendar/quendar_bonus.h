// QUENDAR's two bonus games. The first (states 6600 to 6605): five closed chests on the sea
// floor, opened one at a time; each pays a multiple of the total bet that the pool can pay, or
// is empty and ends the bonus; five prizes lead to the second. The second (states 6700 to
// 6703): turns of left or right, each paying 25, 50 or 75 total bets while the pool can pay 25.
#pragma once
#include <array>
#include <cstdint>

extern int32_t gQuendarObjectFrame[5];  // opening frame of object i: 0 closed, 1..5 opening, 6 open
extern int32_t gQuendarObjectPrize[5];  // total bets won at object i; 0 not won or empty
extern int32_t gQuendarPick;            // the object being opened, 0..4

extern int32_t gQuendarSide;        // side chosen in this turn: -1 none, 0 left, 1 right
extern int32_t gQuendarRise;        // rise step 0..50 of the chosen side's object
extern int32_t gQuendarMultiplier;  // total bets won in this turn; 0 while none
extern bool gQuendarLost;           // this turn finds nothing; the bonus ends after it

inline constexpr std::array<int32_t, 8> QuendarBonusAMultipliers = {2, 5, 10, 15, 20, 25, 50, 75};
inline constexpr std::array<int32_t, 3> QuendarBonusBMultipliers = {25, 50, 75};
inline constexpr int32_t kQuendarObjectOpen = 6;
inline constexpr int32_t kQuendarRiseTop = 50;

void DrawQuendarBonusA();
void DrawQuendarBonusB();
