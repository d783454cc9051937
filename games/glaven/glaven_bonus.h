// GLAVEN's bonus (states 3100 to 3105): five items hang at the top of the hall and the knight
// opens them one at a time as the player picks them. An item pays a multiple of the total bet
// the pool can pay; an item opened while the pool cannot pay one total bet is empty and ends the
// bonus, unless the second chance of a player at the bonus bet turns it into the spare item.
// With all five open the ladder follows (states 3150 to 3155).
#pragma once
#include <array>
#include <cstdint>

extern int32_t gGlavenItemPrize[5];   // 0 unopened, -1 the spare item, else the multiplier won
extern bool gGlavenItemShown[5];      // the item still hangs at the top
extern int32_t gGlavenPick;           // the item being or last opened; -1 before the first
extern int32_t gGlavenStep;           // the knight's animation step: picture 252 + step
extern bool gGlavenBonusEligible;     // the second chance is still there
extern bool gGlavenDropVariant;       // which falling picture the spare and empty items show

// Where each run of the knight's steps stands: steps first..last at (x0 + 104 p, y).
struct TGlavenFigureSpot {
  int32_t first, last, x0, y;
};
inline constexpr std::array<TGlavenFigureSpot, 5> GlavenFigureSpots = {{
    {2, 21, 50, 164}, {22, 28, 50, 184}, {29, 43, 62, 164}, {44, 51, 50, 164}, {52, 61, 39, 184},
}};

// The first step of each outcome and the step that ends it.
inline constexpr int32_t kGlavenPrizeStep = 2, kGlavenPrizeEnd = 14;
inline constexpr int32_t kGlavenChancePrizeStep = 14, kGlavenChancePrizeEnd = 28;
inline constexpr int32_t kGlavenSpareStep = 29, kGlavenSpareEnd = 44;
inline constexpr int32_t kGlavenEmptyStep = 44, kGlavenEmptyEnd = 61;

// The prizes an item can pay, in total bets (lowered to what the pool holds).
inline constexpr int32_t kGlavenItemMaxPrize = 10;

void DrawGlavenBonus();
