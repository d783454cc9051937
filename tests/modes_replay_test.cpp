// The replay marks over the reel screens of LUMO, TERBIN and GLAVEN in the game history: the
// blinking sign, the "Turn back" box with the number of games back, and the double-up multiplier
// of the shown record, which wraps around the ring of 100 records.
#include <gtest/gtest.h>

#include <string>

#include "cycle/replay.h"
#include "kernel/main_loop.h"
#include "platform/canvas.h"
#include "presentation/resources.h"
#include "kernel/settings.h"
#include "test_support.h"

void DrawReplay();

namespace {

constexpr uint16_t kSignColour = plat::Rgb565(0, 200, 0);
constexpr uint16_t kMultiplierColour = plat::Rgb565(200, 0, 200);
const uint16_t kBlue = plat::Rgb565FromBgr(0xFF0000);

struct Page {
  int32_t game, sign, multiplier;
};
const Page kPages[] = {{1, 336, 360}, {2, 139, 154}, {3, 125, 140}};

class ReplayPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gState = 601;
    gTick = 0;
    for (THistoryRecord& r : gGameHistory) r.DoubleMultiplier = -1;
    gHistoryIndex = 0;
    gReplayOffset = 0;
  }
  void TearDown() override { DXImageList.clear(); }

  void Use(const Page& p) {
    gGame = p.game;
    DXImageList.assign(400, plat::Picture{});
    DXImageList[size_t(p.sign)] = plat::Picture::Filled(30, 20, kSignColour);
    DXImageList[size_t(p.multiplier)] = plat::Picture::Filled(20, 20, kMultiplierColour);
  }
  // Draws the page on a cleared screen.
  const plat::Surface& Draw() {
    plat::Surface& s = hs.backend.Back();
    std::fill(std::begin(s.px), std::end(s.px), uint16_t(0));
    DrawReplay();
    return s;
  }
  // The box as it should read: blue, with the text in white bold Arial 8 on the blue brush.
  static bool BoxReads(const plat::Surface& s, const std::string& text) {
    static plat::Surface expected;
    plat::FillRect(expected, 30, 50, 200, 88, 0xFF0000);
    plat::TextOut(expected, 35, 54, text, plat::Font{"Arial", 8, true, 0xFFFFFF});
    for (int y = 50; y < 88; ++y)
      for (int x = 30; x < 200; ++x)
        if (s.Row(y)[x] != expected.Row(y)[x]) return false;
    return true;
  }

  testing_support::HeadlessScope hs;
};

TEST_F(ReplayPageTest, TheNewestGameIsOneTurnBack) {
  for (const Page& p : kPages) {
    SCOPED_TRACE(p.game);
    Use(p);
    gHistoryIndex = 7;
    gReplayOffset = 0;
    const plat::Surface& s = Draw();
    EXPECT_TRUE(BoxReads(s, "Turn back: 1"));
    EXPECT_FALSE(BoxReads(s, "Turn back: 2"));
    EXPECT_EQ(s.Row(351)[41], kSignColour);   // the sign at (40, 350) in the first 16 ticks
    EXPECT_NE(s.Row(341)[501], kMultiplierColour);  // no multiplier recorded
    EXPECT_NE(s.Row(390)[529], kBlue);

    gTick = 16;  // the sign blinks: 16 ticks off
    EXPECT_NE(Draw().Row(351)[41], kSignColour);
    gTick = 32;
    EXPECT_EQ(Draw().Row(351)[41], kSignColour);
    gTick = 0;
  }
}

TEST_F(ReplayPageTest, TheMultiplierOfTheShownRecordIsShownFromZero) {
  struct Case {
    int32_t index, offset, record, multiplier;
    bool shown;
  };
  const Case cases[] = {
      {10, 3, 7, -1, false}, {10, 3, 7, 0, true}, {10, 3, 7, 4, true},
      {2, 5, 97, 2, true},   // the ring wraps: 2 - 5 + 100
      {0, 99, 1, 8, true},
  };
  for (const Page& p : kPages) {
    Use(p);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(p.game) + ": record " + std::to_string(c.record));
      for (THistoryRecord& r : gGameHistory) r.DoubleMultiplier = -1;
      gGameHistory[c.record].DoubleMultiplier = c.multiplier;
      gHistoryIndex = c.index;
      gReplayOffset = c.offset;
      const plat::Surface& s = Draw();
      EXPECT_TRUE(BoxReads(s, "Turn back: " + std::to_string(c.offset + 1)));
      EXPECT_EQ(s.Row(341)[501] == kMultiplierColour, c.shown);
      // "x" and the multiplier on the blue brush at (528, 388)
      EXPECT_EQ(s.Row(389)[528] == kBlue, c.shown);
    }
  }
}

TEST_F(ReplayPageTest, OtherGamesHaveNoReplayMarks) {
  for (int32_t game : {0, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(game);
    Use({game, 336, 360});
    gGameHistory[0].DoubleMultiplier = 3;
    const plat::Surface& s = Draw();
    EXPECT_NE(s.Row(351)[41], kSignColour);
    EXPECT_NE(s.Row(341)[501], kMultiplierColour);
  }
}

}  // namespace
