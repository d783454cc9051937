// Every way out of the game-round states 1 to 16, each of the kind its rule names: SetState
// (run again and a fade), a direct write (the new state from the next tick) or a direct write
// with run again (the new state in the same tick).
#include <gtest/gtest.h>

#include "cycle_support.h"

extern "C" {
// Checks state changes by calling one state procedure per table row directly, without the main
// loop that would act on the result. A row's setup prepares the money, screen and buttons, the
// test then sets the state and its tick, and after the call the kind of change is worked out from
// gFadeNext, gRunAgain and gState. Each row starts from a newly set up cabinet, so the rows do not
// depend on their order.
void v1();
void v3();
void v4();
void v5();
void v6();
void v7();
void v8();
void v9();
void v10();
void v11();
void v13();
void v15();
}

namespace {

using cycle_support::CabinetTest;

enum class Kind { Stays, Direct, DirectRunAgain, SetState };

// Gives the kinds as text, so that a failed row reports words instead of an enumerator's number.
const char* Name(Kind k) {
  switch (k) {
    case Kind::Stays: return "stays";
    case Kind::Direct: return "direct";
    case Kind::DirectRunAgain: return "direct with run again";
    case Kind::SetState: return "SetState";
  }
  return "";
}

// The helpers are static so that they can stand in the table as plain function pointers and be
// called from lambdas that capture nothing.
class StateChangeTest : public CabinetTest {
 protected:
  // A win of 70 line bets on the screen of seed 0, offered in state 6 and re-spinnable.
  static void WinOnScreen() {
    gCredit = 1000;
    gLines = 25;
    gBet = 1;
    // The total bet is 25 lines at 1. The credit of 1000 covers it for a re-spin, while the row
    // that lowers the credit to 24 falls one short.
    gTotalBet = 25;
    GenerateScreen(0);
    EvaluateLines(24);
    gPrize = 70;
    gRespinAllowed = true;
    gReelingOneReel = true;
  }
  static void NoWinOnScreen() {
    WinOnScreen();
    gLines = 1;
    // Needed after the change to one line: the evaluation over 25 lines in WinOnScreen would
    // otherwise leave its win of 70 behind.
    EvaluateLines(0);  // seed 0 wins nothing on the middle line
    gPrize = 0;
  }
  // Exactly two symbols 11 on the visible cells.
  static void TwoSymbols11() {
    // Two different reels and rows, so the pair forms no line; the two rows that use it differ
    // only in the game.
    gReelStrips[0][0] = 11;
    gReelStrips[3][2] = 11;
  }
};

struct Case {
  const char* what;
  uint16_t state;
  void (*proc)();
  void (*setup)();
  uint32_t tick;
  uint16_t next;
  Kind kind;
};

TEST_F(StateChangeTest, EachWayOutIsOfTheKindItsRuleNames) {
  // Time limits are tested on both sides: START ends the presentation at 551 but not at 550, and
  // state 6 takes the win by itself at 301 but not at 300. The row with START and LINE3 together
  // fixes their priority: the re-spin wins over the take.
  const Case cases[] = {
      {"state 1 takes the bet", 1, v1, [] { gCredit = 1000; gLines = 5; }, 0, 2, Kind::DirectRunAgain},
      {"state 3 on its first call", 3, v3, [] { gReelsAtRest = true; }, 0, 3, Kind::Stays},
      {"state 3 once the reels rest", 3, v3, [] { gReelsAtRest = true; }, 40, 4, Kind::Direct},
      {"state 3 while the reels spin", 3, v3, [] { gReelsAtRest = false; }, 40, 3, Kind::Stays},
      {"state 4 without a win", 4, v4, NoWinOnScreen, 0, 5, Kind::DirectRunAgain},
      {"state 4 at the end of the presentation", 4, v4, [] { WinOnScreen(); gWinShowTicks = 600; }, 60, 5,
       Kind::Direct},
      {"state 4, START after 550", 4, v4, [] { WinOnScreen(); gWinShowTicks = 551; gBtnStart = true; }, 60, 5,
       Kind::DirectRunAgain},
      {"state 4, START at 550", 4, v4, [] { WinOnScreen(); gWinShowTicks = 550; gBtnStart = true; }, 60, 4,
       Kind::Stays},
      {"state 5, a win to offer", 5, v5, WinOnScreen, 0, 6, Kind::DirectRunAgain},
      {"state 5, a win in free games", 5, v5, [] { WinOnScreen(); gFreeGames = 3; }, 0, 7, Kind::DirectRunAgain},
      {"state 5, no win", 5, v5, NoWinOnScreen, 0, 9, Kind::DirectRunAgain},
      {"state 5, VINTOR's two symbols 11", 5, v5, [] { WinOnScreen(); TwoSymbols11(); gGame = 8; }, 0, 8500,
       Kind::DirectRunAgain},
      {"state 5, two symbols 11 elsewhere", 5, v5, [] { WinOnScreen(); TwoSymbols11(); gGame = 5; }, 0, 6,
       Kind::DirectRunAgain},
      {"state 6 in free games", 6, v6, [] { WinOnScreen(); gFreeGames = 2; }, 0, 7, Kind::DirectRunAgain},
      {"state 6 without a win", 6, v6, [] { WinOnScreen(); gPrize = 0; }, 0, 7, Kind::DirectRunAgain},
      {"state 6, BET gambles", 6, v6, [] { WinOnScreen(); gBtnBet = true; }, 0, 30, Kind::SetState},
      {"state 6, START takes", 6, v6, [] { WinOnScreen(); gBtnStart = true; }, 0, 7, Kind::Direct},
      {"state 6 at tick 300", 6, v6, WinOnScreen, 300, 6, Kind::Stays},
      {"state 6 at tick 301", 6, v6, WinOnScreen, 301, 7, Kind::Direct},
      {"state 6, START and LINE3", 6, v6, [] { WinOnScreen(); gBtnStart = gBtnLine3 = true; }, 0, 10,
       Kind::Direct},
      {"state 6, LINE3 without REELING ONE REEL", 6, v6,
       [] { WinOnScreen(); gReelingOneReel = false; gBtnLine3 = true; }, 0, 6, Kind::Stays},
      {"state 6, LINE3 without credit for the bet", 6, v6,
       [] { WinOnScreen(); gCredit = 24; gBtnLine3 = true; }, 0, 6, Kind::Stays},
      {"state 7 in free games", 7, v7, [] { WinOnScreen(); gFreeGames = 1; }, 0, 9, Kind::Direct},
      {"state 7 after the count-up", 7, v7, [] { gCountingUp = false; }, 20, 9, Kind::Direct},
      {"state 7 while counting up", 7, v7, [] { gCountingUp = true; }, 20, 7, Kind::Stays},
      {"state 8", 8, v8, [] {}, 0, 9, Kind::DirectRunAgain},
      {"state 9, the game is over", 9, v9, [] {}, 0, 0, Kind::DirectRunAgain},
      {"state 9, free games left", 9, v9, [] { gFreeGames = 4; }, 0, 2, Kind::DirectRunAgain},
      {"state 9, free games over with a win", 9, v9, [] { gFreeGamesEnded = true; gPrize = 40; }, 0, 6,
       Kind::DirectRunAgain},
      {"state 9, free games over without a win", 9, v9, [] { gFreeGamesEnded = true; }, 0, 7,
       Kind::DirectRunAgain},
      {"state 10 once the reel rests", 10, v10, [] { WinOnScreen(); gRespinReel = 1; gReelsAtRest = true; }, 50,
       4, Kind::Direct},
      {"state 11", 11, v11, [] {}, 0, 6, Kind::DirectRunAgain},
      {"state 13 in TERBIN", 13, v13, [] { gGame = 2; }, 0, 2200, Kind::Direct},
      {"state 13 elsewhere", 13, v13, [] { gGame = 3; }, 0, 13, Kind::Stays},
      {"state 15 in MORSETT", 15, v15, [] { gGame = 4; }, 0, 4200, Kind::Direct},
      {"state 15 in PELLARIN", 15, v15, [] { gGame = 5; }, 0, 5200, Kind::Direct},
      {"state 15 in VINTOR", 15, v15, [] { gGame = 8; }, 0, 8200, Kind::Direct},
  };
  for (const Case& c : cases) {
    // The framework has already set up the fixture before the body runs, so each row first tears
    // that down. The last SetUp is matched by the framework's own TearDown.
    TearDown();
    SetUp();
    ClearButtons();
    c.setup();
    // Set after the setup, so that no helper can change the state or tick under test.
    gState = gPrevState = c.state;
    gStateTicks = c.tick;
    // Both flags start cleared, so whatever is found in them afterwards was set by this one call.
    gRunAgain = false;
    gFadeNext = false;
    c.proc();
    Kind kind = Kind::Stays;
    // The order matters. SetState also asks for run again, so the fade has to be tested first, and
    // both kinds with run again change gState too, so the plain comparison comes last.
    if (gFadeNext) kind = Kind::SetState;
    else if (gRunAgain) kind = Kind::DirectRunAgain;
    else if (gState != c.state) kind = Kind::Direct;
    EXPECT_EQ(gState, c.next) << c.what;
    EXPECT_STREQ(Name(kind), Name(c.kind)) << c.what;
  }
}

}  // namespace
