// The common drawing kit of the reel screens: the win presentation's timing, which lines the
// buttons show, the status captions, the payline points, the floating amounts and the reels.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "kernel/main_loop.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/screen.h"
#include "platform/pictures.h"
#include "presentation/resources.h"
#include "kernel/settings.h"
#include "tests/test_support.h"

namespace {

using testing_support::HeadlessScope;

constexpr int kPictures = 700;

// Picture i is a 4 x 4 square whose pixels say i + 1, so the screen tells what was drawn where.
class ReelDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DXImageList.assign(kPictures, plat::Picture());
    for (int i = 0; i < kPictures; ++i) DXImageList[size_t(i)] = plat::Picture::Filled(4, 4, uint16_t(i + 1));
    DXImageListUp.clear();
    DXImageListDown.clear();
    DXImageListTemp.assign(1, plat::Picture::Filled(640, 480, 0));
    gGame = 0;
    gGameLinesIndex = 2;
    gState = 0;
    gStateTicks = 0;
    gTick = 0;
    gLines = 25;
    gBet = 1;
    gDenom = 1;
    gPrize = 0;
    gWinCount = 0;
    gWinLineCount = 0;
    gWinLinesReady = false;
    gWinLineTicks = 0;
    gWinShowTicks = 700;
    gStatusMsg = 0;
    gSpinParity = false;
    gBonusBetIndex = 0;
    std::fill(std::begin(gLineWon), std::end(gLineWon), false);
    for (TFloatWin& f : gFloatWins) f = {};
    gNextFloatWin = 0;
    Clear();
  }
  void Clear() { std::fill(std::begin(Screen().px), std::end(Screen().px), uint16_t(0)); }
  plat::Surface& Screen() { return scope.backend.Back(); }
  // The picture drawn last at (x, y), -1 for none.
  int PictureAt(int x, int y) { return int(Screen().Row(y)[x]) - 1; }
  void OneWin(int32_t line, int32_t startReel, int32_t length, int32_t pay) {
    gWins[0] = {line, 3, startReel, length, pay};
    gWinCount = 1;
  }

  HeadlessScope scope;
};

