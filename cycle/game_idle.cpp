// State 0, the machine at rest between games: the lines and the bet, the operator's credit keys,
// the saves after bills, and the ways out to a game, the help pages, hand payment, the game
// menu, the attract mode and the service mode.
#include "cycle/game_idle.h"

#include <algorithm>

#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "devices/key_reader.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/log.h"
#include "kernel/main_loop.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "kernel/settings.h"

namespace {

constexpr uint32_t kOperatorCreditCap = 500000;  // money units
constexpr uint32_t kGamblerControl = 2;           // GAME CONTROL "GAMBLER"

int64_t Credits() { return MoneyToCredits(gCredit); }

// The operator's credit keys: LINE1, LINE2 and LINE3 add 10, 100 and 1000 roubles.
void OperatorCreditKeys() {
  const bool active = (gBtnService && gKeyInput) || (gIButtonCashIn && KeyLevel() == kOperatorKey);
  if (!active) return;
  // The later tests win: with LINE1 and LINE3 both down, 1000 roubles are added, not 1010.
  uint32_t roubles = 0;
  if (gBtnLine1) roubles = 10;
  if (gBtnLine2) roubles = 100;
  if (gBtnLine3) roubles = 1000;
  // The presses are used up here, even when the amount is refused below, so that LineStep later in
  // the same tick does not also take them as a choice of lines.
  gBtnLine1 = gBtnLine2 = gBtnLine3 = gBtnLine4 = gBtnLine5 = false;
  const uint64_t after = gCredit + RoublesToMoney(roubles);
  // A sum exactly on either limit is still accepted; one above is dropped whole, not cut down to
  // fit.
  if (after > kOperatorCreditCap || after > RoublesToMoney(CreditLimitRoubles())) return;
  CreditMoneyIn(roubles);
  gKeyIn += uint32_t(RoublesToMoney(roubles));
  if (roubles > 0) PlaySound(8, 0, 0, 63);
  StoreSaveCounters();
}

// Compares with the old bet at the end instead of testing the button: with a maximum of 1 a press
// goes 1, 2, 1 and stays silent.
void BetStep() {
  const int32_t oldBet = gBet;
  if (gBtnBet) ++gBet;
  if (gBet > MaxBetPerLine() || !CanBetTimes(gLines)) gBet = 1;
  if (gBet != oldBet) {
    gWinLinesReady = false;
    PlaySound(3, 0, gBet, 63);
  }
}

void LineStep() {
  const int32_t mode = LineMode();
  const int32_t maxLines = GameLinesValues[mode];
  const bool presses[4] = {gBtnLine1, gBtnLine2, gBtnLine3, gBtnLine4};
  int32_t n = gLines;
  // A later button overrides an earlier one, and a preset that CanBetTimes refuses leaves n as it
  // was.
  for (int32_t k = 0; k < 4; ++k)
    if (presses[k] && CanBetTimes(LinePresets[mode][k])) n = LinePresets[mode][k];
  if (gBtnLine5) n = n == maxLines ? 1 : n + 1;
  if (!CanBetTimes(n) || n > maxLines) n = 1;
  if (n != gLines) {
    gLines = n;
    gWinLinesReady = false;
    PlaySound(2, 0, n, 63);
  }
}

}  // namespace

void ClampBetToCredit() {
  const int64_t credits = Credits();
  if (credits < 1) {
    gLines = 0;
    gBet = 1;
    return;
  }
  // With 7 credits, bet 3 and 5 lines the bet falls to 1, since 10 is still too much and 5 fits.
  // With 3 credits the bet would reach 0, so it is held at 1 and the lines drop to 3.
  while (credits < int64_t(gBet) * gLines) {
    if (--gBet > 0) continue;
    gBet = 1;
    while (gLines > 0 && credits < gLines) --gLines;
  }
}

extern "C" void v0() {
  if (StateEntered()) LogState();
  gStatusMsg = kStatusIdle;
  ClampBetToCredit();
  TouchReels(0);
  LampsForBetting();
  if (gFlushCounters) {
    StoreSaveCounters();
    gFlushCounters = false;
  }
  const int32_t key = KeyLevel();
  if ((gBtnHelp && (gBtnService || key == kOperatorKey)) || key == kAdministratorKey) SetState(250);
  if (gBtnHelp) SetState(18);
  if (MoneyToRoubles(gCredit) > int64_t(CreditLimitRoubles())) SetState(19);
  if (gBtnPay) {
    // Under this control PAY leads to the game menu, whose own PAY asks for the hand payment; with
    // a single game it does nothing here.
    if (uint32_t(gGameControl) == kGamblerControl) {
      if (gGamesCount > 1) SetState(32);
    } else if (gCredit > 0) {
      SetState(19);
    }
  }
  OperatorCreditKeys();
  const int32_t demo = std::clamp(gDemoInterval, 0, 3);
  if (demo > 0 && gCredit == 0 && gStateTicks > DemoIntervalTicks[demo]) SetState(200);
  // Less than one whole credit ends the tick here, so neither the bet, the lines nor START is
  // looked at.
  if (Credits() < 1) {
    gWinLinesReady = false;
    gStatusMsg = kStatusNoCredit;
    return;
  }
  BetStep();
  LineStep();
  if (gBtnStart) {
    gWinLinesReady = false;
    gState = 1;
  }
}
