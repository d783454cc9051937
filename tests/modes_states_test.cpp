// The side screens of the game cycle: the help pages with their time-out and the player's choice
// of denomination, the hand payment and what it writes into the histories, the blocked screen,
// the game menu's glide to its slot and the way out of the attract mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/modes.h"
#include "cycle/reel_draw.h"
#include "cycle/replay.h"
#include "devices/cabinet_io.h"
#include "devices/key_reader.h"
#include "devices/keyboard.h"
#include "kernel/main_loop.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "platform/canvas.h"
#include "presentation/draw.h"
#include "presentation/pack_format.h"
#include "presentation/resources.h"
#include "money/cash_history.h"
#include "kernel/settings.h"
#include "test_support.h"

extern "C" void v18();
extern "C" void v19();
extern "C" void v21();
extern "C" void v32();
extern "C" void v33();
extern "C" void v200();

namespace {

constexpr TKeySerial kAnyKey = 0x2C00000012345601ull;  // any key counts on a machine never programmed

class ModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StoreOpen();
    SettingsDefaults();
    ClearButtons();
    gLastKey = 0;
    gKeySerial = 0;
    SimulatedCabinet().service = false;
    gCredit = gPrize = 0;
    gLastWin = 0;
    gDenom = 10;
    gLines = 1;
    gBet = 1;
    gStateTicks = 0;
    gTick = 0;
  }
  void TearDown() override {
    gKeySerial = 0;
    StoreClose();
  }

  // Runs a state procedure the way the main loop counts its ticks, until it leaves the state
  // or the ticks run out; returns the number of calls made.
  int Run(uint16_t state, void (*proc)(), int maxCalls, bool first = true) {
    gState = state;
    if (first) gStateTicks = 0;
    for (int i = 1; i <= maxCalls; ++i) {
      gRunAgain = false;
      proc();
      if (gState != state || gRunAgain) return i;
      ClearButtons();
      if (gStateTicks < 60000) ++gStateTicks;
      ++gTick;
    }
    return maxCalls;
  }

  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
};

// --- help pages ------------------------------------------------------------------------------

TEST_F(ModesTest, HelpClosesAMinuteAfterTheLastButton) {
  // Nothing pressed: the pages close on the call whose tick is 3601.
  EXPECT_EQ(Run(18, v18, 5000), 3602);
  EXPECT_EQ(gState, 0);

  // A press at tick 3000 starts the count again at 10: 3591 more calls before it closes.
  gState = 18;
  gStateTicks = 0;
  Run(18, v18, 3000);
  ASSERT_EQ(gStateTicks, 3000u);
  gBtnLine2 = true;
  v18();
  EXPECT_EQ(gStateTicks, 10u);
  ClearButtons();
  ++gStateTicks;
  EXPECT_EQ(Run(18, v18, 5000, false), 3591);
  EXPECT_EQ(gState, 0);
}

TEST_F(ModesTest, HelpPagesStopAtTheFirstAndTheLastPage) {
  gGame = 1;  // LUMO: five pages
  gDenomType = 3;
  Run(18, v18, 1);
  EXPECT_EQ(gHelpPage, 0);
  EXPECT_FALSE(gLampLine1);
  EXPECT_TRUE(gLampLine5);
  gBtnLine1 = true;
  Run(18, v18, 1, false);
  EXPECT_EQ(gHelpPage, 0);
  for (int i = 0; i < 6; ++i) {
    gBtnLine5 = true;
    Run(18, v18, 1, false);
  }
  EXPECT_EQ(gHelpPage, 4);
  Run(18, v18, 1, false);
  EXPECT_TRUE(gLampLine1);
  EXPECT_FALSE(gLampLine5);
  EXPECT_TRUE(gLampStart && gLampHelp);
  gBtnLine1 = true;
  Run(18, v18, 1, false);
  EXPECT_EQ(gHelpPage, 3);
  EXPECT_EQ(gState, 18);
  EXPECT_EQ(gStatusMsg, kStatusHelp);  // a fixed denomination
  EXPECT_FALSE(gLampPay);

  // Entering again starts on the first page.
  Run(18, v18, 1);
  EXPECT_EQ(gHelpPage, 0);
}

