// The service page and the PIN: page and row movement per level, the row actions as the table
// gives them, the six touch areas, the PIN entry with its lock-out, and a new PIN.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cycle/replay.h"
#include "devices/keyboard.h"
#include "devices/key_reader.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/store.h"
#include "kernel/touch.h"
#include "money/counters.h"
#include "presentation/resources.h"
#include "service/service.h"
#include "service/service_procs.h"
#include "kernel/settings.h"
#include "test_support.h"

namespace {

// The four line buttons must stay next to each other and in this order, because EnterPin turns a
// digit into a button by adding it to kLine1. With kLine1 at 1, the digit 3 gives 1 + 2 = 3, which
// is kLine3.
enum Button { kNone, kLine1, kLine2, kLine3, kLine4, kPay, kHelp, kStart, kBet };

// Clearing first means that one flag at most is set afterwards, and kNone leaves them all clear.
// The flag stays set after the call, so a test that calls a state function directly keeps the
// button down until the next Press or ClearButtons.
void Press(Button b) {
  ClearButtons();
  switch (b) {
    case kLine1: gBtnLine1 = true; break;
    case kLine2: gBtnLine2 = true; break;
    case kLine3: gBtnLine3 = true; break;
    case kLine4: gBtnLine4 = true; break;
    case kPay: gBtnPay = true; break;
    case kHelp: gBtnHelp = true; break;
    case kStart: gBtnStart = true; break;
    case kBet: gBtnBet = true; break;
    case kNone: break;
  }
}

// One tick of the page state with one button, as the dispatch calls it.
void PageTick(Button b) {
  // The state is set again on each tick because an action of the tick before may have moved it to
  // another state, while v251 is called here directly and not through a dispatch on gState.
  gState = 251;
  Press(b);
  v251();
  ClearButtons();
}

// The page works on global settings, so each test starts from the defaults and puts them back at
// the end. SetUp already passes through v250, so a test starts on page 0, at the operator's level
// and with the entry game recorded.
class ServicePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SettingsDefaults();
    gGamesCount = 9;
    // Row n of the game page stands for game n, so the tests can read a row number as a game
    // number. Nine games also make row 8 the last one, which the wrap of PAY on page 11 relies on.
    for (int i = 0; i < 9; ++i) gMenuGames[i] = i;
    gState = 250;
    v250();
  }
  void TearDown() override { SettingsDefaults(); }
};

TEST_F(ServicePageTest, EntryRunsThePageInTheSameTickOnPageZero) {
  // SetUp has already run the entry once, so page, level and game are moved away from their entry
  // values here. Without this the checks on page 0 and on the level would pass even if the second
  // v250 did nothing.
  gServicePage = 5;
  gAdminMode = true;
  gGame = 4;
  v250();
  EXPECT_EQ(gState, 251);
  EXPECT_TRUE(gRunAgain);
  EXPECT_EQ(gServicePage, 0);
  EXPECT_FALSE(gAdminMode) << "every entry starts at the operator's level";
  EXPECT_EQ(gPageWipe, 12);
  EXPECT_EQ(gServiceGameAtEntry, 4);
}

