// The service page state and the PIN states.
#include "service/service.h"

#include <algorithm>
#include <string>

#include "devices/alarm.h"
#include "devices/key_reader.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/touch.h"
#include "money/random.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "service/service_rows.h"
#include "kernel/settings.h"
#include "service/settings_image.h"

int32_t gServicePage = 0;
int32_t gServiceRow = 0;
bool gAdminMode = false;
int32_t gPageWipe = 0;
int32_t gServiceGameAtEntry = 0;
uint16_t gCodeEntered = 0;
int32_t gCodePresses = 0;
int32_t gFailedPins = 0;

REGISTER_VAR(gServicePage);
REGISTER_VAR(gServiceRow);
REGISTER_VAR(gAdminMode);
REGISTER_VAR(gPageWipe);
REGISTER_VAR(gServiceGameAtEntry);
REGISTER_VAR(gCodeEntered);
REGISTER_VAR(gCodePresses);
REGISTER_VAR(gFailedPins);

static const bool kServiceLimits = [] {
  reg::Limit("gServicePage", 0, kServicePages - 1);
  reg::Limit("gCodePresses", 0, kPinPresses);
  return true;
}();

namespace {

constexpr uint16_t kServicePageState = 251;
constexpr uint16_t kBackToPageState = 281;
constexpr uint16_t kWrongPinState = 282;
constexpr uint16_t kPinChangedState = 257;
constexpr uint16_t kFinanceBlockState = 270;
constexpr uint16_t kGameRemovalState = 285;
constexpr uint32_t kLockoutPerFailure = 120;
constexpr uint32_t kStateTicksHeld = 60000;
constexpr uint32_t kPinChangedTicks = 51;
constexpr int32_t kClickSound = 7;
constexpr int32_t kFinanceRow = 1;
constexpr int32_t kProtectionPage = 10;

struct TTouchButton {
  int32_t left, top, right, bottom;
  bool* flag;
};
const TTouchButton kTouchButtons[] = {
    {115, 375, 180, 408, &gBtnPay},   {115, 428, 180, 460, &gBtnHelp},
    {194, 386, 225, 450, &gBtnLine1}, {237, 386, 268, 450, &gBtnLine2},
    {409, 386, 440, 453, &gBtnBet},   {456, 386, 524, 453, &gBtnStart},
};

void ResetPageView() {
  gServiceRow = 0;
  gCodePresses = 0;
  gCodeEntered = 0;
  gPageWipe = kPageWipeRows;
}

// The line button of this tick for the PIN: the highest-numbered of several counts, once.
int32_t PinPress() {
  if (gBtnLine4) return 4;
  if (gBtnLine3) return 3;
  if (gBtnLine2) return 2;
  if (gBtnLine1) return 1;
  return 0;
}

// Steps 1 to 4 of a PIN entry; true at the eighth press, false otherwise. START leaves to the
// page first (an eighth press in the same tick still decides).
bool PinEntryStep() {
  LampsCodeEntry();
  if (gBtnStart) gState = kBackToPageState;
  const int32_t press = PinPress();
  if (press == 0) return false;
  PlaySound(kClickSound, 0, int32_t(Random(4)) + 1, 63);
  gCodeEntered = uint16_t(gCodeEntered | uint32_t(press - 1) << (2 * gCodePresses));
  ++gCodePresses;
  return gCodePresses >= kPinPresses;
}

void PreviousPage() {
  if (--gServicePage == -1)
    gServicePage = gAdminMode || gGameControl == 1 ? kInstalledGamesPage : 1;
  if (!gAdminMode && gServicePage >= 2 && gServicePage <= 10) gServicePage = 1;
  ResetPageView();
}

void NextPage() {
  if (++gServicePage == kServicePages) gServicePage = 0;
  if (!gAdminMode && gServicePage == 2) gServicePage = gGameControl == 1 ? kInstalledGamesPage : 0;
  ResetPageView();
}

}  // namespace