TEST_F(ModesTest, HelpIsLeftByStartHelpOrAKey) {
  struct Case {
    const char* what;
    bool* button;
    bool serviceKey;
    TKeySerial key;
    bool leaves;
  };
  const Case cases[] = {
      {"START", &gBtnStart, false, 0, true},   {"HELP", &gBtnHelp, false, 0, true},
      {"service key", nullptr, true, 0, true}, {"operator key", nullptr, false, kAnyKey, true},
      {"BET", &gBtnBet, false, 0, false},      {"PAY", &gBtnPay, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run(18, v18, 5);
    if (c.button) *c.button = true;
    SimulatedCabinet().service = c.serviceKey;
    gBtnService = c.serviceKey;
    gKeySerial = c.key;
    Run(18, v18, 1, false);
    EXPECT_EQ(gState, c.leaves ? 0 : 18);
    gKeySerial = 0;
    gBtnService = false;
  }
}

TEST_F(ModesTest, PayOnTheHelpPagesStepsThroughThePlayersDenominations) {
  struct Case {
    int32_t type, from, to;
  };
  const Case cases[] = {
      {10, 10, 20}, {10, 20, 50}, {10, 50, 100}, {10, 100, 10},  // four choices: 100 wraps to 10
      {10, 5, 20},                                                // not in the set: from the first
      {7, 1, 2},    {7, 10, 20},  {7, 20, 1},    {8, 50, 2},   {9, 100, 5},
      {11, 20, 50}, {11, 50, 100}, {11, 100, 20},                 // three choices
      {3, 10, 10},  {6, 100, 100},                                // fixed types keep theirs
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextPlayerDenomination(c.type, c.from), c.to) << "type " << c.type << " from " << c.from;

  gDenomType = 10;
  gDenom = 10;
  std::vector<int32_t> seen;
  Run(18, v18, 1);
  for (int i = 0; i < 4; ++i) {
    gBtnPay = true;
    Run(18, v18, 1, false);
    seen.push_back(gDenom);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{20, 50, 100, 10}));
  EXPECT_TRUE(gLampPay);
  EXPECT_EQ(gStatusMsg, kStatusHelpDenom);

  gDenomType = 3;  // FIXED 1: PAY changes nothing
  gBtnPay = true;
  Run(18, v18, 1, false);
  EXPECT_EQ(gDenom, 10);
  EXPECT_FALSE(gLampPay);
  EXPECT_EQ(gStatusMsg, kStatusHelp);
}

// --- hand payment ----------------------------------------------------------------------------

TEST_F(ModesTest, HandPaymentWaitsForAKeyAndFortyTicks) {
  gCredit = 123450;
  EXPECT_EQ(Run(19, v19, 2000), 2000);  // no key: the player cannot leave
  EXPECT_EQ(gState, 19);
  EXPECT_EQ(gCredit, 123450u);
  EXPECT_EQ(gStatusMsg, kStatusHandPay);

  // A key shown from the start pays on the first call after tick 40.
  gKeySerial = kAnyKey;
  EXPECT_EQ(Run(19, v19, 100), 42);
  EXPECT_EQ(gState, 0);
  EXPECT_EQ(gCredit, 0u);

  // The service key does the same.
  gKeySerial = 0;
  gCredit = 500;
  SimulatedCabinet().service = true;
  gState = 19;
  gStateTicks = 0;
  for (int i = 0; i < 60 && gState == 19; ++i) {
    gBtnService = true;  // the button read raises it while the key is turned
    Run(19, v19, 1, false);
  }
  EXPECT_EQ(gState, 0);
  EXPECT_EQ(gStateTicks, 41u);
}

TEST_F(ModesTest, HandPaymentIsRecordedInTheHistories) {
  gCredit = 20000;
  gFreeGames = 0;
  gFreeGamesEnded = false;
  ReplayInit();
  ClearServiceHistory();
  ReplayNewGame();  // the game just played, its record the newest
  gGameHistory[gHistoryIndex].CreditEnd = 20000;
  const int32_t played = gHistoryIndex;
  gCredit = 123450;

  gKeySerial = kAnyKey;
  Run(19, v19, 100);
  ASSERT_EQ(gState, 0);

  EXPECT_EQ(gGameHistory[played].HandPay, 123450u);
  EXPECT_EQ(gGameHistory[played].CreditEnd, 0u);
  EXPECT_EQ(gHandoutHistory[0].Amount, 123450u);
  EXPECT_GT(gHandoutHistory[0].DateTime, 0.0);
  EXPECT_EQ(gHandoutHistory[1].Amount, 0u);
  EXPECT_EQ(gLastWin, 123450);
  EXPECT_EQ(gCredit, 0u);

  // The paid-out credit is in the store, and the next game starts from nothing.
  gCredit = 777;
  StoreRestoreCounters();
  EXPECT_EQ(gCredit, 0u);
  ReplayNewGame();
  EXPECT_EQ(gGameHistory[gHistoryIndex].CreditStart, 0u);

  // A second payment right after it is an entry of its own.
  gCredit = 300;
  Run(19, v19, 100);
  EXPECT_EQ(gHandoutHistory[1].Amount, 300u);
  EXPECT_EQ(gHandoutHistory[0].Amount, 123450u);
}

// --- blocked screen --------------------------------------------------------------------------

