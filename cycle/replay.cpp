#include "cycle/replay.h"

#include <string>

#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/screen.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "service/settings.h"

THistoryRecord gGameHistory[kHistorySize];
int32_t gHistoryIndex;
int32_t gHistoryCount;
int32_t gReplayOffset;
int32_t gReplaySavedLines;
int32_t gReplaySavedBet;
uint32_t gReplaySavedCredit;
int32_t gReplaySavedDenom;
int32_t gReplaySavedLastWin;
uint32_t gReplayShownCredit;

REGISTER_VAR(gHistoryIndex);
REGISTER_VAR(gHistoryCount);
REGISTER_VAR(gReplayOffset);
REGISTER_VAR(gReplaySavedLines);
REGISTER_VAR(gReplaySavedBet);
REGISTER_VAR(gReplaySavedCredit);
REGISTER_VAR(gReplaySavedDenom);
REGISTER_VAR(gReplaySavedLastWin);
REGISTER_VAR(gReplayShownCredit);

// Positions in the ring are never set outside it; the saved denomination comes back as gDenom.
static const bool kRingLimits = [] {
  reg::Limit("gHistoryIndex", 0, kHistorySize - 1);
  reg::Limit("gHistoryCount", 0, kHistorySize);
  reg::Limit("gReplayOffset", 0, kHistorySize - 1);
  reg::Limit("gReplaySavedDenom", 1, SettingRange("gDenom")->hi);
  return true;
}();

// The replay pages of the games that have one (their units under games/).
void DrawLumoReplay() __attribute__((weak));
void DrawTerbinReplay() __attribute__((weak));
void DrawGlavenReplay() __attribute__((weak));

namespace {

THistoryRecord& Newest() { return gGameHistory[gHistoryIndex]; }

int32_t RingIndex(int32_t gamesBack) {
  int32_t i = (gHistoryIndex - gamesBack) % kHistorySize;
  return i < 0 ? i + kHistorySize : i;
}

// Money that came in while the viewer showed an old game belongs to the live credit; the store
// is brought back to the live counters, since the replayed credit and win are not the player's.
void KeepInsertedMoney() {
  if (gCredit == gReplayShownCredit) return;
  if (gCredit > gReplayShownCredit) {
    if (gReplaySavedCredit == 0) gReplaySavedLastWin = 0;
    gReplaySavedCredit += gCredit - gReplayShownCredit;
  }
  gReplayShownCredit = gCredit;
  const uint32_t shownCredit = gCredit, shownPrize = gPrize;
  const int32_t shownLastWin = gLastWin;
  gCredit = gReplaySavedCredit;
  gPrize = 0;
  gLastWin = gReplaySavedLastWin;
  StoreSaveCounters();
  gCredit = shownCredit;
  gPrize = shownPrize;
  gLastWin = shownLastWin;
}

}  // namespace

THistoryRecord& ReplayRecord(int32_t gamesBack) { return gGameHistory[RingIndex(gamesBack)]; }

void ReplayInit() {
  for (THistoryRecord& r : gGameHistory) r = THistoryRecord{};
  gHistoryCount = 0;
  gHistoryIndex = 0;
  gGameHistory[0].CreditEnd = gCredit;
  gGameHistory[0].DoubleResult = -1;
  gGameHistory[0].HandPay = 0;
}

void ReplayNewGame() {
  const THistoryRecord& old = Newest();
  const uint32_t oldCreditEnd = old.CreditEnd;
  gHistoryIndex = gHistoryIndex + 1 == kHistorySize ? 0 : gHistoryIndex + 1;
  if (gHistoryCount < kHistorySize) ++gHistoryCount;
  THistoryRecord& r = Newest();
  r.CreditStart = oldCreditEnd;
  // State 1 has already taken the bet: the credit before it is the credit plus the bet.
  const uint32_t before = NotInFreeGames() ? gCredit + CreditsToMoney(gBet * gLines) : gCredit;
  r.CreditAdded = int32_t(before - oldCreditEnd);
  r.Bet = gBet;
  r.Lines = gLines;
  r.Denomination = gDenom;
  r.FreeGames = gFreeGames;
  r.Win = 0;
  r.DoubleResult = 0;
  r.Prize = 0;
  r.CreditEnd = 0;
  r.HandPay = 0;
  r.DoubleMultiplier = -1;
  r.RespinReel = -1;
}

