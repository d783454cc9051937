/*
 * Shares out the prize pool gAvPrize at a spin's start and measures feature prizes against it.
 * DecideSpin tops up the pool, copies it to gAllowedWin and runs four decisions that share
 * gBonusDecided: once one of them sets it, the later ones award nothing. A decision may lower
 * gAllowedWin, and what is left picks the seed of the spin's screen. The multiplier functions
 * choose prizes in total bets against the same pool.
 */
#include "money/bonus.h"

#include "kernel/game_catalogue.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "money/comb_table.h"
#include "money/counters.h"
#include "money/pool.h"
#include "money/random.h"
#include "kernel/settings.h"

int32_t gSpinSeed;
int32_t gSymbol9ToPlace;
int32_t gSymbol10ToPlace;
int32_t gSymbol11ToPlace;
int32_t gSymbol12ToPlace;
bool gExtraBonusDue;
uint32_t gFreeGames;
bool gFreeGamesEnded;

REGISTER_VAR(gSpinSeed);
REGISTER_VAR(gSymbol9ToPlace);
REGISTER_VAR(gSymbol10ToPlace);
REGISTER_VAR(gSymbol11ToPlace);
REGISTER_VAR(gSymbol12ToPlace);
REGISTER_VAR(gExtraBonusDue);
REGISTER_VAR(gFreeGames);
REGISTER_VAR(gFreeGamesEnded);

bool gBonusDecided;
REGISTER_VAR(gBonusDecided);

namespace {

// m total bets in money.
uint32_t TotalBets(int32_t m) { return CreditsToMoney(m * gBet * gLines); }

// Pool less a random amount: the budget of a bonus decision.
uint32_t RandomBudget() { return gAvPrize - Random(Random(gAvPrize)); }

}  // namespace

bool CanAffordMultiple(int32_t m) { return TotalBets(m) <= gAvPrize; }

void DecideBonus9() {
  if (gBonusDecided) return;
  if (gFreeGames > 3 && !(Random(100) <= 5)) return;
  int32_t k = 0;
  // Later tests overwrite earlier ones: a pool of 12 total bets gives 10, one of 25 gives 20, and
  // one of 30 or more gives 0, so no free games are awarded from it.
  if (CanAffordMultiple(5)) k = 5;
  if (CanAffordMultiple(10)) k = 10;
  if (CanAffordMultiple(20)) k = 20;
  if (CanAffordMultiple(30)) k = 0;
  if (int32_t(Random(100)) + 1 > FreeGamesChances[gFreeGamesStrategy]) k = 0;
  if (k > 0) gBonusDecided = true;
  // 3, 4 and 5 scatters award 5, 10 and 20 free games: one total bet is reserved for each.
  uint32_t reserve = 0;
  switch (k) {
    case 0: gSymbol9ToPlace = int32_t(Random(Random(3))); break;
    case 5: gSymbol9ToPlace = 3; reserve = TotalBets(5); break;
    case 10: gSymbol9ToPlace = 4; reserve = TotalBets(10); break;
    case 20: gSymbol9ToPlace = 5; reserve = TotalBets(20); break;
  }
  gAvPrize -= reserve;
  gAllowedWin -= reserve;
}

void DecideBonus10() {
  if (gBonusDecided) return;
  gSymbol10ToPlace = int32_t(Random(3));
  uint32_t budget = RandomBudget();
  if (Random(100) > 40) budget = gAvPrize;
  const uint32_t oneBet = TotalBetMoney();
  if (oneBet == 0) return;
  if (gAvPrize / (2 * oneBet) == 0) {
    // A bonus without budget: shown now and then, paying only what the pool has.
    if (int32_t(Random(100)) + 1 < EmptyBonusChances[gEmptyBonus]) {
      gSymbol10ToPlace = int32_t(Random(3)) + 3;
      return;
    }
  }
  int32_t m = int32_t(budget / oneBet);
  if (m < 5) return;
  if (m > 50) m = 50;
  const int32_t c = Bonus10BaseChances[gBonusStrategy];
  // The chance grows with the budget: with c 30 it is 30 at m 5 and 30 + 45 * 45 / 65, about 61,
  // at the cap of 50.
  const double p = c + (m - 5) * 45.0 / (95 - c);
  if (Random(100) < p) {
    gSymbol10ToPlace = int32_t(Random(3)) + 3;
    // Only the allowed win is lowered here; unlike the free-games reserve, the m total bets stay
    // in the pool.
    gAllowedWin = gAvPrize - uint32_t(m) * oneBet;
    gBonusDecided = true;
  }
}

void DecideTerbinExtraBonus() {
  // Cleared before the early returns, so a flag from the last spin cannot keep DecideSpin from
  // seeking a seed.
  gExtraBonusDue = false;
  if (gBonusDecided || gFreeGames > 0 || gFreeGamesEnded || gGame != kTerbin) return;
  const int32_t bet = gLines * gBet;
  if (bet <= 0) return;
  const uint32_t n = MoneyToCredits(gAvPrize) / uint32_t(bet);
  if (int32_t(Random(100)) + 1 < ExtraBonusChances[gBonusStrategy] && n > 10) {
    gExtraBonusDue = true;
    gBonusDecided = true;
  }
}

