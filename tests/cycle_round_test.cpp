// The game round on a cabinet without pictures: the money of a round from the bet to the take,
// the re-spin of one reel, free games, a win left pending at power-off, and a long run of random
// buttons in which the money always adds up.
#include <gtest/gtest.h>

#include <cstdio>

#include "cycle_support.h"
#include "devices/bill_acceptor.h"

namespace {

using cycle_support::CabinetTest;
using cycle_support::LiveCounters;
using cycle_support::ReadStore;
using cycle_support::StoredCounters;

constexpr uint16_t kEnter = 13;

class RoundTest : public CabinetTest {
 protected:
  // Credit in money units on an idle machine with this history start.
  void StartWith(uint32_t credit, int32_t lines, int32_t bet) {
    gCredit = credit;
    StoreSaveCounters();
    ReplayInit();
    gLines = lines;
    gBet = bet;
  }
  // Right after the tick that entered state 3: the spin gets this screen and no bonus symbols,
  // paid from a pool that can afford it, as payout control would choose it.
  void ForceOutcome(int32_t seed, int32_t scatters = 0) {
    ASSERT_EQ(gState, 3);
    ASSERT_EQ(gStateTicks, 1u);
    gSpinSeed = seed;
    gSymbol9ToPlace = scatters;
    gSymbol10ToPlace = gSymbol11ToPlace = gSymbol12ToPlace = 0;
    gAvPrize = 100000;
    gAllowedWin = 100000;
  }
  // From idle: START, the bet, and the spin with the forced screen.
  void Spin(int32_t seed, int32_t scatters = 0) {
    Press(kEnter);
    ASSERT_EQ(Tick(), "");
    ASSERT_EQ(gState, 1);
    ASSERT_EQ(Tick(), "");
    ForceOutcome(seed, scatters);
  }
};

TEST_F(RoundTest, TheMoneyOfOneRound) {
  StartWith(1000, 25, 1);
  Press(kEnter);
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gState, 1) << "START writes state 1 directly";
  EXPECT_EQ(LiveCounters(), (StoredCounters{0, 0, 1000, 0}));

  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gState, 3) << "states 1, 2 and 3 run in one tick";
  EXPECT_EQ(gIn, 25u);
  EXPECT_EQ(gCredit, 975u);
  EXPECT_EQ(ReadStore(), (StoredCounters{25, 0, 975, 0})) << "the bet is saved at once";
  EXPECT_EQ(gTotalBet, 25);

  ForceOutcome(0);  // 70 line bets on 25 lines
  ASSERT_TRUE(TickUntil(4));
  EXPECT_EQ(gAvPrize, 100000u - 70u) << "the pool pays the line win when the reels rest";
  EXPECT_EQ(gPrize, 0u);
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gPrize, 70u);
  EXPECT_EQ(ReadStore(), (StoredCounters{25, 0, 975, 70})) << "the win is saved as it is set";

  ASSERT_TRUE(TickUntil(6, 700));
  EXPECT_EQ(gStatusMsg, kStatusWinShown);
  Press(kEnter);
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gState, 7);
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(LiveCounters(), (StoredCounters{25, 70, 1045, 0}));
  EXPECT_EQ(ReadStore(), (StoredCounters{25, 70, 1045, 0})) << "the take is saved at once";
  EXPECT_EQ(gLastWin, 70);
  EXPECT_TRUE(gCountingUp) << "the meters count the win up afterwards";
  ASSERT_TRUE(TickUntil(0, 2000));
  EXPECT_FALSE(gCountingUp);

  const THistoryRecord& r = ReplayRecord(0);
  EXPECT_EQ(gHistoryCount, 1);
  EXPECT_EQ(gHistoryIndex, 1);
  EXPECT_EQ(r.CreditStart, 1000u);
  EXPECT_EQ(r.CreditAdded, 0);
  EXPECT_EQ(r.Bet, 1);
  EXPECT_EQ(r.Lines, 25);
  EXPECT_EQ(r.Win, 70u);
  EXPECT_EQ(r.Prize, 70u) << "the win already taken is recorded from the last win";
  EXPECT_EQ(r.CreditEnd, 1045u);
  EXPECT_EQ(r.HandPay, 0u);
  EXPECT_EQ(r.Denomination, 1);
  EXPECT_EQ(r.DoubleResult, 0);
  EXPECT_EQ(r.DoubleMultiplier, -1);
  EXPECT_EQ(r.RespinReel, -1);
  EXPECT_EQ(r.FreeGames, 0u);
  TScreen seed0;
  ScreenFromSeed(0, seed0);
  for (int reel = 0; reel < 5; ++reel)
    for (int row = 0; row < 3; ++row) EXPECT_EQ(r.Symbols[reel * 3 + row], seed0.cell[reel][row]);
}

