// The tick: its order of steps, the tick counts each kind of state change gives, inserted money,
// and the dispatch's failure texts. States 40 to 44 are not used by the machine; the tests give
// them procedures of their own.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "cycle/replay.h"
#include "devices/keyboard.h"
#include "cabinet/draw_dispatch.h"
#include "kernel/fatal.h"
#include "kernel/log.h"
#include "cabinet/tick.h"
#include "kernel/main_loop.h"
#include "cabinet/main_window.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "kernel/settings.h"
#include "test_support.h"

namespace {
std::function<void()> gProcs[5];
struct Call {
  uint16_t state;
  uint32_t ticks;
  uint32_t tick;
};
std::vector<Call> gCalls;
void Run(int i) {
  gCalls.push_back({uint16_t(40 + i), gStateTicks, gTick});
  if (gProcs[i]) gProcs[i]();
}
}  // namespace

extern "C" void v40() { Run(0); }
extern "C" void v41() { Run(1); }
extern "C" void v42() { Run(2); }
extern "C" void v43() { Run(3); }
extern "C" void v44() { Run(4); }

namespace {

class TickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hs.backend.canDraw = false;  // the drawing procedures belong to the screens, not to these tests
    gTestMode = true;
    gAlarmVolume = 0;
    gTouchType = 0;
    StoreOpen();
    gState = gPrevState = 40;
    gStateTicks = gTick = gTick2 = gTick4 = 0;
    gCredit = gIn = gOut = gPrize = gAvPrize = 0;
    gLastWin = 0;
    gLines = 0;
    gLastKey = 0;
    gBillCountdown = 0;
    gFlushCounters = false;
    gFatalStopped = false;
    for (auto& p : gProcs) p = nullptr;
    gCalls.clear();
  }
  void TearDown() override { StoreClose(); }
  // One tick; the fatal stop's message, empty when the tick ran through.
  std::string Tick() {
    try {
      MainTick();
    } catch (const FatalStop& f) {
      return f.message;
    }
    return "";
  }
  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
};

TEST_F(TickTest, StateChangesGiveTheTickCountsOfTheTable) {
  // Tick 0: state 40 changes through SetState to 41; tick 1: 41 writes 42 directly.
  gProcs[0] = [] { SetState(41); };
  gProcs[1] = [] { if (gStateTicks == 1) gState = 42; };
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gState, 41);
  EXPECT_EQ(gStateTicks, 1u) << "the drawing of tick T sees the SetState state at 1";
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gState, 42);
  EXPECT_EQ(gStateTicks, 0u) << "the drawing of a direct write sees 0 in its tick";
  ASSERT_EQ(Tick(), "");
  ASSERT_EQ(Tick(), "");
  const std::vector<std::tuple<uint16_t, uint32_t, uint32_t>> expected = {
      {40, 0, 0}, {41, 0, 0}, {41, 1, 1}, {42, 0, 2}, {42, 1, 3}};
  ASSERT_EQ(gCalls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(gCalls[i].state, std::get<0>(expected[i])) << i;
    EXPECT_EQ(gCalls[i].ticks, std::get<1>(expected[i])) << i;
    EXPECT_EQ(gCalls[i].tick, std::get<2>(expected[i])) << i;
  }
}

TEST_F(TickTest, SetStateToItselfRunsAgainFromZeroAndFades) {
  gStateTicks = 7;
  gProcs[0] = [] { if (gStateTicks == 7) SetState(40); };
  ASSERT_EQ(Tick(), "");
  ASSERT_EQ(gCalls.size(), 2u);
  EXPECT_EQ(gCalls[1].ticks, 0u);
  EXPECT_TRUE(gFadeNext) << "nothing drew, so the fade stays pending";
}

TEST_F(TickTest, StateTicksStopAt60000AndPhasesFollowThem) {
  gStateTicks = 59999;
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gStateTicks, 60000u);
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gStateTicks, 60000u);
  for (auto [ticks, phase] : std::vector<std::pair<uint32_t, uint16_t>>{
           {0, 0}, {7, 0}, {8, 1}, {15, 1}, {16, 0}}) {
    gStateTicks = ticks;
    EXPECT_EQ(StatePhase(2, 8), phase) << ticks;
  }
  gTick = 0xFFFFFFFFu;
  gWinLineTicks = INT32_MAX;
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gTick, 0u);
  EXPECT_EQ(gWinLineTicks, INT32_MIN);
}

TEST_F(TickTest, ButtonsActInOneStateOnly) {
  gProcs[0] = [] { if (gBtnStart) SetState(41); };
  gProcs[1] = [] { EXPECT_FALSE(gBtnStart); };
  gLastKey = 13;
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gState, 41);
  // The latched A presses START again after the SetState.
  gState = gPrevState = 40;
  gProcs[1] = [] { EXPECT_TRUE(gBtnStart); gState = 42; };
  gLastKey = 65;
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gState, 42);
}

