// The money counters, the bet and their conversions. Money is counted in units of 0.1 rouble.
#pragma once
#include <cstdint>

extern uint32_t gIn;          // money bet since the counters were last reset
extern uint32_t gOut;         // money won and moved to the credit
extern uint32_t gCredit;      // the player's credit
extern uint32_t gPrize;       // the win of the current game, until it is taken
extern uint32_t gKeyIn;       // credit added by the operator with the credit keys
extern int32_t gLastWin;      // the last win moved to the credit (WIN meter)
extern uint32_t gAvPrize;     // the available-prize pool
extern uint32_t gAllowedWin;  // largest line win the current spin's screen may pay
extern double gSaleAvPrize;   // fraction of a credit carried between pool contributions
extern int32_t gDenom;        // money units per credit
extern int32_t gLines;        // lines played
extern int32_t gBet;          // bet per line, in credits
extern int32_t gTotalBet;     // total bet of the current or last spin, in credits

void StoreRestoreCounters();  // gIn, gOut, gCredit, gPrize as the store last saved them
void StoreSaveCounters();     // gIn, gOut, gCredit, gPrize to the store; skipped when unchanged

inline constexpr uint32_t kMoneyPerRouble = 10;  // money units in one rouble
constexpr uint64_t RoublesToMoney(uint64_t roubles) { return roubles * kMoneyPerRouble; }
constexpr int64_t MoneyToRoubles(int64_t money) { return money / int64_t(kMoneyPerRouble); }
// Money coming in (a bill, the test credit, the operator's credit keys) onto the credit; on an
// empty machine the last win is cleared first. Nothing happens for 0 roubles.
void CreditMoneyIn(uint32_t roubles);

uint32_t CreditsToMoney(int32_t credits);
uint32_t MoneyToCredits(uint32_t money);
uint32_t TotalBetMoney();
int32_t MaxTotalBet();
int32_t BonusBet();
bool BonusBetReached();
bool CanBetTimes(int32_t k);
// Repairs a damaged pool or damaged in/out counters; true when the in/out counters were repaired,
// which empties the credit: the game history must then start again.
bool CheckCounters();
// The counters started again at money in and out, with no credit, win or operator credit;
// handed to the store at once. The caller starts the game history again.
void ResetMoneyCounters(uint32_t in, uint32_t out);