TEST_F(RoundTest, ASpinWithoutAWinEndsInTheSameTickAsTheReelsRest) {
  StartWith(1000, 1, 1);
  // Seed 0 wins nothing on the middle line alone.
  Spin(0);
  ASSERT_TRUE(TickUntil(4));
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gState, 0) << "states 4, 5, 9 and 0 pass on with run again";
  EXPECT_EQ(LiveCounters(), (StoredCounters{1, 0, 999, 0}));
  EXPECT_EQ(ReplayRecord(0).CreditEnd, 999u);
}

TEST_F(RoundTest, TheRespinOfOneReelTakesAnotherTotalBet) {
  for (int32_t game : {1, 3, 0}) {
    SCOPED_TRACE(game);
    SetUp();
    gGame = game;
    StartWith(1000, 25, 1);
    Spin(0);
    ASSERT_TRUE(TickUntil(6, 1000));
    const uint32_t pool = gAvPrize;
    gLampLine3 = false;
    Press('3');
    ASSERT_EQ(Tick(), "");
    ASSERT_EQ(gState, 10);
    EXPECT_EQ(gRespinReel, 2);
    ASSERT_EQ(Tick(), "");
    EXPECT_EQ(LiveCounters(), (StoredCounters{50, 0, 950, 70}));
    EXPECT_EQ(ReadStore(), (StoredCounters{50, 0, 950, 70})) << "the paid re-spin is saved";
    EXPECT_FALSE(gRespinAllowed) << "one re-spin per game";
    ASSERT_TRUE(TickUntil(4, 300));
    ASSERT_EQ(Tick(), "");
    EXPECT_EQ(gAvPrize, pool) << "the re-spin neither feeds nor pays the pool";
    EXPECT_GT(gPrize, 0u) << "the re-spun screen wins again: the best column, or the old one";
    EXPECT_EQ(gPrize, CreditsToMoney(gTotalWin * gBet)) << "the new total replaces the win";
    EXPECT_EQ(ReadStore().prize, gPrize);
    const THistoryRecord& r = ReplayRecord(0);
    EXPECT_EQ(r.RespinReel, 2);
    EXPECT_EQ(r.Win, gPrize);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(r.Symbols[2 * 3 + row], gReelStrips[2][row]);
    ASSERT_TRUE(TickUntil(6, 1000));
    Press('4');
    ASSERT_EQ(Tick(), "");
    EXPECT_EQ(gState, 6) << "no second re-spin";
  }
}

TEST_F(RoundTest, FreeGamesAreCountedAndPaidTogether) {
  StartWith(1000, 25, 1);
  Spin(0, 3);  // 70 line bets and three scatters
  ASSERT_TRUE(TickUntil(7, 3000)) << "the award ends in state 7";
  EXPECT_EQ(gFreeGames, 5u);
  EXPECT_EQ(gPrize, 70u) << "the line win of the award spin waits for the free games";
  const uint32_t in = gIn;
  for (uint32_t left = 4;; --left) {
    ASSERT_TRUE(TickUntil(3, 1000));
    ASSERT_EQ(gStateTicks, 1u);
    EXPECT_EQ(gFreeGames, left) << "each free game counts one down at its start";
    EXPECT_EQ(gStatusMsg, kStatusPresenting);
    ForceOutcome(0);
    ASSERT_TRUE(TickUntil(4, 300));
    if (left == 0) break;
  }
  EXPECT_TRUE(gFreeGamesEnded) << "the last free game is still a free game";
  ASSERT_TRUE(TickUntil(6, 1000));
  EXPECT_EQ(gIn, in) << "free games take no bet";
  EXPECT_EQ(gPrize, 70u * 6) << "the free games add their wins to the award spin's";
  EXPECT_TRUE(gWinLinesReady);
  EXPECT_FALSE(gFreeGamesEnded);
  EXPECT_EQ(ReplayRecord(0).FreeGames, 0u);
  EXPECT_EQ(ReplayRecord(1).FreeGames, 1u) << "each free game has its own record";
  Press(kEnter);
  ASSERT_TRUE(TickUntil(0, 2000));
  EXPECT_EQ(gCredit, 975u + 420u);
  EXPECT_EQ(gOut, 420u);
}

