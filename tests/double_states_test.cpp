// The states of the card double-up on the real tick: how long each lasts, when the cards turn,
// the win doubled, lost or kept, the re-deal, the taking of the win, the lamps and captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cycle/double_up.h"
#include "cycle/reel_draw.h"
#include "devices/keyboard.h"
#include "kernel/fatal.h"
#include "cabinet/tick.h"
#include "kernel/main_loop.h"
#include "cabinet/main_window.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "money/random.h"
#include "kernel/settings.h"
#include "test_support.h"

extern "C" void v52();

namespace {

struct Entry {
  uint16_t state;
  uint32_t tick;  // gTick of the first call of the state
};

class DoubleStatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hs.backend.canDraw = false;  // the screens are not under test here
    StoreOpen();
    SettingsDefaults();
    gTestMode = true;
    gAlarmVolume = 0;
    gTouchType = 0;
    gFatalStopped = false;
    gFadeNext = false;  // a fade left over from another test would run on every tick
    gBonusBetIndex = 7;  // no re-deal unless a test asks for one
    gIn = 100000000;
    gOut = 0;
    gCredit = 1000;
    gPrize = 40;
    gDenom = 1;
    gBet = 1;
    gLines = 1;
    gGame = 6;
    gLastKey = 0;
    ClearButtons();
    gStatusMsg = kStatusWinShown;  // as state 6 left it
    gState = gPrevState = 30;
    gStateTicks = gTick = 0;
    RandSeed = 12345;
  }
  void TearDown() override { StoreClose(); }

  // One tick, noting each state's first call; stops short of state 7, which is the round's.
  void Tick() {
    if (gStateTicks == 0) entries.push_back({gState, gTick});
    if (gState != 58) return MainTick();
    try {
      MainTick();  // state 7 runs in the same tick
    } catch (const FatalStop&) {
    }
  }
  // Ticks until the state is `state`; false after `limit` ticks.
  bool TickUntil(uint16_t state, int limit = 400) {
    for (int i = 0; i < limit && gState != state; ++i) Tick();
    return gState == state;
  }
  // Ticks until state 52 waits for the choice and turns the card at `position`; the caller then
  // sets the cards for the outcome it wants (the choice rules have tests of their own).
  void Choose(int32_t position) {
    ASSERT_TRUE(TickUntil(52));
    Tick();
    gLastKey = uint16_t('1' + position);
    Tick();
    ASSERT_EQ(gState, 53);
  }
  // Ticks from the state's first call to the first call of the state after it.
  uint32_t Duration(uint16_t state) const {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].state != state) continue;
      if (i + 1 < entries.size()) return entries[i + 1].tick - entries[i].tick;
      if (gState != state) return gTick - entries[i].tick;
    }
    return 0;
  }
  std::vector<Entry> entries;
  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
};

TEST_F(DoubleStatesTest, StateThirtyClearsTheCardsAndOpensEachGamesDoubleUp) {
  const uint16_t expected[9] = {6450, 1150, 50, 50, 50, 50, 50, 50, 50};
  for (int32_t g = 0; g < 9; ++g) {
    gGame = g;
    gDoubleMultiplier = 3;
    for (int32_t i = 0; i < 5; ++i) gDoubleCards[i] = gDoubleCardPhase[i] = 9;
    gDoubleChoice = 2;
    gDoubleRedealUsed = true;
    gState = gPrevState = 30;
    gStateTicks = 0;
    MainTick();
    EXPECT_EQ(gState, expected[g]) << "game " << g;
    EXPECT_EQ(gDoubleMultiplier, 1);
    for (int32_t i = 0; i < 5; ++i) {
      EXPECT_EQ(gDoubleCards[i], 0);
      EXPECT_EQ(gDoubleCardPhase[i], 0);
    }
    EXPECT_EQ(gDoubleChoice, 0);
    EXPECT_FALSE(gDoubleRedealUsed);
  }
}

