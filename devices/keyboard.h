// The cabinet's buttons and their lamps: one flag per input for one dispatch pass, one flag per
// lamp, and the test-mode keyboard that stands for the buttons.
#pragma once
#include <cstdint>

#include "kernel/buttons.h"  // the input flags the keyboard raises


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
void ReadButtons();
bool AnyButton();
uint8_t LineButton();
uint8_t ChoiceOf5();
uint8_t ChoiceOf2();
