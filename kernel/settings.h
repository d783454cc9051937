// The machine's settings: each a global with a built-in default, option settings indexing their
// own constant tables. Every start-up begins from the defaults.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "kernel/game_catalogue.h"

// Option tables.
inline constexpr std::array<int32_t, 8> PercentValues = {80, 83, 85, 88, 90, 92, 93, 95};
inline constexpr std::array<const char*, 16> StrategyNames = {
    "VITALITY", "BASIC", "MARLBORO", "NECRO", "SIRIUS", "NEW YORK", "CASINO", "SUPER LIGTH",
    "AUTO VARIABLE", "MARLBORO", "STRATEGY11", "STRATEGY12", "STRATEGY13", "STRATEGY14",
    "STRATEGY15", "STRATEGY16"};
inline constexpr std::array<int32_t, 8> PercentLimitValues = {96, 96, 96, 96, 96, 96, 96, 96};
inline constexpr std::array<int32_t, 3> GameLinesValues = {9, 15, 25};
inline constexpr int32_t LinePresets[3][4] = {{1, 3, 5, 9}, {1, 5, 10, 15}, {1, 5, 15, 25}};
inline constexpr std::array<int32_t, 8> MaxBetValues = {5, 10, 15, 20, 25, 30, 40, 50};
inline constexpr std::array<const char*, 12> DenomNames = {
    "FIXED 0.1", "FIXED 0.2", "FIXED 0.5", "FIXED 1", "FIXED 2", "FIXED 5", "FIXED 10",
    "0.1 - 0.2 - 0.5 - 1 - 2", "0.2 - 0.5 - 1 - 2 - 5", "0.5 - 1 - 2 - 5 - 10", "1 - 2 - 5 - 10",
    "2 - 5 - 10"};
inline constexpr std::array<int32_t, 12> DenomStartValues = {1, 2, 5, 10, 20, 50, 100,
                                                            10, 10, 10, 10, 20};
inline constexpr int32_t DenomSets[5][5] = {{1, 2, 5, 10, 20},
                                            {2, 5, 10, 20, 50},
                                            {5, 10, 20, 50, 100},
                                            {10, 20, 50, 100, 100},
                                            {20, 50, 100, 100, 100}};
inline constexpr std::array<int32_t, 5> DenomSetSizes = {5, 5, 5, 4, 3};
inline constexpr std::array<const char*, 4> GameControlNames = {"ADMINISTRATOR ONLY", "OPERATOR",
                                                                "GAMBLER", "MAFIA ONLY"};
inline constexpr std::array<int32_t, 8> CreditLimitValues = {999999, 10000, 15000, 25000,
                                                             50000,  75000, 100000, 200000};
inline constexpr std::array<int32_t, 8> MaxDoubleValues = {999999, 10000, 15000, 25000,
                                                           50000,  75000, 100000, 200000};
inline constexpr int32_t kNoLimit = 999999;  // drawn as "NO LIMIT"
inline constexpr std::array<const char*, 4> DoubleStrategyNames = {"NORMAL", "NORMAL", "NORMAL", "NORMAL"};
inline constexpr std::array<const char*, 4> BonusStrategyNames = {"NORMAL", "NORMAL", "NORMAL", "NORMAL"};
inline constexpr std::array<const char*, 4> EmptyBonusNames = {"NORMAL", "NORMAL", "NORMAL", "NORMAL"};
inline constexpr std::array<const char*, 4> FreeGamesStrategyNames = {"NORMAL", "NORMAL", "NORMAL",
                                                                      "NORMAL"};
inline constexpr std::array<int32_t, 8> BonusBetValues = {0, 10, 15, 25, 50, 75, 100, 999999};
inline constexpr const char* BonusBetLabel(int32_t v) {
  return v == 0 ? "ANY" : v == 999999 ? "NO" : nullptr;  // others are drawn as numbers
}
inline constexpr std::array<const char*, 4> DemoIntervalNames = {"NO DEMO", "AFTER 30 SEC",
                                                                 "AFTER 5 MIN", "AFTER 15 MIN"};
inline constexpr std::array<uint32_t, 4> DemoIntervalTicks = {0, 1800, 18000, 54000};
inline constexpr std::array<const char*, 4> ButtonIlluminationNames = {"LAMP ON", "LAMP OFF",
                                                                       "LAMP ON", "LAMP OFF"};