// LINE2 goes forward and LINE1 back, each in a ring whose length depends on the level. The
// administrator's ring joins page 11 to page 0. The operator has pages 0 and 1, and a game control
// of 1 adds page 11 between 1 and 0, so LINE2 runs 0, 1, 11, 0. A page change puts the row back to
// 0. PAY moves up and HELP down, wrapping at the page's last row: 0 to 2 on page 0, and 0 to 8 on
// page 11 with nine games.
TEST_F(ServicePageTest, PagesAndRowsMoveByLevelAndGameControl) {
  struct Case {
    const char* what;
    bool admin;
    int32_t gameControl;
    int32_t page, row;
    Button button;
    int32_t wantPage, wantRow;
  } cases[] = {
      {"operator LINE2 on page 1", false, 2, 1, 0, kLine2, 0, 0},
      {"operator LINE2 on page 1, OPERATOR", false, 1, 1, 0, kLine2, 11, 0},
      {"operator LINE1 on page 0", false, 2, 0, 0, kLine1, 1, 0},
      {"operator LINE1 on page 0, OPERATOR", false, 1, 0, 0, kLine1, 11, 0},
      {"operator LINE1 on page 11", false, 1, 11, 0, kLine1, 1, 0},
      {"operator LINE2 on page 11", false, 1, 11, 0, kLine2, 0, 0},
      {"operator LINE2 on page 0", false, 2, 0, 0, kLine2, 1, 0},
      {"administrator LINE1 on page 0", true, 2, 0, 0, kLine1, 11, 0},
      {"administrator LINE2 on page 1", true, 2, 1, 0, kLine2, 2, 0},
      {"administrator LINE2 on page 11", true, 2, 11, 3, kLine2, 0, 0},
      {"administrator LINE1 on page 5", true, 2, 5, 3, kLine1, 4, 0},
      {"PAY on row 0 of page 0", false, 2, 0, 0, kPay, 0, 2},
      {"HELP on row 2 of page 0", false, 2, 0, 2, kHelp, 0, 0},
      {"HELP on row 0 of page 2", true, 2, 2, 0, kHelp, 2, 1},
      {"PAY on row 0 of page 11 (nine games)", true, 2, 11, 0, kPay, 11, 8},
  };
  for (const Case& c : cases) {
    gAdminMode = c.admin;
    gGameControl = c.gameControl;
    gServicePage = c.page;
    gServiceRow = c.row;
    // The presses and the wipe get values that a page change must replace, 3 by 0 and 0 by 12.
    // Left over from the case before, they would already hold the expected values and prove
    // nothing.
    gCodePresses = 3;
    gPageWipe = 0;
    PageTick(c.button);
    EXPECT_EQ(gServicePage, c.wantPage) << c.what;
    EXPECT_EQ(gServiceRow, c.wantRow) << c.what;
    // PAY and HELP stay on the page, so the new wipe and the cleared presses are expected of the
    // two page buttons alone.
    if (c.button == kLine1 || c.button == kLine2) {
      EXPECT_EQ(gPageWipe, 12) << c.what;
      EXPECT_EQ(gCodePresses, 0) << c.what;
    }
  }
}

// Each case prepares the globals, gives one START on a page and row, and then asks for the result.
// Expected values that follow no preparation come from the defaults: PERCENT goes from 4 to 5 and
// VOLUME from 7 to 0. For a row that must do nothing, the check is that the default, or state 251,
// is still there.
TEST_F(ServicePageTest, StartActsOnTheRowUnderItsCondition) {
  struct Case {
    const char* what;
    int32_t page, row;
    std::function<void()> before;
    std::function<bool()> after;
  } cases[] = {
      {"STRATEGY steps the first four names only", 2, 1, [] { gStrategyIndex = 3; },
       [] { return gStrategyIndex == 0; }},
      {"PERCENT steps", 2, 0, [] {}, [] { return gPercentIndex == 5; }},
      {"PERCENT does nothing while LIMITED", 2, 0, [] { gLimited = true; },
       [] { return gPercentIndex == 4; }},
      {"GAME CONTROL from MAFIA ONLY to ADMINISTRATOR ONLY", 2, 7, [] { gGameControl = 3; },
       [] { return gGameControl == 0; }},
      {"DENOMINATION TYPE from 2 - 5 - 10 to FIXED 0.1", 2, 5, [] { gDenomType = 11; },
       [] { return gDenomType == 0 && gDenom == 1; }},
      {"DENOMINATION TYPE from FIXED 10 sets 10", 2, 5, [] { gDenomType = 6; },
       [] { return gDenomType == 7 && gDenom == 10; }},
      {"GAME LINES empties the game history", 2, 3, [] { gHistoryCount = 5; },
       [] { return gGameLinesIndex == 0 && gHistoryCount == 0; }},
      {"KEY INPUT flips", 2, 6, [] {}, [] { return !gKeyInput; }},
      {"CREDIT LIMIT does nothing while LIMITED", 3, 0, [] { gLimited = true; },
       [] { return gCreditLimitIndex == 0; }},
      {"REELING ONE REEL does nothing while LIMITED", 3, 7, [] { gLimited = true; },
       [] { return gReelingOneReel; }},
      {"BONUS BET steps", 3, 3, [] { gBonusBetIndex = 7; }, [] { return gBonusBetIndex == 0; }},
      {"VOLUME from 7 to OFF", 4, 0, [] {}, [] { return gVolume == 0; }},
      {"VOLUME from an owner's 15 to OFF", 4, 0, [] { gVolume = 15; }, [] { return gVolume == 0; }},
      {"DEMO VOLUME does nothing", 4, 1, [] {}, [] { return gDemoVolume == 0; }},
      {"ACCEPT 10R does nothing unless APEX", 5, 1, [] {}, [] { return gAcceptBills[0]; }},
      {"ACCEPT 10R flips with APEX", 5, 1, [] { gBillAcceptorType = 3; }, [] { return !gAcceptBills[0]; }},
      {"SENSIVITY does nothing without a CLASSIC screen", 6, 1, [] { gTouchType = 0; },
       [] { return gTouchSensitivity == 0; }},
      {"CALIBRATE starts the calibration", 6, 2, [] {}, [] { return gState == 252; }},
      {"CALIBRATE does nothing without a CLASSIC screen", 6, 2, [] { gTouchType = 2; },
       [] { return gState == 251; }},
      {"MONITOR TEST", 6, 4, [] { gTouchType = 0; }, [] { return gState == 265; }},
      {"a key is programmed only while I-BUTTON is enabled", 7, 3, [] {}, [] { return gState == 251; }},
      {"PROGRAMMING WORK KEY 2", 7, 3, [] { gIButtonEnabled = true; },
       [] { return gState == 275 && gIButtonSlot == 1; }},
      {"the jackpot network changes nothing", 8, 0, [] {}, [] { return !gJackpotEnabled; }},
      {"DOWNLOAD NEW SOFTWARE runs the update in the same tick", 9, 0, [] {},
       [] { return gState == 290 && gRunAgain; }},
      {"CHANGE PASSWORD", 10, 0, [] { gCodeEntered = 7; },
       [] { return gState == 256 && gCodeEntered == 0; }},
      {"INIT MACHINE", 10, 1, [] {}, [] { return gState == 260; }},
      {"INIT MACHINE does nothing while LIMITED", 10, 1, [] { gLimited = true; },
       [] { return gState == 251; }},
      {"choosing a game", 11, 4, [] {}, [] { return gGame == 4; }},
      {"ADMINISTRATOR MODE", 0, 2, [] { gAdminMode = false; }, [] { return gState == 280; }},
      {"ADMINISTRATOR MODE does nothing at that level", 0, 2, [] { gAdminMode = true; },
       [] { return gState == 251; }},
      {"SLEEP MODE shows the blocked screen", 0, 0, [] {}, [] { return gState == 21 && gFadeNext; }},
      {"SLEEP MODE is not available with BLOCKED GAME off", 0, 0, [] { gBlockedGame = false; },
       [] { return gState == 251; }},
      {"STATISTICS has no row to act on", 1, 0, [] {}, [] { return gState == 251; }},
  };
  // The defaults come first so that a setting such as LIMITED does not carry over from the case
  // before, and the case's own preparation comes after them so that it is not overwritten. The
  // level is set before the preparation too, because one case takes it away again.
  for (const Case& c : cases) {
    SettingsDefaults();
    gAdminMode = true;
    gServicePage = c.page;
    gServiceRow = c.row;
    // These two are cleared because the update row and SLEEP MODE are checked for setting them,
    // and a value left by an earlier case would hide a missing one.
    gRunAgain = false;
    gFadeNext = false;
    gState = 251;
    c.before();
    Press(kStart);
    v251();
    EXPECT_TRUE(c.after()) << c.what;
  }
}

