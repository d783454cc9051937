// The spin engine: the stop ticks of the three spin styles with and without buttons, the re-spin
// of one reel, the free-game counter, the scatter table, the touch areas and the win pulse.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "devices/keyboard.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/touch.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/random.h"
#include "money/screen.h"
#include "kernel/settings.h"
#include "test_support.h"

namespace {

// Drives the reel procedures one tick at a time, without the main loop. A test picks gGame, Run
// writes gStateTicks and gTick and calls the style's procedure, and the results are read back from
// globals such as gReelStopTick, gReelBlur and gReelScroll. These carry over between calls, so two
// Runs over adjoining ranges form one spin, while a Run from tick 1 begins a new one. SetUp fixes
// the seeds, the win limit and the free-game state. The later tests call the re-spin, free-game,
// scatter, touch and win-cell functions directly on a prepared screen.
class SpinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SettingsDefaults();
    gState = 3;
    gStateTicks = 0;
    gTick = 0;
    gBet = 1;
    gLines = 9;
    gDenom = 1;
    gAllowedWin = 0xFFFFFFFFu;  // any generated screen is allowed
    gAvPrize = 0;
    gSpinSeed = 12345;
    gSymbol9ToPlace = gSymbol10ToPlace = gSymbol11ToPlace = gSymbol12ToPlace = 0;
    gFreeGames = 0;
    gFreeGamesEnded = false;
    gTouchEvent = false;
    RandSeed = 1;
    for (int r = 0; r < 5; ++r) {
      gReelScroll[r] = 0;
      gReelBlur[r] = 0;
    }
    ClearButtons();
  }
  // TERBIN, 25 lines at 2 a line, the screen of seed 777 with reel 1 to be re-spun; before gets
  // the reel's rows.
  static void RespinOfReelOne(uint8_t (&before)[3]) {
    gGame = 2;
    gLines = 25;
    gBet = 2;
    gRespinReel = 1;
    GenerateScreen(777);
    for (int row = 0; row < 3; ++row) before[row] = gReelStrips[1][row];
  }
  // Runs the style's tick procedure for the drawing ticks from..to; press(t) may set buttons.
  template <typename Press>
  void Run(void (*tickProc)(), uint32_t from, uint32_t to, Press press) {
    for (uint32_t t = from; t <= to; ++t) {
      // Clearing before press makes a button last for one tick only. Any later effect, such as
      // START at tick 5 acting at tick 28, must have been remembered by the tick procedure.
      ClearButtons();
      gStateTicks = t;
      gTick = t;
      press(t);
      tickProc();
      rest.push_back(gReelsAtRest);
    }
  }
  void Run(void (*tickProc)(), uint32_t from, uint32_t to) {
    Run(tickProc, from, to, [](uint32_t) {});
  }
  // The first drawing tick (counted from 1) at which every reel rested.
  uint32_t FirstRest() const {
    // The index is a tick number only if rest was empty and the Runs since then started at tick 1
    // without a gap, hence the rest.clear() before a second spin. The result 0 means that the
    // reels never rested.
    for (size_t i = 0; i < rest.size(); ++i)
      if (rest[i]) return uint32_t(i + 1);
    return 0;
  }
  std::vector<bool> rest;
  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
};

std::vector<int32_t> Stops() { return {gReelStopTick, gReelStopTick + 5}; }

