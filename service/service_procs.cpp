// States 252 to 286: the procedures of the service rows.
#include "service/service_procs.h"

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "kernel/game_catalogue.h"
#include "cycle/replay.h"
#include "devices/alarm.h"
#include "devices/key_reader.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/date_time.h"
#include "kernel/log.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "kernel/touch.h"
#include "money/counters.h"
#include "presentation/resources.h"
#include "service/service.h"
#include "kernel/settings.h"
#include "service/settings_image.h"

int32_t gCalibX[2] = {0, 0};
int32_t gCalibY[2] = {0, 0};
TTouchCalibration gCalibKept = {0, 0, 1.0, 1.0};
double gLastInitDate = 0.0;
// gIButtonSlot is defined with the rows that set it.

REGISTER_VAR(gCalibX);
REGISTER_VAR(gCalibY);
REGISTER_VAR(gLastInitDate);
REGISTER_VAR(gIButtonSlot);

static const bool kProcLimits = [] {
  reg::Limit("gIButtonSlot", 0, 2);
  return true;
}();

namespace {

constexpr uint16_t kServicePageState = 251;
constexpr uint32_t kCalibrationTimeout = 360;
constexpr uint32_t kCalibrationShown = 91;
constexpr uint32_t kConfirmTimeout = 61;
constexpr uint32_t kInitShown = 601;
constexpr uint32_t kFinanceBlockShown = 300;
constexpr uint32_t kKeyWait = 300;
constexpr uint32_t kKeySavedShown = 301;
constexpr uint32_t kInitIn = 2500000;   // 250,000 roubles: the percentage starts at 80.00
constexpr uint32_t kInitOut = 2000000;  // 200,000 roubles
constexpr int32_t kStatisticsPage = 1;
constexpr int32_t kConfigPageA = 2;

TTouchCalibration CalibrationInForce() {
  return {gTouchOffsetX, gTouchOffsetY, gTouchScaleX, gTouchScaleY};
}
void PutCalibration(const TTouchCalibration& c) {
  gTouchOffsetX = c.offsetX;
  gTouchOffsetY = c.offsetY;
  gTouchScaleX = c.scaleX;
  gTouchScaleY = c.scaleY;
}

// One calibration step: the touch inside the cross's square is taken, a time-out puts back the
// calibration kept at the step's start.
void CalibrationStep(int32_t cross, int32_t left, int32_t top, uint16_t next) {
  if (StateEntered()) {
    gCalibKept = CalibrationInForce();
    PutCalibration({0, 0, 1.0, 1.0});
  }
  if (gTouchEvent) {
    if (TouchInRect(left, top, left + 240, top + 240)) {
      gCalibX[cross] = gTouchX;
      gCalibY[cross] = gTouchY;
      gState = next;
    }
  } else if (gStateTicks > kCalibrationTimeout) {
    PutCalibration(gCalibKept);
    gState = kServicePageState;
  }
}

void BlinkingLamps(uint16_t period) {
  LampsOn();
  if (TickPhase(2, period) == 0) LampsOff();
}

void ConfirmationLamps() {
  LampsOff();
  gLampStart = true;
  gLampBet = true;
}

// A confirmation: the yes-button goes on, any other button or the time-out back to the page.
void Confirmation(bool yes, uint16_t next) {
  ConfirmationLamps();
  if (yes) gState = next;
  else if (AnyButton() || gStateTicks >= kConfirmTimeout) gState = kServicePageState;
}

}  // namespace

double ServiceNow() { return DateTimeNow(); }

bool WriteInitDate(double dateTime, std::string& why) {
  uint64_t bits = std::bit_cast<uint64_t>(dateTime);
  uint8_t bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = uint8_t(bits >> (8 * i));
  std::FILE* f = std::fopen(kInitDateFile, "wb");
  if (!f) {
    why = std::strerror(errno);
    return false;
  }
  const bool ok = std::fwrite(bytes, 1, 8, f) == 8;
  if (!ok) why = std::strerror(errno);
  if (std::fclose(f) != 0 && ok) {
    why = std::strerror(errno);
    return false;
  }
  return ok;
}

