#include "money/pool.h"

#include <cmath>

#include "money/counters.h"
#include "money/random.h"
#include "service/settings.h"

uint32_t SaleToAvPrizeFor(TPoolBook& book) {
  const int32_t* weights = PoolWeights[gStrategyIndex & 3];
  double acc = 0.0;
  for (int pass = 0; pass < 5; ++pass)
    for (int j = 0; j < 16; ++j)
      if (Random(uint32_t(16 * weights[j])) == 0) acc += weights[j];
  uint32_t r = Random(100);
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
