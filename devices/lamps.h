// The lamp patterns: each call sets the button lamps from the current state and tick counts.
#pragma once
#include <cstdint>
#include <string>

void LampsOff();
void LampsOn();
void LampsForBetting();
void LampsSpinFlash();
void LineLampOn(int32_t index);
void LineLampOff(int32_t index);
void LampsService();
void LampsCodeEntry();
void LampsBlink();
void LampsStartOrBet(bool runLine);
void LampsChase();
void LampsOfSymbol(uint8_t symbol);

// Hands the nine lamp flags to the backend, in the order LINE1..LINE5, BET, START, HELP, PAY.
void ShowLamps();
// The lamps as text, "LINE1=0 LINE2=1 ... PAY=1", in the same order.
std::string LampsText();