TEST_F(ModesTest, BlockedScreenOpensOnlyForAKey) {
  gCredit = 1000;
  Run(21, v21, 1);
  const double at = gBlockedAt;
  EXPECT_GT(at, 40000.0);  // a date of this century
  EXPECT_EQ(gBlockedCredit, 1000u);

  gCredit = 1500;  // a bill while blocked
  for (bool* b : {&gBtnStart, &gBtnPay, &gBtnHelp, &gBtnLine1, &gBtnBet}) {
    *b = true;
    Run(21, v21, 1, false);
    EXPECT_EQ(gState, 21);
  }
  EXPECT_EQ(Run(21, v21, 3000, false), 3000);
  EXPECT_EQ(gBlockedCredit, 1000u);  // kept from the entry
  EXPECT_EQ(gBlockedAt, at);

  gKeySerial = kAnyKey;
  Run(21, v21, 1, false);
  EXPECT_EQ(gState, 0);
}

TEST_F(ModesTest, BlockedScreenShowsTheTimeAndTheCreditAddedSince) {
  char buf[32];
  EXPECT_STREQ(BlockedAtText(45000.5, buf), "15.03.2023 12:00:00");

  DXImageListTemp.assign(60, plat::Picture{});
  DXImageListTemp[56] = plat::Picture::Filled(20, 20, plat::Rgb565(200, 0, 0));
  const uint16_t green = plat::Rgb565FromBgr(0x00FF00);
  auto greenIn = [&](int top, int bottom) {
    const plat::Surface& s = hs.backend.Back();
    for (int y = top; y < bottom; ++y)
      for (int x = 30; x < 400; ++x)
        if (s.Row(y)[x] == green) return true;
    return false;
  };
  struct Case {
    uint32_t blockedCredit, credit;
    bool addedLine;
  };
  const Case cases[] = {{1000, 1000, false}, {1000, 1009, false}, {1000, 1010, true}, {0, 5000, true}};
  for (const Case& c : cases) {
    gBlockedAt = 45000.5;
    gBlockedCredit = c.blockedCredit;
    gCredit = c.credit;
    DrawBlockedScreen();
    EXPECT_TRUE(greenIn(30, 50));
    EXPECT_EQ(greenIn(60, 80), c.addedLine) << c.credit - c.blockedCredit;
    EXPECT_EQ(hs.backend.Back().Row(400)[484], plat::Rgb565(200, 0, 0));
    EXPECT_EQ(hs.backend.Back().Row(479)[639], 0);  // the rest is black
  }
  DXImageListTemp.clear();
}

// --- game menu -------------------------------------------------------------------------------

class GameMenuTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    // Three installed games, with packs that load (empty collections).
    std::string error;
    ASSERT_TRUE(WriteWholeFile(kCommonPictureFile, EncodePictureFile({}), error)) << error;
    for (int g : {0, 4, 8})
      ASSERT_TRUE(WriteWholeFile(kGames[g].pack, EncodePack({}, {}, false), error)) << error;
    ScanInstalledGames();
    ASSERT_EQ(gGamesCount, 3);
    gGame = 4;
  }
  void TearDown() override {
    DXImageListTemp.clear();
    DXImageList.clear();
    ModesTest::TearDown();
  }
  void Press(bool* button, int ticks = 1) {
    *button = true;
    Run(33, v33, ticks, false);
  }
};

TEST_F(GameMenuTest, TheStripGlidesToTheChosenSlot) {
  gState = 32;
  v32();
  EXPECT_EQ(gState, 33);  // written directly
  EXPECT_FALSE(gRunAgain);
  EXPECT_EQ(gMenuCursor, 1);
  EXPECT_EQ(gMenuView, 392);
  EXPECT_EQ(gMenuTarget, 392);

  // To the right the strip stops 15 pixels short: the floor of a fraction below 1 is 0.
  Press(&gBtnLine5, 200);
  EXPECT_EQ(gMenuCursor, 2);
  EXPECT_EQ(gMenuTarget, 536);
  EXPECT_EQ(gMenuView, 521);
  Press(&gBtnLine5);  // no slot further right
  EXPECT_EQ(gMenuCursor, 2);
  EXPECT_FALSE(gLampLine5);
  EXPECT_TRUE(gLampLine1);

  // To the left it arrives exactly.
  Press(&gBtnLine1);
  Press(&gBtnLine1, 200);
  EXPECT_EQ(gMenuCursor, 0);
  EXPECT_EQ(gMenuView, 248);
  Press(&gBtnLine1);
  EXPECT_EQ(gMenuCursor, 0);
  EXPECT_FALSE(gLampLine1);
  EXPECT_TRUE(gLampLine5);
  EXPECT_TRUE(gLampStart);
  EXPECT_EQ(gState, 33);
}