TEST_F(TickTest, TestCreditAndTheFlushRequest) {
  struct Case {
    uint32_t credit;
    uint32_t expected;
  };
  for (Case c : {Case{0, 1000}, Case{999999, 1000999}, Case{1000000, 1000000}}) {
    gCredit = c.credit;
    gLastKey = 'C';
    ASSERT_EQ(Tick(), "");
    EXPECT_EQ(gCredit, c.expected) << c.credit;
  }
  // The request comes 49 ticks after the tick of the money.
  gLastKey = 'C';
  gCredit = 0;
  ASSERT_EQ(Tick(), "");
  for (int i = 1; i < 49; ++i) {
    ASSERT_EQ(Tick(), "");
    ASSERT_FALSE(gFlushCounters) << i;
  }
  ASSERT_EQ(Tick(), "");
  EXPECT_TRUE(gFlushCounters);
}

TEST_F(TickTest, MoneyIsSavedInItsTickAndClearsTheWinOfAnEmptyMachine) {
  gLastWin = 500;
  gCredit = 0;
  gProcs[0] = [] { EXPECT_EQ(gCredit, 1000u) << "money is in before the state runs"; EXPECT_EQ(gLines, 1); };
  gLastKey = 'C';
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gLastWin, 0);
  StoreClose();
  gCredit = 0;
  StoreOpen();
  StoreRestoreCounters();
  EXPECT_EQ(gCredit, 1000u) << "a power cut right after the bill keeps the money";
  gLastWin = 500;
  gLastKey = 'C';
  gProcs[0] = nullptr;
  ASSERT_EQ(Tick(), "");
  EXPECT_EQ(gLastWin, 500) << "money into a machine with credit leaves the WIN meter";
}

// A repair of damaged in/out counters empties the credit; the dispatch then starts the game
// history again from the empty credit before the state runs. A sound pool repair keeps it.
TEST_F(TickTest, ACounterRepairStartsTheHistoryAgain) {
  const struct {
    uint32_t in, avPrize;
    bool restarted;
  } cases[] = {{4000000001u, 0, true}, {5000, 2000001, false}, {5000, 0, false}};
  for (const auto& c : cases) {
    gIn = c.in;
    gOut = 100;
    gAvPrize = c.avPrize;
    gCredit = 700;
    gHistoryCount = 4;
    gGameHistory[0].CreditEnd = 123;
    gHistoryIndex = 0;
    gProcs[0] = [] {};
    ASSERT_EQ(Tick(), "") << c.in;
    EXPECT_EQ(gHistoryCount, c.restarted ? 0 : 4) << c.in;
    EXPECT_EQ(gGameHistory[0].CreditEnd, c.restarted ? 0u : 123u) << c.in;
    EXPECT_EQ(gCredit, c.restarted ? 0u : 700u) << c.in;
  }
}

TEST_F(TickTest, DispatchFailureTexts) {
  gProcs[0] = [] { gState = 17; };
  ASSERT_EQ(Tick(), "");
  // The tick that wrote 17 ended by taking it as the previous state.
  EXPECT_EQ(Tick(), "Not found procedure v17;   Previous call from v17");
  gFatalStopped = false;
  gState = gPrevState = 40;
  gProcs[0] = [] { SetState(31); };
  EXPECT_EQ(Tick(), "Not found procedure v31;   Previous call from v31");
}

TEST_F(TickTest, DrawingFailureStopsTheMachine) {
  hs.backend.canDraw = true;
  gState = gPrevState = 43;
  EXPECT_EQ(Tick(), "Not found drawing procedure 43");
  EXPECT_FALSE(hs.backend.TimerEnabled());
  EXPECT_EQ(FindDrawProc(40), nullptr);
}

TEST_F(TickTest, FatalErrorWritesFourLogLinesAndTheRedScreen) {
  hs.backend.canDraw = true;
  hs.backend.SetTimer(12, true);
  LogClose();
  try {
    FatalError("Error found seek!");
  } catch (const FatalStop&) {
  }
  LogClose();
  const std::string bar(68, '!');
  EXPECT_EQ(testing_support::ReadFile("selvaris.log"),
            bar + "\nERROR!!\nError found seek!\n" + bar + "\n");
  EXPECT_FALSE(hs.backend.TimerEnabled());
  EXPECT_EQ(hs.backend.Back().px[0], plat::Rgb565FromBgr(0x0000FF));
  EXPECT_EQ(hs.backend.Back().px[479 * 640 + 639], plat::Rgb565FromBgr(0x0000FF));
  // White text on the line of the message, nothing white above the first line.
  bool white = false;
  for (int x = 10; x < 200; ++x)
    for (int y = 200; y < 212; ++y) white |= hs.backend.Back().px[y * 640 + x] == 0xFFFF;
  EXPECT_TRUE(white);
  EXPECT_EQ(hs.backend.flips, 1u);
}

}  // namespace
