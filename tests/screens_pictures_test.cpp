// Every picture a reel screen draws is in its game's pack: each game's screen is drawn through
// the states, line modes, captions, help pages and features it shows, with the pack's pictures
// made see-through and every missing index replaced by an opaque block of its own colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/modes.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "kernel/main_loop.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/screen.h"
#include "platform/pictures.h"
#include "presentation/countup.h"
#include "presentation/draw.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "kernel/settings.h"
#include "tests/picture_probe.h"
#include "tests/test_support.h"

namespace {

using testing_support::HeadlessScope;

class ScreenPicturesTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(picture_probe::LoadProbe(GetParam(), pack, waves));
    DXImageListUp.clear();
    DXImageListDown.clear();
    DXImageListTemp.assign(1, plat::Picture::Filled(640, 480, 0));
    gGame = GetParam();
    gAllowedWin = 0xFFFFFFFFu;  // any screen the spin generates may pay
    gSpinSeed = 0;
    gCredit = 5000;
    gPrize = 300;
    gLastWin = 20;
    gBet = 2;
    gLines = 9;
    gTotalBet = 18;
    gDenom = 10;
    gDenomType = 3;
    gBonusBetIndex = 3;
    gCountingUp = false;
    gFreeGames = 0;
    gFreeGamesEnded = false;
    gWinShowTicks = 700;
    gWinLinesReady = false;
    for (int32_t& h : gReelHighlight) h = -1;
    for (auto& reel : gCellImages) std::fill(std::begin(reel), std::end(reel), 0);
  }
  void TearDown() override {
    DXImageList.clear();
    gGame = 0;
    gState = 0;
    gStateTicks = 0;
  }

  // Draws one frame and reports the missing picture it showed, -1 for none.
  int DrawFrame() {
    plat::Surface& s = scope.backend.Back();
    std::fill(std::begin(s.px), std::end(s.px), uint16_t(0));
    DrawGameReels();
    return picture_probe::MissingOnScreen(s);
  }

  void Expect(const std::string& what) {
    const int missing = DrawFrame();
    if (missing >= 0) failures[missing] = what;
  }

  HeadlessScope scope;
  plat::PictureList pack;
  plat::WaveList waves;
  std::map<int, std::string> failures;  // missing index -> the first frame that drew it
};

TEST_P(ScreenPicturesTest, EveryPictureOfTheReelScreenIsInThePack) {
  for (int32_t mode = 0; mode < 3; ++mode) {
    gGameLinesIndex = mode;
    gLines = GameLinesValues[size_t(mode)];
    const std::string m = " mode " + std::to_string(mode);
    // A spin of the game's style from its first tick to rest, then a win with every line.
    gState = 3;
    for (uint32_t t = 1; t < 220; t += 3) {
      gStateTicks = t;
      Expect("spin tick " + std::to_string(t) + m);
    }
    for (int32_t l = 0; l < gLines; ++l) gLineWon[l] = true;
    gState = 4;
    for (uint32_t t = 0; t < 20; ++t) {
      gStateTicks = t;
      Expect("presentation tick " + std::to_string(t) + m);
    }
    // Every status code, in the states that show them, at both halves of each blink.
    const uint16_t states[] = {0, 1, 2, 5, 6, 7, 9, 10, 12, 14, 15, 16, 19, 601};
    for (uint16_t st : states)
      for (int32_t code = 0; code < 16; ++code)
        for (uint32_t tick : {0u, 120u}) {  // 120: the second half of every blink and phase
          gState = st;
          gStatusMsg = code;
          gTick = tick;
          gStateTicks = tick;
          gSpinParity = tick != 0;
          Expect("state " + std::to_string(st) + " code " + std::to_string(code) + m);
        }
    // Help pages, with a fixed and a chosen denomination.
    gState = 18;
    gStatusMsg = 13;
    for (int32_t type : {3, 9})
      for (int32_t page = 0; page < kGames[gGame].helpPages; ++page) {
        gDenomType = type;
        gHelpPage = page;
        Expect("help page " + std::to_string(page) + m);
      }
  }
  gState = 0;
  // Every denomination.
  for (int32_t d : {1, 2, 5, 10, 20, 50, 100}) {
    gDenom = d;
    Expect("denomination " + std::to_string(d));
  }
  gDenom = 10;
  // Free games left and the last free game.
  gState = 3;
  gStateTicks = 150;
  gFreeGames = 4;
  Expect("free games left");
  gFreeGames = 0;
  gFreeGamesEnded = true;
  Expect("last free game");
  gFreeGamesEnded = false;
  // The count-up of a taken win.
  gState = 7;
  StartCountUp();
  Expect("count-up");
  gCountingUp = false;
  // The reel highlights of the award and trigger hooks, every marker value.
  for (int r = 0; r < 5; ++r) gReelStrips[r][0] = uint8_t(r % 2 ? 9 : 10);
  for (int32_t v = 0; v <= 16; ++v) {
    for (int32_t& h : gReelHighlight) h = v;
    Expect("reel highlight " + std::to_string(v));
  }
  for (int32_t& h : gReelHighlight) h = -1;
  for (const auto& [index, frame] : failures)
    ADD_FAILURE() << kGames[gGame].title << " picture " << index << " is missing (" << frame << ")";
}

TEST_P(ScreenPicturesTest, EverySoundOfTheReelScreenIsInThePack) {
  // The reel screens and the states under them play sounds 0 to 5, 8, the spin sounds 12 to
  // 18, the big-win sounds 24 and 33 and VINTOR's hidden sound 34.
  const int sounds[] = {0, 1, 2, 3, 4, 5, 8, 12, 13, 14, 15, 16, 17, 18, 24, 33, 34};
  for (int s : sounds) {
    ASSERT_LT(size_t(s), waves.size()) << kGames[GetParam()].title << " sound " << s;
    EXPECT_FALSE(waves[size_t(s)].samples.empty()) << kGames[GetParam()].title << " sound " << s;
  }
}

INSTANTIATE_TEST_SUITE_P(AllGames, ScreenPicturesTest, ::testing::Range(0, 9),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(kGames[i.param].title); });

}  // namespace