TEST_F(DoubleStatesTest, TheDealTurnsTheDealerCardFromTickElevenAndWaitsAtTwentyOne) {
  ASSERT_TRUE(TickUntil(51));
  Tick();  // state 51, tick 0
  EXPECT_EQ(gDoubleRound, 1);
  for (uint32_t t = 1; t <= 21; ++t) {
    const uint32_t seen = gStateTicks;
    Tick();
    const int32_t flip = seen < 11 ? 0 : std::min<int32_t>(int32_t(seen) - 10, 7);
    EXPECT_EQ(gDoubleCardPhase[0], flip) << "tick " << seen;
    EXPECT_EQ(gStatusMsg, kStatusWinShown) << "the win of state 6 is shown until the choice";
  }
  EXPECT_EQ(gState, 52);
  EXPECT_EQ(Duration(30), 1u);
  EXPECT_EQ(Duration(50), 1u);
  EXPECT_EQ(Duration(51), 22u) << "ticks 0 to 21";
}

TEST_F(DoubleStatesTest, TheChoiceWaitsWithoutLimitWithItsLamps) {
  ASSERT_TRUE(TickUntil(52));
  for (int i = 0; i < 3000; ++i) {
    const uint32_t t = gStateTicks;
    Tick();
    ASSERT_EQ(gState, 52);
    EXPECT_EQ(gStatusMsg, kStatusPickCard);
    EXPECT_FALSE(gLampLine1);
    EXPECT_TRUE(gLampLine2 && gLampLine3 && gLampLine4 && gLampLine5);
    EXPECT_EQ(gLampStart, (t & 16) == 0) << "tick " << t;
    EXPECT_FALSE(gLampBet || gLampHelp || gLampPay);
  }
}

TEST_F(DoubleStatesTest, AWinDoublesAtTickFiveAndDealsAgainAtFifty) {
  Choose(1);
  gDoubleCards[0] = 20;  // the dealer's rank 5
  gDoubleCards[1] = 40;  // rank 10: won
  for (uint32_t t = 0; t <= 9; ++t) {
    const uint32_t seen = gStateTicks;
    Tick();
    if (seen >= 1) { EXPECT_EQ(gDoubleCardPhase[1], std::min<int32_t>(int32_t(seen), 7)); }
    EXPECT_EQ(gStatusMsg, kStatusNone);
  }
  ASSERT_EQ(gState, 54);
  for (uint32_t t = 0; t <= 50; ++t) {
    const uint32_t seen = gStateTicks;
    Tick();
    EXPECT_EQ(gStatusMsg, kStatusDoubleWon);
    EXPECT_EQ(gPrize, seen < 5 ? 40u : 80u) << "tick " << seen;
    if (seen == 29) {
      for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(gDoubleCardPhase[i], 7);
      EXPECT_EQ(gDoubleCardPhase[0], 7);
    }
    if (seen < 41) { EXPECT_EQ(gLampStart, (seen & 8) == 0) << "all lamps blink, tick " << seen; }
  }
  EXPECT_EQ(gState, 51);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(gDoubleCardPhase[i], 0) << "closed again by tick 48";
  EXPECT_EQ(Duration(53), 10u);
  EXPECT_EQ(Duration(54), 51u);
  gPrize = 1;
  StoreRestoreCounters();
  EXPECT_EQ(gPrize, 80u) << "the doubled win is saved";
}

TEST_F(DoubleStatesTest, ALossShowsTheCardsAndEndsAtOneHundred) {
  Choose(4);
  gDoubleCards[0] = 44;  // rank 11
  gDoubleCards[4] = 8;   // rank 2: lost
  ASSERT_TRUE(TickUntil(55));
  for (uint32_t t = 0; t < 100; ++t) {
    const uint32_t seen = gStateTicks;
    Tick();
    EXPECT_EQ(gStatusMsg, kStatusDoubleLost);
    EXPECT_EQ(gPrize, seen < 5 ? 40u : 0u);
    if (seen >= 29) { EXPECT_EQ(gDoubleCardPhase[2], 7); }
    EXPECT_EQ(gState, 55);
  }
  Tick();  // tick 100: state 58 on the next tick
  EXPECT_EQ(gState, 58);
  Tick();  // 58 ends through SetState(7)
  EXPECT_EQ(gState, 7);
  EXPECT_EQ(Duration(55), 101u);
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(gDoubleCards[i], 0);
    EXPECT_EQ(gDoubleCardPhase[i], 0);
  }
  EXPECT_EQ(gDoubleChoice, 0);
}

