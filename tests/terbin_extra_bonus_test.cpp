// TERBIN's extra bonus: the pool taken in whole credits, one digit per START, the payment that
// goes straight on to state 7, and what the screen shows, its first frame included.
#include <gtest/gtest.h>

#include "cycle/replay.h"
#include "games/common/bonus_kit.h"
#include "games/terbin/terbin_bonus.h"
#include "kernel/game_catalogue.h"
#include "tests/bonus_game_support.h"
#include "tests/picture_probe.h"

namespace {

using bonus_game_support::BonusGameTest;

// A credit is worth 10 here, so amounts in credits and in money cannot be confused. The history
// record is emptied first, so the result found in it comes from this test's payment.
class TerbinExtraBonusTest : public BonusGameTest {
 protected:
  void SetUp() override {
    BonusGameTest::SetUp();
    gGame = kTerbin;
    gDenom = 10;
    gHistoryIndex = 0;
    gGameHistory[0] = THistoryRecord{};
  }
  // The spin start's state 13 hands over to the extra bonus; runs it to the wait for START.
  void Enter() {
    gState = gPrevState = 13;
    gStateTicks = 0;
    log.clear();
    Tick();
    ASSERT_EQ(gState, 2200);
    // State 2200 lasts a single tick: it takes the prize from the pool and passes on to the wait.
    Tick();
    ASSERT_EQ(gState, 2201);
  }
  // Presses START on the first tick it is read; the ticks until the state is 2201 again or 7.
  void PressStart() {
    while (gState == 2201 && gStateTicks < 11) Tick();
    // Given after the wait has reached tick 11, because an earlier press is ignored. The state
    // that follows 2202 is 2201 while digits remain and 7 once the prize is paid.
    Press(13);
    Tick();
    ASSERT_EQ(gState, 2202);
    while (gState == 2202) Tick();
  }
};

// A pool of 12345 holds 1234 whole credits of 10, and 5 stays behind. Four presses reveal the four
// digits and the fifth pays 1234 * 10 = 12340. The limit of 10 presses ends the loop if the
// payment does not come.
TEST_F(TerbinExtraBonusTest, ThePoolPaysInWholeCreditsOneDigitPerPressThenTheWinAtOnce) {
  gAvPrize = 12345;
  gPrize = 0;
  StoreSaveCounters();
  saved = 0;
  Enter();
  EXPECT_EQ(gTerbinExtraPrize, 1234u);
  EXPECT_EQ(gAvPrize, 5u) << "less than a credit stays in the pool";
  int presses = 0;
  std::vector<int32_t> digits;
  while (gState == 2201 && presses < 10) {
    PressStart();
    ++presses;
    digits.push_back(gTerbinExtraDigits);
  }
  EXPECT_EQ(presses, 5);
  EXPECT_EQ(digits, (std::vector<int32_t>{1, 2, 3, 4, 0})) << "four digits, then the payment resets the count";
  // The first money line shows the win still at 0 while the pool has already dropped to 5: the
  // prize is held in credits until the last press.
  const std::vector<std::string> expected = {
      "2200@0 sound 17", "2200@0 prize 0 pool 5", "2202@0 sound 18", "2202@0 sound 18",
      "2202@0 sound 18", "2202@0 sound 18",       "2202@0 sound 18", "2202@17 stop 17",
  };
  std::vector<std::string> shown;
  for (const std::string& l : log)
    if (l.find("sound 1") != std::string::npos || l.find("prize") != std::string::npos ||
        l.find("saved") != std::string::npos || l.find("stop 17") != std::string::npos)
      shown.push_back(l);
  EXPECT_EQ(shown, expected);
  // State 7 ran in the same tick: the win went into the credit and was saved there.
  EXPECT_EQ(gLastWin, 12340);
  // The credit is counted in money, not in credits: the 1000 it started with plus the prize.
  EXPECT_EQ(gCredit, 1000u + 12340u);
  EXPECT_TRUE(Logged("2202@17 sound 5")) << "the count-up of state 7";
  EXPECT_EQ(gGameHistory[0].DoubleResult, 12340) << "the prize is the record's double-up result";
  EXPECT_FALSE(gFadeNext) << "without the fade";
  EXPECT_EQ(gState, 7) << "no win display and no double-up";
}

TEST_F(TerbinExtraBonusTest, StartIsReadFromTick11OfTheWaitAndNotDuringTheReveal) {
  gAvPrize = 5000;
  Enter();
  while (gStateTicks < 10) Tick();
  Press(13);
  Tick();
  EXPECT_EQ(gState, 2201) << "tick 10: ignored";
  Press(13);
  Tick();
  ASSERT_EQ(gState, 2202) << "tick 11: accepted";
  Tick();
  Press(13);
  Tick();
  EXPECT_EQ(gState, 2202) << "not read in state 2202";
  // Two ticks of the reveal have already run, ticks 0 and 1, so ticks 2 to 17 make the 16 counted
  // here.
  EXPECT_EQ(TickWhile(2202), 16) << "the digit comes at tick 17";
  EXPECT_EQ(gState, 2201);
  EXPECT_EQ(gTerbinExtraDigits, 1);
  for (int i = 0; i < 200; ++i) Tick();
  EXPECT_EQ(gState, 2201) << "no time-out";
}

// Runs one extra bonus to its end, then enters another. The count of digits has to be 0 by then,
// because the first drawing comes before state 2200 has stored the new prize. Digit d is picture
// 412 + d, so 412 to 421 covers all ten.
TEST_F(TerbinExtraBonusTest, TheFirstFrameAfterAnEarlierExtraBonusShowsNoDigits) {
  gAvPrize = 12345;
  Enter();
  for (int i = 0; i < 5; ++i) PressStart();
  ASSERT_EQ(gTerbinExtraDigits, 0);
  // The next extra bonus: state 2200 is drawn once with the last prize before it runs.
  gAvPrize = 7770;
  gState = gPrevState = 13;
  gStateTicks = 20;
  gTick = 40;  // drawn on an odd tick: no flash
  Tick();
  ASSERT_EQ(gState, 2200);
  EXPECT_TRUE(Shows(404, 404));
  EXPECT_FALSE(Shows(412, 421)) << "no digits of the last prize";
}

TEST_F(TerbinExtraBonusTest, DigitsCircleInARowCentredOnTheScreen) {
  struct Row {
    const char* what;
    uint32_t stateTicks, tick;
    int32_t digits, digit, picture;
    bool flash;
  };
  const Row rows[] = {
      {"the first digit of 12", 20, 1, 2, 1, 413, false},
      {"the second digit", 20, 1, 2, 2, 414, false},
      {"a later tick moves them", 20, 30, 2, 1, 413, false},
      {"one digit shown stands left of the centre", 20, 1, 1, 1, 413, false},
      {"a count past the text shows the text's two digits", 20, 1, 5, 2, 414, false},
      {"the flash on an even tick of the first 16", 4, 2, 2, 1, 422, true},
  };
  for (const Row& r : rows) {
    gTerbinExtraPrize = 12;
    gTerbinExtraDigits = r.digits;
    gState = 2201;
    gStateTicks = r.stateTicks;
    gTick = r.tick;
    std::fill(std::begin(hs.backend.Back().px), std::end(hs.backend.Back().px), uint16_t(0));
    DrawTerbinExtraBonus();
    if (r.flash) {
      EXPECT_EQ(PictureAt(0, 0), 422) << r.what;
      EXPECT_FALSE(Shows(404, 421)) << r.what << ": nothing else";
      continue;
    }
    // Each digit runs 400 degrees ahead of the one before it, which is 40 after the full turn. For
    // digit 1 at tick 1 that is 4 * 101 = 404, so 44 degrees.
    const int64_t a = int64_t((4 * (r.tick + 100 * uint32_t(r.digit))) % 360);
    const int32_t n = std::min(r.digits, 2);
    // The row is centred on 320 with 40 for each digit shown: two digits begin at 280, one at 300.
    // With 44 degrees the first of two stands at 280 + 11 = 291 and y is 300 + 11 = 311.
    const int32_t x = 320 - 20 * n + 40 * (r.digit - 1) + FloorCos(16, a), y = 300 + FloorSin(16, a);
    EXPECT_EQ(PictureAt(x, y), r.picture) << r.what;
    EXPECT_EQ(PictureAt(0, 0), 404) << r.what;
  }
}

// On an odd tick of the first 16 the digits shake instead of flashing: the centre (320, 300) is
// replaced by random values of 310 to 329 and 290 to 309.
TEST_F(TerbinExtraBonusTest, TheShakeDrawsItsRandomNumbersInTheDrawingStep) {
  gTerbinExtraPrize = 7;
  gTerbinExtraDigits = 1;
  gState = 2201;
  gStateTicks = 5;
  gTick = 1;
  RandSeed = 4242;
  // The two initialisers run from left to right, so x takes the first number and y the second, as
  // the drawing must.
  const int32_t x0 = 310 + int32_t(Random(20)), y0 = 290 + int32_t(Random(20));
  const uint32_t after = RandSeed;
  RandSeed = 4242;
  DrawTerbinExtraBonus();
  EXPECT_EQ(RandSeed, after) << "two draws: x, then y";
  const int64_t a = 4 * 101 % 360;
  // A single digit starts 20 left of the shaken centre, and 419 is 412 plus the digit 7.
  EXPECT_EQ(PictureAt(x0 - 20 + FloorCos(16, a), y0 + FloorSin(16, a)), 419);
}

class TerbinExtraBonusPack : public bonus_game_support::PackProbe {
 protected:
  void SetUp() override { Load(kTerbin); }
};

TEST_F(TerbinExtraBonusPack, EveryPictureAndSoundIsThere) {
  // This number contains all ten digits, and with the count at 10 the whole digit font is drawn.
  gTerbinExtraPrize = 1234567890;
  gTerbinExtraDigits = 10;
  for (const uint16_t state : {2200, 2201, 2202}) {
    gState = state;
    // Even and odd ticks within the first 16 and after them, so the flash, the shake and the
    // steady picture are all drawn.
    for (uint32_t t : {0u, 1u, 17u, 18u}) {
      gStateTicks = t;
      gTick = t;
      EXPECT_EQ(MissingIn(DrawTerbinExtraBonus), -1) << "state " << state << " tick " << t;
    }
  }
  EXPECT_TRUE(HasSound(18));
  EXPECT_GE(Seconds(17), 25) << "the tune lasts until the prize is paid";
}

}  // namespace
