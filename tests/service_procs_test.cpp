// The service procedures: the touch calibration and its arithmetic, the machine initialisation
// with "InitDate.dat", the finance block, key programming and the removal of a game.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <string>

#include "kernel/game_catalogue.h"
#include "cycle/replay.h"
#include "devices/key_reader.h"
#include "devices/keyboard.h"
#include "kernel/main_loop.h"
#include "kernel/store.h"
#include "kernel/touch.h"
#include "money/counters.h"
#include "presentation/resources.h"
#include "service/service.h"
#include "service/service_procs.h"
#include "kernel/settings.h"
#include "service/settings_image.h"
#include "test_support.h"

namespace {

using testing_support::TempDir;

// The first tick of a state.
void RunState(void (*state)(), uint16_t number) {
  // Tick 0 is what the state functions take as their first tick, where the work done once per
  // entry happens.
  gState = number;
  gStateTicks = 0;
  state();
}

// A touch event at an uncalibrated point in the current tick.
void TouchAt(int32_t x, int32_t y) {
  gTouchEvent = true;
  gTouchX = x;
  gTouchY = y;
}

// Both calibration steps with the touches given; returns the state reached.
uint16_t Calibrate(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  gState = 251;
  gTouchEvent = false;
  // The first tick runs without a touch, and the touch comes at tick 1. The event must be cleared
  // again before the next step, or the touch on the first cross would still be there when the
  // second step begins.
  RunState(v252, 252);
  TouchAt(x1, y1);
  ++gStateTicks;
  v252();
  // A touch that was not accepted leaves the state where it is, so the caller gets 252 or 253 back
  // and can tell which step refused it.
  if (gState != 253) return gState;
  gTouchEvent = false;
  RunState(v253, 253);
  TouchAt(x2, y2);
  ++gStateTicks;
  v253();
  if (gState != 254) return gState;
  gTouchEvent = false;
  RunState(v254, 254);
  return gState;
}

// The calibration and the touch event are globals outside the settings, so they are put back to
// neutral separately. An offset or scale left behind would shift the touches of later tests.
class ServiceProcsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SettingsDefaults();
    gTouchOffsetX = gTouchOffsetY = 0;
    gTouchScaleX = gTouchScaleY = 1.0;
  }
  void TearDown() override {
    gTouchOffsetX = gTouchOffsetY = 0;
    gTouchScaleX = gTouchScaleY = 1.0;
    gTouchEvent = false;
  }
};

// The crosses stand at 32, 32 and 608, 448. The offset is what moves the first touch onto its
// cross: 32 - 30 = 2 and 32 - 28 = 4. The scale then brings the second touch, with the offset
// added, to its own: 608 / (610 + 2) and 448 / (450 + 4).
TEST_F(ServiceProcsTest, TheCalibrationFromTheTwoCrosses) {
  struct Case {
    int32_t x1, y1, x2, y2;
    int32_t offsetX, offsetY;
    double scaleX, scaleY;
    uint16_t word38, word39;
  } cases[] = {
      {32, 32, 608, 448, 0, 0, 1.0, 1.0, 157 + 157 * 256, 98 + 98 * 256},
      {30, 28, 610, 450, 2, 4, 608.0 / 612.0, 448.0 / 454.0, 155 + 153 * 256, 100 + 100 * 256},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Calibrate(c.x1, c.y1, c.x2, c.y2), 254);
    EXPECT_EQ(gTouchOffsetX, c.offsetX);
    EXPECT_EQ(gTouchOffsetY, c.offsetY);
    EXPECT_DOUBLE_EQ(gTouchScaleX, c.scaleX);
    EXPECT_DOUBLE_EQ(gTouchScaleY, c.scaleY);
    EXPECT_EQ(gSettingsRecord[kRecordCalib1], c.word38);
    EXPECT_EQ(gSettingsRecord[kRecordCalib2], c.word39);
    // The result stays on show through tick 90 and the page returns at 91.
    gStateTicks = 90;
    v254();
    EXPECT_EQ(gState, 254);
    gStateTicks = 91;
    v254();
    EXPECT_EQ(gState, 251);
  }
  // With offsets 2 and scale 608/612, client x 610 comes out at 608 and client x 30 at 31.
  EXPECT_EQ(int32_t(std::floor((610 + gTouchOffsetX) * gTouchScaleX)), 608);
  // The product is about 31.79, and rounding down makes it 31 and not the 32 of the cross.
  EXPECT_EQ(int32_t(std::floor((30 + gTouchOffsetX) * gTouchScaleX)), 31);
}