TEST_F(DoubleStatesTest, AnEqualRankKeepsTheWinAndDealsAgainAtSixty) {
  Choose(2);
  gDoubleCards[0] = 20;
  gDoubleCards[2] = 22;  // rank 5 too
  ASSERT_TRUE(TickUntil(56));
  for (uint32_t t = 0; t <= 60; ++t) {
    Tick();
    EXPECT_EQ(gPrize, 40u);
  }
  EXPECT_EQ(gState, 51);
  EXPECT_EQ(Duration(56), 61u);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(gDoubleCardPhase[i], 0);
  EXPECT_EQ(gDoubleChoice, 2) << "the last choice stays until the next one";
}

TEST_F(DoubleStatesTest, RoundsCountEveryDealTwoDrawsAndAWinMakeFour) {
  for (int n = 0; n < 2; ++n) {
    Choose(1);
    gDoubleCards[0] = 12;
    gDoubleCards[1] = 13;
    ASSERT_TRUE(TickUntil(51));
  }
  Choose(3);
  gDoubleCards[0] = 0;
  gDoubleCards[3] = 51;
  ASSERT_TRUE(TickUntil(51));
  ASSERT_TRUE(TickUntil(52));
  EXPECT_EQ(gDoubleRound, 4);
  EXPECT_EQ(gPrize, 80u);
}

TEST_F(DoubleStatesTest, TheReDealTurnsTheDealerCardBackAndIsOfferedOnce) {
  gBonusBetIndex = 0;  // "ANY"
  ASSERT_TRUE(TickUntil(52));
  Tick();
  EXPECT_EQ(gStatusMsg, kStatusPickOrDeal);
  EXPECT_TRUE(gLampLine1) << "LINE1 blinks with START while the re-deal is offered";
  gLastKey = '1';
  Tick();
  ASSERT_EQ(gState, 57);
  EXPECT_TRUE(gDoubleRedealUsed);
  for (uint32_t t = 0; t <= 8; ++t) {
    const uint32_t seen = gStateTicks;
    Tick();
    EXPECT_EQ(gDoubleCardPhase[0], std::max<int32_t>(7 - int32_t(seen) - 1, 0)) << "tick " << seen;
    EXPECT_EQ(gStatusMsg, kStatusNone);
  }
  EXPECT_EQ(gState, 51);
  EXPECT_EQ(Duration(57), 9u);
  EXPECT_EQ(gDoubleRound, 1);
  ASSERT_TRUE(TickUntil(52));
  EXPECT_EQ(gDoubleRound, 2);
  Tick();
  EXPECT_EQ(gStatusMsg, kStatusPickCard) << "no second re-deal";
  gLastKey = '1';
  Tick();
  EXPECT_EQ(gState, 52) << "LINE1 without the re-deal does nothing";
}

TEST_F(DoubleStatesTest, StartTakesTheWinThroughStateSeven) {
  ASSERT_TRUE(TickUntil(52));
  gLastKey = 13;
  Tick();
  EXPECT_EQ(gState, 58);
  Tick();
  EXPECT_EQ(gState, 7);
}

TEST_F(DoubleStatesTest, TheButtonsOfOneTickInTheirOrder) {
  struct Row {
    const char* what;
    bool line1, line3, line5, start, redeal;
    uint16_t next;
    int32_t chosen;
  };
  const Row rows[] = {
      {"LINE1 re-deals", true, false, false, false, true, 57, 0},
      {"LINE1 before a card button", true, true, false, false, true, 57, 0},
      {"START on the tick of a re-deal ends", true, false, false, true, true, 58, 0},
      {"a card button before START", false, true, false, true, true, 53, 2},
      {"the highest line wins", false, true, true, false, false, 53, 4},
      {"LINE1 without the re-deal: the card of LINE3", true, true, false, false, false, 53, 2},
      {"LINE1 alone without the re-deal: nothing", true, false, false, false, false, 52, 0},
  };
  for (const Row& r : rows) {
    gBonusBetIndex = r.redeal ? 0 : 7;
    gDoubleRedealUsed = false;
    gDoubleChoice = 0;
    gDoubleCards[0] = 20;
    gState = 52;
    gStateTicks = 3;
    ClearButtons();
    gBtnLine1 = r.line1;
    gBtnLine3 = r.line3;
    gBtnLine5 = r.line5;
    gBtnStart = r.start;
    v52();
    EXPECT_EQ(gState, r.next) << r.what;
    EXPECT_EQ(gDoubleChoice, r.chosen) << r.what;
  }
}

}  // namespace
