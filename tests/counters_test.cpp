// The counter check and its repairs, and the bet conversions at their edges.
#include <gtest/gtest.h>

#include "kernel/log.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "kernel/settings.h"
#include "test_support.h"

namespace {

// Runs CheckCounters on values at and just past its limits, then reads back the counters, the log
// and the store. A pool that is too large is only cleared, while an in or out counter past its
// limit replaces both with fixed values, empties the credit, win, last win and key-in, and makes
// the call return true. The conversions are checked on either side of the point where their answer
// changes.
TEST(CheckCounters, RepairsDamagedCountersAndLogsThem) {
  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
  StoreOpen();
  struct Case {
    uint32_t avPrize, in, out;
    uint32_t wantAvPrize, wantIn, wantOut;
    bool credit_lost;
    const char* log;
  };
  const Case cases[] = {
      {2000000, 5, 4, 2000000, 5, 4, false, ""},
      {2000001, 5, 4, 0, 5, 4, false, "avprize out of order\n"},
      {0, 4000000000u, 4, 0, 4000000000u, 4, false, ""},
      {0, 4000000001u, 4, 0, 1000000, 900000, true, "counter out of order\n"},
      {0, 5, 4000000001u, 0, 1000000, 900000, true, "counter out of order\n"},
  };
  for (const Case& c : cases) {
    LogClose();
    // Each case starts without a log, closed before it is removed, so the text compared below
    // comes from this check alone.
    std::remove("selvaris.log");
    gAvPrize = c.avPrize;
    gIn = c.in;
    gOut = c.out;
    gCredit = 777;
    gPrize = 55;
    gLastWin = 3;
    gKeyIn = 9;
    const bool restart = CheckCounters();
    LogClose();
    EXPECT_EQ(gAvPrize, c.wantAvPrize);
    EXPECT_EQ(gIn, c.wantIn);
    EXPECT_EQ(gOut, c.wantOut);
    EXPECT_EQ(gCredit, c.credit_lost ? 0u : 777u);
    EXPECT_EQ(gPrize, c.credit_lost ? 0u : 55u);
    EXPECT_EQ(gLastWin + int32_t(gKeyIn), c.credit_lost ? 0 : 12);
    EXPECT_EQ(restart, c.credit_lost) << "a repair of the in/out counters restarts the game history";
    EXPECT_EQ(testing_support::ReadFile("selvaris.log"), c.log) << c.in << " " << c.out;
  }
  // The repair was handed to the store.
  gIn = 0;
  // The live gIn was just zeroed, so the 1000000 can only come from what the last case's repair
  // stored.
  StoreRestoreCounters();
  EXPECT_EQ(gIn, 1000000u);
  EXPECT_EQ(gOut, 900000u);
  StoreClose();
}

TEST(Conversions, EdgesOfTheBetOperations) {
  gDenom = 10;
  // The division rounds down: 19 units at 10 a credit are one credit, and 9 units are left over.
  EXPECT_EQ(MoneyToCredits(19), 1u);
  gBet = 5;
  // Five times a bet of 5 takes 25 credits, or 250 units.
  gCredit = 10 * 24;  // 24 credits
  EXPECT_FALSE(CanBetTimes(5)) << "one credit short";
  gCredit = 10 * 25;
  EXPECT_TRUE(CanBetTimes(5));
  gBet = 50;
  gLines = 25;
  gBonusBetIndex = 0;
  EXPECT_TRUE(BonusBetReached()) << "ANY";
  gBonusBetIndex = 7;
  EXPECT_FALSE(BonusBetReached()) << "NO";
  SettingsDefaults();
  EXPECT_EQ(MaxTotalBet(), 25 * 50);
  // The denomination is global and outlasts the test, so it goes back to 1.
  gDenom = 1;
}

}  // namespace