TEST_F(ServiceProcsTest, ATouchBesideTheCrossIsIgnoredAndTheTimeOutKeepsTheOldCalibration) {
  gTouchOffsetX = 7;
  gTouchScaleY = 1.25;
  // The first touch is 118 to the right of its cross, so the step stays in 252 and the second
  // touch is not used.
  EXPECT_EQ(Calibrate(150, 40, 0, 0), 252);
  EXPECT_EQ(gTouchOffsetX, 0) << "the step reads the uncalibrated touch";
  gTouchEvent = false;
  // Tick 360 is the last one of the wait. At 361 the step gives up and has to bring back the
  // offset and scale that it had put aside at its start.
  gStateTicks = 360;
  v252();
  EXPECT_EQ(gState, 252);
  gStateTicks = 361;
  v252();
  EXPECT_EQ(gState, 251);
  EXPECT_EQ(gTouchOffsetX, 7);
  EXPECT_DOUBLE_EQ(gTouchScaleY, 1.25);
}

// The count of initialisations stops at 50000: 49999 still goes up, 50000 stays. All the counters
// get odd values first, so that each reset is visible.
TEST_F(ServiceProcsTest, TheInitialisationSetsTheCountersWritesItsDateAndCounts) {
  TempDir dir;
  StoreOpen();
  struct Case {
    int32_t counterBefore, counterAfter;
  } cases[] = {{0, 1}, {49999, 50000}, {50000, 50000}};
  for (const Case& c : cases) {
    gInitCounter = c.counterBefore;
    gIn = gOut = gCredit = gPrize = gKeyIn = 777;
    gLastWin = 5;
    gHistoryCount = 9;
    gAvPrize = 1234;
    const double before = ServiceNow();
    gState = 260;
    gStateTicks = 3;
    gBtnBet = gBtnHelp = true;  // BET wins over another button
    v260();
    ClearButtons();
    ASSERT_EQ(gState, 261);
    RunState(v261, 261);
    EXPECT_EQ(gIn, 2500000u);
    EXPECT_EQ(gOut, 2000000u);
    EXPECT_EQ(gCredit, 0u);
    EXPECT_EQ(gPrize, 0u);
    EXPECT_EQ(gKeyIn, 0u);
    EXPECT_EQ(gLastWin, 0);
    EXPECT_EQ(gHistoryCount, 0);
    EXPECT_EQ(gAvPrize, 1234u) << "the pool is left as it is";
    EXPECT_EQ(gInitCounter, c.counterAfter);
    const std::string file = testing_support::ReadFile(kInitDateFile);
    ASSERT_EQ(file.size(), 8u);
    uint64_t bits = 0;
    // The file holds the eight bytes of a double, lowest byte first, and they are put together by
    // shifts so that the byte order of the host does not matter. The cast to uint8_t keeps a byte
    // above 0x7F from being sign-extended over the higher ones.
    for (int i = 0; i < 8; ++i) bits |= uint64_t(uint8_t(file[size_t(i)])) << (8 * i);
    const double written = std::bit_cast<double>(bits);
    EXPECT_EQ(written, gLastInitDate);
    EXPECT_GE(written, before);
    EXPECT_LT(written - before, 1.0 / 24);
    // The page is left on its INIT MACHINE row, so the move to page 1, row 0 after tick 600 cannot
    // be mistaken for an unchanged position.
    gServicePage = 10;
    gServiceRow = 1;
    gStateTicks = 600;
    v261();
    EXPECT_EQ(gState, 261);
    gStateTicks = 601;
    v261();
    EXPECT_EQ(gState, 251);
    EXPECT_EQ(gServicePage, 1);
    EXPECT_EQ(gServiceRow, 0);
  }
  // The value in memory is wiped first, so the 2500000 can come from the store alone.
  gIn = 0;
  StoreRestoreCounters();
  EXPECT_EQ(gIn, 2500000u) << "the new counters are on the store";
  StoreClose();
}

