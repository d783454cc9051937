// The service screens: the cursor bar, the volume marks, the page wipe, the blinking warning,
// the monitor test's pattern, the percentage text and the screens that are not found.
#include <gtest/gtest.h>

#include <string>

#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "platform/platform.h"
#include "service/service.h"
#include "service/service_draw.h"
#include "service/service_screens.h"
#include "kernel/settings.h"
#include "test_support.h"

namespace {

uint16_t Pixel(plat::HeadlessBackend& b, int x, int y) { return b.Back().Row(y)[x]; }

// Counts the pixels of a colour in a rectangle of the back surface.
int CountColour(plat::HeadlessBackend& b, int left, int top, int right, int bottom, uint32_t bgr) {
  // The colour is brought to the 16-bit form of the surface before comparing, so shades that round
  // to the same value count as one. The right and bottom edges are not included.
  const uint16_t want = plat::Rgb565FromBgr(bgr);
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += Pixel(b, x, y) == want;
  return n;
}

// The backend is a member, so it exists before SetUp and until after TearDown. The wipe is set to
// 0 because a page change in progress would hide rows that the tests look for.
class ServiceScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SettingsDefaults();
    gState = 251;
    gPageWipe = 0;
    gAdminMode = true;
  }
  void TearDown() override { SettingsDefaults(); }
  testing_support::HeadlessScope hs_;
};

TEST_F(ServiceScreenTest, TheCursorBarStandsOnTheRowExceptOnTheStatistics) {
  struct Case {
    int32_t page, row;
    bool bar;
  } cases[] = {{0, 1, true}, {2, 5, true}, {1, 1, false}};
  for (const Case& c : cases) {
    gServicePage = c.page;
    gServiceRow = c.row;
    DrawServiceScreen();
    // Rows are 16 pixels high from y 87, so row 5 starts at 87 + 80 = 167. The strip looked at is
    // 24 by 16, 384 pixels, and the limit of 300 leaves room for other things drawn on the bar.
    const int y = 87 + 16 * c.row;
    EXPECT_EQ(CountColour(hs_.backend, 600, y, 624, y + 16, kServiceDarkGreen) > 300, c.bar) << c.page;
  }
}

TEST_F(ServiceScreenTest, VolumeMarksAreGreenBelowSevenAndRedAtSeven) {
  struct Case {
    int32_t volume;
    bool green, red;
  } cases[] = {{3, true, false}, {7, false, true}, {0, true, false}};
  gServicePage = 4;
  // The cursor is put on row 3 so that its bar stays out of the volume's own row.
  gServiceRow = 3;
  for (const Case& c : cases) {
    gVolume = c.volume;
    DrawServiceScreen();
    EXPECT_EQ(CountColour(hs_.backend, 330, 86, 400, 102, kServiceGreen) > 0, c.green) << c.volume;
    EXPECT_EQ(CountColour(hs_.backend, 330, 86, 400, 102, kServiceRed) > 0, c.red) << c.volume;
  }
  gVolume = 3;
  DrawServiceScreen();
  EXPECT_EQ(CountColour(hs_.backend, 354, 86, 400, 102, kServiceGreen), 0) << "three marks, 8 apart";
  // The marks start at x 330, so the third begins at 330 + 2 * 8 = 346 and nothing green may
  // follow from 354.
  EXPECT_GT(CountColour(hs_.backend, 346, 86, 354, 102, kServiceGreen), 0);
}

TEST_F(ServiceScreenTest, APageChangeShowsItsRowsOneByOneFromTheTop) {
  gServicePage = 2;
  gServiceRow = 7;
  gPageWipe = 12;
  // The wipe depends on the tick count as well as on the draws, so the test sets gTick and moves
  // it on itself. The draw at tick 0 takes the wipe from 12 to 11, and 24 draws in all bring it to
  // 0.
  gTick = 0;
  DrawServiceScreen();
  EXPECT_EQ(gPageWipe, 11);
  EXPECT_GT(CountColour(hs_.backend, 30, 86, 200, 102, kServiceGreen), 0) << "row 0 shows";
  EXPECT_EQ(CountColour(hs_.backend, 17, 103, 623, 310, kServiceGreen), 0) << "the rest is wiped";
  for (int t = 1; t < 24; ++t) {
    ++gTick;
    DrawServiceScreen();
  }
  EXPECT_EQ(gPageWipe, 0);
  // Row 7 starts at 87 + 7 * 16 = 199.
  EXPECT_GT(CountColour(hs_.backend, 16, 199, 624, 215, kServiceDarkGreen), 300) << "the cursor on row 7";
}