TEST_F(GameMenuTest, TheGlideTakesASixteenthOfTheWayPerTick) {
  v32();
  gBtnLine5 = true;
  Run(33, v33, 1, false);
  EXPECT_EQ(gMenuView, 392 + 9);  // 144 / 16
  Run(33, v33, 1, false);
  EXPECT_EQ(gMenuView, 401 + 8);  // floor(135 / 16)
  gBtnLine1 = true;
  Run(33, v33, 1, false);  // back to slot 1: 392 - 409 = -17, floor(-17 / 16) = -2
  EXPECT_EQ(gMenuView, 407);
}

TEST_F(GameMenuTest, StartPlaysTheChosenGame) {
  v32();
  const uint64_t flips = hs.backend.flips;
  Press(&gBtnStart);  // the game already played: nothing is loaded
  EXPECT_EQ(gState, 0);
  EXPECT_EQ(gGame, 4);
  EXPECT_EQ(hs.backend.flips, flips);

  v32();
  Press(&gBtnLine5);
  Press(&gBtnStart);
  EXPECT_EQ(gState, 0);
  EXPECT_EQ(gGame, 8);
  EXPECT_EQ(hs.backend.flips, flips + 1);  // the loading picture

  v32();
  EXPECT_EQ(gMenuCursor, 2);  // the menu opens on the game now played
  Press(&gBtnLine1);
  Press(&gBtnLine1);
  Press(&gBtnStart);
  EXPECT_EQ(gGame, 0);
}

TEST_F(GameMenuTest, PayInTheMenuAsksForTheHandPaymentOnlyWithCredit) {
  v32();
  Press(&gBtnPay);
  EXPECT_EQ(gState, 33);
  gCredit = 100;
  Press(&gBtnPay);
  EXPECT_EQ(gState, 19);
}

TEST_F(GameMenuTest, TheFrameStandsOnTheChosenGame) {
  DXImageListTemp.assign(72, plat::Picture{});
  DXImageListTemp[44] = plat::Picture::Filled(130, 130, plat::Rgb565(255, 255, 0));
  for (int g = 0; g < 9; ++g)
    DXImageListTemp[size_t(11 + g)] = plat::Picture::Filled(116, 116, plat::Rgb565(0, 0, uint8_t(20 * g + 40)));
  v32();
  DrawGameMenu();
  const plat::Surface& s = hs.backend.Back();
  EXPECT_EQ(s.Row(183)[240], plat::Rgb565(255, 255, 0));  // the frame at x = 240
  EXPECT_EQ(s.Row(183)[239], 0);
  EXPECT_EQ(s.Row(190)[247], plat::Rgb565(0, 0, 120));    // MORSETT's icon at x = 247
  EXPECT_EQ(s.Row(190)[247 + 144], plat::Rgb565(0, 0, 200));  // VINTOR's, one slot to the right
  EXPECT_EQ(s.Row(190)[247 - 144], plat::Rgb565(0, 0, 40));   // QUENDAR's, one to the left
}

// --- attract mode ----------------------------------------------------------------------------

TEST_F(ModesTest, AttractModeEndsOnCreditAButtonOrAKey) {
  struct Case {
    const char* what;
    bool* button;
    uint32_t credit;
    TKeySerial key;
    bool leaves;
  };
  const Case cases[] = {
      {"nothing", nullptr, 0, 0, false}, {"credit", nullptr, 100, 0, true},
      {"LINE3", &gBtnLine3, 0, 0, true}, {"BET", &gBtnBet, 0, 0, true},
      {"PAY", &gBtnPay, 0, 0, true},     {"operator key", nullptr, 0, kAnyKey, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gCredit = 0;
    Run(200, v200, 10);
    for (int r = 0; r < 5; ++r) gReelScroll[r] = 100 + r;
    gWinLinesReady = true;
    gLastWin = 50;
    gCredit = c.credit;
    gKeySerial = c.key;
    if (c.button) *c.button = true;
    Run(200, v200, 1, false);
    gKeySerial = 0;
    EXPECT_EQ(gState, c.leaves ? 0 : 200);
    EXPECT_EQ(gLastWin, 0);
    EXPECT_EQ(gWinLinesReady, !c.leaves);
    EXPECT_EQ(gReelScroll[4], c.leaves ? 0 : 104);
  }
}

TEST_F(ModesTest, AttractModeRunsTheLampChaser) {
  gTick = 120;  // chase step 15: all nine lamps
  Run(200, v200, 1);
  EXPECT_TRUE(gLampPay && gLampHelp && gLampLine1 && gLampLine5 && gLampBet && gLampStart);
  gTick = 112;  // step 14: none
  Run(200, v200, 1, false);
  EXPECT_FALSE(gLampPay || gLampHelp || gLampLine1 || gLampLine5 || gLampBet || gLampStart);
}

}  // namespace
