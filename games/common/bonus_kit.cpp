/*
 * Supplies the steps from which bonus states are built: state changes, picks read from the
 * buttons, frame counters, money moves and rows of pictures and numbers. Picks return an item
 * index or -1, and a mask from ItemsWhere can serve both to filter PickOf5 and to light the
 * matching lamps. Money moves between the shared counters gPrize and gAvPrize; PayTotalBets and
 * PayTotalBetsKeeping also save them, while the other payments leave that to the caller.
 */
#include "games/common/bonus_kit.h"

#include <cmath>
#include <numbers>

#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/main_loop.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/countup.h"
#include "presentation/draw.h"

void BonusStart(void (*reset)(), uint16_t next) {
  reset();
  gState = next;
}

bool LeaveFrom(uint32_t t, uint32_t from, uint16_t state) {
  if (t < from) return false;
  SetState(state);
  return true;
}

TItemMask ItemsWhere(std::span<const int32_t> values, int32_t closed) {
  TItemMask mask = 0;
  // The mask has eight bits, so items past the eighth are ignored. Values {0, 3, 0, -1, 0} with
  // closed 0 set bits 0, 2 and 4, giving 21.
  for (size_t i = 0; i < values.size() && i < 8; ++i)
    if (values[i] == closed) mask = TItemMask(mask | (1u << i));
  return mask;
}

int32_t PickOf5(TItemMask open) {
  const uint8_t c = ChoiceOf5();
  // The range test rejects a missing choice before the shift. With open = 5 (items 0 and 2),
  // choice 1 gives -1 and choice 2 gives 2.
  return c < 5 && (open >> c & 1u) ? int32_t(c) : -1;
}

int32_t PickOf5StartFirst() {
  int32_t result = -1;
  const bool lines[5] = {gBtnLine1, gBtnLine2, gBtnLine3, gBtnLine4, gBtnLine5};
  for (int32_t i = 0; i < 5; ++i)
    if (lines[i]) result = i;
  if (gBtnStart) result = int32_t(Random(5));
  return result;
}

void LampsForPick(TItemMask open, bool start) {
  // Starting from dark lets a call on every tick drop the lamp of an item that has been closed
  // since.
  LampsOff();
  for (int32_t i = 0; i < 5; ++i)
    if (open >> i & 1u) LineLampOn(i);
  if (start) gLampStart = true;
}

int32_t PickOf2() {
  const uint8_t c = ChoiceOf2();
  return c < 2 ? int32_t(c) : -1;
}

bool StepUp(int32_t& frame, int32_t last) {
  // A frame already beyond last is left where it is, not pulled back.
  if (frame >= last) return false;
  ++frame;
  return true;
}

bool StepDown(int32_t& frame) {
  if (frame <= 0) return false;
  --frame;
  return true;
}

int32_t TotalBetCredits() { return gBet * gLines; }

// The multiplier is applied in credits, before the conversion: bet 2 on 9 lines with m = 5
// converts 90 credits.
uint32_t TotalBets(int32_t m) { return CreditsToMoney(TotalBetCredits() * m); }

// The win gains exactly what the pool loses, so their sum does not change. No limit is applied
// here: the pool is expected to cover the amount.
uint32_t PayTotalBetsUnsaved(int32_t m) {
  const uint32_t amount = TotalBets(m);
  gPrize += amount;
  gAvPrize -= amount;
  return amount;
}

uint32_t PayTotalBets(int32_t m) {
  const uint32_t amount = PayTotalBetsUnsaved(m);
  StoreSaveCounters();
  return amount;
}

// With paid 10 and taken 12, two total bets end up in neither counter, and the game has to hold
// them until it pays them out.
void PayTotalBetsKeeping(int32_t paid, int32_t taken) {
  gPrize += TotalBets(paid);
  gAvPrize -= TotalBets(taken);
  StoreSaveCounters();
}

void RaiseWinOnly(uint32_t amount) { gPrize += amount; }