TEST_F(SpinTest, StyleAWithoutButtons) {
  gGame = 1;
  std::vector<uint32_t> lampTicks;
  // Written out instead of using Run because the lamps must go dark before each tick; otherwise a
  // lamp lit at 28 would be counted again at 29. Each lamp comes 12 ticks before its reel's stop:
  // 40 - 12 = 28 for reel 0 and 100 - 12 = 88 for reel 4.
  for (uint32_t t = 1; t <= 100; ++t) {
    ClearButtons();
    gLampLine1 = gLampLine2 = gLampLine3 = gLampLine4 = gLampLine5 = false;
    gStateTicks = gTick = t;
    SpinTickA();
    rest.push_back(gReelsAtRest);
    if (gLampLine1 || gLampLine2 || gLampLine3 || gLampLine4 || gLampLine5) lampTicks.push_back(t);
    if (t == 28) {
      EXPECT_EQ(gReelBlur[0], 255) << "reel 0 is still blurred when its stop sound plays";
    } else if (t == 29) {
      EXPECT_EQ(gReelBlur[0], 7) << "the cells of reel 0 appear with the first bounce offset";
    } else if (t == 40) {
      EXPECT_EQ(gReelBlur[0], 0);
    }
  }
  EXPECT_EQ(Stops(), (std::vector<int32_t>{40, 55, 70, 85, 100}));
  EXPECT_EQ(lampTicks, (std::vector<uint32_t>{28, 43, 58, 73, 88})) << "lamp and stop sound of each reel";
  EXPECT_EQ(FirstRest(), 100u);
}

TEST_F(SpinTest, StyleABounceOffsets) {
  gGame = 7;
  // Tick 1 alone sets the stop ticks. The jump from there to 29 shows that the bounce follows from
  // the tick and the stop tick, not from the ticks between: twelve offsets, the last of them 0 at
  // stop tick 40.
  Run(SpinTickA, 1, 1);
  std::vector<int32_t> offsets;
  for (uint32_t t = 29; t <= 40; ++t) {
    gStateTicks = t;
    SpinTickA();
    offsets.push_back(gReelBlur[0]);
  }
  EXPECT_EQ(offsets, (std::vector<int32_t>{7, 9, 8, 6, 2, -1, -3, -4, -3, -2, -1, 0}));
}

TEST_F(SpinTest, StyleAButtons) {
  gGame = 2;
  {
    SCOPED_TRACE("BET at tick 20 stops the reels from right to left");
    // The set of stop ticks stays the same and only its order is reversed, so reel 4 now stops at
    // 40 and reel 0 at 100.
    Run(SpinTickA, 1, 20, [](uint32_t t) { gBtnBet = t == 20; });
    EXPECT_EQ(Stops(), (std::vector<int32_t>{100, 85, 70, 55, 40}));
  }
  {
    SCOPED_TRACE("START at tick 5 acts from tick 28 on");
    rest.clear();
    Run(SpinTickA, 1, 27, [](uint32_t t) { gBtnStart = t == 5; });
    EXPECT_EQ(Stops(), (std::vector<int32_t>{40, 55, 70, 85, 100})) << "nothing changes before tick 28";
    // No button is down in this call, so the change comes from the START remembered since tick 5.
    // The nearest stop is 28 + 12 = 40, and the other reels may draw up to 4 ticks more.
    Run(SpinTickA, 28, 28);
    EXPECT_EQ(gReelStopTick[0], 40);
    for (int r = 1; r < 5; ++r) {
      EXPECT_GE(gReelStopTick[r], 40) << r;
      EXPECT_LE(gReelStopTick[r], 44) << r;
    }
    Run(SpinTickA, 29, 60);
    EXPECT_TRUE(gReelsAtRest) << "the draws repeat until every stop is near";
  }
}

