// The prize checker works on copies of the counters and shows the pool contribution as a win.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "money/counters.h"
#include "money/pool.h"
#include "money/random.h"
#include "kernel/settings.h"
#include "tools/prizecheck/prizecheck.h"

namespace {

class PrizeCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    SettingsDefaults();
    gIn = 5000;
    gOut = 4000;
    gPrize = 0;
    gSaleAvPrize = 0.25;
    gBet = 1;
    gLines = 25;
    gDenom = 1;
  }
  void TearDown() override {
    gIn = gOut = gPrize = 0;
    gSaleAvPrize = 0;
    gLines = 0;
  }
};

TEST_F(PrizeCheck, MachineCountersAreNeverTouched) {
  RandSeed = 1;
  prizecheck::Checker checker;
  checker.Run(10000);
  EXPECT_EQ(gIn, 5000u);
  EXPECT_EQ(gOut, 4000u);
  EXPECT_EQ(gSaleAvPrize, 0.25);
  EXPECT_EQ(checker.Passes(), 10000u);
  EXPECT_EQ(checker.LoseCredit(), 250000u);
  EXPECT_EQ(checker.In(), 5000u + 250000u);  // from the machine's counters on
  EXPECT_EQ(checker.Out(), 4000u + checker.TotalWin());
}

TEST_F(PrizeCheck, TextsAsTheWindowShowsThem) {
  prizecheck::Checker checker;
  EXPECT_EQ(checker.InText(), "-");
  EXPECT_EQ(checker.OutText(), "-");
  EXPECT_EQ(checker.LoseCreditText(), "-");
  EXPECT_EQ(checker.TotalWinText(), "-");
  EXPECT_EQ(checker.PercentText(), "-");
  RandSeed = 2;
  checker.Pass();
  EXPECT_EQ(checker.InText(), "5025");
  EXPECT_EQ(checker.LoseCreditText(), "25");
  EXPECT_EQ(checker.OutText(), std::to_string(4000 + checker.TotalWin()));
  gIn = 3;
  gOut = 1;
  prizecheck::Checker third;
  gLines = 0;  // with no lines a pass stakes nothing and wins nothing
  third.Pass();
  EXPECT_EQ(third.LoseCreditText(), "0");
  EXPECT_EQ(third.TotalWinText(), "0");
  EXPECT_EQ(third.PercentText(), "33.3333333333333");
}

TEST_F(PrizeCheck, PercentageApproachesThePercentSetting) {
  gIn = gOut = 0;
  gStrategyIndex = 2;
  RandSeed = 90;
  prizecheck::Checker checker;
  checker.Run(400000);
  EXPECT_NEAR(std::stod(checker.PercentText()), 90.0, 1.0);
}

// Starting at the PERCENT LIMIT, a pass never lifts the ratio above it.
TEST_F(PrizeCheck, PercentLimitHoldsAfterEveryPass) {
  gIn = 100000;
  gOut = 96000;
  RandSeed = 96;
  prizecheck::Checker checker;
  for (int i = 0; i < 50000; ++i) {
    checker.Pass();
    ASSERT_LE(double(checker.Out()) / checker.In() * 100, 96.0) << i;
  }
  EXPECT_GT(checker.TotalWin(), 0u);  // shares come again as the stakes lower the ratio
}

// The contribution as it was first built: 81 draws one after another.
uint32_t SequentialShare(TPoolBook& book) {
  const int32_t* weights = PoolWeights[gStrategyIndex & 3];
  double acc = 0.0;
  for (int pass = 0; pass < 5; ++pass)
    for (int j = 0; j < 16; ++j)
      if (Random(uint32_t(16 * weights[j])) == 0) acc += weights[j];
  uint32_t r = Random(100);
  if (r >= uint32_t(PercentValues[gPercentIndex])) acc = 0.0;
  double x = acc * gBet * gLines / 5 + book.carry;
  double whole = std::floor(x);
  book.carry = x - whole;
  uint32_t n = uint32_t(whole);
  uint32_t paid = book.out + book.prize + uint32_t(gDenom) * n;
  double ratio = double(paid) / double(book.in) * 100;
  if (ratio > PercentLimitValues[gPercentLimitIndex]) n = 0;
  if (CreditsToMoney(int32_t(n)) > kMaxShareMoney) n = 0;
  return n;
}

