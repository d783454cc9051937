// Line evaluation: the wins of the first lines of the 25 fixed paylines on the visible cells.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int kLineCount = 25;
inline constexpr int kMaxWins = 256;

// Row taken on reels 0..4 by each payline.
inline constexpr uint8_t Paylines[kLineCount][5] = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 0, 0}, {2, 2, 1, 2, 2}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 0, 1, 2, 2},
    {2, 2, 1, 0, 0}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2}, {0, 1, 1, 1, 2}, {2, 1, 1, 1, 0},
    {0, 1, 0, 0, 0}, {2, 1, 2, 2, 2}, {0, 0, 0, 1, 0}, {2, 2, 2, 1, 2}, {0, 2, 2, 2, 0},
    {2, 0, 0, 0, 2}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}};

// Pay in line bets of a run of 2, 3, 4 or 5, by symbol 0..8 (1 is the wild).
inline constexpr int32_t SymbolPays[9][4] = {
    {10, 100, 1000, 10000}, {0, 100, 500, 2500}, {5, 20, 100, 200}, {0, 20, 50, 100},
    {0, 10, 20, 100},       {0, 10, 20, 50},     {0, 5, 10, 50},    {0, 5, 10, 20},
    {0, 2, 5, 10}};

// A set of matching reels (reel 0 is the highest of 5 bits) and its longest run of adjacent reels.
struct TRunMask {
  uint8_t mask, start, length;
};
inline constexpr TRunMask RunMasks[18] = {
    {0b11000, 0, 2}, {0b11001, 0, 2}, {0b11010, 0, 2}, {0b01100, 1, 2}, {0b01101, 1, 2},
    {0b00110, 2, 2}, {0b10110, 2, 2}, {0b00011, 3, 2}, {0b10011, 3, 2}, {0b01011, 3, 2},
    {0b11100, 0, 3}, {0b11101, 0, 3}, {0b01110, 1, 3}, {0b00111, 2, 3}, {0b10111, 2, 3},
    {0b11110, 0, 4}, {0b01111, 1, 4}, {0b11111, 0, 5}};
inline constexpr uint8_t kDoublePairMask = 0b11011;  // two pairs of equal length: both pay

struct TWinRecord {
  int32_t Line;       // 0..24
  int32_t Symbol;     // 0..8
  int32_t StartReel;  // 0..3
  int32_t Length;     // 2..5
  int32_t Pay;        // line bets
};

extern TWinRecord gWins[kMaxWins];   // the records of the last evaluation
extern int32_t gWinCount;            // valid records in gWins
extern int32_t gTotalWin;            // sum of the records' pays, in line bets
extern bool gLineWon[kLineCount];    // the line has at least one record
extern int32_t gWinLines[kLineCount];  // the won lines in ascending order
extern int32_t gWinLineCount;        // valid entries of gWinLines

// Evaluates lines 0..lastLine on the visible cells and replaces every result above and the
// cell map; a negative lastLine leaves an empty result. Draws no random numbers.
void EvaluateLines(int32_t lastLine);

// The whole pay of one line showing symbols c0..c4 (reels 0..4), in line bets: the sum of the
// records EvaluateLines would give that line. Indexed by the base-9 number c0 c1 c2 c3 c4.
inline constexpr int kLineCodes = 9 * 9 * 9 * 9 * 9;
const std::array<uint16_t, kLineCodes>& LinePayTable();