TEST_F(SpinTest, StyleBWithAndWithoutButtons) {
  gGame = 3;
  Run(SpinTickB, 1, 193);
  // A strip style bounces for 25 ticks after its stop tick, so the last reel, stopping at 168,
  // rests at 193.
  EXPECT_EQ(Stops(), (std::vector<int32_t>{108, 123, 138, 153, 168}));
  EXPECT_EQ(FirstRest(), 193u);

  rest.clear();
  std::vector<int32_t> scroll2;
  // LINE3 at tick 30 stops its own reel at 30 + 12 = 42 and also brings the other four forward by
  // 28 ticks, for example 108 to 80 and 168 to 140. With the bounce, reel 2 rests at 42 + 25 = 67,
  // which is why tick 66 must still show an offset.
  Run(SpinTickB, 1, 70, [&](uint32_t t) {
    gBtnLine3 = t == 30;
    scroll2.push_back(gReelScroll[2]);
  });
  EXPECT_EQ(Stops(), (std::vector<int32_t>{80, 95, 42, 125, 140}));
  EXPECT_NE(scroll2[66], 0) << "reel 2 still bounces at tick 66";
  EXPECT_EQ(gReelScroll[2], 0);
  Run(SpinTickB, 71, 165);
  EXPECT_EQ(FirstRest(), 165u) << "reel 4, stopping at 140, rests 25 ticks later";

  rest.clear();
  Run(SpinTickB, 1, 40, [](uint32_t t) { gBtnStart = t == 3; });
  EXPECT_EQ(gReelStopTick[0], 40) << "START brings every far stop to tick + 12 from tick 28";
  EXPECT_EQ(gReelStopTick[4], 40);
}

TEST_F(SpinTest, StyleCIgnoresButtons) {
  gGame = 0;
  Run(SpinTickC, 1, 101, [](uint32_t t) {
    gBtnStart = gBtnLine1 = gBtnLine5 = gBtnBet = t == 30;
  });
  EXPECT_EQ(Stops(), (std::vector<int32_t>{36, 46, 56, 66, 76}));
  EXPECT_EQ(FirstRest(), 101u);
}

TEST_F(SpinTest, StripStylesGenerateTheScreenAtTheFirstStop) {
  gGame = 6;
  // Style C has its first stop at tick 36, so 35 is the last tick at which the screen may still be
  // missing. The next Run continues the same spin.
  Run(SpinTickC, 1, 35);
  EXPECT_FALSE(gSpinScreenReady);
  Run(SpinTickC, 36, 101);
  EXPECT_TRUE(gSpinScreenReady);
  TScreen expected;
  // The seed's plain screen is the expected result only because SetUp places no bonus symbols and
  // allows any win.
  ScreenFromSeed(uint32_t(gSpinSeed), expected);
  for (int r = 0; r < 5; ++r)
    for (int row = 0; row < 3; ++row) EXPECT_EQ(gReelStrips[r][row], expected.cell[r][row]) << r << row;
  for (int r = 0; r < 5; ++r) EXPECT_EQ(gReelScroll[r], 0) << "every strip rests on the result";
}

TEST_F(SpinTest, StyleAGeneratesAtTick10AndChecksTheAllowedWin) {
  gGame = 1;
  gLines = 25;
  gSpinSeed = 0;  // the screen of seed 0 wins 70 line bets on 25 lines
  // One less than the win of 70, so the screen must be refused. The second spin allows exactly 70
  // and passes, which shows that the limit itself is still allowed.
  gAllowedWin = 69;
  // Kept outside the try block, so that a stop before tick 10 fails the test instead of being
  // taken for the expected one.
  Run(SpinTickA, 1, 9);
  try {
    Run(SpinTickA, 10, 10);
    FAIL() << "a screen above the allowed win stops the machine";
  } catch (const FatalStop& f) {
    EXPECT_EQ(f.message, "Error generation reels!");
  }
  gFatalStopped = false;
  gAllowedWin = 70;
  Run(SpinTickA, 1, 10);
  EXPECT_EQ(gTotalWin, 70);
}