// The winning lines are added one per 8 ticks; after the last the count jumps to 550, the
// complete picture blinks from 580 and the line-by-line presentation starts at 600.
TEST_F(ReelDrawTest, WinLinePictureIsBuiltLineByLineThenJumpsBlinksAndHandsOver) {
  struct Case {
    int32_t lines;
    int32_t jumpAt;  // presentation tick at which the count jumps to 550
  };
  const Case cases[] = {{1, 8}, {3, 24}, {9, 72}, {25, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    gWinLineCount = c.lines;
    for (int32_t i = 0; i < c.lines; ++i) gWinLines[i] = i;
    gWinCount = c.lines;
    for (int32_t i = 0; i < c.lines; ++i) gWins[i] = {i, 3, 0, 3, 20};
    gWinShowTicks = 0;
    gWinLinesReady = false;
    std::vector<int32_t> seen;
    int32_t jumpedFrom = -1;
    for (int frame = 0; frame < 1000 && !gWinLinesReady; ++frame) {
      const int32_t before = gWinShowTicks;
      seen.push_back(before);
      DrawWinLines();
      if (gWinShowTicks == 550 && before != 550) jumpedFrom = before;
      ++gWinShowTicks;  // the main loop counts after the flip
    }
    EXPECT_EQ(jumpedFrom, c.jumpAt);
    EXPECT_TRUE(gWinLinesReady);
    EXPECT_EQ(gWinLineTicks, 0);
    EXPECT_EQ(seen.back(), 600);
    EXPECT_EQ(seen.size(), size_t(c.jumpAt + 1 + 50));
    for (int32_t i = 0; i <= 4; ++i) EXPECT_EQ(gWinLineY[i], LinePointY(0, i));
  }
}

TEST_F(ReelDrawTest, CompletePictureBlinksInItsLastTwentyTicks) {
  gWinLineCount = 1;
  gWinLines[0] = 0;
  OneWin(0, 0, 3, 20);
  gWinShowTicks = 0;
  DrawWinLines();  // line 0 goes into the picture
  // A point of the bright pass of the middle line on reel 2.
  const int x = LinePointX(0, 4), y = LinePointY(0, 4) - 1;
  for (int32_t t = 560; t < 600; ++t) {
    Clear();
    gWinShowTicks = t;
    DrawWinLines();
    const bool shown = Screen().Row(y)[x] != 0;
    EXPECT_EQ(shown, t < 580 || t % 4 >= 2) << t;
  }
}

TEST_F(ReelDrawTest, LineButtonsFollowTheSpinThePresentationAndTheLineOnShow) {
  struct Case {
    uint16_t state;
    uint32_t tick;
    int32_t lines, line;
    bool won, ready;
    int32_t winLineTicks;
    bool shown;
  };
  const Case cases[] = {
      {0, 0, 5, 4, false, false, 0, true},     // played
      {0, 0, 5, 5, false, false, 0, false},    // not played
      {3, 0, 5, 2, false, false, 0, false},    // the first 24 ticks of a spin flash the lines
      {3, 7, 5, 2, false, false, 0, false},
      {3, 8, 5, 2, false, false, 0, true},
      {3, 15, 5, 2, false, false, 0, true},
      {3, 16, 5, 2, false, false, 0, false},
      {3, 24, 5, 2, false, false, 0, true},
      {3, 8, 5, 6, false, false, 0, false},    // the flash shows only played lines
      {4, 0, 5, 2, true, false, 0, true},      // a won line blinks 8 on, 8 off
      {4, 8, 5, 2, true, false, 0, false},
      {4, 16, 5, 2, true, false, 0, true},
      {4, 8, 5, 3, false, false, 0, true},     // lines that did not win stay as played
      {6, 0, 5, 2, false, true, 0, true},      // the line on show blinks every 8 ticks
      {6, 0, 5, 2, false, true, 8, false},
      {6, 0, 5, 2, false, true, 16, true},
      {6, 0, 5, 1, false, true, 8, true},      // other lines keep their state
      {6, 0, 5, 2, false, false, 8, true},     // no presentation without the ready flag
  };
  for (const Case& c : cases) {
    gState = c.state;
    gStateTicks = c.tick;
    gLines = c.lines;
    std::fill(std::begin(gLineWon), std::end(gLineWon), false);
    gLineWon[c.line] = c.won;
    OneWin(2, 0, 3, 20);
    gWinLinesReady = c.ready;
    gWinLineTicks = c.winLineTicks;
    EXPECT_EQ(IsLineShown(c.line), c.shown) << "state " << c.state << " tick " << c.tick << " line "
                                             << c.line << " win ticks " << c.winLineTicks;
  }
}

TEST_F(ReelDrawTest, LineOnShowSurvivesTheTickCounterWrapping) {
  gWinCount = 3;
  for (int i = 0; i < 3; ++i) gWins[i] = {i, 3, 0, 3, 20};
  gWinLinesReady = true;
  gWinLineTicks = -5;  // the free-running count has passed 2^31
  EXPECT_GE(ShownWinRecord(), 0);
  EXPECT_LT(ShownWinRecord(), 3);
  EXPECT_GE(ShownWinPhase(), 0);
  EXPECT_LT(ShownWinPhase(), 48);
}

TEST_F(ReelDrawTest, StatusBarShowsTheCaptionOfEachCode) {
  constexpr int f = 220, x = 455, y = 418;
  struct Case {
    int32_t code;
    uint32_t tick, stateTicks;
    int32_t bonusBetIndex;
    int expected;  // picture at the caption's place, -1 nothing
  };
  const Case cases[] = {
      {0, 0, 0, 3, -1},          {1, 0, 0, 0, f + 3},       {1, 0, 96, 0, f + 3},
      {1, 0, 0, 3, f + 2},       {1, 0, 96, 3, f + 3},      {1, 0, 0, 7, f + 3},
      {2, 0, 0, 0, f + 4},       {3, 0, 0, 0, f + 8},       {4, 0, 0, 0, f + 5},
      {5, 0, 0, 0, f + 2},       {6, 0, 0, 0, f + 3},       {7, 0, 0, 0, f + 4},
      {8, 0, 0, 0, f + 7},       {9, 0, 0, 0, f + 6},       {10, 0, 0, 0, f + 9},
      {10, 16, 0, 0, f + 10},    {11, 0, 0, 0, f},          {12, 0, 0, 0, f + 1},
      {13, 0, 0, 0, -1},         {14, 0, 0, 0, -1},         {15, 0, 0, 0, f},
      {15, 16, 0, 0, f + 1},     {15, 32, 0, 0, f},
  };
  for (const Case& c : cases) {
    Clear();
    gStatusMsg = c.code;
    gTick = c.tick;
    gStateTicks = c.stateTicks;
    gBonusBetIndex = c.bonusBetIndex;
    DrawStatusBar(f, 131, x, y, 537, 444, 494, 444);
    EXPECT_EQ(PictureAt(x, y), c.expected) << "code " << c.code << " tick " << c.tick;
  }
}

TEST_F(ReelDrawTest, StatusBarFiguresAndVintorsSpinPicture) {
  gStatusMsg = 3;
  gPrize = 0;
  DrawStatusBar(220, 131, 455, 418, 537, 444, 494, 444);
  EXPECT_EQ(PictureAt(537, 444), 131);  // the win of 0 credits is drawn as "0"
  Clear();
  gStatusMsg = 9;  // a bonus win of 0 draws no figure
  DrawStatusBar(220, 131, 455, 418, 537, 444, 494, 444);
  EXPECT_EQ(PictureAt(537, 444), -1);
  Clear();
  gStatusMsg = 1;
  gBonusBetIndex = 0;  // "ANY": the bonus bet 0 at the number position
  DrawStatusBar(220, 131, 455, 418, 537, 444, 494, 444);
  EXPECT_EQ(PictureAt(537, 444), 131);
  Clear();
  gGame = 8;
  gStatusMsg = 2;
  gSpinParity = true;
  DrawStatusBar(137, 106, 447, 414, 530, 441, 486, 441);
  EXPECT_EQ(PictureAt(447, 414), 476);
  Clear();
  gSpinParity = false;
  DrawStatusBar(137, 106, 447, 414, 530, 441, 486, 441);
  EXPECT_EQ(PictureAt(447, 414), 141);
}

TEST_F(ReelDrawTest, DenominationSpriteOfEachDenomination) {
  const int32_t denoms[] = {1, 2, 5, 10, 20, 50, 100};
  for (int32_t i = 0; i < 7; ++i) {
    gDenom = denoms[i];
    DrawDenomination(92, 99, 437);
    EXPECT_EQ(PictureAt(99, 437), 92 + i) << denoms[i];
  }
}

// In the 15-line mode line 9 lies on the right: it starts at the reel-0 row 16 pixels in and
// ends at its right marker; line 8 starts at its left marker and ends at the reel-4 row.
TEST_F(ReelDrawTest, PaylinePointsOfLeftAndRightSideLines) {
  // QUENDAR: reels from x 41 at a pitch of 116, rows of 114 from y 71, markers at x 39 and 600.
  const struct {
    int32_t mode, line, point, x, y;
  } cases[] = {
      {1, 9, 0, 55, 116},  {1, 9, 1, 63, 116},  {1, 9, 7, 592, 344}, {1, 9, 8, 600, 344},
      {1, 8, 0, 39, 261},  {1, 8, 2, 99, 248},  {1, 8, 3, 215, 362}, {1, 8, 4, 331, 362},
      {1, 8, 5, 447, 362}, {1, 8, 6, 563, 248}, {1, 8, 8, 584, 248},
      {0, 4, 8, 600, 375},  // the 9-line mode ends every line at its right marker
  };
  for (const auto& c : cases) {
    gGameLinesIndex = c.mode;
    EXPECT_EQ(LinePointX(c.line, c.point), c.x) << "line " << c.line << " point " << c.point;
    EXPECT_EQ(LinePointY(c.line, c.point), c.y) << "line " << c.line << " point " << c.point;
  }
}

// A single win record launches a floating amount only every third cycle, while the previous
// one is still rising; the amount rises 60 pixels over 120 ticks.
TEST_F(ReelDrawTest, FloatingAmountOfASingleRecordEveryThirdCycle) {
  OneWin(0, 0, 3, 20);
  gBet = 2;
  gWinLinesReady = true;
  std::vector<int32_t> launches;
  for (int32_t t = 0; t < 500; ++t) {
    gWinLineTicks = t;
    gTick = uint32_t(t);
    const int32_t before = gNextFloatWin;
    DrawAnimatedWinLine();
    if (gNextFloatWin != before) launches.push_back(t);
    DrawFloatingWins(131);
  }
  EXPECT_EQ(launches, (std::vector<int32_t>{21, 165, 309, 453}));
  EXPECT_EQ(gFloatWins[0].Amount, 40);
  EXPECT_EQ(gFloatWins[0].X, LinePointX(0, 2) + 40);
  EXPECT_EQ(gFloatWins[1].X, LinePointX(0, 3) + 40);  // the slot chooses the reel
}

TEST_F(ReelDrawTest, GlidingLineReachesItsTargetsAndMarksTheWinningCells) {
  OneWin(2, 1, 3, 20);  // the bottom row, reels 1 to 3
  gWinLinesReady = true;
  for (int32_t i = 0; i < 9; ++i) gWinLineX[i] = 320, gWinLineY[i] = 240;
  for (auto& reel : gWinCell) std::fill(std::begin(reel), std::end(reel), false);
  for (int32_t t = 0; t < 3 * 48; ++t) {  // one record: the same line cycle after cycle
    gWinLineTicks = t;
    DrawAnimatedWinLine();
  }
  for (int32_t i = 0; i < 9; ++i) {
    EXPECT_EQ(gWinLineX[i], LinePointX(2, i));
    EXPECT_EQ(gWinLineY[i], LinePointY(2, i));
  }
  for (int32_t r = 0; r < 5; ++r) EXPECT_EQ(gWinCell[r][2], r >= 1 && r <= 3) << r;
  EXPECT_FALSE(gWinCell[2][1]);
}

// A pulsing cell is drawn z pixels larger on every side, z rising to 5 and falling back.
TEST_F(ReelDrawTest, PulsingCellGrowsAndShrinks) {
  gGame = 7;  // flat reels: every row from the game's own list
  DXImageList[3] = plat::Picture::Filled(98, 86, 0x1234);
  gReelStrips[0][1] = 3;
  const int32_t x = kGames[7].reels.left + kGames[7].reels.imageOffset, y = kGames[7].reels.top + kGames[7].reels.rowHeight;
  struct Case {
    int32_t step, z;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {4, 4}, {5, 5}, {6, 5}, {7, 4}, {11, 0}};
  for (const Case& c : cases) {
    Clear();
    DrawReelCell(0, 1, 0, c.step);
    int minX = 640, maxX = -1, minY = 480, maxY = -1;
    for (int yy = 0; yy < 480; ++yy)
      for (int xx = 0; xx < 640; ++xx)
        if (Screen().Row(yy)[xx] == 0x1234) {
          minX = std::min(minX, xx), maxX = std::max(maxX, xx);
          minY = std::min(minY, yy), maxY = std::max(maxY, yy);
        }
    EXPECT_EQ(minX, x - c.z) << c.step;
    EXPECT_EQ(minY, y - c.z) << c.step;
    EXPECT_EQ(maxX - minX + 1, 98 + 2 * c.z) << c.step;
    EXPECT_EQ(maxY - minY + 1, 86 + 2 * c.z) << c.step;
  }
}

// The strips: a scroll of one row height brings position 254 into row 0; a bounce above rest
// (a small negative scroll) shows the result rows a few pixels higher.
TEST_F(ReelDrawTest, StripsScrollDownAndBounceUp) {
  gGame = 0;
  const int32_t L = kGames[0].reels.left, T = kGames[0].reels.top, h = kGames[0].reels.rowHeight;
  for (int r = 0; r < 5; ++r) {
    gReelStrips[r][0] = 4, gReelStrips[r][1] = 5, gReelStrips[r][2] = 6, gReelStrips[r][254] = 7;
    gReelScroll[r] = 0;
  }
  DrawReelStrips();
  EXPECT_EQ(PictureAt(L, T), 4);
  EXPECT_EQ(PictureAt(L, T + h), 5);
  EXPECT_EQ(PictureAt(L, T + 2 * h), 6);
  Clear();
  gReelScroll[0] = h;
  DrawReelStrips();
  EXPECT_EQ(PictureAt(L, T), 7);
  EXPECT_EQ(PictureAt(L, T + h), 4);
  Clear();
  gReelScroll[0] = -4;
  DrawReelStrips();
  EXPECT_EQ(PictureAt(L, T - 4), 4);
  EXPECT_EQ(PictureAt(L, T), -1);  // the 4 x 4 picture now ends above the row's top
  for (int r = 0; r < 5; ++r) gReelScroll[r] = 0;
}

}  // namespace