inline constexpr std::array<const char*, 8> BillAcceptorNames = {
    "DISABLED",   "ANY PULSE",  "ICT A7",     "APEX PYRAMIDE 5000 SERIES",
    "RESERVED 1", "RESERVED 2", "RESERVED 3", "VIRTUAL DEMO"};
inline constexpr int32_t kVirtualDemoAcceptor = 7;
inline constexpr std::array<const char*, 8> TouchTypeNames = {
    "NONE",       "CLASSIC",    "RESERVED 1", "RESERVED 2",
    "RESERVED 3", "RESERVED 4", "RESERVED 5", "RESERVED 6"};
inline constexpr std::array<const char*, 8> NetworkPercentNames = {"0%", "0.1%", "0.2%", "0.5%",
                                                                   "1%", "2%",   "5%",   "10%"};

// The settings (label on the service pages in the comment).
extern int32_t gPercentIndex;       // "PERCENT"
extern int32_t gStrategyIndex;      // "STRATEGY"
extern int32_t gPercentLimitIndex;  // "PERCENT LIMIT"
extern int32_t gGameLinesIndex;     // "GAME LINES"
extern int32_t gMaxBetIndex;        // "MAXIMUM BET PER LINE"
extern int32_t gDenomType;          // "DENOMINATION TYPE"
extern bool gKeyInput;              // "KEY INPUT"
extern int32_t gGameControl;        // "GAME CONTROL"
extern int32_t gCreditLimitIndex;   // "CREDIT LIMIT"
extern int32_t gMaxDoubleIndex;     // "MAX DOUBLE"
extern int32_t gDoubleStrategy;     // "DOUBLE STRATEGY"
extern int32_t gBonusBetIndex;      // "BONUS BET"
extern int32_t gBonusStrategy;      // "BONUS STRATEGY"
extern int32_t gEmptyBonus;         // "EMPTY BONUS"
extern int32_t gFreeGamesStrategy;  // "FREE GAMES STRATEGY"
extern bool gReelingOneReel;        // "REELING ONE REEL"
extern int32_t gVolume;             // "VOLUME", 0 to 7
extern int32_t gDemoVolume;         // "DEMO VOLUME", 0 to 7
extern int32_t gAlarmVolume;        // "ALARM VOLUME", 0 to 7
extern int32_t gDemoInterval;       // "DEMO GAME INTERVAL"
extern bool gBlockedGame;           // "BLOCKED GAME"
extern int32_t gButtonIllumination; // "BUTTON ILLUMINATION"
extern bool gReverseAudio;          // "REVERS AUDIO CHANEL"
extern int32_t gBillAcceptorType;   // "BILL ACCEPTOR TYPE"
extern bool gAcceptBills[5];        // "ACCEPT 10R" ... "ACCEPT 1000R"
extern int32_t gTouchType;          // "TOUCH SCREEN TYPE"
extern int32_t gTouchSensitivity;   // "TOUCH SCREEN  SENSIVITY", 0 to 7
extern bool gIButtonEnabled;        // "ENABLED" (I-BUTTON)
extern bool gIButtonCashIn;         // "CASH IN" (I-BUTTON)
extern bool gJackpotEnabled;        // "ENABLED" (jackpot)
extern int32_t gNetworkId;          // "NETWORK ID"
extern int32_t gNetworkPercent;     // "NETWORK PERCENT"

// Settings without a row of their own.
extern uint16_t gServicePin;        // administrator PIN (service navigation)
extern bool gLimited;               // access limited (service navigation)
extern int32_t gReservedSettings[8];// fill the settings image only
extern int32_t gGame;               // the current game, 0 to 8
extern int32_t gInitCounter;        // machine initialisations

// The labels of the settings as the service pages draw them.
inline constexpr const char* kSettingLabels[] = {
    "PERCENT", "STRATEGY", "PERCENT LIMIT", "GAME LINES", "MAXIMUM BET PER LINE",
    "DENOMINATION TYPE", "KEY INPUT", "GAME CONTROL", "CREDIT LIMIT", "MAX DOUBLE",
    "DOUBLE STRATEGY", "BONUS BET", "BONUS STRATEGY", "EMPTY BONUS", "FREE GAMES STRATEGY",
    "REELING ONE REEL", "VOLUME", "DEMO VOLUME", "ALARM VOLUME", "DEMO GAME INTERVAL",
    "BLOCKED GAME", "BUTTON ILLUMINATION", "REVERS AUDIO CHANEL", "BILL ACCEPTOR TYPE",
    "ACCEPT 10R", "ACCEPT 50R", "ACCEPT 100R", "ACCEPT 500R", "ACCEPT 1000R",
    "TOUCH SCREEN TYPE", "TOUCH SCREEN  SENSIVITY", "ENABLED", "CASH IN", "ENABLED",
    "NETWORK ID", "NETWORK PERCENT"};