// A START on a row without an action ends in two ways. Pages 4 and 9 stop the machine with a
// message that names the place, while pages 3 and 1 ignore the press.
TEST_F(ServicePageTest, AStartOffTheRowsOfAGuardedPageStopsTheMachineNamingPageAndRow) {
  struct Case {
    int32_t page, row;
    const char* message;  // "" when nothing happens
  } cases[] = {
      {4, 7, "Not found service proc in page 4, row 7"},
      {9, 1, "Not found service proc in page 9, row 1"},
      {3, 8, ""},
      {1, 5, ""},
  };
  for (const Case& c : cases) {
    gServicePage = c.page;
    gServiceRow = c.row;
    std::string message;
    // The stop arrives here as an exception. When nothing is thrown the message stays empty, which
    // is what the cases with an empty text compare against.
    try {
      Press(kStart);
      gState = 251;
      v251();
    } catch (const FatalStop& f) {
      message = f.message;
    }
    EXPECT_EQ(message, c.message) << c.page << " " << c.row;
  }
  // The flag is global and would otherwise carry over into the tests that follow.
  gFatalStopped = false;
}

// Leaving with BET, and SLEEP MODE, load the game chosen here: in a folder without packs the
// load is seen as the stop it ends in.
TEST_F(ServicePageTest, LeavingLoadsTheGameOnlyWhenItWasChangedHere) {
  struct Case {
    const char* what;
    int32_t page, row;
    Button button;
    int32_t game;
    uint16_t state;  // 0xFFFF: the load was tried
  } cases[] = {
      {"BET, game unchanged", 3, 0, kBet, 0, 0},
      {"BET after another game was chosen", 3, 0, kBet, 4, 0xFFFF},
      {"SLEEP MODE, game unchanged", 0, 0, kStart, 0, 21},
      {"SLEEP MODE after another game was chosen", 0, 0, kStart, 4, 0xFFFF},
  };
  // The empty folder is what makes the load fail, and it must last through all the cases.
  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
  for (const Case& c : cases) {
    // The order matters: v250 has to record game 0 before gGame gets the game of the case. Set the
    // other way round, both would be equal and no load would be tried.
    gGame = 0;
    v250();
    gGame = c.game;
    gServicePage = c.page;
    gServiceRow = c.row;
    uint16_t state = 0xFFFF;
    try {
      // If the tick throws, the assignment after it is skipped and state keeps 0xFFFF. That is how
      // a tried load is told apart from a state that was reached.
      PageTick(c.button);
      state = gState;
    } catch (const FatalStop&) {
    }
    EXPECT_EQ(state, c.state) << c.what;
    if (state != 0xFFFF) {
      EXPECT_TRUE(gFadeNext) << c.what;
    }
  }
  gFatalStopped = false;
}

