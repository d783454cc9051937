// The screens of the service mode, states 250 to 300: the page and the message screens of the
// PIN entry and of the procedures.
#pragma once
#include <cstdint>
#include <string>

void DrawServiceScreen();
void DrawServicePage();
void DrawCalibrationScreen();
void DrawCalibrationDone();
void DrawTouchTest();
void DrawPinEntry();
void DrawNewPinEntry();
void DrawPinChanged();
void DrawWrongPin();
void DrawInitConfirm();
void DrawInitDone();
void DrawMonitorTest();
void DrawFinanceBlockConfirm();
void DrawFinanceBlocked();
void DrawKeyWait();
void DrawKeySaved();
void DrawGameEraseConfirm();

// Money out against money in as a percentage with two decimals; "0.00" while nothing was put in.
std::string ActualPercentageText(uint32_t in, uint32_t out);
