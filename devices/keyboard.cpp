/*
 * Rebuilds the input flags at each button read, from the last key in test mode and then from the
 * cabinet's inputs, and reduces the flags to a choice for callers. The choice functions return 255
 * when none of their buttons is pressed.
 */
#include "devices/keyboard.h"

#include "kernel/registry.h"
#include "kernel/settings.h"
#include "devices/cabinet_io.h"
#include "devices/lamps.h"
#include "kernel/touch.h"
#include "money/random.h"

bool gLampPay;
bool gLampHelp;
bool gLampLine1;
bool gLampLine2;
bool gLampLine3;
bool gLampLine4;
bool gLampLine5;
bool gLampBet;
bool gLampStart;

uint16_t gLastKey;

REGISTER_VAR(gLampPay);
REGISTER_VAR(gLampHelp);
REGISTER_VAR(gLampLine1);
REGISTER_VAR(gLampLine2);
REGISTER_VAR(gLampLine3);
REGISTER_VAR(gLampLine4);
REGISTER_VAR(gLampLine5);
REGISTER_VAR(gLampBet);
REGISTER_VAR(gLampStart);
REGISTER_VAR(gLastKey);

namespace {

constexpr uint16_t kKeyA = 65;

// The test-mode key table: virtual-key code to the flag it raises.
struct KeyFlag {
  uint16_t key;
  bool* flag;
};
const KeyFlag kKeyTable[] = {
    {13, &gBtnStart}, {32, &gBtnStart}, {kKeyA, &gBtnStart}, {49, &gBtnLine1},
    {50, &gBtnLine2}, {51, &gBtnLine3}, {52, &gBtnLine4},    {53, &gBtnLine5},
    {66, &gBtnBet},   {67, &gBtnTestCredit}, {72, &gBtnHelp}, {80, &gBtnPay},
};

}  // namespace

void KeyboardInit() {
  ClearButtons();
  LampsOff();
}

void ReadButtons() {
  ClearInputFlags();
  if (gTestMode) {
    for (const KeyFlag& k : kKeyTable)
      if (k.key == gLastKey) *k.flag = true;
    // Key A stays in gLastKey and raises START at every read until another key replaces it; other
    // keys count for one read.
    if (gLastKey != kKeyA) gLastKey = 0;
  }
  CabinetInputs();
}

bool AnyButton() {
  return gBtnLine1 || gBtnLine2 || gBtnLine3 || gBtnLine4 || gBtnLine5 || gBtnBet || gBtnStart ||
         gBtnHelp || gBtnPay;
}

// The highest line wins: LINE2 and LINE4 together give 3.
uint8_t LineButton() {
  if (gBtnLine5) return 4;
  if (gBtnLine4) return 3;
  if (gBtnLine3) return 2;
  if (gBtnLine2) return 1;
  if (gBtnLine1) return 0;
  return 255;
}

uint8_t ChoiceOf5() {
  uint8_t result = 255;
  if (gBtnStart) result = uint8_t(RandomBelow(5));
  const bool lines[5] = {gBtnLine1, gBtnLine2, gBtnLine3, gBtnLine4, gBtnLine5};
  // A line button overrides START's random choice, and the highest one pressed wins.
  for (uint8_t i = 0; i < 5; ++i)
    if (lines[i]) result = i;
  return result;
}

uint8_t ChoiceOf2() {
  uint8_t result = 255;
  if (gBtnLine1) result = 0;
  if (gBtnLine5) result = 1;
  // Here START comes last, so its random choice overrides both line buttons.
  if (gBtnStart) result = uint8_t(RandomBelow(2));
  return result;
}
