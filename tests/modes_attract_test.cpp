// The attract mode's demonstration spins: each game's loop, its stop ticks and its line show,
// the restart of the state's tick count, the fresh seed and filler drawn in the order of the
// spin engine, the evaluation over every line of the line mode, and LUMO's circling sprites.
// The idle machine's demo time-out leads into it through the main loop.
#include <gtest/gtest.h>

#include <cstring>

#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "devices/key_reader.h"
#include "devices/keyboard.h"
#include "cabinet/tick.h"
#include "kernel/main_loop.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/random.h"
#include "money/screen.h"
#include "presentation/resources.h"
#include "kernel/settings.h"
#include "test_support.h"

namespace {

class AttractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SettingsDefaults();
    ClearButtons();
    gState = gPrevState = 200;
    gStateTicks = 0;
    gTick = 0;
    gCredit = 0;
    gLines = 0;
    gBet = 1;
    gWinShowTicks = 60000;
    gWinLinesReady = false;
    for (int32_t r = 0; r < 5; ++r) gReelStopTick[r] = 5000;
    DXImageList.clear();
  }
  void TearDown() override { DXImageList.clear(); }

  // One frame of the drawing step, with the tick count advanced first as the main loop does.
  void Frame() {
    if (gStateTicks < 60000) ++gStateTicks;
    ++gTick;
    DrawGameAttract();
  }

  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
};

struct Loop {
  int32_t game;
  bool freshSeed;     // a new seed every loop
  int32_t firstStop;  // reel 0's stop tick; the others follow 15 ticks apart
  uint32_t linesFrom;
  uint32_t length;
};
const Loop kLoops[] = {
    {0, true, 108, 230, 550},  {1, false, 40, 100, 350},  {2, false, 40, 100, 350},
    {3, false, 108, 100, 350}, {4, true, 108, 230, 550},  {5, true, 108, 230, 550},
    {6, true, 108, 230, 550},  {7, true, 108, 230, 550},  {8, true, 108, 230, 550},
};

TEST_F(AttractTest, EveryGamePlaysItsLoopAndStartsTheNextSpin) {
  for (const Loop& l : kLoops) {
    SCOPED_TRACE(kGames[l.game].title);
    SetUp();
    gGame = l.game;
    gSpinSeed = 777777;  // no demonstration seed is this large
    gEarlyStop = true;
    for (int loop = 0; loop < 2; ++loop) {
      gReelKey[2] = true;
      Frame();
      ASSERT_EQ(gStateTicks, 1u);
      for (int32_t r = 0; r < 5; ++r) EXPECT_EQ(gReelStopTick[r], l.firstStop + 15 * r);
      EXPECT_FALSE(gReelKey[2]);
      EXPECT_FALSE(gEarlyStop);
      EXPECT_EQ(gSpinSeed != 777777, l.freshSeed);
      if (l.freshSeed) {
        EXPECT_LT(gSpinSeed, 100000);
      }
      uint32_t frames = 1;
      while (gStateTicks != 0 && frames < 1000) {
        const uint32_t t = gStateTicks;
        if (t >= l.linesFrom) {
          ASSERT_TRUE(gWinLinesReady) << "frame " << t;
        } else {
          ASSERT_FALSE(gWinLinesReady) << "frame " << t;
        }
        Frame();
        ++frames;
      }
      EXPECT_EQ(frames, l.length);
      EXPECT_FALSE(gWinLinesReady);
      if (!l.freshSeed) gSpinSeed = 777777;
    }
  }
}

TEST_F(AttractTest, TheFreshSeedComesBeforeTheFillerDrawnPositionByPosition) {
  for (int32_t game : {0, 3}) {  // a fresh seed (QUENDAR) and the last game's seed (GLAVEN)
    SCOPED_TRACE(kGames[game].title);
    SetUp();
    gGame = game;
    gSpinSeed = 4242;
    gSpinScreenReady = true;
    const uint32_t before = RandSeed;
    Frame();
    const uint32_t after = RandSeed;
    RandSeed = before;
    EXPECT_EQ(gSpinSeed, game == 0 ? int32_t(Random(100000)) : 4242);
    for (int32_t p = 3; p <= 254; ++p)
      for (int32_t r = 0; r < 5; ++r) ASSERT_EQ(gReelStrips[r][p], Random(11)) << r << "," << p;
    EXPECT_EQ(RandSeed, after);
    EXPECT_FALSE(gSpinScreenReady);
  }
}

