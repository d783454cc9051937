// What the games' bonus states share: the start and timed end of a bonus, the picks of one of
// five items or one of two sides with their lamps, the frames that step on given ticks, the
// payments of feature prizes and their named exceptions, the second chance of a player whose
// total bet reaches BONUS BET, and the rows of items and the meter row of the bonus screens.
// Per-game places, frame tables and picture and sound numbers stay in each game's own unit.
#pragma once
#include <cstdint>
#include <span>

#include "games/reel_screens.h"

// --- States ---

// A bonus's first state: resets its variables and writes the next state directly, so the first
// frame drawn already shows the reset values.
void BonusStart(void (*reset)(), uint16_t next);
// From tick `from` on (t >= from), leaves through SetState; true on the call that leaves.
bool LeaveFrom(uint32_t t, uint32_t from, uint16_t state);
// The usual end of a bonus: from tick `from` on, SetState(11), the return from a feature.
inline bool EndBonusFrom(uint32_t t, uint32_t from) { return LeaveFrom(t, from, 11); }

// --- Picks ---

// The items 0..4 that can still be chosen, as bits 0..4.
using TItemMask = uint8_t;
// The bit of each item whose value equals `closed` (a closed frame, an unwon prize).
TItemMask ItemsWhere(std::span<const int32_t> values, int32_t closed);
// One of five: ChoiceOf5 (LINE1..LINE5, START a random item); the item when it is in `open`,
// else -1. START draws its item even when the draw falls on an item that cannot be chosen.
int32_t PickOf5(TItemMask open);
// The lamps of a pick of five: all off, then the LINE lamp of every item in `open`, and START
// with them when `start`.
void LampsForPick(TItemMask open, bool start);
// One of five where START decides over the lines: LINE1..LINE5 give 0..4, a later one in that
// order overriding an earlier one, and START overrides them all with Random(5); -1 none. The
// draw is made only when START is pressed.
int32_t PickOf5StartFirst();
// One of two: ChoiceOf2 (LINE1 left 0, LINE5 right 1, START a random side); -1 none.
int32_t PickOf2();

// --- Frames ---

// One step up towards `last`; false when the frame already was there.
bool StepUp(int32_t& frame, int32_t last);
// One step down towards 0; false when it already was there.
bool StepDown(int32_t& frame);
// Tick t is a step tick of a frame that moves every `period` ticks from tick `from` on.
constexpr bool StepTick(uint32_t t, uint32_t period, uint32_t from = 0) {
  return t >= from && (t - from) % period == 0;
}

// --- Money ---

// The total bet in credits (the bet per line times the lines).
int32_t TotalBetCredits();
// m total bets in money units.
uint32_t TotalBets(int32_t m);
// The rule of every feature prize: m total bets into the win and out of the pool, then saved.
// Returns the amount in money units.
uint32_t PayTotalBets(int32_t m);
// The same, left unsaved until the win is taken (the bonuses whose prizes are saved in state 7).
uint32_t PayTotalBetsUnsaved(int32_t m);
// A prize of `paid` total bets that takes `taken` total bets from the pool, the difference kept
// aside where the game holds it (a pot paid later with RaiseWinOnly); saved.
void PayTotalBetsKeeping(int32_t paid, int32_t taken);
// The exceptions, each unsaved (their bonuses save where they say):
void RaiseWinOnly(uint32_t amount);     // the win grows, the pool stays (it was taken before)
void LowerWinOnly(uint32_t amount);     // a lost prize leaves the win and does not return to the pool
void ReturnWinToPool(uint32_t amount);  // a fall: the amount leaves the win back into the pool
uint32_t PayPoolCredits();              // the pool in whole credits into the win; the rest stays
uint32_t PayWholePool();                // the whole pool, in money units, into the win

// --- Second chance ---

// A player whose total bet reaches BONUS BET has one second chance per bonus.
struct TSecondChance {
  bool available = false;
  void Grant();  // at the bonus's start
  bool Use();    // true, and used up, when it was available
};

// --- Screen ---

// Picture first + frames[i] at (x0 + pitch i, y) for every item i; a negative frame draws nothing.
void DrawFrameRow(int32_t first, std::span<const int32_t> frames, int32_t x0, int32_t pitch,
                  int32_t y);
// The number of each item that is above 0, in the digit font, centred on xCentre0 + pitch i.
void DrawNumberRow(std::span<const int32_t> values, int32_t font, int32_t xCentre0, int32_t pitch,
                   int32_t y);

// Floor(r cos a) and Floor(r sin a) for an angle a in degrees: the circling offsets of bonus
// pictures.
int32_t FloorCos(double r, int64_t degrees);
int32_t FloorSin(double r, int64_t degrees);

// The meter row of a bonus screen: last win, credit and its money, the win, the live total bet
// and the spin's total bet. During a count-up the shown win, shown credit and the rest to count
// take the places of the last win, the credit and the win, and the count-up steps.
struct TBonusMeters {
  int32_t font;
  TScreenPoint lastWin, credit, money;
  int32_t winFont;
  TScreenPoint win;
  TScreenPoint liveBet, totalBet;
};
enum class TWinShown { kAlways, kWhenPositive, kNever };
void DrawBonusMeters(const TBonusMeters& m, TWinShown win);
