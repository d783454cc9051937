// The game history: the ring of 100 records and what each writer puts in the newest one, and
// the viewer that pages back through it and puts the live game back afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "cycle_support.h"
#include "devices/bill_acceptor.h"

namespace {

using cycle_support::CabinetTest;
using cycle_support::LiveCounters;
using cycle_support::ReadStore;
using cycle_support::StoredCounters;

class HistoryTest : public CabinetTest {};

TEST_F(HistoryTest, TheRingKeepsTheLastHundredGames) {
  gCredit = 5000;
  gBet = 2;
  gLines = 9;
  ReplayInit();
  EXPECT_EQ(gHistoryCount, 0);
  EXPECT_EQ(gGameHistory[0].CreditEnd, 5000u) << "record 0 carries only the starting credit";
  EXPECT_EQ(gGameHistory[0].DoubleResult, -1);
  for (int game = 1; game <= 101; ++game) {
    gCredit -= 18;  // the bet was taken
    ReplayNewGame();
    gCredit += uint32_t(game);
    ReplaySetCreditEnd();
    if (game == 1) {
      EXPECT_EQ(gHistoryIndex, 1);
      EXPECT_EQ(gHistoryCount, 1);
    }
  }
  EXPECT_EQ(gHistoryCount, 100) << "the count stops at 100";
  EXPECT_EQ(gHistoryIndex, 101 % 100) << "game 100 overwrote record 0";
  EXPECT_EQ(&ReplayRecord(0), &gGameHistory[1]);
  EXPECT_EQ(&ReplayRecord(99), &gGameHistory[2]) << "the viewer reaches 99 games back";
  for (int k = 0; k < 99; ++k) {
    EXPECT_EQ(ReplayRecord(k).CreditStart, ReplayRecord(k + 1).CreditEnd) << k;
    EXPECT_EQ(ReplayRecord(k).CreditAdded, 0) << k;
  }
}

TEST_F(HistoryTest, WhatEachWriterRecords) {
  gCredit = 1000;
  gDenom = 5;
  gBet = 3;
  gLines = 5;
  ReplayInit();
  gCredit = 1000 + 500 - CreditsToMoney(15);  // a bill of 50 roubles, then the bet
  gFreeGames = 0;
  ReplayNewGame();
  THistoryRecord& r = ReplayRecord(0);
  EXPECT_EQ(r.CreditStart, 1000u);
  EXPECT_EQ(r.CreditAdded, 500) << "the money that came in since the last game";
  EXPECT_EQ(r.Bet, 3);
  EXPECT_EQ(r.Lines, 5);
  EXPECT_EQ(r.Denomination, 5);
  EXPECT_EQ(r.Win, 0u);
  EXPECT_EQ(r.DoubleResult, 0);
  EXPECT_EQ(r.DoubleMultiplier, -1);
  EXPECT_EQ(r.RespinReel, -1);
  GenerateScreen(12345);
  ReplayStoreSymbols();
  EXPECT_EQ(r.Symbols[0], 3);
  EXPECT_EQ(r.Symbols[1], 2);
  EXPECT_EQ(r.Symbols[2], 0) << "reel 0, rows top to bottom";
  EXPECT_EQ(r.Symbols[14], 7);
  ReplaySetWin(150);
  ReplaySetRespinReel(3);
  gPrize = 400;
  ReplaySetDoubleResult();
  EXPECT_EQ(r.DoubleResult, 250) << "what the feature added to the line win";
  ReplayNoDouble();
  EXPECT_EQ(r.DoubleResult, -1);
  ReplaySetDoubleMultiplier(2);
  ReplaySetPrize(400);
  ReplaySetFreeGames(4);
  gCredit = 1800;
  ReplaySetCreditEnd();
  EXPECT_EQ(r.Win, 150u);
  EXPECT_EQ(r.RespinReel, 3);
  EXPECT_EQ(r.DoubleMultiplier, 2);
  EXPECT_EQ(r.Prize, 400u);
  EXPECT_EQ(r.FreeGames, 4u);
  EXPECT_EQ(r.CreditEnd, 1800u);
  ReplaySetHandPay(1800);
  EXPECT_EQ(r.HandPay, 1800u);
  EXPECT_EQ(r.CreditEnd, 0u) << "a hand payment empties the recorded credit";
  // A free game takes no bet: the money added is the credit itself less the last credit.
  gFreeGames = 3;
  gCredit = 200;
  ReplayNewGame();
  EXPECT_EQ(ReplayRecord(0).CreditStart, 0u);
  EXPECT_EQ(ReplayRecord(0).CreditAdded, 200);
  EXPECT_EQ(ReplayRecord(0).FreeGames, 3u);
}

class ViewerTest : public CabinetTest {
 protected:
  // Three recorded games with distinct values; the live machine idles with 7000 units.
  void Record() {
    gCredit = 3000;
    gDenom = 1;
    ReplayInit();
    for (int g = 1; g <= 3; ++g) {
      gBet = g;
      gLines = 5;
      gDenom = g == 2 ? 10 : 1;
      ReplayNewGame();
      GenerateScreen(g * 1000);
      ReplayStoreSymbols();
      gCredit = 3000 + uint32_t(g) * 100;
      ReplaySetPrize(uint32_t(g) * 10);
      ReplaySetCreditEnd();
    }
    ReplaySetHandPay(3300);
    gCredit = 7000;
    gBet = 4;
    gLines = 9;
    gDenom = 2;
    gLastWin = 55;
    gPrize = 0;
    StoreSaveCounters();
  }
  void Open() {
    gState = gPrevState = 600;
    gStateTicks = 0;
    ASSERT_EQ(Tick(), "");
    ASSERT_EQ(gState, 602) << "the entry writes 602 directly";
    ASSERT_EQ(Tick(), "");
    ASSERT_EQ(gState, 601) << "602 loads the record and writes 601 directly";
    ASSERT_EQ(Tick(), "");
    ASSERT_EQ(gState, 601);
  }
  void Key(uint16_t key) {
    Press(key);
    ASSERT_EQ(Tick(), "");
  }
};

TEST_F(ViewerTest, PagesBackAndPutsTheLiveGameBack) {
  Record();
  Open();
  EXPECT_EQ(gReplayOffset, 0);
  EXPECT_TRUE(gWinLinesReady) << "the recorded wins are shown line by line";
  EXPECT_EQ(gReplayCredit, 0u) << "the newest game was paid by hand";
  EXPECT_EQ(gReplayLastWin, 3300) << "the hand payment shows in the last-win meter";
  EXPECT_EQ(gReplayPrize, 30u);
  EXPECT_EQ(gReplayBet, 3);
  EXPECT_EQ(LiveCounters(), (StoredCounters{0, 0, 7000, 0})) << "the live money is never touched";
  EXPECT_EQ(gBet, 4);
  EXPECT_EQ(gLastWin, 55);
  EXPECT_TRUE(gLampLine1 && !gLampLine2 && gLampStart);
  TScreen s;
  ScreenFromSeed(3000, s);
  EXPECT_EQ(gReelStrips[4][2], s.cell[4][2]);

  Key('1');
  EXPECT_EQ(gState, 601);
  EXPECT_EQ(gReplayOffset, 1);
  EXPECT_EQ(gReplayCredit, 3200u);
  EXPECT_EQ(gReplayDenom, 10);
  EXPECT_EQ(ShownMoneyToCredits(ShownCredit()), 320u) << "the meter counts in the record's denomination";
  EXPECT_EQ(gDenom, 2);
  Key(0);
  EXPECT_TRUE(gLampLine1 && gLampLine2) << "the lamps follow on the viewer's next call";
  Key('1');
  Key('1');
  EXPECT_EQ(gReplayOffset, 2) << "no record older than the first game";
  EXPECT_FALSE(gLampLine1);
  Key('2');
  EXPECT_EQ(gReplayOffset, 1);

  Key(13);
  EXPECT_EQ(gState, 0);
  EXPECT_EQ(gCredit, 7000u);
  EXPECT_EQ(gBet, 4);
  EXPECT_EQ(gLines, 9);
  EXPECT_EQ(gDenom, 2);
  EXPECT_EQ(gLastWin, 55);
  EXPECT_EQ(gPrize, 0u) << "no recorded win is left pending";
  EXPECT_EQ(gFreeGames, 0u);
  EXPECT_FALSE(gWinLinesReady);
  EXPECT_EQ(ReadStore(), LiveCounters());
}

TEST_F(ViewerTest, ARecordNeverWrittenKeepsTheDenomination) {
  gCredit = 4000;
  gDenom = 20;
  ReplayInit();
  Open();
  EXPECT_EQ(gReplayDenom, 20) << "record 0 has no denomination of its own";
  EXPECT_EQ(gReplayCredit, 4000u);
  EXPECT_EQ(ShownMoneyToCredits(ShownCredit()), 200u);
  EXPECT_FALSE(gLampLine1 || gLampLine2) << "there is nothing to page to";
  Key(13);
  EXPECT_EQ(gDenom, 20);
  EXPECT_EQ(gCredit, 4000u);
}

TEST_F(ViewerTest, MoneyInsertedWhileViewingStaysWithThePlayer) {
  Record();
  gState = gPrevState = 600;
  ASSERT_EQ(Tick(), "");
  Press('C');  // a bill in the very tick that loads the record
  ASSERT_EQ(Tick(), "");
  ASSERT_EQ(gState, 601);
  EXPECT_EQ(gReplayCredit, 0u) << "the meter shows the recorded credit";
  EXPECT_EQ(gCredit, 8000u);
  EXPECT_EQ(ReadStore(), (StoredCounters{0, 0, 8000, 0})) << "the store keeps the live credit";
  Key('C');
  EXPECT_EQ(gReplayCredit, 1000u) << "money added while viewing shows on the meter";
  EXPECT_EQ(gReplayLastWin, 0) << "on an empty meter money clears the last win";
  EXPECT_EQ(ReadStore(), (StoredCounters{0, 0, 9000, 0})) << "and never the replayed win";
  Key('1');
  EXPECT_EQ(gReplayCredit, 3200u);
  Key(13);
  EXPECT_EQ(gState, 0);
  EXPECT_EQ(gCredit, 9000u) << "both bills are still there after the viewer";
  EXPECT_EQ(ReadStore(), LiveCounters());
}

// Every commit of the counters while the viewer is open, in every tick and every step of a tick,
// holds the player's own credit and no win of an old game: a power cut at any moment restores
// the live machine.
std::vector<StoredCounters> gCommits;
void RecordCommit(const uint32_t (&c)[4]) { gCommits.push_back({c[0], c[1], c[2], c[3]}); }

TEST_F(ViewerTest, EveryCommitWhileViewingHoldsTheLiveMoney) {
  Record();
  gCommits.clear();
  StoreWatchCounterCommits(RecordCommit);
  uint32_t live = 7000;
  std::vector<StoredCounters> expected;
  // A bill on the opening tick, on the tick that loads a record, on ticks that show one, and
  // again after paging back and forth.
  const struct {
    uint16_t key;     // 0 none
    uint32_t roubles;  // a bill handed over before the tick, 0 none
  } ticks[] = {{0, 50}, {0, 100}, {0, 0}, {0, 10}, {'1', 0}, {0, 500}, {'1', 20},
               {0, 0},  {'2', 0}, {0, 1000}, {'C', 0}, {0, 5}};
  gState = gPrevState = 600;
  gStateTicks = 0;
  for (const auto& t : ticks) {
    if (t.roubles) ASSERT_TRUE(BillHandOver(t.roubles));
    if (t.key) Press(t.key);
    ASSERT_EQ(Tick(), "");
    ASSERT_GE(gState, 600);
    ASSERT_LE(gState, 602);
    const uint32_t in = t.roubles * 10 + (t.key == 'C' ? 1000 : 0);
    if (in) {
      live += in;
      expected.push_back({0, 0, live, 0});
    }
  }
  StoreWatchCounterCommits(nullptr);
  EXPECT_EQ(gCommits, expected) << "one commit per bill, each of the live credit and no pending win";
  EXPECT_EQ(gCredit, live);
  EXPECT_EQ(gPrize, 0u);
  Key(13);
  EXPECT_EQ(gState, 0);
  EXPECT_EQ(gCredit, live);
  EXPECT_EQ(ReadStore(), LiveCounters());
}

}  // namespace
