/*
 * Works out which of the nine button lamps are lit and passes them on to the backend or as text.
 * Patterns are bit sets whose bit order is that of kLamps, which the names and the backend array
 * share, so the three must change together. The pattern calls only write the flags; ShowLamps
 * sends them out.
 */
#include "devices/lamps.h"

#include <algorithm>

#include "devices/keyboard.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/counters.h"
#include "money/screen.h"
#include "platform/platform.h"
#include "kernel/settings.h"

namespace {

// The nine lamps in the cabinet's panel order, as the backend and the strip show them.
bool* const kLamps[9] = {&gLampLine1, &gLampLine2, &gLampLine3, &gLampLine4, &gLampLine5,
                         &gLampBet,   &gLampStart, &gLampHelp,  &gLampPay};
const char* const kLampNames[9] = {"LINE1", "LINE2", "LINE3", "LINE4", "LINE5",
                                   "BET",   "START", "HELP",  "PAY"};
bool* const kLineLamps[5] = {&gLampLine1, &gLampLine2, &gLampLine3, &gLampLine4, &gLampLine5};

// Bits of a lamp set, in the order of kLamps.
enum : uint16_t {
  kL1 = 1 << 0, kL2 = 1 << 1, kL3 = 1 << 2, kL4 = 1 << 3, kL5 = 1 << 4,
  kBet = 1 << 5, kStart = 1 << 6, kHelp = 1 << 7, kPay = 1 << 8, kAll = 0x1FF,
};

// The running light of the attract mode: one lamp set per step of 8 ticks, 22 steps.
constexpr uint16_t kChase[22] = {kBet, kL5,   kL4, kL3, kL2,   kL1, kPay,  kHelp,
                                 kL1,  kL2,   kL3, kL4, kL5,   kStart, 0,  kAll,
                                 0,    kAll,  0,   kAll, 0,    kStart};

// Writes all nine lamps, so those outside the set go dark.
void SetLamps(uint16_t set) {
  for (int i = 0; i < 9; ++i) *kLamps[i] = (set >> i) & 1;
}

void SetAll(bool on) { SetLamps(on ? kAll : 0); }

}  // namespace

void LampsOff() { SetAll(false); }
void LampsOn() { SetAll(true); }

void LampsForBetting() {
  LampsOff();
  gLampHelp = true;
  const int64_t credits = MoneyToCredits(gCredit);
  // Without credit only HELP stays lit.
  if (credits == 0) return;
  const int64_t bet = gBet;
  gLampPay = true;
  // BET goes dark only at bet 1 when the credits cannot pay 2 per line: with 20 lines, 39 credits
  // leave it dark and 40 light it.
  gLampBet = !(bet == 1 && credits < 2 * int64_t(gLines));
  gLampLine5 = bet * 2 <= credits;
  gLampStart = true;
  gLampLine1 = true;
  const int32_t* presets = LinePresets[LineMode()];
  // A line count is offered only if the credits cover it: bet 2 on a preset of 10 needs 20.
  for (int i = 1; i < 4; ++i) *kLineLamps[i] = bet * presets[i] <= credits;
  // The button of the line count now played stays dark.
  for (int i = 0; i < 4; ++i)
    if (gLines == presets[i]) *kLineLamps[i] = false;
}

void LampsSpinFlash() {
  // From tick 16 of the state on, the lamps are left as they are.
  if (gStateTicks < 16) SetAll(StatePhase(2, 4) == 0);
}

void LineLampOn(int32_t index) {
  if (index >= 0 && index < 5) *kLineLamps[index] = true;
}

void LineLampOff(int32_t index) {
  if (index >= 0 && index < 5) *kLineLamps[index] = false;
}

void LampsService() { SetLamps(kPay | kHelp | kL1 | kL2 | kBet | kStart); }

void LampsCodeEntry() {
  SetLamps(kL1 | kL2 | kL3 | kL4);
  // Must follow SetLamps, which would overwrite START.
  gLampStart = TickPhase(2, 16) == 0;
}

void LampsBlink() { SetAll(StatePhase(2, 8) == 0); }

void LampsStartOrBet(bool runLine) {
  LampsOff();
  if (StatePhase(2, 16) == 0)
    gLampStart = true;
  else
    gLampBet = true;
  if (runLine) {
    int32_t p = StatePhase(8, 8);
    // Phases 5, 6 and 7 fold back to 3, 2 and 1, so the light runs from LINE1 to LINE5 and back.
    if (p > 4) p = 8 - p;
    LineLampOn(p);
  }
}

// A full round takes 176 ticks; tick 40, for example, shows step 5, LINE1.
void LampsChase() { SetLamps(kChase[(gTick / 8) % 22]); }

// Lights the line lamp of each reel showing the symbol and leaves the other lamps alone.
void LampsOfSymbol(uint8_t symbol) {
  for (int32_t reel = 0; reel < 5; ++reel)
    if (RowOfSymbol(reel, symbol) != 255) LineLampOn(reel);
}

void ShowLamps() {
  uint8_t lamps[9];
  for (int i = 0; i < 9; ++i) lamps[i] = *kLamps[i] ? 1 : 0;
  plat::TheBackend().SetLamps(lamps);
}

std::string LampsText() {
  std::string text;
  for (int i = 0; i < 9; ++i) {
    if (i) text += ' ';
    text += kLampNames[i];
    text += *kLamps[i] ? "=1" : "=0";
  }
  return text;
}

namespace {
const bool kLampsCommand = [] {
  reg::AddCommand("lamps", [](const std::vector<std::string>& args, bool& ok) -> std::string {
    ok = args.empty();
    return ok ? LampsText() : "usage: lamps";
  });
  return true;
}();
}  // namespace
