#include "cabinet/tick.h"

#include <string>

#include "cabinet/draw_dispatch.h"
#include "cycle/replay.h"
#include "devices/alarm.h"
#include "devices/bill_acceptor.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/fade.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/settings.h"
#include "kernel/store.h"
#include "kernel/touch.h"
#include "money/counters.h"
#include "presentation/sound.h"
#include "money/cash_history.h"

namespace {
constexpr uint32_t kStateTicksHeld = 60000;
constexpr int32_t kWinShowHeld = 60000;
constexpr uint32_t kTestCreditLimit = 1000000;  // money units: 100,000 roubles
constexpr uint32_t kTestCreditRoubles = 100;
}  // namespace

// Steps 1 to 8: device work and inserted money.
static void DeviceStep() {
  if (gAlarmVolume > 0) AlarmTick();
  if (gTouchType > 0) TouchScreenRefresh();
  ReadButtons();
  uint32_t money = BillAcceptorRead();  // roubles
  if (gBtnTestCredit && gTestMode && gCredit < kTestCreditLimit) money += kTestCreditRoubles;
  if (money > 0) {
    AddBill(money);
    gBillCountdown = 50;
    gFlushCounters = false;
    CreditMoneyIn(money);
    PlaySound(5, 0, 0, 63);
    // The player's money is on the store before anything else can happen to the machine.
    StoreSaveCounters();
  }
  if (gBillCountdown > 0) {
    --gBillCountdown;
    if (gBillCountdown == 0) gFlushCounters = true;
  }
  if (gCredit > 0 && gLines == 0) gLines = 1;
}

// Step 9: the dispatch loop.
static void DispatchLoop() {
  for (;;) {
    // Repaired in/out counters leave an empty credit behind: the history starts again with it.
    if (CheckCounters()) ReplayInit();
    gRunAgain = false;
    StateProc proc = FindStateProc(gState);
    if (!proc)
      FatalError("Not found procedure v" + std::to_string(gState) + ";   Previous call from v" +
                 std::to_string(gPrevState));
    proc();
    if (!gRunAgain) break;
    gStateTicks = 0;
    gPrevState = gState;
    ReadButtons();
  }
}

void MainTick() {
  DeviceStep();
  DispatchLoop();
  if (gFadeNext) FadeOut();
  ++gTick;
  ++gTick2;
  ++gTick4;
  if (gStateTicks < kStateTicksHeld) ++gStateTicks;
  if (gPrevState != gState) gStateTicks = 0;
  gPrevState = gState;
  DrawStep();
  if (gWinShowTicks < kWinShowHeld) ++gWinShowTicks;
  // Free-running: wraps like the unsigned counters instead of overflowing a signed one.
  gWinLineTicks = int32_t(uint32_t(gWinLineTicks) + 1u);
  ShowLamps();
}