// Stops at zero: lowering a win of 30 by 50 leaves 0.
void LowerWinOnly(uint32_t amount) { gPrize -= amount > gPrize ? gPrize : amount; }

// The limited amount is used on both sides, so asking for 50 from a win of 30 moves 30 and creates
// no money in the pool.
void ReturnWinToPool(uint32_t amount) {
  if (amount > gPrize) amount = gPrize;  // never more than the win holds
  gPrize -= amount;
  gAvPrize += amount;
}

uint32_t PayPoolCredits() {
  // Going to whole credits and back drops the remainder, which stays in the pool. If a credit were
  // worth 10 units, a pool of 137 would pay 130 and keep 7.
  const uint32_t amount = CreditsToMoney(int32_t(MoneyToCredits(gAvPrize)));
  gPrize += amount;
  gAvPrize -= amount;
  return amount;
}

uint32_t PayWholePool() {
  const uint32_t amount = gAvPrize;
  gPrize += amount;
  gAvPrize = 0;
  return amount;
}

// Assigns in both cases, so a chance left from an earlier bonus is cleared when the bet is too
// low.
void TSecondChance::Grant() { available = BonusBetReached(); }

bool TSecondChance::Use() {
  const bool was = available;
  available = false;
  return was;
}

void DrawFrameRow(int32_t first, std::span<const int32_t> frames, int32_t x0, int32_t pitch,
                  int32_t y) {
  for (size_t i = 0; i < frames.size(); ++i)
    if (frames[i] >= 0) DrawImage(first + frames[i], x0 + pitch * int32_t(i), y);
}

void DrawNumberRow(std::span<const int32_t> values, int32_t font, int32_t xCentre0, int32_t pitch,
                   int32_t y) {
  for (size_t i = 0; i < values.size(); ++i)
    DrawNumberIfPositive(values[i], font, xCentre0 + pitch * int32_t(i), y);
}

namespace {
double Radians(int64_t degrees) { return double(degrees) * std::numbers::pi / 180.0; }
}  // namespace

// Floor rounds negative offsets down, where a bare cast would round towards zero: r = 16 at 100
// degrees is about -2.78 and gives -3, not -2.
int32_t FloorCos(double r, int64_t degrees) { return int32_t(std::floor(r * std::cos(Radians(degrees)))); }
int32_t FloorSin(double r, int64_t degrees) { return int32_t(std::floor(r * std::sin(Radians(degrees)))); }

void DrawBonusMeters(const TBonusMeters& m, TWinShown win) {
  // Read once, so the whole row keeps to one set of values even if the count-up ends during this
  // call.
  const bool counting = gCountingUp;
  const uint32_t lastWin = counting ? gShownWin : uint32_t(gLastWin);
  const uint32_t credit = counting ? gShownCredit : gCredit;
  const uint32_t shownWin = counting ? gCountRest : gPrize;
  DrawNumberIfPositive(int32_t(MoneyToCredits(lastWin)), m.font, m.lastWin.x, m.lastWin.y);
  DrawNumberIfPositive(int32_t(MoneyToCredits(credit)), m.font, m.credit.x, m.credit.y);
  DrawMoney(int32_t(credit), m.money.x, m.money.y);
  const int32_t winCredits = int32_t(MoneyToCredits(shownWin));
  if (win == TWinShown::kAlways) DrawNumber(winCredits, m.winFont, m.win.x, m.win.y);
  else if (win == TWinShown::kWhenPositive) DrawNumberIfPositive(winCredits, m.winFont, m.win.x, m.win.y);
  // Stepping after the amounts are drawn makes the frame show the values from before the step.
  if (counting) StepCountUp();
  DrawNumberIfPositive(TotalBetCredits(), m.font, m.liveBet.x, m.liveBet.y);
  DrawNumberIfPositive(gTotalBet, m.font, m.totalBet.x, m.totalBet.y);
}
