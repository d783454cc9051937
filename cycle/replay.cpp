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
#include "money/counters.h"
#include "money/lines.h"
#include "money/screen.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "kernel/settings.h"

THistoryRecord gGameHistory[kHistorySize];
int32_t gHistoryIndex;
int32_t gHistoryCount;
int32_t gReplayOffset;
uint32_t gReplayCredit;
uint32_t gReplayPrize;
int32_t gReplayBet;
int32_t gReplayLines;
int32_t gReplayDenom;
int32_t gReplayLastWin;
uint32_t gReplayFreeGames;
uint32_t gReplayLiveCredit;

REGISTER_VAR(gHistoryIndex);
REGISTER_VAR(gHistoryCount);
REGISTER_VAR(gReplayOffset);
REGISTER_VAR(gReplayCredit);
REGISTER_VAR(gReplayPrize);
REGISTER_VAR(gReplayBet);
REGISTER_VAR(gReplayLines);
REGISTER_VAR(gReplayDenom);
REGISTER_VAR(gReplayLastWin);
REGISTER_VAR(gReplayFreeGames);
REGISTER_VAR(gReplayLiveCredit);

// Positions in the ring are never set outside it; the saved denomination comes back as gDenom.
static const bool kRingLimits = [] {
  reg::Limit("gHistoryIndex", 0, kHistorySize - 1);
  reg::Limit("gHistoryCount", 0, kHistorySize);
  reg::Limit("gReplayOffset", 0, kHistorySize - 1);
  reg::Limit("gReplaySavedDenom", 1, SettingRange("gDenom")->hi);
  return true;
}();

namespace {

THistoryRecord& Newest() { return gGameHistory[gHistoryIndex]; }

int32_t RingIndex(int32_t gamesBack) {
  int32_t i = (gHistoryIndex - gamesBack) % kHistorySize;
  return i < 0 ? i + kHistorySize : i;
}

// Money that came in while the viewer is open is already on the live credit and the store (the
// device step put it there); the meter shows it on top of the record, as it would on an empty
// machine, whose last win is cleared when money comes in.
void ShowInsertedMoney() {
  if (gCredit > gReplayLiveCredit) {
    if (gReplayCredit == 0) gReplayLastWin = 0;
    gReplayCredit += gCredit - gReplayLiveCredit;
  }
  gReplayLiveCredit = gCredit;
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

bool ReplayShowing() { return gState >= 600 && gState <= 699; }
uint32_t ShownCredit() { return ReplayShowing() ? gReplayCredit : gCredit; }
uint32_t ShownPrize() { return ReplayShowing() ? gReplayPrize : gPrize; }
int32_t ShownBet() { return ReplayShowing() ? gReplayBet : gBet; }
int32_t ShownLines() { return ReplayShowing() ? gReplayLines : gLines; }
int32_t ShownDenom() { return ReplayShowing() ? gReplayDenom : gDenom; }
int32_t ShownLastWin() { return ReplayShowing() ? gReplayLastWin : gLastWin; }
uint32_t ShownFreeGames() { return ReplayShowing() ? gReplayFreeGames : gFreeGames; }
bool ShownInFreeGames() { return ReplayShowing() ? gReplayFreeGames > 0 : InFreeGames(); }
uint32_t ShownMoneyToCredits(uint32_t money) {
  return ReplayShowing() ? money / uint32_t(gReplayDenom > 0 ? gReplayDenom : 1) : MoneyToCredits(money);
}

// State 600: the viewer opens on the newest game; the meters start from the live values.
extern "C" void v600() {
  gReplayOffset = 0;
  gWinLinesReady = true;
  gReplayCredit = gCredit;
  gReplayPrize = gPrize;
  gReplayBet = gBet;
  gReplayLines = gLines;
  gReplayDenom = gDenom;
  gReplayLastWin = gLastWin;
  gReplayFreeGames = gFreeGames;
  gReplayLiveCredit = gCredit;
  gState = 602;
}

// State 602: the record the viewer stands on is put on the reels and the viewer's meters.
extern "C" void v602() {
  ShowInsertedMoney();
  const THistoryRecord& r = ReplayRecord(gReplayOffset);
  for (int32_t reel = 0; reel < kReels; ++reel)
    for (int32_t row = 0; row < kRows; ++row) gReelStrips[reel][row] = uint8_t(r.Symbols[reel * 3 + row]);
  EvaluateLines(r.Lines - 1);
  gReplayBet = r.Bet;
  gReplayLines = r.Lines;
  gReplayCredit = r.CreditEnd;
  gReplayPrize = r.Prize;
  // A record never written has no denomination; the live one stays.
  gReplayDenom = r.Denomination > 0 ? r.Denomination : gDenom;
  gReplayFreeGames = r.FreeGames;
  gReplayLastWin = int32_t(r.HandPay);
  gState = 601;
}

// State 601: LINE1 an older game, LINE2 a newer one, START back to play.
extern "C" void v601() {
  ShowInsertedMoney();
  const bool older = gReplayOffset < gHistoryCount - 1;
  LampsOff();
  gLampStart = true;
  gLampLine1 = older;
  gLampLine2 = gReplayOffset > 0;
  if (gBtnStart) {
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
  if (const TGameProc page = GameRecord(CurrentGame()).replay) {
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
