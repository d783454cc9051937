/*
 * Builds the visible rows from a seed, then lays bonus symbols over them. GenerateScreen must run
 * first: PlaceBonusSymbols evaluates the lines on its result, which marks the paying cells in
 * gCellUsed, and PlaceSymbol avoids marked cells and marks the cell it settles on. Generation
 * keeps a private state, while placement draws from the shared RandSeed.
 */
#include "money/screen.h"

#include "money/bonus.h"
#include "kernel/registry.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/random.h"

TReelStrips gReelStrips;
bool gCellUsed[kReels][kRows];

namespace {
// Both maps are two-dimensional; the runner sees them flat, reel-major.
struct RegisterMaps {
  // Runs during static initialization, before main.
  RegisterMaps() {
    reg::Add("gReelStrips", reg::Kind::U8, &gReelStrips[0][0], kReels * kStripLength);
    reg::Add("gCellUsed", reg::Kind::Bool, &gCellUsed[0][0], kReels * kRows);
  }
} registerMaps;

bool ReelShows(int reel, uint8_t symbol) {
  return gReelStrips[reel][0] == symbol || gReelStrips[reel][1] == symbol ||
         gReelStrips[reel][2] == symbol;
}
}  // namespace

void GenerateScreen(int32_t seed) {
  TScreen screen;
  ScreenFromSeed(uint32_t(seed), screen);
  for (int reel = 0; reel < kReels; ++reel)
    for (int row = 0; row < kRows; ++row) gReelStrips[reel][row] = screen.cell[reel][row];
}

void ClearCellMap() {
  for (auto& reel : gCellUsed)
    for (bool& cell : reel) cell = false;
}

void PlaceSymbol(uint8_t symbol, bool force) {
  // With the symbol already on every reel no pick can fit; the decisions never ask for that.
  bool anyReelFree = false;
  for (int reel = 0; reel < kReels; ++reel) anyReelFree |= !ReelShows(reel, symbol);
  if (!anyReelFree) return;

  // Counts only picks on a reel without the symbol. The 101st such pick ends the search even on a
  // used cell; with force the symbol then overwrites that cell, without force nothing is written.
  int tries = 0;
  uint32_t reel, row;
  for (;;) {
    // Reel first, then row: two draws per pick, fitting or not, so changing the order or number
    // changes every later random result.
    reel = Random(kReels);
    row = Random(kRows);
    bool fits = !ReelShows(int(reel), symbol);
    if (fits) ++tries;
    if (tries > 100) break;
    if (fits && !gCellUsed[reel][row]) break;
  }
  if (tries <= 100 || force) gReelStrips[reel][row] = symbol;
  gCellUsed[reel][row] = true;
}

void PlaceBonusSymbols() {
  EvaluateLines(gLines - 1);  // the cell map then holds the paying runs of the generated screen
  const int32_t counts[4] = {gSymbol9ToPlace, gSymbol10ToPlace, gSymbol11ToPlace, gSymbol12ToPlace};
  for (int i = 0; i < 4; ++i) {
    uint8_t symbol = uint8_t(9 + i);
    bool force = counts[i] >= 3;  // a trigger must appear whole
    for (int n = 0; n < counts[i]; ++n) PlaceSymbol(symbol, force);
  }
}

int32_t CountSymbol(uint8_t symbol) {
  int32_t n = 0;
  for (int reel = 0; reel < kReels; ++reel)
    for (int row = 0; row < kRows; ++row) n += gReelStrips[reel][row] == symbol;
  return n;
}

uint8_t NextReelWithSymbol(int32_t fromReel, uint8_t symbol) {
  // A negative fromReel starts at reel 0; one past the last reel finds nothing.
  for (int reel = fromReel < 0 ? 0 : fromReel; reel < kReels; ++reel)
    if (ReelShows(reel, symbol)) return uint8_t(reel);
  return kNoReel;
}

uint8_t RowOfSymbol(int32_t reel, uint8_t symbol) {
  if (reel < 0 || reel >= kReels) return kNoReel;
  for (int row = kRows - 1; row >= 0; --row)
    if (gReelStrips[reel][row] == symbol) return uint8_t(row);
  return kNoReel;
}