TEST_F(RoundTest, AWinPendingAtPowerOffIsPaidAtTheNextStart) {
  gIn = 1000;
  gOut = 0;
  gCredit = 500;
  gPrize = 150;
  StoreSaveCounters();
  StoreClose();
  gIn = gOut = gCredit = gPrize = 0;
  StoreOpen();
  StoreRestoreCounters();
  ReplayInit();
  gState = gPrevState = gPrize > 0 ? 7 : 0;  // as the start-up chooses
  ASSERT_EQ(gState, 7);
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(LiveCounters(), (StoredCounters{1000, 150, 650, 0}));
  EXPECT_EQ(ReadStore(), (StoredCounters{1000, 150, 650, 0}));
  EXPECT_EQ(gLastWin, 150);
  ASSERT_TRUE(TickUntil(0, 2000));
}

TEST_F(RoundTest, BetAboveTheCreditStopsTheMachine) {
  StartWith(10, 25, 1);  // the idle state would lower the lines; state 1 is entered directly
  gState = gPrevState = 1;
  EXPECT_EQ(Tick(), "Bet > Credits!");
  EXPECT_EQ(ReadStore(), (StoredCounters{0, 0, 10, 0})) << "nothing is saved after the message";
}

TEST_F(RoundTest, OnlyABetAboveTheCreditStopsStateOne) {
  struct Case {
    uint32_t credit;  // money units when state 1 runs
    int32_t lines, bet, denom;
    bool stops;
  };
  const Case cases[] = {
      {24, 25, 1, 1, true},           {25, 25, 1, 1, false},        {99, 5, 2, 10, true},
      {100, 5, 2, 10, false},         {10000990, 25, 1, 1, false},  {10000990, 25, 4, 100, false},
      {0xFFFFFFFFu, 25, 50, 100, false}, {0, 1, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.credit << " " << c.lines << "x" << c.bet << " d" << c.denom);
    gFatalStopped = false;
    gDenom = c.denom;
    StartWith(c.credit, c.lines, c.bet);
    gState = gPrevState = 1;
    gStateTicks = 0;
    const uint32_t bet = uint32_t(c.lines * c.bet * c.denom);
    if (c.stops) {
      EXPECT_EQ(Tick(), "Bet > Credits!");
      EXPECT_EQ(LiveCounters(), (StoredCounters{0, 0, c.credit, 0}));
    } else {
      EXPECT_EQ(Tick(), "");
      EXPECT_EQ(LiveCounters(), (StoredCounters{bet, 0, c.credit - bet, 0}));
      EXPECT_EQ(ReadStore(), (StoredCounters{bet, 0, c.credit - bet, 0}));
    }
    gIn = 0;
  }
}

TEST_F(RoundTest, ABillInTheTickAfterStartNearTheCreditLimitIsPlayedOn) {
  gBillAcceptorType = kVirtualDemoAcceptor;
  BillAcceptorRead();  // nothing handed over before
  StartWith(9000990, 25, 1);
  Press(kEnter);
  ASSERT_EQ(Tick(), "");
  ASSERT_EQ(gState, 1);
  ASSERT_TRUE(BillHandOver(100000));  // 1,000,000 money units arrive with the next tick
  ASSERT_EQ(Tick(), "") << "a real credit of 10,000,990 covers the bet of 25";
  EXPECT_EQ(gState, 3);
  EXPECT_EQ(LiveCounters(), (StoredCounters{25, 0, 10000965, 0}));
  EXPECT_EQ(ReadStore(), (StoredCounters{25, 0, 10000965, 0}));
}

TEST_F(RoundTest, BillsAndHandPaymentsInTheHistory) {
  gGameControl = 1;  // PAY pays by hand
  StartWith(1000, 1, 1);
  Spin(1);
  ASSERT_TRUE(TickUntil(0, 2000));
  Press('C');
  ASSERT_EQ(Tick(), "");
  Spin(1);
  ASSERT_TRUE(TickUntil(0, 2000));
  EXPECT_EQ(ReplayRecord(0).CreditAdded, 1000) << "the bill between the games";
  EXPECT_EQ(ReplayRecord(0).CreditStart, ReplayRecord(1).CreditEnd);
  Press('P');
  ASSERT_EQ(Tick(), "");
  ASSERT_EQ(gState, 19);
  const uint32_t paid = gCredit;
  for (int i = 0; i < 41; ++i) ASSERT_EQ(Tick(), "");
  SimulatedCabinet().service = true;
  ASSERT_EQ(Tick(), "");
  SimulatedCabinet().service = false;
  ASSERT_EQ(gState, 0);
  EXPECT_EQ(gCredit, 0u);
  EXPECT_EQ(ReplayRecord(0).HandPay, paid);
  EXPECT_EQ(ReplayRecord(0).CreditEnd, 0u);
  Press('C');
  ASSERT_EQ(Tick(), "");
  Spin(1);
  ASSERT_TRUE(TickUntil(0, 2000));
  EXPECT_EQ(ReplayRecord(0).CreditStart, 0u);
  EXPECT_EQ(ReplayRecord(0).CreditAdded, 1000);
}