TEST_F(SpinTest, RespinOfOneReel) {
  for (int32_t game : {1, 3, 8}) {
    SCOPED_TRACE(game);
    gGame = game;
    gState = 10;
    gRespinReel = 2;
    gSpinScreenReady = true;  // the spin's screen stays; only the re-spun column changes
    // A value that no re-spin produces, so a reel whose stop tick was rewritten can be told from
    // one left alone.
    for (int r = 0; r < 5; ++r) gReelStopTick[r] = 50;
    rest.clear();
    void (*proc)() = kGames[game].spinStyle == kSpinStyleA   ? SpinTickA
                     : kGames[game].spinStyle == kSpinStyleB ? SpinTickB
                                                           : SpinTickC;
    // Unlike START in a full spin, this early press is not remembered: the stop tick is still 120
    // at tick 25.
    Run(proc, 1, 24, [](uint32_t t) { gBtnLine3 = t == 20; });
    EXPECT_EQ(gReelStopTick[2], 120) << "a button before tick 25 does nothing";
    EXPECT_EQ(gReelStopTick[1], 50) << "only the re-spun reel moves";
    Run(proc, 25, 25, [](uint32_t) { gBtnLine2 = true; });
    EXPECT_EQ(gReelStopTick[2], 120) << "another reel's button does nothing";
    // The press at tick 26 stops the reel at 26 + 12 = 38. Style A rests right there, the strip
    // styles after their bounce at 38 + 25 = 63. Style A's rest at 38 comes before the 50 held by
    // the other reels, so those do not delay it.
    Run(proc, 26, 140, [](uint32_t t) { gBtnLine3 = t == 26; });
    EXPECT_EQ(gReelStopTick[2], 38);
    EXPECT_EQ(FirstRest(), kGames[game].spinStyle == kSpinStyleA ? 38u : 63u);
  }
}

TEST_F(SpinTest, OutsideTheSpinEveryReelRests) {
  for (uint16_t state : {0, 4, 6, 7, 18}) {
    gState = state;
    // A blur left over from a spin, which the style A procedure has to clear when the state is not
    // a spin.
    gReelBlur[3] = 255;
    gGame = 1;
    SpinTickA();
    EXPECT_TRUE(gReelsAtRest) << state;
    EXPECT_EQ(gReelBlur[3], 0);
    gGame = 4;
    SpinTickB();
    EXPECT_TRUE(gReelsAtRest) << state;
  }
}

TEST_F(SpinTest, RespinBestOfThousandStaysWithinTheLimit) {
  uint8_t before[3];
  RespinOfReelOne(before);
  // The share drawn for the limit is withheld: the machine already pays above its limit.
  gIn = 1000;
  gOut = 100000;
  {
    SCOPED_TRACE("no column pays within an empty pool");
    gAvPrize = 0;
    RespinBestOfThousand();
    EXPECT_EQ(std::memcmp(gRespinTarget, before, 3), 0);
    EXPECT_EQ(std::memcmp(gReelStrips[1], before, 3), 0) << "the reel keeps its rows";
  }
  {
    SCOPED_TRACE("a full pool takes the largest win, the first one on ties");
    gAvPrize = 2000000;
    // The choice goes into gRespinTarget only. The strip keeps its old rows, so the screen does
    // not give away the result before the reel stops.
    RespinBestOfThousand();
    EXPECT_EQ(std::memcmp(gReelStrips[1], before, 3), 0);
    int32_t best = 0, first = -1;
    for (int i = 0; i < 1000; ++i)
      if (gRespinCandidates[i].Win > best) best = gRespinCandidates[i].Win, first = i;
    ASSERT_GE(first, 0);
    EXPECT_EQ(gRespinTarget[0], gRespinCandidates[first].Symbol0);
    EXPECT_EQ(gRespinTarget[1], gRespinCandidates[first].Symbol1);
    EXPECT_EQ(gRespinTarget[2], gRespinCandidates[first].Symbol2);
    for (int i = 0; i < 1000; ++i) {
      const auto& c = gRespinCandidates[i];
      EXPECT_TRUE(c.Symbol0 != c.Symbol1 && c.Symbol1 != c.Symbol2 && c.Symbol0 != c.Symbol2) << i;
    }
  }
  {
    SCOPED_TRACE("a small pool takes the largest win it can pay");
    // The limit is in money units. With a bet of 2 and a denomination of 1, a total of 20 line
    // bets is 40 and just fits, while 21 would be 42 and does not.
    gAvPrize = 40;
    RespinBestOfThousand();
    int32_t best = 0;
    for (int i = 0; i < 1000; ++i)
      if (gRespinCandidates[i].Win <= 40) best = std::max(best, gRespinCandidates[i].Win);
    if (best == 0) {
      EXPECT_EQ(std::memcmp(gRespinTarget, before, 3), 0) << "nothing pays within 40: the old column";
      // The old column is the fallback whatever it wins, so the expected value is taken from the
      // unchanged screen instead of from the candidates.
      EvaluateLines(gLines - 1);
      best = int32_t(CreditsToMoney(gTotalWin * gBet));
    }
    uint8_t saved[3];
    std::memcpy(saved, gReelStrips[1], 3);
    // EvaluateLines reads the strips, so the chosen column is put in for the calculation and the
    // old rows are restored afterwards.
    std::memcpy(gReelStrips[1], gRespinTarget, 3);
    EvaluateLines(gLines - 1);
    EXPECT_EQ(int32_t(CreditsToMoney(gTotalWin * gBet)), best);
    std::memcpy(gReelStrips[1], saved, 3);
  }
}

