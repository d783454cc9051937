// The prize checker works on copies of the counters and shows the pool contribution as a win.
#include <gtest/gtest.h>

#include <thread>

#include "money/counters.h"
#include "money/random.h"
#include "service/settings.h"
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