TEST_F(AttractTest, TerbinAndLumoShowANewScreenFromTickThree) {
  for (int32_t game : {1, 2}) {
    SCOPED_TRACE(kGames[game].title);
    SetUp();
    gGame = game;
    gTick = 100;  // clear of the ticks on which LUMO's scenery draws from the generator
    Frame();
    Frame();
    for (int32_t i = 0; i < 9; ++i) gWinLineX[i] = gWinLineY[i] = 0;
    const uint32_t saved = RandSeed;
    const uint32_t seed = Random(100000);
    RandSeed = saved;
    Frame();
    ASSERT_EQ(gStateTicks, 3u);
    TScreen expected;
    ScreenFromSeed(seed, expected);
    for (int32_t r = 0; r < 5; ++r)
      for (int32_t row = 0; row < 3; ++row) EXPECT_EQ(gReelStrips[r][row], expected.cell[r][row]);
    for (int32_t i = 0; i < 9; ++i) {
      EXPECT_EQ(gWinLineX[i], 320);
      EXPECT_EQ(gWinLineY[i], 240);
    }
    EXPECT_FALSE(gWinLinesReady);
  }
}

TEST_F(AttractTest, TheDemonstrationShowsEveryLineOfTheLineMode) {
  // KESTO's reels make no screen here, so the evaluation at tick 230 is of the cells as left.
  for (int32_t mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE(mode);
    SetUp();
    gGame = 7;
    gGameLinesIndex = mode;
    gLines = 1;
    for (int32_t r = 0; r < 5; ++r) std::memset(gReelStrips[r], 3, 3);
    while (gStateTicks < 230) Frame();
    const int32_t lines = GameLinesValues[size_t(mode)];
    EXPECT_TRUE(gLineWon[lines - 1]);
    if (lines < kLineCount) {
      EXPECT_FALSE(gLineWon[lines]);
    }
    EXPECT_EQ(gWinLineCount, lines);
    EXPECT_TRUE(gWinLinesReady);
    EXPECT_EQ(gWinLineX[8], 320);
  }
}

TEST_F(AttractTest, LumoCirclesItsSpritesAroundTheReels) {
  gGame = 1;
  DXImageList.assign(360, plat::Picture{});
  for (int32_t i = 350; i <= 356; ++i)
    DXImageList[size_t(i)] = plat::Picture::Filled(6, 6, plat::Rgb565(uint8_t(i - 300), 0, 0));
  gStateTicks = 20;  // between the steps of the loop
  gTick = 0;
  DrawGameAttract();
  const plat::Surface& s = hs.backend.Back();
  EXPECT_EQ(s.Row(81)[61], plat::Rgb565(50, 0, 0));    // the sign at (60, 80)
  EXPECT_EQ(s.Row(371)[301], plat::Rgb565(51, 0, 0));  // sprite 0 at 0 degrees: (300, 370)
  EXPECT_EQ(s.Row(211)[481], plat::Rgb565(53, 0, 0));  // sprite 2 at 90 degrees: (480, 210), frame 2

  gTick = 8 * 5;  // one frame further every 8 ticks, and 40 degrees along
  DrawGameAttract();
  // sprite 0 at 40 degrees: x = 300 + floor(sin 40 x 180) = 415, y = 210 + floor(cos 40 x 160) = 332
  EXPECT_EQ(s.Row(333)[416], plat::Rgb565(56, 0, 0));
}

// The machine at rest without credit enters the attract mode after the demo interval, and the
// first frame of the attract prepares its first spin.
TEST_F(AttractTest, TheIdleMachineStartsTheDemonstrationAfterTheDemoInterval) {
  StoreOpen();
  hs.backend.canDraw = false;  // the idle screen is the reel screen's business
  gState = gPrevState = 0;
  gStateTicks = 0;
  gGame = 4;
  gDemoInterval = 1;  // AFTER 30 SEC
  gAlarmVolume = 0;
  gTouchType = 0;
  gLastKey = 0;
  gKeySerial = 0;
  int ticks = 0;
  while (gState == 0 && ticks < 3000) {
    hs.backend.canDraw = gStateTicks >= 1801;  // draw only the tick that enters the attract mode
    MainTick();
    ++ticks;
  }
  EXPECT_EQ(gState, 200);
  EXPECT_EQ(ticks, 1802);  // state 0 saw ticks 0 to 1801
  EXPECT_EQ(gStateTicks, 1u);
  EXPECT_EQ(gReelStopTick[0], 108);
  EXPECT_LT(gSpinSeed, 100000);

  gDemoInterval = 0;  // NO DEMO: the idle machine stays
  gState = gPrevState = 0;
  gStateTicks = 0;
  hs.backend.canDraw = false;
  for (int i = 0; i < 60000 && gState == 0; ++i) MainTick();
  EXPECT_EQ(gState, 0);
  StoreClose();
}

}  // namespace