void ReplayStoreSymbols() {
  for (int32_t reel = 0; reel < kReels; ++reel)
    for (int32_t row = 0; row < kRows; ++row) Newest().Symbols[reel * 3 + row] = gReelStrips[reel][row];
}

void ReplaySetWin(uint32_t win) { Newest().Win = win; }
void ReplaySetRespinReel(int32_t reel) { Newest().RespinReel = reel; }
void ReplaySetFreeGames(uint32_t n) { Newest().FreeGames = n; }

void ReplaySetHandPay(uint32_t amount) {
  Newest().HandPay = amount;
  Newest().CreditEnd = 0;
}

void ReplaySetDoubleResult() { Newest().DoubleResult = int32_t(gPrize - Newest().Win); }
void ReplayNoDouble() { Newest().DoubleResult = -1; }
void ReplaySetDoubleMultiplier(int32_t m) { Newest().DoubleMultiplier = m; }
void ReplaySetPrize(uint32_t prize) { Newest().Prize = prize; }
void ReplaySetCreditEnd() { Newest().CreditEnd = gCredit; }

// State 600: the viewer opens on the newest game and keeps the live values.
extern "C" void v600() {
  gReplayOffset = 0;
  gWinLinesReady = true;
  gReplaySavedLines = gLines;
  gReplaySavedBet = gBet;
  gReplaySavedCredit = gCredit;
  gReplaySavedLastWin = gLastWin;
  gReplaySavedDenom = gDenom;
  gReplayShownCredit = gCredit;
  gState = 602;
}

// State 602: the record the viewer stands on is put on the reels and the meters.
extern "C" void v602() {
  KeepInsertedMoney();
  const THistoryRecord& r = ReplayRecord(gReplayOffset);
  for (int32_t reel = 0; reel < kReels; ++reel)
    for (int32_t row = 0; row < kRows; ++row) gReelStrips[reel][row] = uint8_t(r.Symbols[reel * 3 + row]);
  EvaluateLines(r.Lines - 1);
  gBet = r.Bet;
  gLines = r.Lines;
  gCredit = r.CreditEnd;
  gPrize = r.Prize;
  // A record never written has no denomination; the live one stays.
  gDenom = r.Denomination > 0 ? r.Denomination : gReplaySavedDenom;
  gFreeGames = r.FreeGames;
  gLastWin = int32_t(r.HandPay);
  gReplayShownCredit = gCredit;
  gState = 601;
}

// State 601: LINE1 an older game, LINE2 a newer one, START back to play.
extern "C" void v601() {
  KeepInsertedMoney();
  const bool older = gReplayOffset < gHistoryCount - 1;
  LampsOff();
  gLampStart = true;
  gLampLine1 = older;
  gLampLine2 = gReplayOffset > 0;
  if (gBtnStart) {
    gLines = gReplaySavedLines;
    gBet = gReplaySavedBet;
    gCredit = gReplaySavedCredit;
    gDenom = gReplaySavedDenom;
    gLastWin = gReplaySavedLastWin;
    gFreeGames = 0;
    gFreeGamesEnded = false;
    gPrize = 0;
    gWinLinesReady = false;
    LampsOff();
    SetState(0);
    return;
  }
  bool changed = false;
  if (gBtnLine1 && older) {
    ++gReplayOffset;
    changed = true;
  }
  if (gBtnLine2 && gReplayOffset >= 1) {
    --gReplayOffset;
    changed = true;
  }
  if (changed) SetState(602);
}

void DrawReplay() {
  using Proc = void (*)();
  const Proc pages[kGameCount] = {nullptr, DrawLumoReplay, DrawTerbinReplay, DrawGlavenReplay};
  if (const Proc page = pages[CurrentGame()]) {
    page();
    return;
  }
  // A game without a replay page shows the recorded game on its own reel screen.
  DrawGameReels();
  plat::Surface& s = plat::TheBackend().Back();
  plat::FillRect(s, 30, 50, 200, 88, 0xFF0000);
  plat::Font font;
  font.bold = true;
  plat::TextOut(s, 35, 54, "Turn back: " + std::to_string(gReplayOffset + 1), font);
}