// The confirming button goes on to the next state, another button or a wait beyond 60 ticks
// returns to the page. PAY in 270 is tried with BET down and at tick 61 together, and still wins
// over both. A null pointer means that the button is not pressed.
TEST_F(ServiceProcsTest, ConfirmationsGoOnOnlyWithTheirButton) {
  struct Case {
    void (*state)();
    uint16_t number;
    bool* yes;
    bool* other;
    uint32_t ticks;
    uint16_t want;
  } cases[] = {
      {v260, 260, &gBtnBet, nullptr, 5, 261},   {v260, 260, nullptr, &gBtnPay, 5, 251},
      {v260, 260, nullptr, nullptr, 60, 260},   {v260, 260, nullptr, nullptr, 61, 251},
      {v270, 270, &gBtnPay, &gBtnBet, 61, 271}, {v270, 270, nullptr, &gBtnStart, 3, 251},
      {v285, 285, &gBtnPay, nullptr, 0, 286},   {v285, 285, nullptr, &gBtnHelp, 0, 251},
  };
  for (const Case& c : cases) {
    ClearButtons();
    if (c.yes) *c.yes = true;
    if (c.other) *c.other = true;
    gState = c.number;
    gStateTicks = c.ticks;
    c.state();
    EXPECT_EQ(gState, c.want) << c.number << " at tick " << c.ticks;
  }
  ClearButtons();
}

TEST_F(ServiceProcsTest, TheFinanceBlockLimitsTheLevelForGood) {
  gState = 271;
  gStateTicks = 0;
  v271();
  EXPECT_TRUE(gLimited);
  gStateTicks = 301;
  v271();
  EXPECT_EQ(gState, 251);
  EXPECT_EQ(gServicePage, 2);
  // The mask compares the top bit alone, so the other bits of that word may hold anything.
  EXPECT_EQ(gSettingsRecord[kRecordImageFirst + 4] & 0x8000, 0x8000) << "LIMITED is in the saved image";
}

TEST_F(ServiceProcsTest, AKeyHeldToTheReaderIsStoredInItsSlot) {
  TempDir dir;
  StoreOpen();
  gIButtonSlot = 2;
  gKeySerial.store(0);
  RunState(v275, 275);
  EXPECT_EQ(gState, 275);
  gKeySerial.store(0x0100000012345601ull);
  gStateTicks = 301;  // the key wins over the time-out
  v275();
  EXPECT_EQ(gState, 276);
  // The key is taken away before the second run of 275, which must find no key and so end by its
  // time-out.
  gKeySerial.store(0);
  uint64_t serials[3];
  ASSERT_TRUE(StoreReadKeySerials(serials));
  EXPECT_EQ(serials[2], 0x0100000012345601ull);
  EXPECT_EQ(serials[0], 0u);
  gStateTicks = 301;
  v276();
  EXPECT_EQ(gState, 251);
  gState = 275;
  gStateTicks = 301;
  v275();
  EXPECT_EQ(gState, 251) << "no key: back to the page";
  StoreClose();
}

TEST_F(ServiceProcsTest, RemovingAGameDeletesItsPackAndMovesTheCursor) {
  struct Case {
    const char* what;
    int32_t row;
    int32_t wantRow, wantGame;
  } cases[] = {
      {"the last row: the cursor moves up", 2, 1, 5},
      {"a middle row: the row shows the next game", 1, 1, 7},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh folder, because the removal deletes one of the three packs.
    TempDir dir;
    // The installed games become rows 0, 1 and 2 in this order. Removing row 2 deletes game 7 and
    // the cursor moves up to game 5. Removing row 1 deletes game 5, and game 7 moves into that
    // row.
    for (int g : {2, 5, 7}) testing_support::WriteFile(kGames[g].pack, "pack");
    ScanInstalledGames();
    ASSERT_EQ(gGamesCount, 3);
    gGame = 2;
    gServiceRow = c.row;
    gState = 286;
    v286();
    EXPECT_EQ(gState, 251) << c.what;
    EXPECT_EQ(gGamesCount, 2) << c.what;
    EXPECT_FALSE(std::filesystem::exists(kGames[c.row == 2 ? 7 : 5].pack)) << c.what;
    EXPECT_EQ(gServiceRow, c.wantRow) << c.what;
    EXPECT_EQ(gGame, c.wantGame) << c.what;
  }
}

}  // namespace
