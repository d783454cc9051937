/*
 * Counts a win up on shown copies of the meters. StartCountUp takes the amounts from the money
 * counters once, and each StepCountUp call then either waits or moves one step from the rest to
 * both shown values, until the rest is 0.
 */
#include "presentation/countup.h"

#include <cstdio>

#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/counters.h"
#include "presentation/sound.h"

bool gCountingUp = false;
REGISTER_VAR(gCountingUp);
uint32_t gCountRest = 0;
REGISTER_VAR(gCountRest);
uint32_t gShownCredit = 0;
REGISTER_VAR(gShownCredit);
uint32_t gShownWin = 0;
REGISTER_VAR(gShownWin);
bool gCountFirstStep = false;
REGISTER_VAR(gCountFirstStep);
int32_t gCountDigit = 1;
REGISTER_VAR(gCountDigit);

void StartCountUp() {
  gCountingUp = true;
  gCountRest = gPrize;
  gShownCredit = gCredit;
  gShownWin = uint32_t(gLastWin);
  gCountFirstStep = true;
  gCountDigit = 1;
}

void StepCountUp() {
  if (!gCountingUp) return;
  int32_t d = 1;
  // The first step is one credit whatever the rest is. A rest of 1200 credits goes to 1199, by
  // ones to 1190, by tens to 1100, by one hundred to 1000, and the last 1000 go at once.
  if (!gCountFirstStep) {
    char text[16];
    const int len = std::snprintf(text, sizeof text, "%u", MoneyToCredits(gCountRest));
    int zeros = 0;
    while (zeros < len && text[len - 1 - zeros] == '0') ++zeros;
    d = 1 + (zeros == len ? 1 : zeros);  // a rest of 0 credits counts as one zero digit
  }
  if (d != gCountDigit) {
    gCountDigit = d;
    // A new step size starts its wait from zero, so no step comes early on ticks counted for the
    // old size.
    gTick2 = 0;
  }
  // A step falls on the last tick of each period of 3 * d ticks: at d = 1 when gTick2 is 2, 5, 8.
  if (gTick2 % uint32_t(3 * d) != uint32_t(3 * d - 1)) return;
  gCountFirstStep = false;
  PlaySound(5, 0, 0, 63);
  // A denomination of 0 or less counts as 1, so a step is not zero while money remains and the
  // count-up ends.
  uint64_t amount = uint64_t(gDenom > 0 ? gDenom : 1);
  for (int32_t i = 1; i < d; ++i) amount *= 10;
  // A rest that is not whole credits (the denomination changed under a pending win) ends here.
  if (amount > gCountRest) amount = gCountRest;
  gCountRest -= uint32_t(amount);
  gShownCredit += uint32_t(amount);
  gShownWin += uint32_t(amount);
  if (gCountRest == 0) gCountingUp = false;
}
