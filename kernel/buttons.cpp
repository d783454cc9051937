/*
 * Holds the input flags, registers them by name and lowers them together through one table of
 * pointers.
 */
#include "kernel/buttons.h"

#include "kernel/registry.h"
#include "kernel/touch.h"

bool gBtnTestCredit;
bool gAlarmInput;
bool gBtnLine1;
bool gBtnLine2;
bool gBtnLine3;
bool gBtnLine4;
bool gBtnLine5;
bool gBtnBet;
bool gBtnStart;
bool gBtnHelp;
bool gBtnPay;
bool gBtnService;

REGISTER_VAR(gBtnTestCredit);
REGISTER_VAR(gAlarmInput);
REGISTER_VAR(gBtnLine1);
REGISTER_VAR(gBtnLine2);
REGISTER_VAR(gBtnLine3);
REGISTER_VAR(gBtnLine4);
REGISTER_VAR(gBtnLine5);
REGISTER_VAR(gBtnBet);
REGISTER_VAR(gBtnStart);
REGISTER_VAR(gBtnHelp);
REGISTER_VAR(gBtnPay);
REGISTER_VAR(gBtnService);

namespace {

// A flag left out of this table would stay raised after ClearInputFlags and be seen again by a
// later pass.
bool* const kInputFlags[] = {&gBtnTestCredit, &gAlarmInput, &gBtnLine1, &gBtnLine2,
                             &gBtnLine3,      &gBtnLine4,   &gBtnLine5, &gBtnBet,
                             &gBtnStart,      &gBtnHelp,    &gBtnPay,   &gBtnService};

}  // namespace

void ClearInputFlags() {
  for (bool* f : kInputFlags) *f = false;
}

// SetState calls this, so a press handled in one state is not carried into the next.
void ClearButtons() {
  ClearInputFlags();
  gTouchRepeat = 20;
}
