// The cabinet's buttons as one dispatch pass sees them: one flag per input, true only in the
// pass in which the input occurred. The keyboard and the cabinet's drivers raise them
// (devices/keyboard.h); a state change clears them.
#pragma once

extern bool gBtnTestCredit;  // test credit (C)
extern bool gAlarmInput;     // alarm input (a cabinet driver only)
extern bool gBtnLine1;       // LINE1 (1)
extern bool gBtnLine2;       // LINE2 (2)
extern bool gBtnLine3;       // LINE3 (3)
extern bool gBtnLine4;       // LINE4 (4)
extern bool gBtnLine5;       // LINE5 (5)
extern bool gBtnBet;         // BET (B)
extern bool gBtnStart;       // START (Enter, Space, A latched)
extern bool gBtnHelp;        // HELP (H)
extern bool gBtnPay;         // PAY (P)
extern bool gBtnService;     // operator's key switch (a cabinet driver only)

void ClearInputFlags();      // every input flag down
void ClearButtons();         // the input flags down and the touch repeat started again
