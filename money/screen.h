// Screen generation: the visible rows of the reel strips built from a seed, the bonus symbols
// placed on them, and small queries on the visible cells.
#pragma once
#include <cstdint>

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kStripLength = 255;
inline constexpr uint8_t kNoReel = 255;  // "none" answer of the reel and row queries

// Five strips of symbol codes; bytes 0..2 of each are the visible rows (top to bottom), the
// others are the spin engine's scroll filler.
using TReelStrips = uint8_t[kReels][kStripLength];

extern TReelStrips gReelStrips;      // the reels; [reel][0..2] is the visible result
extern bool gCellUsed[kReels][kRows];  // cells covered by a paying run, and cells taken by placement

// The 15 visible symbols of one seed, [reel][row], without touching any global.
struct TScreen {
  uint8_t cell[kReels][kRows];
};

// Reel by reel, row by row, a symbol below 9 not yet on that reel, drawn from the generator
// started at seed. This rule is what a stored seed means.
inline void ScreenFromSeed(uint32_t seed, TScreen& out) {
  uint32_t s = seed;
  for (int reel = 0; reel < kReels; ++reel) {
    uint32_t taken = 0;
    for (int row = 0; row < kRows; ++row) {
      uint32_t sym;
      do {
        s = s * 134775813u + 1u;
        sym = uint32_t((uint64_t(s) * 9u) >> 32);
      } while (taken & (1u << sym));
      taken |= 1u << sym;
      out.cell[reel][row] = uint8_t(sym);
    }
  }
}

void GenerateScreen(int32_t seed);                // visible rows from seed; RandSeed unchanged
void PlaceBonusSymbols();                         // places the spin's decided bonus symbols
void PlaceSymbol(uint8_t symbol, bool force);     // one bonus symbol on a free fitting cell
int32_t CountSymbol(uint8_t symbol);              // visible cells showing symbol
uint8_t NextReelWithSymbol(int32_t fromReel, uint8_t symbol);  // lowest reel >= fromReel, or 255
uint8_t RowOfSymbol(int32_t reel, uint8_t symbol);             // bottom-most row showing it, or 255
void ClearCellMap();