// The slot in which a serial is stored decides the level: 0x22 in slot 2 gives the
// administrator's, 0x11 in slot 0 does not. A serial that is not stored, 0x33, and no key at all,
// 0, leave the operator's level.
TEST_F(ServicePageTest, AnAdministratorKeyGivesTheLevelFromTheFirstTickOfThePage) {
  testing_support::TempDir dir;
  StoreOpen();
  StoreKeySerial(0, 0x11);
  StoreKeySerial(2, 0x22);
  struct Case {
    uint64_t held;
    bool admin;
  } cases[] = {{0x22, true}, {0x11, false}, {0x33, false}, {0, false}};
  for (const Case& c : cases) {
    gKeySerial.store(c.held);
    // The entry takes the level away, so each case starts without it, and the tick after it, with
    // no button, has to give it back from the key that is held.
    v250();
    PageTick(kNone);
    EXPECT_EQ(gAdminMode, c.admin) << c.held;
    if (!c.admin) continue;
    gServiceRow = 2;
    PageTick(kStart);
    EXPECT_EQ(gState, 251) << "ADMINISTRATOR MODE does nothing at that level";
  }
  // The held key is global, and left in place it would go on giving the level to later page ticks.
  gKeySerial.store(0);
  StoreClose();
}

// The left and top edges belong to an area, the right and bottom ones do not. PAY takes x from 115
// to 179 and y from 375 to 407, so x 180 and y 408 already miss it. Each area is tried at its two
// extreme corners and just past an edge.
TEST(ServiceTouch, EachOfTheSixAreasStopsShortOfItsRightAndBottomBorder) {
  struct Case {
    int32_t x, y;
    bool* flag;  // null: no button
  } cases[] = {
      {115, 375, &gBtnPay},   {179, 407, &gBtnPay},   {180, 390, nullptr}, {150, 408, nullptr},
      {115, 428, &gBtnHelp},  {179, 459, &gBtnHelp},  {150, 460, nullptr},
      {194, 386, &gBtnLine1}, {224, 449, &gBtnLine1}, {225, 400, nullptr},
      {237, 386, &gBtnLine2}, {267, 449, &gBtnLine2}, {268, 400, nullptr},
      {409, 386, &gBtnBet},   {439, 452, &gBtnBet},   {440, 400, nullptr},
      {456, 386, &gBtnStart}, {523, 452, &gBtnStart}, {524, 400, nullptr}, {500, 453, nullptr},
  };
  bool* const flags[] = {&gBtnPay, &gBtnHelp, &gBtnLine1, &gBtnLine2, &gBtnBet, &gBtnStart};
  for (const Case& c : cases) {
    ClearButtons();
    gTouchEvent = true;
    gTouchX = c.x;
    gTouchY = c.y;
    ServiceTouchButtons();
    // All six flags are compared for each point, so a touch that pressed a second button as well
    // would fail. With a null flag the comparison is false for each of them, which demands that
    // none is set.
    for (bool* f : flags) EXPECT_EQ(*f, f == c.flag) << c.x << "," << c.y;
  }
  // The point 150, 390 lies inside PAY, so the missing touch event is the one reason for no press.
  ClearButtons();
  gTouchEvent = false;
  gTouchX = 150;
  gTouchY = 390;
  ServiceTouchButtons();
  EXPECT_FALSE(gBtnPay) << "only a tick with a touch event presses";
}

// The presses of a PIN, LINE1 to LINE4 as 1 to 4.
void EnterPin(void (*state)(), const char* presses) {
  for (const char* p = presses; *p; ++p) {
    // The text may hold the digits 1 to 4 alone, since a 5 would come out as kPay. The state
    // function is called for each digit whatever gState has become, so the caller's text must end
    // where the entry does.
    Press(Button(kLine1 + (*p - '1')));
    state();
  }
  ClearButtons();
}