uint32_t PinLockoutTicks(int32_t failedPins) {
  const uint64_t ticks = uint64_t(std::max(failedPins, 0)) * kLockoutPerFailure;
  return uint32_t(std::min<uint64_t>(ticks, kStateTicksHeld - kLockoutPerFailure));
}

int32_t ServiceRowCount() {
  if (gServicePage == kInstalledGamesPage) return gGamesCount;
  return gServicePage >= 0 && gServicePage < kServicePages ? RowsPerPage[gServicePage] : 0;
}

void ServiceTouchButtons() {
  if (!gTouchEvent) return;
  for (const TTouchButton& b : kTouchButtons)
    if (TouchInRect(b.left, b.top, b.right, b.bottom)) *b.flag = true;
}

const char* ServiceLevelName() {
  if (!gAdminMode) return "OPERATOR";
  return gLimited ? "LIMITED" : "ADMINISTRATOR";
}

bool ServiceFullAdmin() { return gAdminMode && !gLimited; }

// State 250: entry from the idle state; the page runs in the same tick.
extern "C" void v250() {
  gServicePage = 0;
  gServiceRow = 0;
  gAdminMode = false;
  gPageWipe = kPageWipeRows;
  gServiceGameAtEntry = gGame;
  gState = kServicePageState;
  gRunAgain = true;
}

// State 251: the service page.
extern "C" void v251() {
  LampsService();
  ServiceTouchButtons();
  const int32_t n = ServiceRowCount();
  if (gBtnPay && --gServiceRow == -1) gServiceRow = n - 1;
  if (gBtnHelp && ++gServiceRow == n) gServiceRow = 0;
  if (gServicePage == kProtectionPage && gServiceRow == kFinanceRow && gBtnLine3 && gBtnLine4 &&
      !gLimited)
    gState = kFinanceBlockState;
  if (gServicePage == kInstalledGamesPage && gBtnLine3 && gBtnLine4 && !gLimited && gAdminMode &&
      gGamesCount > 1)
    gState = kGameRemovalState;
  if (gBtnStart) {
    if (gServicePage > 11) FatalError("Not found service proc in page " + std::to_string(gServicePage));
    if (!ServiceRowStart(gServicePage, gServiceRow))
      FatalError("Not found service proc in page " + std::to_string(gServicePage) + ", row " +
                 std::to_string(gServiceRow));
    SaveSettings();
  }
  if (gBtnLine1) PreviousPage();
  if (gBtnLine2) NextPage();
  if (KeyLevel() == kAdministratorKey) gAdminMode = true;
  if (gBtnBet) {
    SaveSettings();
    ClearButtons();
    LampsOff();
    if (gGame != gServiceGameAtEntry) ShowLoadingAndLoad();
    SetState(0);
  }
}

// State 280: the administrator PIN.
extern "C" void v280() {
  if (!PinEntryStep()) return;
  if (gCodeEntered == gServicePin) {
    gAdminMode = true;
    gState = kBackToPageState;
  } else {
    gState = kWrongPinState;
  }
}

// State 281: back to the page, the page kept and the cursor on its first row.
extern "C" void v281() {
  LampsOff();
  ClearButtons();
  gState = kServicePageState;
  ResetPageView();
}

// State 282: a wrong PIN locks the buttons, longer with every wrong PIN since start-up.
extern "C" void v282() {
  if (StateEntered()) ++gFailedPins;
  LampsOff();
  if (StatePhase(2, 8) == 0) LampsOn();
  if (gStateTicks % 16 == 0) AlarmBeep();
  if (gStateTicks > PinLockoutTicks(gFailedPins)) gState = kBackToPageState;
}

// State 256: a new PIN; START keeps the old one.
extern "C" void v256() {
  if (!PinEntryStep()) return;
  gServicePin = gCodeEntered;
  SaveSettings();
  gState = kPinChangedState;
}

// State 257: "PASSWORD CHANGED", the lamps blinking.
extern "C" void v257() {
  LampsOn();
  if (TickPhase(2, 16) == 0) LampsOff();
  if (gStateTicks >= kPinChangedTicks) gState = kBackToPageState;
}
