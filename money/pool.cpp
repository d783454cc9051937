#include "money/pool.h"

#include <array>
#include <cmath>

#include "money/counters.h"
#include "money/random.h"
#include "platform/wide_vectors.h"
#include "kernel/settings.h"

namespace {

constexpr int kPoolPasses = 5;
constexpr int kPoolDraws = kPoolPasses * 16;  // the weight draws; the percent draw follows

// The generator's state after k + 1 draws is mul[k] x start + add[k]: the 81 states of one
// contribution come from its start state at once instead of one after another.
struct TDrawJumps {
  uint32_t mul[kPoolDraws + 1];
  uint32_t add[kPoolDraws + 1];
};
constexpr TDrawJumps MakeDrawJumps() {
  TDrawJumps j{};
  uint32_t mul = 1, add = 0;
  for (int k = 0; k <= kPoolDraws; ++k) {
    mul = mul * kRandMultiplier;
    add = add * kRandMultiplier + kRandIncrement;
    j.mul[k] = mul;
    j.add[k] = add;
  }
  return j;
}
constexpr TDrawJumps kDrawJumps = MakeDrawJumps();

// Random(n) is 0 exactly when the new state is below floor((2^32 - 1) / n) + 1: each weight
// draw is one compare. Rows of 80: the weights of a strategy five times over.
struct TPoolDrawRow {
  uint32_t below[kPoolDraws];
  uint32_t weight[kPoolDraws];
};
constexpr std::array<TPoolDrawRow, 4> MakePoolDrawRows() {
  std::array<TPoolDrawRow, 4> rows{};
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < kPoolDraws; ++k) {
      const uint32_t n = uint32_t(16 * PoolWeights[s][k % 16]);
      rows[s].below[k] = uint32_t(0xFFFFFFFFu / n + 1);
      rows[s].weight[k] = uint32_t(PoolWeights[s][k % 16]);
    }
  return rows;
}
constexpr std::array<TPoolDrawRow, 4> kPoolDrawRows = MakePoolDrawRows();
static_assert([] {
  for (const auto& row : PoolWeights)
    for (int32_t w : row)
      if (w <= 0 || w > 0x0FFFFFFF) return false;
  return true;
}(), "every weight draw needs a positive bound");

// The sum of the weights whose draw came up 0, for the contribution starting at state start.
uint32_t WeightDraws(uint32_t start, const TPoolDrawRow& row) {
  uint32_t acc = 0;
  for (int k = 0; k < kPoolDraws; ++k) {
    const uint32_t state = kDrawJumps.mul[k] * start + kDrawJumps.add[k];
    acc += row.weight[k] & (0u - uint32_t(state < row.below[k]));  // no branch to mispredict
  }
  return acc;
}

}  // namespace

PLAT_WIDE_VECTORS
uint32_t SaleToAvPrizeFor(TPoolBook& book) {
  const uint32_t start = RandSeed;
  // A sum of whole weights: exact in a double whatever the order of the additions.
  double acc = double(WeightDraws(start, kPoolDrawRows[gStrategyIndex & 3]));
  RandSeed = kDrawJumps.mul[kPoolDraws] * start + kDrawJumps.add[kPoolDraws];
  const uint32_t r = uint32_t((uint64_t(RandSeed) * 100u) >> 32);  // Random(100)
  if (r >= uint32_t(PercentValues[gPercentIndex])) acc = 0.0;

  double x = acc * gBet * gLines / 5 + book.carry;
  double whole = std::floor(x);
  book.carry = x - whole;  // carried before the limits: a withheld share still leaves its fraction
  uint32_t n = uint32_t(whole);

  uint32_t paid = book.out + book.prize + uint32_t(gDenom) * n;
  double ratio = double(paid) / double(book.in) * 100;
  if (ratio > PercentLimitValues[gPercentLimitIndex]) n = 0;
  if (CreditsToMoney(int32_t(n)) > kMaxShareMoney) n = 0;
  return n;
}

uint32_t SaleToAvPrize() {
  TPoolBook book{gIn, gOut, gPrize, gSaleAvPrize};
  uint32_t n = SaleToAvPrizeFor(book);
  gSaleAvPrize = book.carry;
  return n;
}
