// The card double-up screens of games 2 to 8: every picture they draw is in the game's pack, and
// the cards turn over as the screens draw them. The pack's pictures are made see-through and
// every missing index is replaced by an opaque block of its own colour (tests/picture_probe.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "cycle/double_up.h"
#include "cycle/game_dispatch.h"
#include "cycle/reel_draw.h"
#include "games/common/card_double.h"
#include "kernel/main_loop.h"
#include "money/counters.h"
#include "presentation/countup.h"
#include "presentation/draw.h"
#include "presentation/resources.h"
#include "kernel/settings.h"
#include "tests/picture_probe.h"
#include "tests/test_support.h"

namespace {

class DoubleScreenTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(picture_probe::LoadProbe(GetParam(), pack, waves));
    gGame = GetParam();
    gCredit = 5000;
    gPrize = 300;
    gLastWin = 20;
    gBet = 2;
    gLines = 9;
    gTotalBet = 18;
    gDenom = 10;
    gGameLinesIndex = 0;
    gBonusBetIndex = 3;
    gCountingUp = false;
    gDoubleRound = 3;
    gDoubleRedealUsed = false;
    for (int32_t i = 0; i < 5; ++i) {
      gDoubleCards[i] = 10 * i;
      gDoubleCardPhase[i] = 7;
    }
    gDoubleChoice = 2;
  }
  void TearDown() override {
    DXImageList.clear();
    gGame = 0;
    gState = 0;
    gStateTicks = 0;
    gTick = 0;
  }

  // Draws one frame; the missing picture it showed goes into failures.
  void Expect(const std::string& what) {
    plat::Surface& s = scope.backend.Back();
    std::fill(std::begin(s.px), std::end(s.px), uint16_t(0));
    DrawGameDouble();
    const int missing = picture_probe::MissingOnScreen(s);
    if (missing >= 0 && !failures.count(missing)) failures[missing] = what;
  }

  testing_support::HeadlessScope scope;
  plat::PictureList pack;
  plat::WaveList waves;
  std::map<int, std::string> failures;  // missing index -> the first frame that drew it
};

TEST_P(DoubleScreenTest, EveryPictureOfTheDoubleUpIsInThePack) {
  // Every animation frame: the free-running pictures of the screens repeat within 900 ticks and
  // change at most every second tick.
  gState = 52;
  gStatusMsg = kStatusPickCard;
  for (uint32_t tick = 0; tick < 900; tick += 2) {
    gTick = tick;
    gStateTicks = tick;
    gBonusBetIndex = tick % 4 ? 0 : 7;  // the re-deal offered and not
    Expect("tick " + std::to_string(tick));
  }
  // Every state with every status code it shows, and every choice.
  gTick = 5;
  const int32_t codes[] = {0, 3, 5, 6, 7, 11, 12};
  for (uint16_t st = 50; st <= 58; ++st)
    for (int32_t code : codes)
      for (uint32_t t : {0u, 20u, 120u})
        for (int32_t chosen = 1; chosen <= 4; ++chosen) {
          gState = st;
          gStatusMsg = code;
          gStateTicks = t;
          gTick = t;
          gDoubleChoice = chosen;
          Expect("state " + std::to_string(st) + " code " + std::to_string(code));
        }
  // Every card face, the joker and the back in every phase of the turn.
  gState = 53;
  for (int32_t card = 0; card <= kJoker; ++card)
    for (int32_t phase = 0; phase <= kFaceUp; ++phase) {
      for (int32_t i = 0; i < 5; ++i) {
        gDoubleCards[i] = card;
        gDoubleCardPhase[i] = phase;
      }
      Expect("card " + std::to_string(card) + " phase " + std::to_string(phase));
    }
  // The line modes of the side panels.
  for (int32_t mode = 0; mode < 3; ++mode) {
    gGameLinesIndex = mode;
    Expect("line mode " + std::to_string(mode));
  }
  for (const auto& [index, what] : failures)
    ADD_FAILURE() << kGames[GetParam()].title << ": picture " << index << " is not in the pack (" << what << ")";
}

INSTANTIATE_TEST_SUITE_P(CardGames, DoubleScreenTest, ::testing::Range(2, 9),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(kGames[i.param].title); });

