// PELLARIN's two bonus games. The ladder (states 5100 to 5105): five levels of five covered
// cells, one opened per level from the bottom up; a cell pays a prize, is blank, or is a trap
// that ends the bonus, and clearing the top pays the pool out in whole credits. The coins
// (states 5200 to 5204): every key on the screen becomes a turning coin; the one picked shows
// and pays the largest value the pool can pay, the others show decoys.
#pragma once
#include <array>
#include <cstdint>

// --- The ladder ---

// Cells are [column 0..4][level 0..4]; level 0 is the top row, level 4 the bottom where the
// climb begins.
extern int32_t gLadderValue[5][5];   // total bets the cell shows: above 0 a prize, 0 blank, -1 a trap
extern int32_t gLadderOpen[5][5];    // cover progress: 0 closed, 4 waiting for the pick, 90 open
extern int32_t gLadderPicked[5][5];  // 1 for the cell opened on its level
extern int32_t gLadderLevel;         // level being played; -1 once the top is cleared
extern int32_t gLadderColumn;        // column picked on the level; -1 before the first pick
extern int32_t gTrapFrame;           // frame 0..9 of the trap
extern int32_t gTopCredits;          // credits paid for clearing the top; 0 until then
extern int32_t gTopShutter;          // offset 0..35 of the shutter over the top prize
extern int32_t gLadderMarkerY;       // y of the two level markers

// A twinkle in the side margins: column X 0..7 (0..3 left, 4..7 right), row Y 0..16, frame 0..6.
struct TSparkle {
  int32_t X, Y, Frame;
};
extern TSparkle gSparkles[10];

inline constexpr int32_t kLadderOpened = 90;   // cover progress of an open cell
inline constexpr int32_t kLadderWaiting = 4;   // cover progress of a cell that can be picked
inline constexpr int32_t kTopPoolBets = 10;    // total bets the pool must keep for the top

// The cell of column c on level L.
constexpr int32_t LadderCellX(int32_t column) { return 124 + 78 * column; }
constexpr int32_t LadderCellY(int32_t level) { return 52 + 78 * level; }
// Where the level markers come to rest beside level L (13 above the top).
constexpr int32_t LadderMarkerRest(int32_t level) { return 68 + 78 * level; }

// The sideways sway of the markers at tick `tick`, -6..5 pixels.
int32_t LadderMarkerSway(uint32_t tick);

void DrawPellarinBonusA();

// --- The coins ---

extern bool gCoinCells[5][3];   // [reel][row] the cell holds a coin
extern int32_t gCoinPhase[5];   // turning phase 0..31: side-on at 0 and 16, face-on at 8 and 24
extern int32_t gCoinValue[5];   // total bets the coin shows; 0 while it has none
extern int32_t gCoinFade[5];    // step 0..3 of a coin that was not picked
extern int32_t gCoinPicked;     // reel of the picked coin; -1 before the pick

inline constexpr std::array<int32_t, 7> PellarinCoinValues = {1, 2, 3, 5, 10, 25, 50};

// The left inset of a coin's face at a phase: 0 face-on, 45 side-on.
int32_t CoinInset(int32_t phase);

void DrawPellarinBonusC();