TEST_F(ServicePageTest, TheRightPinGivesTheAdministratorLevelAndAWrongOneALockOut) {
  gState = 280;
  EnterPin(v280, "32412314");
  EXPECT_EQ(gState, 281);
  EXPECT_TRUE(gAdminMode);
  // A row other than 0 is set so that the reset done by v281 on its way back to the page can be
  // seen. The same step clears the presses, which a later entry needs.
  gServiceRow = 2;
  v281();
  EXPECT_EQ(gState, 251);
  EXPECT_EQ(gServiceRow, 0);
  EXPECT_EQ(gCodePresses, 0);

  // Two wrong PINs: the lock-out lasts 120 ticks, then 240.
  for (uint32_t lockout : {120u, 240u}) {
    // The level was given by the right PIN above and must go, or the check after the wrong PIN
    // would say nothing.
    gAdminMode = false;
    gState = 280;
    EnterPin(v280, "32412313");
    EXPECT_EQ(gState, 282);
    EXPECT_FALSE(gAdminMode);
    // This loop does not run v281, which cleared the presses above, so the test clears them
    // itself. Otherwise the second round would start its PIN with eight presses already counted.
    gCodePresses = 0;
    gCodeEntered = 0;
    // The lock-out still holds at the tick equal to its length. The loop therefore tests 0 to 120
    // and leaves gStateTicks at 121, the first tick at which v282 moves on.
    for (gStateTicks = 0; gStateTicks <= lockout; ++gStateTicks) {
      Press(kStart);  // buttons are ignored
      v282();
      ASSERT_EQ(gState, 282) << "tick " << gStateTicks;
    }
    v282();
    EXPECT_EQ(gState, 281) << "after " << lockout << " ticks";
  }
  EXPECT_EQ(gFailedPins, 2);
}

// A lock-out ends once the tick count has passed its length, so it must stay below the 60000 at
// which that count is held. At 120 ticks a failure, 499 gives 59880 but 500 would give 60000, so
// longer runs are capped. The largest int32_t also shows that the product does not overflow on the
// way.
TEST(ServicePin, TheLockOutAlwaysEndsBeforeTheTickCountIsHeld) {
  EXPECT_EQ(PinLockoutTicks(1), 120u);
  EXPECT_EQ(PinLockoutTicks(2), 240u);
  EXPECT_EQ(PinLockoutTicks(499), 59880u);
  for (int32_t failures : {500, 501, 100000, 0x7FFFFFFF}) EXPECT_LT(PinLockoutTicks(failures), 60000u) << failures;
}

// START breaks off an entry at any of the counts tried: three presses for the level and four for a
// new PIN. Both end in 281, with the level still missing and gServicePin equal to the copy taken
// first.
TEST_F(ServicePageTest, StartDuringAPinEntryKeepsTheLevelAndTheOldPin) {
  const uint16_t pin = gServicePin;
  gState = 280;
  EnterPin(v280, "324");
  Press(kStart);
  v280();
  EXPECT_EQ(gState, 281);
  EXPECT_FALSE(gAdminMode);

  // v281 is not run between the two entries, so the three presses of the first would otherwise
  // count towards the second.
  gCodePresses = 0;
  gCodeEntered = 0;
  gState = 256;
  EnterPin(v256, "1111");
  Press(kStart);
  v256();
  EXPECT_EQ(gState, 281);
  EXPECT_EQ(gServicePin, pin);
}

TEST_F(ServicePageTest, ANewPinIsTakenAtTheEighthPressAndThenGivesTheLevel) {
  gState = 256;
  EnterPin(v256, "44332211");
  EXPECT_EQ(gState, 257);
  // Each press takes two bits and holds its number less one. Here that is 3, 3, 2, 2, 1, 1, 0, 0,
  // so the sum is 3 + 12 + 32 + 128 + 256 + 1024 = 1455, which is 0x05AF. Eight presses fill the
  // 16 bits exactly.
  EXPECT_EQ(gServicePin, 0x05AF);  // 4 4 3 3 2 2 1 1, the first press lowest
  // State 257 stays through tick 50 and moves on at 51.
  gStateTicks = 50;
  v257();
  EXPECT_EQ(gState, 257);
  gStateTicks = 51;
  v257();
  EXPECT_EQ(gState, 281);
  gCodePresses = 0;
  gCodeEntered = 0;
  // Entering the same presses through v280 shows that both entries pack them in the same order.
  gState = 280;
  EnterPin(v280, "44332211");
  EXPECT_TRUE(gAdminMode);
}

}  // namespace