// The pool share drawn for the re-spin widens its limit: an empty pool with a share of at least
// 500 credits still pays the best column within 500, and the share never reaches the pool.
TEST_F(SpinTest, RespinLimitIsWidenedByThePoolShare) {
  uint8_t before[3];
  RespinOfReelOne(before);
  gIn = 1000000;  // far below the payout limit: the share is drawn
  gOut = 0;
  gPrize = 0;
  gAvPrize = 0;
  gSaleAvPrize = 500.25;  // the carried fraction alone makes a share of 500 credits
  RespinBestOfThousand();
  int32_t best = 0;
  for (int i = 0; i < 1000; ++i)
    if (gRespinCandidates[i].Win <= 500) best = std::max(best, gRespinCandidates[i].Win);
  ASSERT_GT(best, 0) << "some column pays within 500";
  EXPECT_NE(std::memcmp(gRespinTarget, before, 3), 0) << "a paying column is chosen";
  std::memcpy(gReelStrips[1], gRespinTarget, 3);
  EvaluateLines(gLines - 1);
  // Not an equality: the drawn share may exceed 500, and then a column paying more than the best
  // one within 500 can be chosen.
  EXPECT_GE(int32_t(CreditsToMoney(gTotalWin * gBet)), best);
  EXPECT_EQ(gAvPrize, 0u) << "the share only widens the limit";
  EXPECT_LT(gSaleAvPrize, 1.0) << "the whole credits of the carry are drawn";
}

TEST_F(SpinTest, FreeGameCounter) {
  gFreeGames = 2;
  NextFreeGame();
  EXPECT_EQ(gFreeGames, 1u);
  EXPECT_FALSE(gFreeGamesEnded);
  EXPECT_TRUE(InFreeGames());
  // The counter reaches 0 here, but the ended flag keeps InFreeGames true for this spin. Only the
  // third call, which finds nothing left, clears the flag.
  NextFreeGame();
  EXPECT_EQ(gFreeGames, 0u);
  EXPECT_TRUE(gFreeGamesEnded) << "the spin using the last free game still counts as one";
  EXPECT_TRUE(InFreeGames());
  NextFreeGame();
  EXPECT_FALSE(gFreeGamesEnded);
  EXPECT_TRUE(NotInFreeGames());
}