// The turn-over: a card in phase 3 is the back narrowed by 72 pixels and moved 36 to the right,
// in phase 4 the face at the same size and place; phases 0 and 7 are full width.
TEST(DoubleCardPicture, TheCardNarrowsToTheMiddleAndWidensAgain) {
  testing_support::HeadlessScope scope;
  gGame = 2;
  const TCardLayout& l = CardLayouts[2];
  DXImageList.assign(size_t(l.back + 1), plat::Picture());
  DXImageList[size_t(l.back)] = plat::Picture::Filled(10, 10, 0x1111);
  DXImageList[size_t(l.face + kJoker)] = plat::Picture::Filled(10, 10, 0x2222);
  struct Row {
    int32_t phase;
    uint16_t colour;
    int32_t left, width;
  };
  const Row rows[] = {{0, 0x1111, 0, 91}, {3, 0x1111, 36, 19}, {4, 0x2222, 36, 19}, {7, 0x2222, 0, 91}};
  for (const Row& r : rows) {
    plat::Surface& s = scope.backend.Back();
    std::fill(std::begin(s.px), std::end(s.px), uint16_t(0));
    gDoubleCards[1] = kJoker;  // the joker shows face 52
    gDoubleCardPhase[1] = r.phase;
    DrawDoubleCard(l, 1);
    const int32_t x0 = l.firstX + l.stepX, y = l.y + l.height / 2;
    int32_t left = -1, width = 0;
    for (int32_t x = x0; x < x0 + l.width; ++x)
      if (s.px[size_t(y * plat::kScreenW + x)] == r.colour) {
        if (left < 0) left = x - x0;
        ++width;
      }
    EXPECT_EQ(left, r.left) << "phase " << r.phase;
    EXPECT_EQ(width, r.width) << "phase " << r.phase;
    EXPECT_EQ(s.px[size_t((l.y + l.height) * plat::kScreenW + x0 + l.width / 2)], 0) << "height " << l.height;
  }
  DXImageList.clear();
  gGame = 0;
}

}  // namespace

// The marks that depend on the state and the status code: the chosen card's marker of NUBRA and
// VINTOR only in states 53 to 56 (Chosen keeps the previous position in 51, 52 and 57), and the
// first deal's status code 3, which PELLARIN shows as its caption and KESTO not at all. Every
// picture is one pixel of a colour that names it, so the pixel at a picture's place tells which
// one was drawn there last.
TEST(DoubleScreenMarks, TheMarkerAndTheCaptionFollowTheStateAndTheStatus) {
  testing_support::HeadlessScope scope;
  DXImageList.clear();
  for (int i = 0; i < picture_probe::kListSize; ++i)
    DXImageList.push_back(plat::Picture::Filled(1, 1, uint16_t(0x8000 | i)));
  struct Row {
    int32_t game;
    uint16_t state;
    int32_t status;
    int32_t x, y, picture;
    bool shown;
  };
  const Row rows[] = {
      {6, 51, 0, 278, 263, 223, false}, {6, 52, 11, 278, 263, 223, false},
      {6, 53, 0, 278, 263, 223, true},  {6, 54, 6, 278, 263, 223, true},
      {6, 55, 5, 278, 263, 223, true},  {6, 56, 7, 278, 263, 223, true},
      {6, 57, 0, 278, 263, 223, false}, {8, 52, 12, 278, 274, 104, false},
      {8, 53, 0, 278, 274, 104, true},  {8, 56, 7, 278, 274, 104, true},
      {8, 57, 0, 278, 274, 104, false}, {5, 51, 3, 320, 373, 372, true},
      {5, 52, 11, 320, 373, 379, true}, {7, 51, 3, 200, 164, 394, false},
      {7, 51, 3, 200, 164, 397, false}, {7, 52, 11, 200, 164, 394, true},
  };
  for (const Row& r : rows) {
    gGame = r.game;
    gState = r.state;
    gStateTicks = 30;
    gTick = 0;
    gStatusMsg = r.status;
    gDoubleChoice = 2;
    plat::Surface& s = scope.backend.Back();
    std::fill(std::begin(s.px), std::end(s.px), uint16_t(0));
    DrawGameDouble();
    EXPECT_EQ(s.px[size_t(r.y * plat::kScreenW + r.x)] == uint16_t(0x8000 | r.picture), r.shown)
        << kGames[r.game].title << " state " << r.state << " status " << r.status << " picture " << r.picture;
  }
  DXImageList.clear();
  gGame = 0;
  gState = 0;
  gStateTicks = 0;
  gStatusMsg = 0;
  gDoubleChoice = 0;
}
