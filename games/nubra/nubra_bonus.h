// NUBRA's bonus game (states 6100 to 6107): a light runs round a frame of 26 prize cells about
// the reel window while the three middle reels spin; it slows down and stops on a cell. A prize
// cell pays its multiple of the total bet and shows its symbol on the middle row; a cell without
// prize costs one of the one to three lives.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

extern int32_t gWheelPos;         // cell 0..25 of the light
extern double gWheelPosF;         // the light's position while it slows down, not wrapped
extern int32_t gWheelPrevPos;     // the light's cell of the tick before
extern int32_t gWheelTarget;      // the cell the light stops on
extern bool gWheelTickSound;      // the light's steps may sound
extern int32_t gWheelMultiplier;  // multiple of the total bet the stop pays; 0 none
extern int32_t gWheelLevel;       // prize level 0..7 of the target cell; 0 no prize
extern bool gWheelFake;           // the stop lands on a prize cell but pays nothing, and spins again
extern int32_t gWheelShownLevel;  // the prize level whose label blinks; 0 none
extern uint32_t gWheelShownWin;   // money units: the bonus win shown
extern uint32_t gWheelCountStep;  // money units: one credit, the step of the shown win
extern int32_t gWheelLives;       // lives left

inline constexpr int32_t kNubraCells = 26;
inline constexpr int32_t kNubraLevels = 8;
// The multiple each prize level pays, in the ascending order the affordable draw takes.
inline constexpr std::array<int32_t, 7> NubraWheelMultipliers = {2, 5, 10, 20, 50, 70, 100};
// The cells of each level, each row padded with its last cell, and how many there are.
inline constexpr int32_t NubraWheelCells[kNubraLevels][6] = {
    {0, 7, 13, 20, 20, 20},  {4, 8, 12, 16, 21, 25},  {2, 9, 15, 18, 22, 22},
    {5, 11, 17, 24, 24, 24}, {3, 10, 23, 23, 23, 23}, {1, 14, 14, 14, 14, 14},
    {6, 6, 6, 6, 6, 6},      {19, 19, 19, 19, 19, 19}};
inline constexpr int32_t NubraWheelCellCounts[kNubraLevels] = {4, 6, 5, 4, 3, 2, 1, 1};

struct TCellXY {
  int32_t x, y;
};
// Where each cell's light is drawn: clockwise round the reel window from the top left corner.
inline constexpr TCellXY NubraWheelCellXY[kNubraCells] = {
    {24, 63},   {99, 63},   {174, 63},  {249, 63},  {324, 63},  {399, 63},  {474, 63},
    {549, 63},  {549, 115}, {549, 167}, {549, 219}, {549, 271}, {549, 323}, {549, 375},
    {474, 375}, {399, 375}, {324, 375}, {249, 375}, {174, 375}, {99, 375},  {24, 375},
    {24, 323},  {24, 271},  {24, 219},  {24, 167},  {24, 115}};

// The level a multiple belongs to; 0 for none.
constexpr int32_t NubraLevelOf(int32_t multiplier) {
  for (int32_t l = 1; l < kNubraLevels; ++l)
    if (NubraWheelMultipliers[std::size_t(l - 1)] == multiplier) return l;
  return 0;
}
// The symbol a level shows on the reels: 9 - level, or 0 below 3 (level 0 has none).
constexpr int32_t NubraLevelSymbol(int32_t level) { return 9 - level < 3 ? 0 : 9 - level; }
// The prize level of a cell.
constexpr int32_t NubraLevelOfCell(int32_t cell) {
  for (int32_t l = 0; l < kNubraLevels; ++l)
    for (int32_t k = 0; k < NubraWheelCellCounts[l]; ++k)
      if (NubraWheelCells[l][k] == cell) return l;
  return -1;
}

// The cabinet's reel screen data of the bonus: the row height of NUBRA's strips, the ticks after
// a reel's stop tick at which it slows down, bounces and rests.
inline constexpr int32_t kNubraRow = 97;
inline constexpr int32_t NubraBounce[11] = {20, 22, 23, 20, 16, 12, 7, 2, -1, -4, 0};

void DrawNubraBonus();
// One tick of the three middle reels on the clock gTick2.
void NubraBonusReelsStep();
// A symbol of the reels' filler: 0 or 3..8.
int32_t NubraFiller();
// A filler symbol other than the level's own.
int32_t NubraFillerExcept(int32_t level);
