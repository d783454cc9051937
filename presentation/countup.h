// The win count-up: the meters show a taken win arriving step by step with a click per step.
// Purely visual; no money counter changes here.
#pragma once
#include <cstdint>

extern bool gCountingUp;       // a count-up runs; the meters show the values below
extern uint32_t gCountRest;    // money still to be counted
extern uint32_t gShownCredit;  // credit shown while counting
extern uint32_t gShownWin;     // win shown while counting
extern bool gCountFirstStep;   // the first step has not been made yet
extern int32_t gCountDigit;    // decimal place of the step plus 1 in use at the last tick

void StartCountUp();
void StepCountUp();