TEST_F(ServiceScreenTest, TheWrongPinWarningBlinksEightTicksOnAndEightOff) {
  gState = 282;
  // The ticks lie on both sides of each change: 0 and 7 are in the first bright half, 8 and 15 in
  // the dark one, and 16 starts again.
  for (uint32_t t : {0u, 7u, 8u, 15u, 16u}) {
    gStateTicks = t;
    DrawServiceScreen();
    EXPECT_EQ(CountColour(hs_.backend, 200, 225, 450, 250, kServiceRed) > 0, (t / 8) % 2 == 0) << t;
  }
}

TEST_F(ServiceScreenTest, TheMonitorTestPattern) {
  gState = 265;
  gStateTicks = 0;
  DrawServiceScreen();
  plat::HeadlessBackend& b = hs_.backend;
  EXPECT_EQ(Pixel(b, 40, 40), plat::Rgb565FromBgr(kServiceWhite)) << "square 1, 1";
  EXPECT_EQ(Pixel(b, 40, 20), plat::Rgb565FromBgr(kServiceBlack)) << "square 1, 0";
  EXPECT_EQ(Pixel(b, 140, 150), plat::Rgb565(0x22, 0x22, 0x22));
  EXPECT_EQ(Pixel(b, 600, 150), plat::Rgb565(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(Pixel(b, 160, 300), plat::Rgb565(0xFF, 0xFF, 0x00)) << "yellow";
  EXPECT_EQ(Pixel(b, 480, 300), plat::Rgb565(0x00, 0x00, 0x80)) << "navy";
  EXPECT_EQ(Pixel(b, 1, 240), plat::Rgb565FromBgr(kServiceWhite)) << "the border";
  EXPECT_EQ(Pixel(b, 40, 10), plat::Rgb565FromBgr(kServiceWhite)) << "a dot of the dotted frame";
  EXPECT_EQ(Pixel(b, 41, 10), plat::Rgb565FromBgr(kServiceBlack)) << "a gap of the dotted frame";
  EXPECT_GT(CountColour(b, 208, 208, 431, 239, kServiceGreen), 0);
}

// With nothing paid in the text is 0.00 and no division takes place, even when something was paid
// out. The last case needs more than 32 bits on the way, since 4000000000 times 100 does not fit
// in a uint32_t.
TEST(ServiceText, TheActualPercentage) {
  struct Case {
    uint32_t in, out;
    const char* text;
  } cases[] = {{0, 0, "0.00"}, {0, 500, "0.00"}, {2500000, 2000000, "80.00"}, {3, 1, "33.33"},
               {4000000000u, 4000000000u, "100.00"}};
  for (const Case& c : cases) EXPECT_EQ(ActualPercentageText(c.in, c.out), c.text) << c.in << " " << c.out;
}

// States 258 and 300 have no screen, and page 12 is one past the last page, 11. The two lookups
// stop with different messages, so the text shows which of them failed.
TEST_F(ServiceScreenTest, AStateOrPageWithoutAScreenStopsTheMachine) {
  struct Case {
    uint16_t state;
    int32_t page;
    const char* message;
  } cases[] = {
      {258, 0, "Not found drawing proc in DrawServiceScreen"},
      {300, 0, "Not found drawing proc in DrawServiceScreen"},
      {251, 12, "Not found service drawing proc"},
  };
  for (const Case& c : cases) {
    gState = c.state;
    gServicePage = c.page;
    std::string message;
    try {
      DrawServiceScreen();
    } catch (const FatalStop& f) {
      message = f.message;
    }
    EXPECT_EQ(message, c.message) << c.state;
  }
  gFatalStopped = false;
}

}  // namespace
