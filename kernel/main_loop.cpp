/*
 * Holds the state number and tick counters, and finds a state's procedure by its exported name.
 * SetState only records the change and raises flags for the dispatch to act on.
 */
#include "kernel/main_loop.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "kernel/buttons.h"
#include "kernel/registry.h"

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
void* gModule = nullptr;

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

void SetState(uint16_t state) {
  gState = state;
  gRunAgain = true;
  ClearButtons();
  gFadeNext = true;
}

// With count 10 and period 4, tick 50 gives 12 % 10 = 2. Both arguments are divisors and must not
// be zero.
uint16_t StatePhase(uint16_t count, uint16_t period) { return uint16_t((gStateTicks / period) % count); }
uint16_t TickPhase(uint16_t count, uint16_t period) { return uint16_t((gTick / period) % count); }
bool StateEntered() { return gStateTicks == 0; }

StateProc FindStateProc(uint16_t state) {
  // The longest name, "v65535", takes seven bytes with its terminator.
  char name[8];
  std::snprintf(name, sizeof name, "v%u", unsigned(state));
  // A procedure needs C linkage, as v8500 has, because a mangled name would not match.
  return reinterpret_cast<StateProc>(dlsym(gModule ? gModule : RTLD_DEFAULT, name));
}

