// The generator's inner loop: screens of sixteen consecutive seeds drawn side by side, each lane
// a seed, so the compiler can keep all sixteen in vector registers; then the lines of the line
// count summed with the payline rows as constants.

#include "money/lines.h"
#include "money/random.h"
#include "platform/wide_vectors.h"
#include "tools/combgen/combgen.h"

namespace combgen {

namespace {

constexpr int kLanes = 16;
constexpr uint32_t kPlace[5] = {6561, 729, 81, 9, 1};  // a reel's place in a line code
// Draws a row of a lane may take in lock step: row 0 takes one; rows 1 and 2 are refused with a
// chance of 1 or 2 in 9 a draw, so a lane still without its symbol after these is rare.
constexpr int kDrawsForRow[3] = {1, 3, 4};

// Random(9) of the state s, the high half of s x 9 in 32-bit arithmetic.
inline uint32_t Below9(uint32_t s) {
  const uint32_t low = s << 3;
  return (s >> 29) + uint32_t(uint32_t(low + s) < low);
}

// Each cell's share of a line code, by reel, row and lane.
struct TSeedBlock {
  uint32_t place[5][3][kLanes];
};

// The screens of seeds first .. first + 15, exactly as ScreenFromSeed draws them.
inline __attribute__((always_inline)) void BlockScreens(uint32_t first, TSeedBlock& b) {
  uint32_t s[kLanes], taken[kLanes], sym[kLanes], pending[kLanes];
  for (int l = 0; l < kLanes; ++l) s[l] = first + uint32_t(l);
  for (int reel = 0; reel < 5; ++reel) {
    for (int l = 0; l < kLanes; ++l) {
      s[l] = s[l] * kRandMultiplier + kRandIncrement;
      sym[l] = Below9(s[l]);
      taken[l] = 1u << sym[l];
      b.place[reel][0][l] = sym[l] * kPlace[reel];
    }
    for (int row = 1; row < 3; ++row) {
      for (int l = 0; l < kLanes; ++l) pending[l] = ~0u;
      for (int step = 0; step < kDrawsForRow[row]; ++step)
        for (int l = 0; l < kLanes; ++l) {
          // A lane that has its symbol keeps its state; the others draw once more.
          const uint32_t next = s[l] * kRandMultiplier + kRandIncrement;
          const uint32_t d = Below9(next);
          const uint32_t take = pending[l] & (((taken[l] >> d) & 1u) - 1u);
          s[l] = (next & pending[l]) | (s[l] & ~pending[l]);
          sym[l] = (d & take) | (sym[l] & ~take);
          pending[l] &= ~take;
        }
      uint32_t left = 0;
      for (int l = 0; l < kLanes; ++l) left |= pending[l];
      if (left) [[unlikely]] {
        for (int l = 0; l < kLanes; ++l) {
          if (!pending[l]) continue;
          do {
            s[l] = s[l] * kRandMultiplier + kRandIncrement;
            sym[l] = Below9(s[l]);
          } while ((taken[l] >> sym[l]) & 1u);
        }
      }
      for (int l = 0; l < kLanes; ++l) {
        taken[l] |= 1u << sym[l];
        b.place[reel][row][l] = sym[l] * kPlace[reel];
      }
    }
  }
}

template <int L>
inline __attribute__((always_inline)) void AddLine(const TSeedBlock& b, const uint16_t* pay,
                                                   uint32_t* sum) {
  constexpr int r0 = Paylines[L][0], r1 = Paylines[L][1], r2 = Paylines[L][2],
                r3 = Paylines[L][3], r4 = Paylines[L][4];
  uint32_t code[kLanes];
  for (int l = 0; l < kLanes; ++l)
    code[l] = b.place[0][r0][l] + b.place[1][r1][l] + b.place[2][r2][l] + b.place[3][r3][l] +
              b.place[4][r4][l];
  for (int l = 0; l < kLanes; ++l) sum[l] += pay[code[l]];
}

// The wins of a block over lines L .. kLines - 1, one line after another with its rows fixed.
template <int L, int kLines>
inline __attribute__((always_inline)) void AddLines(const TSeedBlock& b, const uint16_t* pay,
                                                    uint32_t* sum) {
  if constexpr (L < kLines) {
    AddLine<L>(b, pay, sum);
    AddLines<L + 1, kLines>(b, pay, sum);
  }
}

PLAT_WIDE_VECTORS
void EvaluateBlocks(uint32_t first, uint32_t blocks, int lastLine, const uint16_t* pay,
                    uint16_t* out) {
  TSeedBlock b;
  for (uint32_t k = 0; k < blocks; ++k, first += kLanes, out += kLanes) {
    BlockScreens(first, b);
    uint32_t sum[kLanes] = {};
    switch (lastLine) {
#define COMBGEN_LINES(n) \
  case n - 1:            \
    AddLines<0, n>(b, pay, sum); \
    break;
      COMBGEN_LINES(1) COMBGEN_LINES(2) COMBGEN_LINES(3) COMBGEN_LINES(4) COMBGEN_LINES(5)
      COMBGEN_LINES(6) COMBGEN_LINES(7) COMBGEN_LINES(8) COMBGEN_LINES(9) COMBGEN_LINES(10)
      COMBGEN_LINES(11) COMBGEN_LINES(12) COMBGEN_LINES(13) COMBGEN_LINES(14) COMBGEN_LINES(15)
      COMBGEN_LINES(16) COMBGEN_LINES(17) COMBGEN_LINES(18) COMBGEN_LINES(19) COMBGEN_LINES(20)
      COMBGEN_LINES(21) COMBGEN_LINES(22) COMBGEN_LINES(23) COMBGEN_LINES(24) COMBGEN_LINES(25)
#undef COMBGEN_LINES
      default:
        break;
    }
    for (int l = 0; l < kLanes; ++l)
      out[l] = sum[l] > uint32_t(kMaxPrize) ? kNoPrize : uint16_t(sum[l]);
  }
}

}  // namespace

void EvaluateSeeds(uint32_t firstSeed, uint32_t begin, uint32_t end, int lastLine, uint16_t* out) {
  if (begin >= end) return;
  if (lastLine > kLineCount - 1) lastLine = kLineCount - 1;
  const uint16_t* pay = LinePayTable().data();
  const uint32_t blocks = (end - begin) / kLanes;
  if (lastLine < 0) {
    for (uint32_t k = begin; k < end; ++k) out[k] = 0;
    return;
  }
  EvaluateBlocks(firstSeed + begin, blocks, lastLine, pay, out + begin);
  // The last few seeds in one more block, of which only they are kept.
  const uint32_t done = begin + blocks * kLanes;
  if (done < end) {
    uint16_t rest[kLanes];
    EvaluateBlocks(firstSeed + done, 1, lastLine, pay, rest);
    for (uint32_t k = done; k < end; ++k) out[k] = rest[k - done];
  }
}

}  // namespace combgen
