// The idle state between games: the bet and lines clamp, the BET and line buttons, the
// operator's credit keys, and the ways out of the idle state, each of the kind the state uses.
#include <gtest/gtest.h>

#include "cycle/game_idle.h"
#include "cycle_support.h"

// Puts the machine in state 0 with a chosen credit, bet and set of pressed buttons, runs the state
// once and checks the globals and the store afterwards. Call clears the buttons, the state and the
// run-again flag but leaves credit, bet, lines and tick count alone, so successive calls in a test
// build on each other. Tests that also need the service key do the same steps by hand.
extern "C" void v0();

namespace {

using cycle_support::CabinetTest;
using cycle_support::ReadStore;

class IdleTest : public CabinetTest {
 protected:
  // One call of state 0 with the given buttons pressed.
  void Call(std::initializer_list<bool*> buttons = {}) {
    // Clearing comes first, or a button from the previous call would still count as pressed.
    ClearButtons();
    for (bool* b : buttons) *b = true;
    gState = 0;
    gRunAgain = false;
    v0();
  }
};

TEST_F(IdleTest, LessThanOneCreditPlaysNothing) {
  gDenom = 10;
  // Five units at 10 a credit make no whole credit, so START, BET and LINE5 are pressed together
  // and none of them takes effect.
  gCredit = 5;
  gLines = 5;
  gBet = 3;
  gWinLinesReady = true;
  Call({&gBtnStart, &gBtnBet, &gBtnLine5});
  EXPECT_EQ(gLines, 0);
  EXPECT_EQ(gBet, 1);
  EXPECT_EQ(gStatusMsg, kStatusNoCredit);
  EXPECT_EQ(gState, 0);
  EXPECT_FALSE(gWinLinesReady);
}

// A bet of 5 on 2 lines needs 10 credits; with 9 the bet falls to 4, which costs 8, and the lines
// stay. Lines are given up only once a bet of 1 is still too dear, as with 3 credits on 5 lines.
TEST_F(IdleTest, TheClampLowersTheBetBeforeTheLines) {
  struct Case {
    uint32_t credit;
    int32_t bet, lines, wantBet, wantLines;
  } cases[] = {
      {7, 2, 5, 1, 5},   // bet 1 covers 5 lines
      {3, 2, 5, 1, 3},   // then the lines
      {20, 4, 5, 4, 5},  // covered
      {9, 5, 2, 4, 2},
  };
  for (const Case& c : cases) {
    gCredit = c.credit;
    gBet = c.bet;
    gLines = c.lines;
    ClampBetToCredit();
    EXPECT_EQ(gBet, c.wantBet) << c.credit << " " << c.bet << "x" << c.lines;
    EXPECT_EQ(gLines, c.wantLines) << c.credit << " " << c.bet << "x" << c.lines;
  }
}

TEST_F(IdleTest, BetButton) {
  gCredit = 1000;
  gMaxBetIndex = 0;  // 5 credits a line
  gLines = 9;
  gBet = 5;
  gWinLinesReady = true;
  Call({&gBtnBet});
  EXPECT_EQ(gBet, 1) << "above the largest bet per line BET starts again at 1";
  EXPECT_EQ(gLines, 9) << "BET never changes the lines";
  EXPECT_FALSE(gWinLinesReady);
  Call({&gBtnBet});
  EXPECT_EQ(gBet, 2);
  // The present bet of 2 * 9 = 18 is covered, but the next step, 3 * 9 = 27, is more than 25.
  gCredit = 25;
  gBet = 2;
  gLines = 9;
  Call({&gBtnBet});
  EXPECT_EQ(gBet, 1) << "a bet the credit does not cover with the lines goes back to 1";
  EXPECT_EQ(gLines, 9);
}

TEST_F(IdleTest, LineButtons) {
  gCredit = 1000;
  gBet = 1;
  for (auto [mode, max] : {std::pair{2, 25}, std::pair{0, 9}, std::pair{1, 15}}) {
    gGameLinesIndex = mode;
    gLines = 1;
    std::vector<int32_t> seen;
    // Starting at 1, the press before the last reaches the maximum and the last one wraps: with 9
    // lines, the eighth press gives 9 and the ninth gives 1.
    for (int i = 0; i < max; ++i) {
      Call({&gBtnLine5});
      seen.push_back(gLines);
    }
    EXPECT_EQ(seen.back(), 1) << "LINE5 wraps to 1 after the line mode's maximum";
    EXPECT_EQ(seen[size_t(max) - 2], max);
  }
  // The loop ended in the 15-line mode; with 25 lines allowed again, the credit alone decides
  // about LINE4.
  gGameLinesIndex = 2;
  gCredit = 20;
  gLines = 5;
  Call({&gBtnLine4});
  EXPECT_EQ(gLines, 5) << "LINE4's 25 lines are not covered by 20 credits";
  Call({&gBtnLine3});
  EXPECT_EQ(gLines, 15);
  Call({&gBtnLine1});
  EXPECT_EQ(gLines, 1);
  // One more line would need 21 credits out of 20. LINE5 then falls back to 1, where LINE4 above
  // left the lines as they were.
  gLines = 20;
  Call({&gBtnLine5});
  EXPECT_EQ(gLines, 1) << "a step the credit cannot cover goes to one line";
}

TEST_F(IdleTest, OperatorCreditKeys) {
  // With the service key held, LINE1, LINE2 and LINE3 add 100, 1000 and 10000 units. A key that
  // would pass the limit adds nothing at all: 95000 + 10000 is refused under limit 1, while 90000
  // + 10000 lands exactly on it and is accepted.
  SimulatedCabinet().service = true;
  gKeyInput = true;
  struct Case {
    uint32_t credit;
    int32_t limitIndex;
    bool* key;
    uint32_t want;
  } cases[] = {
      {0, 0, &gBtnLine1, 100},         {1000, 0, &gBtnLine2, 2000},
      {495000, 0, &gBtnLine3, 495000}, {95000, 1, &gBtnLine3, 95000},
      {90000, 1, &gBtnLine3, 100000},
  };
  for (const Case& c : cases) {
    gCredit = c.credit;
    // Stores the old credit first, so the store matches the expected credit even when a key is
    // refused.
    StoreSaveCounters();
    gKeyIn = 0;
    gCreditLimitIndex = c.limitIndex;
    gLastWin = 77;
    gLines = 1;
    ClearButtons();
    *c.key = true;
    gBtnService = true;
    gState = 0;
    v0();
    EXPECT_EQ(gCredit, c.want) << c.credit;
    EXPECT_EQ(gKeyIn, c.want - c.credit) << c.credit;
    EXPECT_EQ(gLastWin, c.credit == 0 ? 0 : 77) << "credit into an empty machine clears the win";
    if (c.credit > 0) {
      EXPECT_EQ(gLines, 1) << "the credit keys are no line buttons";
    }
    EXPECT_EQ(ReadStore().credit, c.want) << "saved at once, or nothing added";
  }
}

// START only sets the next state, while the other exits also ask to run again at once. Credit
// above the limit comes before the buttons: HELP and START are both pressed there, yet the machine
// goes to 19, as for PAY.
TEST_F(IdleTest, WaysOutOfTheIdleState) {
  struct Case {
    const char* what;
    uint32_t credit;
    std::initializer_list<bool*> buttons;
    bool service;
    uint16_t state;
    bool runAgain;
  } cases[] = {
      {"START", 100, {&gBtnStart}, false, 1, false},
      {"HELP", 100, {&gBtnHelp}, false, 18, true},
      {"HELP with the service key", 100, {&gBtnHelp}, true, 250, true},
      {"PAY with credit, no game choice", 100, {&gBtnPay}, false, 19, true},
      {"PAY without credit", 0, {&gBtnPay}, false, 0, false},
      {"over the credit limit", 100010, {&gBtnHelp, &gBtnStart}, false, 19, true},
  };
  for (const Case& c : cases) {
    gCredit = c.credit;
    gCreditLimitIndex = 1;  // 10,000 roubles
    gGameControl = 1;
    gLines = 1;
    gBet = 1;
    ClearButtons();
    for (bool* b : c.buttons) *b = true;
    gBtnService = c.service;
    gState = 0;
    gRunAgain = false;
    v0();
    EXPECT_EQ(gState, c.state) << c.what;
    EXPECT_EQ(gRunAgain, c.runAgain) << c.what;
  }
}

TEST_F(IdleTest, AttractModeAfterTheDemoInterval) {
  gDemoInterval = 1;  // AFTER 30 SEC
  gCredit = 0;
  // 1800 ticks are 30 seconds at 60 ticks a second, and the interval must be exceeded, so 1801 is
  // the first tick that leaves.
  gStateTicks = 1800;
  Call();
  EXPECT_EQ(gState, 0);
  gStateTicks = 1801;
  Call();
  EXPECT_EQ(gState, 200);
  // The tick count is still 1801, so it is the credit alone that holds the machine in state 0.
  gCredit = 100;
  Call();
  EXPECT_EQ(gState, 0) << "any credit keeps the machine idle";
}

TEST_F(IdleTest, CountersAreSavedWhenTheBillsStop) {
  gCredit = 3000;
  // The raised flag makes the idle call commit the live counters, and the call lowers it again.
  gFlushCounters = true;
  Call();
  EXPECT_FALSE(gFlushCounters);
  EXPECT_EQ(ReadStore().credit, 3000u);
}

}  // namespace