// Every strategy, percentage and bet: each share, carry and generator state as the sequential
// draws give them, from seeds that hit the rare large weights too.
TEST_F(PrizeCheck, SharesAndSeedsEqualTheSequentialDraws) {
  struct Bet {
    int32_t bet, lines, denom;
  };
  const Bet bets[] = {{1, 1, 1}, {1, 25, 1}, {10, 25, 10}, {100, 25, 100}, {3, 7, 5}, {1, 0, 1}};
  uint32_t seed = 1;
  for (int strategy = 0; strategy < 4; ++strategy)
    for (int percent = 0; percent < 8; ++percent)
      for (const Bet& b : bets) {
        gStrategyIndex = strategy;
        gPercentIndex = percent;
        gBet = b.bet;
        gLines = b.lines;
        gDenom = b.denom;
        TPoolBook fast{100000, 90000, 0, 0.5}, slow = fast;
        for (int i = 0; i < 2000; ++i) {
          seed = seed * 2654435761u + 12345u;
          RandSeed = seed;
          slow.in += uint32_t(b.bet * b.lines);
          fast.in = slow.in;
          const uint32_t want = SequentialShare(slow);
          const uint32_t wantSeed = RandSeed;
          RandSeed = seed;
          ASSERT_EQ(SaleToAvPrizeFor(fast), want) << strategy << " " << percent << " " << i;
          ASSERT_EQ(RandSeed, wantSeed) << strategy << " " << percent << " " << i;
          ASSERT_EQ(fast.carry, slow.carry) << strategy << " " << percent << " " << i;
          slow.out += want;
          fast.out = slow.out;
        }
      }
}

// Start seeds whose draw k lands right at the edge of a weight's 0 (the first state whose draw
// is not 0, and its neighbours): the generator stepped back from the wanted state.
TEST_F(PrizeCheck, DrawsAtTheEdgeOfZeroEqualTheSequentialDraws) {
  uint32_t inverse = kRandMultiplier;  // Newton's steps to the multiplier's inverse mod 2^32
  for (int i = 0; i < 5; ++i) inverse *= 2u - kRandMultiplier * inverse;
  ASSERT_EQ(inverse * kRandMultiplier, 1u);
  for (int strategy = 0; strategy < 4; ++strategy)
    for (int k = 0; k < 80; ++k) {
      const uint64_t n = uint64_t(16 * PoolWeights[strategy][k % 16]);
      const uint32_t edge = uint32_t(((uint64_t(1) << 32) + n - 1) / n);
      for (uint32_t state : {edge - 1, edge, edge + 1}) {
        for (int back = 0; back <= k; ++back) state = (state - kRandIncrement) * inverse;
        gStrategyIndex = strategy;
        TPoolBook fast{100000, 0, 0, 0.0}, slow = fast;
        RandSeed = state;
        const uint32_t want = SequentialShare(slow);
        const uint32_t wantSeed = RandSeed;
        RandSeed = state;
        EXPECT_EQ(SaleToAvPrizeFor(fast), want) << strategy << " " << k;
        EXPECT_EQ(fast.carry, slow.carry) << strategy << " " << k;
        EXPECT_EQ(RandSeed, wantSeed) << strategy << " " << k;
      }
    }
}

// Long runs of the checker: the same five totals and final seed as the sequential draws.
TEST_F(PrizeCheck, RunTotalsEqualTheSequentialDraws) {
  const int strategies[] = {0, 1, 2, 3};
  for (int strategy : strategies) {
    gStrategyIndex = strategy;
    gIn = gOut = 0;
    RandSeed = 2512u + uint32_t(strategy);
    prizecheck::Checker checker;
    checker.Run(300000);
    const uint32_t fastSeed = RandSeed;

    RandSeed = 2512u + uint32_t(strategy);
    TPoolBook book{0, 0, 0, gSaleAvPrize};
    uint32_t lose = 0, total = 0;
    for (int i = 0; i < 300000; ++i) {
      book.in += uint32_t(gBet * gLines);
      lose += uint32_t(gBet * gLines);
      const uint32_t share = SequentialShare(book);
      total += share;
      book.out += share;
    }
    EXPECT_EQ(checker.In(), book.in) << strategy;
    EXPECT_EQ(checker.Out(), book.out) << strategy;
    EXPECT_EQ(checker.LoseCredit(), lose) << strategy;
    EXPECT_EQ(checker.TotalWin(), total) << strategy;
    EXPECT_EQ(fastSeed, RandSeed) << strategy;
  }
}

TEST_F(PrizeCheck, StopEndsARun) {
  prizecheck::Checker checker;
  std::thread stopper([&] { checker.Stop(); });
  checker.Run(UINT64_MAX);
  stopper.join();
  EXPECT_TRUE(checker.Stopped());
  EXPECT_LT(checker.Passes(), UINT64_MAX);
  checker.Run(3);  // the stop was used up: the next run goes on
  EXPECT_FALSE(checker.Stopped());
}

}  // namespace
