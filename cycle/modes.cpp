// The help pages (state 18), the hand payment (19), the blocked screen (21) and the attract
// mode (200). The game menu is in modes_menu.cpp.
#include "cycle/modes.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "cycle/game_dispatch.h"
#include "cycle/reel_draw.h"
#include "cycle/replay.h"
#include "devices/key_reader.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/main_loop.h"
#include "kernel/date_time.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "presentation/draw.h"
#include "presentation/sound.h"
#include "money/cash_history.h"
#include "kernel/settings.h"

int32_t gHelpPage = 0;
REGISTER_VAR(gHelpPage);
double gBlockedAt = 0;
REGISTER_VAR(gBlockedAt);
uint32_t gBlockedCredit = 0;
REGISTER_VAR(gBlockedCredit);

namespace {

constexpr int32_t kFirstChoiceType = 7;  // DENOMINATION TYPE from which the player chooses
constexpr int32_t kHandPaySound = 4;
constexpr int32_t kBlockedSign = 56;     // common picture
constexpr uint32_t kBlockedGreen = 0x00FF00;

double Now() { return DateTimeNow(); }

// Text on a solid black box, as the canvas writes it with an opaque brush.
void TextOnBlack(int x, int y, const std::string& text, const plat::Font& font) {
  plat::Surface& s = plat::TheBackend().Back();
  int w = 0, h = 0;
  plat::TextExtent(text, font, w, h);
  plat::FillRect(s, x, y, x + w, y + h, 0x000000);
  plat::TextOut(s, x, y, text, font);
}

}  // namespace

int32_t NextPlayerDenomination(int32_t denomType, int32_t denom) {
  if (denomType < kFirstChoiceType || denomType >= kFirstChoiceType + int32_t(DenomSetSizes.size()))
    return denom;
  const int32_t* set = DenomSets[denomType - kFirstChoiceType];
  const int32_t size = DenomSetSizes[denomType - kFirstChoiceType];
  int32_t pos = 0;  // a denomination outside the set counts as the first
  for (int32_t i = 0; i < 5; ++i)
    if (set[i] == denom) pos = i;  // the last equal entry counts
  return pos + 1 < size ? set[pos + 1] : set[0];
}

bool OperatorKeyShown() {
  if (gBtnService) return true;
  const int32_t level = KeyLevel();
  return level == kOperatorKey || level == kAdministratorKey;
}

const char* BlockedAtText(double dateTime, char (&buf)[32]) {
  // The date-time counts local days, so the broken-down local time is its UTC reading.
  const double seconds = (dateTime - 25569.0) * 86400.0;
  std::time_t t = std::time_t(seconds + (seconds < 0 ? -0.5 : 0.5));
  std::tm tm{};
  gmtime_r(&t, &tm);
  std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M:%S", &tm);
  return buf;
}

// State 18, the help pages: LINE1 and LINE5 page, START or HELP closes, PAY changes the
// denomination where the player may choose it; a minute without a button closes them too.
extern "C" void v18() {
  if (AnyButton()) gStateTicks = kHelpRestart;
  const int32_t pages = kGames[CurrentGame()].helpPages;
  gStatusMsg = kStatusHelp;
  LampsOff();
  gLampStart = true;
  gLampHelp = true;
  gLampLine1 = gHelpPage > 0;
  gLampLine5 = gHelpPage < pages - 1;
  if (StateEntered()) gHelpPage = 0;
  if (gBtnStart || gBtnHelp || OperatorKeyShown() || gStateTicks > kHelpTimeout) SetState(0);
  if (gBtnLine1 && gHelpPage > 0) --gHelpPage;
  if (gBtnLine5 && gHelpPage < pages - 1) ++gHelpPage;
  if (gDenomType >= kFirstChoiceType) {
    gLampPay = true;
    gStatusMsg = kStatusHelpDenom;
    if (gBtnPay) gDenom = NextPlayerDenomination(gDenomType, gDenom);
  }
}

// State 19, the hand payment: the operator pays the whole credit out by hand and confirms it
// with a key; the player cannot leave the screen.
extern "C" void v19() {
  gStatusMsg = kStatusHandPay;
  LampsOff();
  if (!OperatorKeyShown() || gStateTicks <= kHandPayDelay) return;
  PlaySound(kHandPaySound, 0, 0, 63);
  gLastWin = int32_t(gCredit);
  ReplaySetHandPay(gCredit);
  AddHandout(gCredit);
  gCredit = 0;
  StoreSaveCounters();
  SetState(0);
}

// State 21, blocked: only a key opens the machine again; bills are still taken meanwhile.
extern "C" void v21() {
  if (StateEntered()) {
    gBlockedAt = Now();
    gBlockedCredit = gCredit;
  }
  LampsOff();
  if (OperatorKeyShown()) SetState(0);
}

// State 200, the attract mode: the game's attract drawer plays the demonstration spins; credit,
// a button or a key brings the idle screen back.
extern "C" void v200() {
  if (StateEntered())
    for (auto& reel : gCellImages)
      for (int32_t& cell : reel) cell = 0;  // no trigger pictures over the demonstration reels
  LampsChase();
  gLastWin = 0;
  if (gCredit > 0 || AnyButton() || OperatorKeyShown()) {
    for (int32_t& s : gReelScroll) s = 0;
    SetState(0);
    gWinLinesReady = false;
  }
}

void DrawBlockedScreen() {
  plat::Surface& s = plat::TheBackend().Back();
  plat::FillRect(s, 0, 0, plat::kScreenW, plat::kScreenH, 0x000000);
  const plat::Font font{"Arial", 12, false, kBlockedGreen};
  char when[32];
  TextOnBlack(30, 30, std::string("BLOCKED AT:  ") + BlockedAtText(gBlockedAt, when), font);
  const int64_t added = MoneyToRoubles(int64_t(gCredit) - int64_t(gBlockedCredit));
  if (added != 0) TextOnBlack(30, 60, "ADDED CREDIT:  " + std::to_string(added) + " RUB", font);
  DrawCommonImage(kBlockedSign, 483, 399);
}
