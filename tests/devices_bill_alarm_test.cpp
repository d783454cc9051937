// The bill acceptor (the demonstration bill, drivers, money handed over) and the alarm's rhythm.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "devices/alarm.h"
#include "devices/bill_acceptor.h"
#include "devices/keyboard.h"
#include "kernel/main_loop.h"
#include "cabinet/main_window.h"
#include "kernel/registry.h"
#include "money/counters.h"
#include "kernel/settings.h"
#include "devices_support.h"

namespace {

// Checks how much money BillAcceptorRead returns and in which ticks the alarm beeps, with both
// devices called directly and no main loop running. A bill test sets the acceptor type, credit,
// state and START flag, or hands money over, and then reads. A read also takes away what was
// waiting, which is how the fixture starts clean. An alarm test raises the input, runs AlarmTick
// and knows a beep by gAlarmLock standing at 30 afterwards. All of this state is global, so both
// fixtures reset it after a test.
class BillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gTestMode = true;
    gBillAcceptorType = kVirtualDemoAcceptor;
    gCredit = 0;
    gState = 0;
    gLastKey = 0;
    ClearButtons();
    BillAcceptorRead();  // nothing left over from another test
  }
  void TearDown() override {
    gBillAcceptorType = kVirtualDemoAcceptor;
    // A test's driver is a local object that ends with the test body, so slot 1 must not go on
    // pointing at it.
    SetBillAcceptorDriver(1, nullptr);
    gLastKey = 0;
    gCredit = 0;
    ClearButtons();
  }
  std::string Bill(const std::vector<std::string>& args, bool& ok) {
    return devices_support::RunCommand("bill", args, ok);
  }
};

TEST_F(BillTest, TheDemoBillComesOnlyForStartOnAnEmptyIdleMachine) {
  struct Case {
    int32_t type;
    uint32_t credit;
    uint16_t state;
    bool start;
    uint32_t roubles;
  };
  // The first row meets every condition and brings 3000 roubles; each later row breaks exactly one
  // of them (credit, state, START or type) and must bring nothing.
  const Case cases[] = {
      {7, 0, 0, true, 3000}, {7, 1, 0, true, 0}, {7, 0, 1, true, 0},  {7, 0, 251, true, 0},
      {7, 0, 0, false, 0},   {0, 0, 0, true, 0}, {1, 0, 0, true, 0},  {2, 0, 0, true, 0},
      {3, 0, 0, true, 0},    {6, 0, 0, true, 0}, {8, 0, 0, true, 0},  {-1, 0, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.credit << " " << c.state << " " << c.start);
    gBillAcceptorType = c.type;
    gCredit = c.credit;
    gState = c.state;
    gBtnStart = c.start;
    BillAcceptorOpen();
    EXPECT_EQ(BillAcceptorRead(), c.roubles);
  }
}

TEST_F(BillTest, LatchedStartInsertsADemoBillInEveryTickOnAnEmptyMachine) {
  // ReadButtons does not consume key 65, so one key press raises START again in each pass of the
  // loop.
  gLastKey = 65;
  for (int tick = 0; tick < 3; ++tick) {
    ReadButtons();
    EXPECT_EQ(BillAcceptorRead(), 3000u) << tick;
    gCredit = 0;  // played away
  }
  // START is still latched here, so the 0 below is due to the credit alone.
  gCredit = 30000;
  ReadButtons();
  EXPECT_EQ(BillAcceptorRead(), 0u);
}

TEST_F(BillTest, MoneyHandedOverIsReadOnceWhateverTheAcceptor) {
  gBillAcceptorType = 2;
  EXPECT_TRUE(BillHandOver(100));
  EXPECT_TRUE(BillHandOver(50));
  EXPECT_EQ(BillAcceptorRead(), 150u);
  EXPECT_EQ(BillAcceptorRead(), 0u);

  // With the demonstration bill in the same tick, both come in.
  gBillAcceptorType = kVirtualDemoAcceptor;
  gBtnStart = true;
  EXPECT_TRUE(BillHandOver(10));
  EXPECT_EQ(BillAcceptorRead(), 3010u);

  // No more than a million roubles wait for one tick; what does not fit is refused, not lost.
  EXPECT_TRUE(BillHandOver(999999));
  // 999999 + 2 would pass the million, so the 2 is refused whole and 999999 stays waiting; the 1
  // after it fits exactly.
  EXPECT_FALSE(BillHandOver(2));
  EXPECT_TRUE(BillHandOver(1));
  // With START still raised and no credit, the demonstration bill would add 3000 to the sum.
  gBtnStart = false;
  EXPECT_EQ(BillAcceptorRead(), 1000000u);
}

