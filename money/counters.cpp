/*
 * Holds the money counters and the bet as globals, converts between money and credits through
 * gDenom, and passes gIn, gOut, gCredit and gPrize to and from the store in that fixed order. The
 * pool and the bet are not part of that saved set.
 */
#include "money/counters.h"

#include "kernel/log.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "kernel/settings.h"

uint32_t gIn;
uint32_t gOut;
uint32_t gCredit;
uint32_t gPrize;
uint32_t gKeyIn;
int32_t gLastWin;
uint32_t gAvPrize;
uint32_t gAllowedWin;
double gSaleAvPrize;
int32_t gDenom = 1;
int32_t gLines;
int32_t gBet = 1;
int32_t gTotalBet;

REGISTER_VAR(gIn);
REGISTER_VAR(gOut);
REGISTER_VAR(gCredit);
REGISTER_VAR(gPrize);
REGISTER_VAR(gKeyIn);
REGISTER_VAR(gLastWin);
REGISTER_VAR(gAvPrize);
REGISTER_VAR(gAllowedWin);
REGISTER_VAR(gSaleAvPrize);
REGISTER_VAR(gDenom);
REGISTER_VAR(gLines);
REGISTER_VAR(gBet);
REGISTER_VAR(gTotalBet);

uint32_t CreditsToMoney(int32_t credits) { return uint32_t(credits) * uint32_t(gDenom); }
// Rounds down: 57 money at gDenom 10 is 5 credits. gDenom must not be 0.
uint32_t MoneyToCredits(uint32_t money) { return money / uint32_t(gDenom); }
uint32_t TotalBetMoney() { return CreditsToMoney(gBet * gLines); }
int32_t MaxTotalBet() { return GameLinesValues[gGameLinesIndex] * MaxBetValues[gMaxBetIndex]; }
int32_t BonusBet() { return BonusBetValues[gBonusBetIndex]; }
bool BonusBetReached() { return gBet * gLines >= BonusBet(); }
bool CanBetTimes(int32_t k) { return int64_t(gBet) * k <= int64_t(MoneyToCredits(gCredit)); }

void StoreRestoreCounters() {
  uint32_t values[4];
  StoreReadCounters(values);
  gIn = values[0];
  gOut = values[1];
  gCredit = values[2];
  gPrize = values[3];
}

void StoreSaveCounters() { StoreWriteCounters({gIn, gOut, gCredit, gPrize}); }

void CreditMoneyIn(uint32_t roubles) {
  if (roubles == 0) return;
  if (gCredit == 0) gLastWin = 0;
  // This changes memory only; StoreSaveCounters has to follow for the credit to reach the store.
  gCredit += uint32_t(RoublesToMoney(roubles));
}

bool CheckCounters() {
  if (gAvPrize > 2000000u) {
    gAvPrize = 0;
    LogAdd("avprize out of order");
  }
  if (gIn > 4000000000u || gOut > 4000000000u) {
    LogAdd("counter out of order");
    // An entry of 90 in PercentValues gives gOut 900000 against gIn 1000000, so the new counters
    // start at the set percentage.
    ResetMoneyCounters(1000000, uint32_t(PercentValues[gPercentIndex]) * 10000u);
    return true;
  }
  return false;
}

void ResetMoneyCounters(uint32_t in, uint32_t out) {
  gIn = in;
  gOut = out;
  gCredit = 0;
  gPrize = 0;
  gKeyIn = 0;
  gLastWin = 0;
  StoreSaveCounters();
}