void DecideBonus11() {
  if (gBonusDecided) return;
  if (gGame != ValidGame(gGame) || kGames[gGame].secondBonusState == 0) return;
  uint32_t budget = RandomBudget();
  if (Random(100) > 50) budget = gAvPrize;
  const uint32_t oneBet = TotalBetMoney();
  if (oneBet == 0) return;
  const uint32_t n = budget / oneBet;
  const uint32_t t = Random(Random(Random(75))) + 1;
  // The conditions are tested left to right: a draw is made only when it is reached.
  bool tryBonus;
  if (n >= t && Random(100) > 10) tryBonus = true;
  else tryBonus = Random(100) > 75 && n > 0;
  if (tryBonus) {
    if (int32_t(Random(100)) + 1 < Bonus11Chances[gBonusStrategy] && n >= 2) {
      gSymbol11ToPlace = int32_t(Random(3)) + 3;
      // The whole budget is held back from the line wins; when it equals the pool, the allowed win
      // is 0.
      gAllowedWin = gAvPrize - budget;
      gBonusDecided = true;
      return;
    }
  }
  gSymbol11ToPlace = int32_t(Random(3));
}

bool DoubleWinAllowed() {
  bool win = Random(100) < uint32_t(DoubleWinChances[gDoubleStrategy]);
  if (int64_t(RoublesToMoney(uint64_t(MaxDoubleValues[gMaxDoubleIndex]))) < 2 * int64_t(gPrize)) win = false;
  const uint32_t paid = gOut + 2 * gPrize;
  // The doubled win is judged as if already paid: gIn 1000, gOut 900 and gPrize 50 give 100
  // percent.
  if (double(paid) / double(gIn) * 100 > PercentLimitValues[gPercentLimitIndex]) win = false;
  return win;
}

int32_t RandomMultiplier(int32_t max) {
  const int32_t cap = max < 5 ? 5 : max;
  // Draw 1..7 mapped onto 1, 2, 3, 5, 10, 25, 50; now and then 75.
  static constexpr int32_t kByDraw[8] = {0, 1, 2, 3, 5, 10, 25, 50};
  // Values above the cap are drawn again, not clamped; the cap is at least 5, so 1, 2, 3 and 5 can
  // end the loop.
  for (;;) {
    uint32_t k = Random(5) + 1;
    if (Random(100) > 80) k = Random(2) + 6;
    int32_t value = kByDraw[k];
    if (Random(100) > 95) value = 75;
    if (value <= cap) return value;
  }
}

int32_t RoundDownMultiplier(int32_t n) {
  if (n < 1) return n;
  int32_t best = MultiplierLadder[0];
  for (int32_t v : MultiplierLadder)
    if (v <= n) best = v;
  return best;
}

int32_t AffordableMultiplier(int32_t max) {
  const int32_t m = RandomMultiplier(max);
  if (CanAffordMultiple(m)) return m;
  const uint32_t oneBet = TotalBetMoney();
  if (oneBet == 0) return 0;
  // The drawn m was too dear, so the rounded value lies below it and stays within the cap: a pool
  // of 12 total bets turns 25 into 10.
  return RoundDownMultiplier(int32_t(gAvPrize / oneBet));
}

int32_t PayMultiplier(int32_t max) {
  const int32_t m = AffordableMultiplier(max);
  gPrize += TotalBets(m);
  gAvPrize -= TotalBets(m);
  StoreSaveCounters();
  return m;
}

int32_t RandomAffordable(std::span<const int32_t> list) {
  int last = -1;
  for (size_t i = 0; i < list.size(); ++i)
    if (CanAffordMultiple(list[i])) last = int(i);
  if (last < 0) return 0;
  // The draw covers the indexes up to the last affordable one, so the list must rise: 5, 10, 20
  // with a pool of 12 total bets gives 5 or 10.
  return list[Random(uint32_t(last + 1))];
}

int32_t LargestAffordable(std::span<const int32_t> list) {
  if (list.empty()) return 0;
  int last = 0;
  for (size_t i = 0; i < list.size(); ++i)
    if (CanAffordMultiple(list[i])) last = int(i);
  return list[last];
}

int32_t RandomBigMultiplier() {
  // If the pool cannot pay the smallest entry, 25, no draw could end the loop below.
  if (!CanAffordMultiple(BigMultipliers[0])) return 0;
  for (;;) {
    int32_t v = BigMultipliers[Random(3)];
    if (CanAffordMultiple(v)) return v;
  }
}

uint8_t MultiplierIndex(int32_t m) {
  for (size_t i = 0; i < MultiplierLadder.size(); ++i)
    if (MultiplierLadder[i] == m) return uint8_t(i);
  return 255;
}

void DecideSpin() {
  gAvPrize += CreditsToMoney(int32_t(SaleToAvPrize()));
  gBonusDecided = false;
  gAllowedWin = gAvPrize;
  DecideBonus9();
  DecideBonus10();
  DecideTerbinExtraBonus();
  DecideBonus11();
  // VINTOR keeps two symbols 11 only now and then, and never beside a free-games award.
  const bool vintor = CurrentGame() == kVintor;
  if ((vintor && gSymbol11ToPlace == 2 && Random(100) > 5) || gSymbol9ToPlace >= 3)
    gSymbol11ToPlace = int32_t(Random(2));
  if (vintor && gSymbol11ToPlace == 2 && gSymbol10ToPlace >= 3) gSymbol10ToPlace = 0;
  if (gExtraBonusDue) return;
  // The table counts prizes in line bets: 500 money at gDenom 1 and gBet 5 seeks a prize of at
  // most 100. gBet must not be 0.
  gSpinSeed = SeekSeed(gLines, int32_t(MoneyToCredits(gAllowedWin) / uint32_t(gBet)));
}
