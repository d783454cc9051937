// The touch screen: the event rhythm of a held touch, the calibration and the rectangle test.
#include <gtest/gtest.h>

#include <vector>

#include "devices/keyboard.h"
#include "kernel/touch.h"
#include "test_support.h"

namespace {

class TouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gTouchRepeat = 0;
    gTouchRepeating = false;
    gTouchOffsetX = gTouchOffsetY = 0;
    gTouchScaleX = gTouchScaleY = 1.0;
  }
  void TearDown() override {
    gTouchOffsetX = gTouchOffsetY = 0;
    gTouchScaleX = gTouchScaleY = 1.0;
  }
  // Runs the refresh for each tick of a finger pattern; returns the ticks that had an event.
  std::vector<int> Events(const std::vector<bool>& held, int clearAt = -1) {
    std::vector<int> ticks;
    for (int t = 0; t < int(held.size()); ++t) {
      hs.backend.mouseDown = held[t];
      TouchScreenRefresh();
      if (gTouchEvent) ticks.push_back(t);
      if (t == clearAt) ClearButtons();  // a SetState in this tick
    }
    return ticks;
  }
  testing_support::HeadlessScope hs;
};

TEST_F(TouchTest, AHeldTouchRepeatsAfterNineTicksThenEveryFive) {
  EXPECT_EQ(Events(std::vector<bool>(30, true)), (std::vector<int>{0, 9, 14, 19, 24, 29}));
}

TEST_F(TouchTest, ATapGivesOneEventAndLiftingEndsTheRhythm) {
  EXPECT_EQ(Events({true, false, false}), std::vector<int>{0});
  // Lifted for one tick in the middle of the repeat: the next touch is an event at once.
  std::vector<bool> held(25, true);
  held[12] = false;
  EXPECT_EQ(Events(held), (std::vector<int>{0, 9, 13, 22}));
}

TEST_F(TouchTest, AStateChangeDelaysAHeldTouchByTwentyTicks) {
  // Held from tick 0; SetState in tick 3: next event in tick 3 + 21, then every 5 ticks.
  EXPECT_EQ(Events(std::vector<bool>(35, true), 3), (std::vector<int>{0, 24, 29, 34}));
}

TEST_F(TouchTest, TheCalibrationMapsTheWindowPointAndRoundsDown) {
  struct Case {
    int x, y;
    int32_t offX, offY;
    double scaleX, scaleY;
    int32_t touchX, touchY;
  };
  const Case cases[] = {
      {100, 200, 0, 0, 1.0, 1.0, 100, 200},
      {-5, 700, 0, 0, 1.0, 1.0, -5, 700},       // outside the window: passed on as it is
      {10, 20, -11, 0, 0.5, 1.0, -1, 20},       // -0.5 rounds down to -1
      {10, 20, 5, -30, 1.5, 0.75, 22, -8},      // 22.5 -> 22, -7.5 -> -8
      {639, 479, 0, 0, 1.01, 1.01, 645, 483},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    hs.backend.mouseX = c.x;
    hs.backend.mouseY = c.y;
    gTouchOffsetX = c.offX;
    gTouchOffsetY = c.offY;
    gTouchScaleX = c.scaleX;
    gTouchScaleY = c.scaleY;
    TouchScreenRefresh();
    EXPECT_EQ(gTouchX, c.touchX);
    EXPECT_EQ(gTouchY, c.touchY);
  }
}

TEST_F(TouchTest, TouchInRectLeavesOutTheRightAndBottomEdges) {
  struct Case {
    int32_t x, y;
    bool inside;
  };
  const Case cases[] = {{0, 0, true},     {639, 479, true}, {640, 100, false},
                        {100, 480, false}, {-1, 0, false},  {0, -1, false}};
  for (const Case& c : cases) {
    gTouchX = c.x;
    gTouchY = c.y;
    EXPECT_EQ(TouchInRect(0, 0, 640, 480), c.inside) << c.x << "," << c.y;
  }
}

}  // namespace
