// The devices inside the real tick: bills into the credit and the history, the alarm's first
// beep, a held key switch in every dispatch pass, and the lamps shown after each tick. State 47
// is not used by the machine; these tests give it a procedure of their own.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "devices/alarm.h"
#include "devices/bill_acceptor.h"
#include "devices/cabinet_io.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/fatal.h"
#include "cabinet/tick.h"
#include "kernel/main_loop.h"
#include "cabinet/main_window.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "money/cash_history.h"
#include "kernel/settings.h"
#include "test_support.h"

namespace {
std::function<void()> gState47;
}  // namespace

extern "C" void v47() {
  if (gState47) gState47();
}

namespace {

class DeviceTickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hs.backend.canDraw = false;
    gTestMode = true;
    gAlarmVolume = 0;
    gTouchType = 0;
    gBillAcceptorType = kVirtualDemoAcceptor;
    StoreOpen();
    gState = gPrevState = 47;
    gStateTicks = gTick = 0;
    gCredit = gIn = gOut = gPrize = gAvPrize = 0;
    gLastKey = 0;
    gBillCountdown = 0;
    gAlarmLock = 0;
    gFatalStopped = false;
    gState47 = nullptr;
    SimulatedCabinet().service = SimulatedCabinet().alarm = false;
    ClearServiceHistory();
    BillAcceptorRead();
  }
  void TearDown() override {
    gState47 = nullptr;
    SimulatedCabinet().service = SimulatedCabinet().alarm = false;
    gAlarmVolume = 7;
    StoreClose();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) ASSERT_NO_THROW(MainTick());
  }
  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
};

TEST_F(DeviceTickTest, BillsInQuickSuccessionGoToOneHistoryEntry) {
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(BillHandOver(100));
    Ticks(10);
  }
  EXPECT_EQ(gCredit, 3000u);
  EXPECT_EQ(gBillHistory[0].Amount, 300u);
  EXPECT_EQ(gBillHistory[1].Amount, 0u);
  Ticks(49 - 10 + 1);  // the third bill came 50 ticks ago
  ASSERT_TRUE(BillHandOver(50));
  Ticks(1);
  EXPECT_EQ(gBillHistory[1].Amount, 50u);
  EXPECT_EQ(gCredit, 3500u);
}

TEST_F(DeviceTickTest, TheAlarmBeepsFirstInTheTickAfterTheInputIsRead) {
  gAlarmVolume = 7;
  SimulatedCabinet().alarm = true;
  std::vector<uint32_t> beeps;
  for (uint32_t t = 0; t < 62; ++t) {
    Ticks(1);
    if (gAlarmLock == 30) beeps.push_back(t);
  }
  EXPECT_EQ(beeps, (std::vector<uint32_t>{1, 31, 61}));

  gAlarmVolume = 0;  // no check at all: the lock stays where it was
  const uint8_t lock = gAlarmLock;
  Ticks(5);
  EXPECT_EQ(gAlarmLock, lock);
}

TEST_F(DeviceTickTest, AHeldKeySwitchIsSeenInEveryPassOfTheTick) {
  std::vector<bool> seen;
  gState47 = [&] {
    seen.push_back(gBtnService);
    if (seen.size() == 1) SetState(47);
  };
  SimulatedCabinet().service = true;
  Ticks(2);
  EXPECT_EQ(seen, (std::vector<bool>{true, true, true}));
}

TEST_F(DeviceTickTest, TheLampsOfTheTickReachTheBackend) {
  gState47 = [] { LampsChase(); };
  gTick = 120;  // all nine lamps in this step of the chase
  Ticks(1);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(hs.backend.lamps[i], 1) << i;
  gTick = 112;
  Ticks(1);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(hs.backend.lamps[i], 0) << i;
}

}  // namespace