// The values each numeric setting may hold: an option setting the indexes of its table (STRATEGY
// the four its row reaches), a number its own range. Every way a setting is set checks it here:
// the service rows step inside these counts, a restored settings record is refused outside
// them, and the scenario runner's set refuses what lies outside.
struct TSettingRange {
  const char* name;
  int32_t lo;
  int32_t hi;
};
inline constexpr int32_t kStrategySteps = 4;       // STRATEGY reaches the first four names only
inline constexpr int32_t kMaxOwnerVolume = 15;     // the owner's menu sets VOLUME up to 15
inline constexpr int32_t kMaxInitCounter = 50000;  // machine initialisations counted at most
template <typename T, size_t N> constexpr int32_t LastIndex(const std::array<T, N>&) { return int32_t(N) - 1; }
inline constexpr TSettingRange kSettingRanges[] = {
    {"gPercentIndex", 0, LastIndex(PercentValues)},
    {"gStrategyIndex", 0, kStrategySteps - 1},
    {"gPercentLimitIndex", 0, LastIndex(PercentLimitValues)},
    {"gGameLinesIndex", 0, LastIndex(GameLinesValues)},
    {"gMaxBetIndex", 0, LastIndex(MaxBetValues)},
    {"gDenomType", 0, LastIndex(DenomNames)},
    {"gGameControl", 0, LastIndex(GameControlNames)},
    {"gCreditLimitIndex", 0, LastIndex(CreditLimitValues)},
    {"gMaxDoubleIndex", 0, LastIndex(MaxDoubleValues)},
    {"gDoubleStrategy", 0, LastIndex(DoubleStrategyNames)},
    {"gBonusBetIndex", 0, LastIndex(BonusBetValues)},
    {"gBonusStrategy", 0, LastIndex(BonusStrategyNames)},
    {"gEmptyBonus", 0, LastIndex(EmptyBonusNames)},
    {"gFreeGamesStrategy", 0, LastIndex(FreeGamesStrategyNames)},
    {"gVolume", 0, kMaxOwnerVolume},
    {"gDemoVolume", 0, 7},
    {"gAlarmVolume", 0, 7},
    {"gDemoInterval", 0, LastIndex(DemoIntervalNames)},
    {"gButtonIllumination", 0, LastIndex(ButtonIlluminationNames)},
    {"gBillAcceptorType", 0, LastIndex(BillAcceptorNames)},
    {"gTouchType", 0, LastIndex(TouchTypeNames)},
    {"gTouchSensitivity", 0, 7},
    {"gNetworkId", 0, 255},
    {"gNetworkPercent", 0, LastIndex(NetworkPercentNames)},
    {"gReservedSettings", 0, 7},
    {"gGame", 0, kGameCount - 1},
    {"gInitCounter", 0, kMaxInitCounter},
    // Not a setting, but set from the denomination tables and divided by: never 0.
    {"gDenom", 1, 100},
};

// The range of a setting; null for a flag, the PIN or a name that is no setting.
constexpr const TSettingRange* SettingRange(std::string_view name) {
  for (const TSettingRange& r : kSettingRanges)
    if (name == r.name) return &r;
  return nullptr;
}
// The entries an option setting steps through (its range's size).
constexpr int32_t SettingSteps(std::string_view name) {
  const TSettingRange* r = SettingRange(name);
  return r ? r->hi - r->lo + 1 : 2;
}
// True when value may be held by the setting name; anything is valid for a name without a range.
constexpr bool SettingValueValid(std::string_view name, int64_t value) {
  const TSettingRange* r = SettingRange(name);
  return !r || (value >= r->lo && value <= r->hi);
}

// Every setting back to its built-in default.
void SettingsDefaults();

extern bool gTestMode;  // test mode: the PC keyboard drives the buttons

// The settings as the machine uses them, each kept inside its table: an index out of range never
// reaches a lookup.
int32_t CurrentGame();          // gGame, QUENDAR when out of range
int32_t LineMode();             // GAME LINES: 0 nine, 1 fifteen, 2 twenty-five lines
int32_t MaxBetPerLine();        // MAXIMUM BET PER LINE
uint32_t CreditLimitRoubles();  // CREDIT LIMIT
