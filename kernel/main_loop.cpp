#include "kernel/main_loop.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "devices/keyboard.h"
#include "cabinet/draw_dispatch.h"
#include "kernel/fatal.h"
#include "cabinet/main_window.h"
#include "kernel/registry.h"
#include "devices/alarm.h"
#include "devices/bill_acceptor.h"
#include "devices/lamps.h"
#include "kernel/fade.h"
#include "presentation/sound.h"
#include "service/cash_history.h"
#include "kernel/touch.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "kernel/settings.h"

uint16_t gState;
uint16_t gPrevState;
bool gRunAgain;
uint32_t gStateTicks;
uint32_t gTick;
uint32_t gTick2;
uint32_t gTick4;
bool gFadeNext;
uint8_t gBillCountdown;
bool gFlushCounters;
int32_t gWinShowTicks = 60000;
int32_t gWinLineTicks;

REGISTER_VAR(gState);
REGISTER_VAR(gPrevState);
REGISTER_VAR(gRunAgain);
REGISTER_VAR(gStateTicks);
REGISTER_VAR(gTick);
REGISTER_VAR(gTick2);
REGISTER_VAR(gTick4);
REGISTER_VAR(gFadeNext);
REGISTER_VAR(gBillCountdown);
REGISTER_VAR(gFlushCounters);
REGISTER_VAR(gWinShowTicks);
REGISTER_VAR(gWinLineTicks);

namespace {
constexpr uint32_t kStateTicksHeld = 60000;
constexpr int32_t kWinShowHeld = 60000;
constexpr uint32_t kTestCreditLimit = 1000000;  // money units: 100,000 roubles
}  // namespace

void SetState(uint16_t state) {
  gState = state;
  gRunAgain = true;
  ClearButtons();
  gFadeNext = true;
}

uint16_t StatePhase(uint16_t count, uint16_t period) { return uint16_t((gStateTicks / period) % count); }
uint16_t TickPhase(uint16_t count, uint16_t period) { return uint16_t((gTick / period) % count); }
bool StateEntered() { return gStateTicks == 0; }

StateProc FindStateProc(uint16_t state) {
  char name[8];
  std::snprintf(name, sizeof name, "v%u", unsigned(state));
  return reinterpret_cast<StateProc>(dlsym(gModule ? gModule : RTLD_DEFAULT, name));
}

// Steps 1 to 8: device work and inserted money.
static void DeviceStep() {
  if (gAlarmVolume > 0) AlarmTick();
  if (gTouchType > 0) TouchScreenRefresh();
  ReadButtons();
  uint32_t money = BillAcceptorRead();
  if (gBtnTestCredit && gTestMode && gCredit < kTestCreditLimit) money += 100;
  if (money > 0) {
    AddBill(money);
    gBillCountdown = 50;
    gFlushCounters = false;
    if (gCredit == 0) gLastWin = 0;
    gCredit += money * 10;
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
    CheckCounters();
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
