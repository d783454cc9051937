// LUMO's two bonus games. The first (states 1100 to 1107): the juggler walks to and fro below a
// wall of 5 x 4 crates and climbs at START, opening a crate with a prize at every row, until the
// pool cannot pay two total bets and it falls, or it reaches the top. The second (states 1130 to
// 1133): a pointer swings between two baskets; a stop at an end pays a big prize, until a miss.
#pragma once
#include <array>
#include <cstdint>

extern int32_t gLumoBonusGrid[5][4];  // multiplier revealed in column 0..4, row 0 (top)..3; 0 none
extern uint32_t gLumoBonusTotal;      // money won in both bonuses
extern int32_t gLumoLevel;            // rows climbed, 0..4; 5 once the top is reached
extern int32_t gLumoColumn;           // column 0..4 of the juggler
extern bool gLumoRight;               // walking towards the higher columns
extern bool gLumoPicked;              // a climb was asked for

extern int32_t gLumoSwing;        // pointer position 0..15, a step every second tick
extern bool gLumoStop;            // a stop was asked for
extern int32_t gLumoShownPrize;   // the prize of the current stop in credits

inline constexpr std::array<int32_t, 6> LumoBonusPrizes = {2, 5, 10, 15, 20, 25};
// The pointer's frame at each position: three positions rest at each end.
inline constexpr int32_t LumoSwingFrames[16] = {0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 5, 4, 3, 2, 1, 0};

// Column c's x and the y of level L on the screen of the first bonus.
constexpr int32_t LumoColumnX(int32_t c) { return 160 + 95 * c; }
constexpr int32_t LumoLevelY(int32_t level) { return 385 - 95 * level; }
// The juggler's x while it walks, at the phase p = gTick and 63 of its step.
int32_t LumoWalkX(uint32_t p);

void DrawLumoBonus();
void DrawLumoBonus2();
// The meters both bonus screens show at the left.
void DrawLumoBonusMeters();
