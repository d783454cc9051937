// The state machine: state variables, tick counters and the helpers states use. The tick that
// drives it lives in cabinet/tick.h.
#pragma once
#include <cstdint>

extern uint16_t gState;          // current state number
extern uint16_t gPrevState;      // state of the last completed dispatch pass
extern bool gRunAgain;           // run the dispatch again within this tick
extern uint32_t gStateTicks;     // ticks since the state was entered, held at 60000
extern uint32_t gTick;           // free-running tick counter
extern uint32_t gTick2;          // second tick counter, set back by its users
extern uint32_t gTick4;          // another tick counter, set back by its users
extern bool gFadeNext;           // fade out before, and in after, the next frame
extern uint8_t gBillCountdown;   // ticks left until the counters are flushed after money came in
extern bool gFlushCounters;      // request to the idle state to save the counters
extern int32_t gWinShowTicks;    // ticks of the win presentation, held at 60000
extern int32_t gWinLineTicks;    // ticks of the line-by-line win presentation
extern void* gModule;            // the program's own module, where state procedures are found

void SetState(uint16_t state);
uint16_t StatePhase(uint16_t count, uint16_t period);
uint16_t TickPhase(uint16_t count, uint16_t period);
bool StateEntered();
// The state procedure named "v" + state, looked up in the program's exports; null when absent.
using StateProc = void (*)();
StateProc FindStateProc(uint16_t state);