TEST_F(BillTest, TheRunnersBillCommandPlaysTheAcceptor) {
  bool ok = false;
  gBillAcceptorType = 1;
  EXPECT_EQ(Bill({"500"}, ok), "");
  EXPECT_TRUE(ok);
  EXPECT_EQ(BillAcceptorRead(), 500u);

  for (const std::vector<std::string>& bad : {std::vector<std::string>{}, {"0"}, {"-5"},
                                              {"12x"}, {"100001"}, {"5", "5"}, {"99999999999"}}) {
    Bill(bad, ok);
    EXPECT_FALSE(ok) << (bad.empty() ? "" : bad[0]);
  }
  gBillAcceptorType = 0;  // DISABLED takes no bill
  Bill({"100"}, ok);
  EXPECT_FALSE(ok);
  // Nothing has been read since the 500, so this 0 also shows that the refused amounts above left
  // no money waiting.
  EXPECT_EQ(BillAcceptorRead(), 0u);
}

TEST_F(BillTest, AnInstalledDriverIsOpenedAndReadForItsType) {
  struct Pulse : BillAcceptorDriver {
    void Open() override { ++opened; }
    // Hands over the pending amount and zeroes it in one step, so the same money is not reported
    // twice.
    uint32_t Read() override { return std::exchange(pending, 0); }
    int opened = 0;
    uint32_t pending = 0;
  } pulse;
  SetBillAcceptorDriver(1, &pulse);
  gBillAcceptorType = 1;
  BillAcceptorOpen();
  EXPECT_EQ(pulse.opened, 1);
  pulse.pending = 100;
  EXPECT_EQ(BillAcceptorRead(), 100u);
  EXPECT_EQ(BillAcceptorRead(), 0u);
  gBillAcceptorType = 2;  // another type: the pulse acceptor is no longer asked
  pulse.pending = 50;
  EXPECT_EQ(BillAcceptorRead(), 0u);
  SetBillAcceptorDriver(1, nullptr);
}

class AlarmTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(3); }
  void TearDown() override { Reset(7); }
  // The tests use a game volume of 3 against an alarm volume of 7, so a beep that did not restore
  // gVolume would be noticed.
  void Reset(int32_t volume) {
    gAlarmLock = 0;
    gAlarmVolume = 7;
    gVolume = volume;
    gState = 0;
    ClearButtons();
  }
  // Runs the alarm for ticks with the input raised; the ticks that beeped (the lock rearmed).
  std::vector<int> Beeps(int ticks, uint16_t state, int leaveServiceAt = -1) {
    std::vector<int> beeps;
    gState = state;
    for (int t = 0; t < ticks; ++t) {
      // The state changes before AlarmTick runs, so this tick already counts as outside the
      // service pages.
      if (t == leaveServiceAt) gState = 0;
      gAlarmInput = true;
      AlarmTick();
      if (gAlarmLock == 30) beeps.push_back(t);
    }
    return beeps;
  }
};

TEST_F(AlarmTest, ARaisedInputBeepsEveryThirtyTicks) {
  // The beep in tick 0 sets the lock to 30, each later tick takes one off, and in tick 30 it
  // reaches 0 and is rearmed within the same call.
  EXPECT_EQ(Beeps(61, 0), (std::vector<int>{0, 30, 60}));
  EXPECT_EQ(gVolume, 3) << "the game's volume is back after each beep";
}

TEST_F(AlarmTest, TheServicePagesAreSilentAndTheFirstTickOutsideBeeps) {
  for (uint16_t state : {250, 251, 279}) EXPECT_TRUE(Beeps(40, state).empty()) << state;
  EXPECT_EQ(Beeps(40, 251, 17), (std::vector<int>{17}));
  // The beep in tick 17 left the lock at 8 after tick 39; without clearing it the single tick
  // below would be silent.
  gAlarmLock = 0;
  EXPECT_EQ(Beeps(1, 280), std::vector<int>{0}) << "state 280 is past the service pages";
}

TEST_F(AlarmTest, TheLockRunsDownWithoutTheInput) {
  gAlarmLock = 5;
  gAlarmInput = false;
  AlarmTick();
  EXPECT_EQ(gAlarmLock, 4);
  // Four of these ticks bring the lock to 0, and the other six show that it stays there.
  for (int t = 0; t < 10; ++t) AlarmTick();
  EXPECT_EQ(gAlarmLock, 0);
}

TEST_F(AlarmTest, AnAlarmVolumeOfZeroMakesNoBeep) {
  gAlarmVolume = 0;
  AlarmBeep();
  EXPECT_EQ(gVolume, 3);
}

}  // namespace