TEST_F(SpinTest, ScattersAndBonusSymbols) {
  GenerateScreen(0);
  EXPECT_EQ(FreeGamesForScatters(), 0);
  const int32_t expected[6] = {0, 0, 0, 5, 10, 20};
  for (int n = 0; n <= 5; ++n) {
    // The loop below overwrites cells, so each count starts from a fresh screen, which has no
    // scatters of its own.
    GenerateScreen(0);
    for (int r = 0; r < n; ++r) gReelStrips[r][1] = 9;
    EXPECT_EQ(FreeGamesForScatters(), expected[n]) << n;
    EXPECT_EQ(Bonus9Triggered(), n >= 3) << n;
  }
  GenerateScreen(0);
  for (int r = 0; r < 5; ++r)
    for (int row = 0; row < 3; ++row) gReelStrips[r][row] = 9;
  EXPECT_EQ(FreeGamesForScatters(), 20) << "more scatters than reels count as five";
  GenerateScreen(0);
  // Three different rows on reels that are not neighbours: the trigger counts symbols anywhere on
  // the screen and needs no line.
  gReelStrips[0][0] = gReelStrips[2][1] = gReelStrips[4][2] = 10;
  EXPECT_TRUE(Bonus10Triggered());
  EXPECT_FALSE(Bonus11Triggered());
}

TEST_F(SpinTest, TouchAreas) {
  gGame = 0;  // reel columns of 116 pixels from x 41, the last 17 of each a gap
  struct Case {
    int32_t mode, x, y;
    bool* button;
  } cases[] = {
      {0, 400, 450, &gBtnStart}, {1, 400, 450, &gBtnStart}, {0, 10, 400, &gBtnBet},
      {0, 600, 400, &gBtnLine5}, {1, 41, 200, &gBtnLine1},  {1, 41 + 116 * 2 + 50, 80, &gBtnLine3},
      {1, 41 + 116 * 5 - 18, 400, &gBtnLine5},
  };
  // Reel r starts at 41 + 116 * r and reacts on its first 99 pixels. The last case, x = 603, is
  // offset 98 of reel 4 and so its last live pixel.
  for (const Case& c : cases) {
    ClearButtons();
    gTouchEvent = true;
    gTouchX = c.x;
    gTouchY = c.y;
    TouchReels(c.mode);
    EXPECT_TRUE(*c.button) << c.mode << " " << c.x << "," << c.y;
  }
  // The first two points are the first and last pixel of a gap, offsets 99 and 115. The other two
  // show that the mode matters: mode 0 has no reel columns at that point and mode 1 has no BET
  // area.
  for (auto [mode, x, y] : std::vector<std::tuple<int, int, int>>{
           {1, 41 + 116 - 17, 200}, {1, 41 + 116 * 3 - 1, 200}, {0, 41, 200}, {1, 10, 400}}) {
    ClearButtons();
    gTouchEvent = true;
    gTouchX = x;
    gTouchY = y;
    TouchReels(mode);
    EXPECT_FALSE(AnyButton()) << mode << " " << x << "," << y;
  }
  ClearButtons();
  gTouchEvent = false;
  gTouchX = 400;
  gTouchY = 450;
  TouchReels(0);
  EXPECT_FALSE(gBtnStart) << "only a touch event counts";
}

TEST_F(SpinTest, WinCellPulse) {
  gState = 4;
  gStateTicks = 0;
  gLines = 25;
  GenerateScreen(0);
  // The argument is the index of the last line, so 24 evaluates all 25 lines.
  EvaluateLines(24);
  ResetReelEffects();
  MarkWinCells();
  // Line 2 (bottom row) wins with symbol 4 on reels 0..2.
  EXPECT_TRUE(gWinCell[0][2] && gWinCell[1][2] && gWinCell[2][2]);
  std::vector<int32_t> steps;
  // The step rises on even ticks only: 11 steps take ticks 0 to 21, and at tick 22 the step
  // returns to 0 and the mark is dropped.
  for (uint32_t t = 0; t < 26; ++t) {
    gTick = t;
    StepWinCells();
    steps.push_back(gWinCellStep[0][2]);
  }
  EXPECT_EQ(steps, (std::vector<int32_t>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10,
                                         10, 11, 11, 0, 0, 0, 0}));
  EXPECT_FALSE(gWinCell[0][2]) << "a cell pulses once unless it is marked again";
  ResetReelEffects();
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(gWinLineX[i], 0);
    EXPECT_EQ(gWinLineY[i], 225);
  }
}

}  // namespace