// State 252: calibration, cross 1 at (32, 32).
extern "C" void v252() {
  LampsOff();
  CalibrationStep(0, -120, -120, 253);
}

// State 253: calibration, cross 2 at (608, 448).
extern "C" void v253() { CalibrationStep(1, 520, 360, 254); }

// State 254: the calibration from the two touches, handed to the store.
extern "C" void v254() {
  if (StateEntered()) {
    CalibrateTouch(gCalibX[0], gCalibY[0], gCalibX[1], gCalibY[1]);
    gSettingsRecord[kRecordCalib1] = uint16_t((gCalibX[0] + 125) + (gCalibY[0] + 125) * 256);
    gSettingsRecord[kRecordCalib2] = uint16_t((gCalibX[1] - 510) + (gCalibY[1] - 350) * 256);
    SaveSettings();
  }
  if (gStateTicks >= kCalibrationShown) gState = kServicePageState;
}

// State 255: the touch test; the screen follows the touch.
extern "C" void v255() {
  BlinkingLamps(16);
  if (AnyButton()) gState = kServicePageState;
}

// State 265: the monitor test.
extern "C" void v265() {
  BlinkingLamps(16);
  if (AnyButton()) gState = kServicePageState;
}

// State 260: "A YOU SURE?" before the machine initialisation; BET initialises.
extern "C" void v260() { Confirmation(gBtnBet, 261); }

// State 261: the machine initialisation, then the statistics with the new counters.
extern "C" void v261() {
  BlinkingLamps(8);
  if (StateEntered()) {
    ResetMoneyCounters(kInitIn, kInitOut);
    ReplayInit();
    StoreSaveCounters();
    gLastInitDate = ServiceNow();
    std::string why;
    if (!WriteInitDate(gLastInitDate, why)) LogAdd(std::string(kInitDateFile) + " not written: " + why);
    if (gInitCounter < kMaxInitCounter) ++gInitCounter;
    gInitCounter %= 65536;
    SaveSettings();
  }
  if (gStateTicks % 30 == 27) AlarmBeep();
  if (gStateTicks >= kInitShown) {
    gState = kServicePageState;
    gServiceRow = 0;
    gServicePage = kStatisticsPage;
  }
}

// State 270: "A YOU SURE?" before the finance block; PAY blocks.
extern "C" void v270() { Confirmation(gBtnPay, 271); }

// State 271: the finance block, for good.
extern "C" void v271() {
  BlinkingLamps(8);
  gLimited = true;
  if (gStateTicks > kFinanceBlockShown) {
    gState = kServicePageState;
    gServiceRow = 0;
    gServicePage = kConfigPageA;
    SaveSettings();
  }
}

// State 275: waiting for a key to program into the slot.
extern "C" void v275() {
  LampsOff();
  if (gStateTicks > kKeyWait) gState = kServicePageState;
  const TKeySerial serial = gKeySerial.load();
  if (serial != 0) {
    StoreKeySerial(uint32_t(gIButtonSlot), serial);
    gState = 276;
  }
}

// State 276: "I-BUTTON SAVED".
extern "C" void v276() {
  if (gStateTicks >= kKeySavedShown) gState = kServicePageState;
}

// State 285: "A YOU SURE?" before a game's pack is deleted; PAY deletes.
extern "C" void v285() { Confirmation(gBtnPay, 286); }

// State 286: the game under the cursor removed; the cursor's game becomes the current one.
extern "C" void v286() {
  if (gServiceRow >= 0 && gServiceRow < gGamesCount) {
    const int32_t g = gMenuGames[gServiceRow];
    if (std::remove(kGames[g].pack) != 0)
      LogAdd(std::string("game pack ") + kGames[g].pack + " not deleted: " + std::strerror(errno));
  }
  ScanInstalledGames();
  if (gServiceRow >= gGamesCount) gServiceRow = gGamesCount - 1;
  if (gServiceRow < 0) gServiceRow = 0;
  if (gGamesCount > 0) gGame = gMenuGames[gServiceRow];
  gState = kServicePageState;
}
