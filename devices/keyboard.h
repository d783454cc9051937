// The cabinet's buttons and their lamps: one flag per input for one dispatch pass, one flag per
// lamp, and the test-mode keyboard that stands for the buttons.
#pragma once
#include <cstdint>

// Input flags, true only in the pass in which the input occurred.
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

// Lamp flags, lit while true.
extern bool gLampPay;
extern bool gLampHelp;
extern bool gLampLine1;
extern bool gLampLine2;
extern bool gLampLine3;
extern bool gLampLine4;
extern bool gLampLine5;
extern bool gLampBet;
extern bool gLampStart;

extern uint16_t gLastKey;    // virtual-key code of the last key pressed; 0 = none

void KeyboardInit();
void ClearButtons();
void ReadButtons();
bool AnyButton();
uint8_t LineButton();
uint8_t ChoiceOf5();
uint8_t ChoiceOf2();