// Random buttons for tens of thousands of ticks: bills in (and operator credit) minus hand
// payments always equal the credit plus the money bet minus the money won. A win pending in
// gPrize is in neither until state 7 moves it into both the credit and gOut.
TEST_F(RoundTest, LongRandomRunKeepsTheMoneyConsistent) {
  gGameControl = 1;
  gDemoInterval = 0;
  gBillAcceptorType = 0;  // money comes only from the test-credit key, counted here
  const uint16_t keys[] = {'1', '2', '3', '4', '5', 'B', kEnter, kEnter, kEnter, 'C', 'H', 'P', 0};
  uint32_t draw = 12345;
  auto next = [&](uint32_t n) {
    draw = draw * 1103515245u + 12345u;
    return (draw >> 8) % n;
  };
  uint64_t bills = 0, handPaid = 0;
  uint32_t games = 0, wins = 0, respins = 0, freeSpins = 0;
  for (int game = 0; game < 9; ++game) {
    SCOPED_TRACE(game);
    gGame = game;
    for (int t = 0; t < 10000; ++t) {
      const uint16_t before = gState;
      gLastKey = next(4) == 0 ? keys[next(sizeof keys / sizeof keys[0])] : 0;
      const bool key = gState == 19 && gStateTicks > 40 && next(3) == 0;
      SimulatedCabinet().service = key;
      if (key) gLastKey = 0;
      if (gLastKey == 'C' && gCredit < 1000000) bills += 1000;
      if (gState == 10 && gStateTicks == 0) ++respins;
      if (gState == 3 && gStateTicks == 0 && InFreeGames()) ++freeSpins;
      const uint32_t out = gOut;
      ASSERT_EQ(Tick(true), "") << "tick " << t << " state " << before;
      SimulatedCabinet().service = false;
      if (before == 19 && gState == 0) handPaid += uint32_t(gLastWin);  // the paid credit
      if (before == 1) ++games;
      if (gOut > out) ++wins;
      const uint64_t in = bills + gKeyIn;
      ASSERT_EQ(int64_t(in) - int64_t(handPaid), int64_t(gCredit) + int64_t(gIn) - int64_t(gOut))
          << "tick " << t << " state " << before << " -> " << gState << " credit " << gCredit
          << " in " << gIn << " out " << gOut << " bills " << bills << " keyin " << gKeyIn << " key " << gLastKey;
    }
    // Play out: the pending win is paid into the credit and gOut; a bonus game still running is
    // played on with START, which picks for the player (a race bonus may run several races).
    for (int t = 0; t < 40000 && gState != 0; ++t) {
      gLastKey = gState == 6 || (gState >= 1000 && t % 2 == 0) ? kEnter : 0;
      SimulatedCabinet().service = gState == 19 && gStateTicks > 40;
      const uint16_t before = gState;
      ASSERT_EQ(Tick(true), "");
      SimulatedCabinet().service = false;
      if (before == 19 && gState == 0) handPaid += uint32_t(gLastWin);
    }
    EXPECT_EQ(gState, 0);
    EXPECT_EQ(gPrize, 0u);
    EXPECT_EQ(int64_t(bills + gKeyIn) - int64_t(handPaid), int64_t(gCredit) + int64_t(gIn) - int64_t(gOut));
    EXPECT_EQ(ReadStore(), LiveCounters()) << "the store holds the idle machine's counters";
  }
  EXPECT_GT(games, 150u);
  EXPECT_GT(wins, 40u);  // LUMO's double-up now plays its throws, and half of them lose the win
  EXPECT_GT(respins, 5u);
  EXPECT_GT(handPaid, 0u);
  std::printf("%u games, %u wins taken, %u re-spins, %u free spins, %d features stood in\n", games,
              wins, respins, freeSpins, featuresStoodIn);
}

}  // namespace
