/*
 * Holds the machine's settings as plain globals, fills in their defaults and registers them by
 * name, so that the registry can read, set and reset them. This happens during static
 * initialisation, top to bottom: defaults first, then ranges, then registrations. Option settings
 * store an index into a constant table, not the value itself. The functions at the end clamp or
 * check that index on every read, because a direct assignment to a global passes no range check.
 */
#include "kernel/settings.h"

#include <algorithm>

#include "kernel/registry.h"

int32_t gPercentIndex;
int32_t gStrategyIndex;
int32_t gPercentLimitIndex;
int32_t gGameLinesIndex;
int32_t gMaxBetIndex;
int32_t gDenomType;
bool gKeyInput;
int32_t gGameControl;
int32_t gCreditLimitIndex;
int32_t gMaxDoubleIndex;
int32_t gDoubleStrategy;
int32_t gBonusBetIndex;
int32_t gBonusStrategy;
int32_t gEmptyBonus;
int32_t gFreeGamesStrategy;
bool gReelingOneReel;
int32_t gVolume;
int32_t gDemoVolume;
int32_t gAlarmVolume;
int32_t gDemoInterval;
bool gBlockedGame;
int32_t gButtonIllumination;
bool gReverseAudio;
int32_t gBillAcceptorType;
bool gAcceptBills[5];
int32_t gTouchType;
int32_t gTouchSensitivity;
bool gIButtonEnabled;
bool gIButtonCashIn;
bool gJackpotEnabled;
int32_t gNetworkId;
int32_t gNetworkPercent;

uint16_t gServicePin;
bool gLimited;
int32_t gReservedSettings[8];
int32_t gGame;
int32_t gInitCounter;

// The administrator PIN as shipped: the presses 3 2 4 1 2 3 1 4, two bits a press, first lowest.
static constexpr uint16_t DefaultServicePin() {
  constexpr int presses[8] = {3, 2, 4, 1, 2, 3, 1, 4};
  uint32_t pin = 0;
  // Taking 1 off makes a press of 1 to 4 fit two bits: the first press, 3, puts 2 in bits 0-1, and
  // the last, 4, puts 3 in bits 14-15. Eight presses fill the 16 bits exactly.
  for (int i = 0; i < 8; ++i) pin |= uint32_t(presses[i] - 1) << (2 * i);
  return uint16_t(pin);
}

void SettingsDefaults() {
  gPercentIndex = 4;
  gStrategyIndex = 0;
  gPercentLimitIndex = 5;
  gGameLinesIndex = 2;
  gMaxBetIndex = 7;
  // Index 8 of DenomNames, the set "0.2 - 0.5 - 1 - 2 - 5".
  gDenomType = 8;
  gKeyInput = true;
  gGameControl = 2;
  // Entry 0 is 999999, kNoLimit.
  gCreditLimitIndex = 0;
  gMaxDoubleIndex = 0;
  gDoubleStrategy = 1;
  gBonusBetIndex = 1;
  gBonusStrategy = 2;
  gEmptyBonus = 2;
  gFreeGamesStrategy = 2;
  gReelingOneReel = true;
  gVolume = 7;
  gDemoVolume = 0;
  gAlarmVolume = 7;
  gDemoInterval = 1;
  gBlockedGame = true;
  gButtonIllumination = 2;
  gReverseAudio = false;
  gBillAcceptorType = kVirtualDemoAcceptor;
  for (bool& b : gAcceptBills) b = true;
  gTouchType = 1;
  gTouchSensitivity = 0;
  gIButtonEnabled = false;
  gIButtonCashIn = false;
  gJackpotEnabled = false;
  gNetworkId = 1;
  gNetworkPercent = 0;
  gServicePin = DefaultServicePin();
  gLimited = false;
  for (int32_t& r : gReservedSettings) r = 0;
  gGame = 0;
  gInitCounter = 0;
}

// The defaults hold from the first moment, before the start-up runs.
static const bool kDefaultsSet = (SettingsDefaults(), true);

// The scenario runner's set obeys the same ranges as every other way of setting a value.
static const bool kRangesGiven = [] {
  // Runs before the registrations below, so ranges are given by name alone.
  for (const TSettingRange& r : kSettingRanges) reg::Limit(r.name, r.lo, r.hi);
  return true;
}();

// These must stay below kDefaultsSet: the registry keeps the value held at registration for
// ResetAll, and above it that would be zero.
REGISTER_VAR(gPercentIndex);
REGISTER_VAR(gStrategyIndex);
REGISTER_VAR(gPercentLimitIndex);
REGISTER_VAR(gGameLinesIndex);
REGISTER_VAR(gMaxBetIndex);
REGISTER_VAR(gDenomType);
REGISTER_VAR(gKeyInput);
REGISTER_VAR(gGameControl);
REGISTER_VAR(gCreditLimitIndex);
REGISTER_VAR(gMaxDoubleIndex);
REGISTER_VAR(gDoubleStrategy);
REGISTER_VAR(gBonusBetIndex);
REGISTER_VAR(gBonusStrategy);
REGISTER_VAR(gEmptyBonus);
REGISTER_VAR(gFreeGamesStrategy);
REGISTER_VAR(gReelingOneReel);
REGISTER_VAR(gVolume);
REGISTER_VAR(gDemoVolume);
REGISTER_VAR(gAlarmVolume);
REGISTER_VAR(gDemoInterval);
REGISTER_VAR(gBlockedGame);
REGISTER_VAR(gButtonIllumination);
REGISTER_VAR(gReverseAudio);
REGISTER_VAR(gBillAcceptorType);
REGISTER_VAR(gAcceptBills);
REGISTER_VAR(gTouchType);
REGISTER_VAR(gTouchSensitivity);
REGISTER_VAR(gIButtonEnabled);
REGISTER_VAR(gIButtonCashIn);
REGISTER_VAR(gJackpotEnabled);
REGISTER_VAR(gNetworkId);
REGISTER_VAR(gNetworkPercent);
REGISTER_VAR(gServicePin);
REGISTER_VAR(gLimited);
REGISTER_VAR(gReservedSettings);
REGISTER_VAR(gGame);
REGISTER_VAR(gInitCounter);

// Not touched by SettingsDefaults; only ResetAll among the resets puts it back to false.
bool gTestMode = false;
REGISTER_VAR(gTestMode);

int32_t CurrentGame() { return ValidGame(gGame); }
int32_t LineMode() { return std::clamp(gGameLinesIndex, 0, LastIndex(GameLinesValues)); }
// An index of 9 clamps to 7 and gives 50, the highest bet.
int32_t MaxBetPerLine() { return MaxBetValues[size_t(std::clamp(gMaxBetIndex, 0, LastIndex(MaxBetValues)))]; }
uint32_t CreditLimitRoubles() {
  return uint32_t(CreditLimitValues[size_t(std::clamp(gCreditLimitIndex, 0, LastIndex(CreditLimitValues)))]);
}
