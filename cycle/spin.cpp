/*
 * Moves the reels tick by tick, counted in gStateTicks, and fixes the screen they stop on. In
 * state 3, tick 1 sets gReelStopTick before buttons may change it; then each reel steps towards
 * its own stop tick, and gReelsAtRest stays true only if none is still moving. Style A puts its
 * motion in gReelBlur, styles B and C in gReelScroll. State 10 moves just the re-spun reel by the
 * same steps. Beside this stand the search for re-spin symbols, the touch areas, the free game
 * countdown and the win cell animation.
 */
#include "cycle/spin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/reel_draw.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/touch.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/pool.h"
#include "money/random.h"
#include "money/screen.h"
#include "presentation/sound.h"
#include "kernel/settings.h"

int32_t gReelStopTick[5];
bool gReelKey[5];
bool gEarlyStop;
bool gReelsAtRest = true;
bool gSpinScreenReady;
int32_t gReelBlur[5];
// Holds one entry per trial of RespinBestOfThousand, so its size and kRespinTrials must change
// together.
TRespinCandidate gRespinCandidates[1000];
bool gWinCell[5][3];
int32_t gWinCellStep[5][3];

REGISTER_VAR(gReelStopTick);
REGISTER_VAR(gReelKey);
REGISTER_VAR(gEarlyStop);
REGISTER_VAR(gReelsAtRest);
REGISTER_VAR(gSpinScreenReady);
REGISTER_VAR(gReelBlur);
// The two-dimensional arrays are registered as 15 flat elements from their first cell, in the
// order reel x 3 + row.
static const bool kCellsRegistered =
    (reg::Add("gWinCell", reg::Kind::Bool, &gWinCell[0][0], 15),
     reg::Add("gWinCellStep", reg::Kind::I32, &gWinCellStep[0][0], 15), true);

namespace {

// Ticks of state 3, left reel first. A style A reel is at rest on its stop tick, while a strip
// still needs kDecelTicks: the last reel of style C stops at 76 and rests at 101.
constexpr int32_t kStopsA[5] = {40, 55, 70, 85, 100};
constexpr int32_t kStopsB[5] = {108, 123, 138, 153, 168};
constexpr int32_t kStopsC[5] = {36, 46, 56, 66, 76};
constexpr int32_t kNearStop = 12;      // a stop this close is no longer moved
constexpr int32_t kRespinStop = 120;   // stop tick of the re-spun reel
constexpr int32_t kFirstFiller = 3;
constexpr int32_t kLastFiller = 253;
constexpr int32_t kAboveRow = 254;     // strip position shown just above row 0 at rest
constexpr int32_t kDecelTicks = 25;    // from the stop tick to rest, styles B and C
// Scroll offsets of the last 11 ticks before rest, for d = 10 down to 0.
constexpr int32_t kBounce[11] = {20, 22, 23, 20, 16, 12, 7, 2, -1, -4, 0};
constexpr int32_t kRespinTrials = 1000;

// The reels a tick procedure moves: all of them while spinning or in the attract mode, only
// the re-spun reel in state 10, none otherwise.
bool ReelMoves(int32_t reel) {
  return gState == 3 || gState == 200 || (gState == 10 && reel == gRespinReel);
}

// A distance of exactly 12 no longer counts as far, so a stop set to tick + kNearStop is final at
// once.
bool FarFromStop(int32_t reel, int32_t tick) { return gReelStopTick[reel] - tick > kNearStop; }

bool* const kLineButtons[5] = {&gBtnLine1, &gBtnLine2, &gBtnLine3, &gBtnLine4, &gBtnLine5};

// Positions 0 to 2 and kAboveRow are left out because they are in view at rest; changing them here
// would make symbols jump before the reel has moved.
void RefillStrips() {
  for (int32_t p = kFirstFiller; p <= kLastFiller; ++p)
    for (int32_t r = 0; r < kReels; ++r) gReelStrips[r][p] = uint8_t(Random(11));
}

// State 3, tick 1: the stop ticks of the style, and the fresh filler of the scrolling styles.
void StartSpin(TSpinStyle style) {
  gEarlyStop = false;
  gTouchRepeat = 15;
  const int32_t* stops = style == kSpinStyleA ? kStopsA : style == kSpinStyleB ? kStopsB : kStopsC;
  for (int32_t r = 0; r < kReels; ++r) {
    gReelKey[r] = false;
    gReelStopTick[r] = stops[r];
  }
  if (style != kSpinStyleA) {
    RefillStrips();
    gSpinScreenReady = false;
  }
}

// The buttons of a spin in styles A and B: BET (A only), START and the reel buttons.
void SpinButtons(TSpinStyle style, int32_t tick) {
  // BET reverses the stopping order: reels 0 to 4 get 100, 85, 70, 55 and 40. Reels already near
  // their stop keep it.
  if (style == kSpinStyleA && gBtnBet)
    for (int32_t r = 0; r < kReels; ++r)
      if (FarFromStop(r, tick)) gReelStopTick[r] = 40 + 15 * (4 - r);
  if (gBtnStart) gEarlyStop = true;
  // An early START is remembered until tick 28. In style A the draw is repeated each tick while a
  // reel is still far: at tick 30 a draw of 3 gives 45, which is 14 away at tick 31 and drawn
  // again, whereas a draw of 0 or 1 settles it.
  if (tick >= 28 && gEarlyStop)
    for (int32_t r = 0; r < kReels; ++r)
      if (FarFromStop(r, tick))
        gReelStopTick[r] = tick + kNearStop + (style == kSpinStyleA ? int32_t(Random(5)) : 0);
  for (int32_t r = 0; r < kReels; ++r)
    if (*kLineButtons[r]) gReelKey[r] = true;
  if (tick < 25) return;
  // The chosen reel stops in 12 ticks and the other far ones are put off. Reel 2 pressed at tick
  // 30 stops at 42, and reels 0, 1, 3 and 4 move to 80, 95, 125 and 140. The chosen reel's stop is
  // written last, since the inner loop moves it too.
  for (int32_t r = 0; r < kReels; ++r) {
    if (!gReelKey[r] || !FarFromStop(r, tick)) continue;
    for (int32_t j = 0; j < kReels; ++j)
      if (FarFromStop(j, tick)) gReelStopTick[j] = tick + 50 + 15 * j;
    gReelStopTick[r] = tick + kNearStop;
  }
}

// State 10: the re-spun reel stops at 120, or 12 ticks after its own button from tick 25 on.
void RespinStops(int32_t tick) {
  if (gRespinReel < 0 || gRespinReel >= kReels) return;
  if (tick == 1) gReelStopTick[gRespinReel] = kRespinStop;
  if (LineButton() == gRespinReel && FarFromStop(gRespinReel, tick) && tick >= 25)
    gReelStopTick[gRespinReel] = tick + kNearStop;
}

// The lines are evaluated last, so that gTotalWin counts the bonus symbols just placed.
void GenerateSpinScreen() {
  gLastWin = 0;
  GenerateScreen(gSpinSeed);
  PlaceBonusSymbols();
  EvaluateLines(gLines - 1);
}

// The blur is 255 at full speed, then a swing that shrinks with the ticks left. Five ticks before
// the stop the angle is -160 degrees, so sin x 5 is -2.94 and floors to -3. It reaches 0 on the
// stop tick itself, which is what lets gReelsAtRest become true.
void StepReelA(int32_t r, int32_t tick) {
  const int32_t stop = gReelStopTick[r];
  int32_t blur = stop > tick ? 255 : 0;
  const int32_t amplitude = std::max(stop - tick, 0);
  if (stop - kNearStop < tick && tick < stop + 64) {
    const double angle = (tick - stop) * 32.0 * std::numbers::pi / 200.0;  // 32 grads per tick
    blur = int32_t(std::floor(std::sin(angle) * amplitude));
  }
  // Tested for equality, so this happens once. A button stop of tick + 12 still meets it, because
  // SpinTickA handles buttons before stepping the reels.
  if (tick == stop - kNearStop) {
    LineLampOn(r);
    PlaySound(1, 10 * r - 25, 0, 63);
  }
  gReelBlur[r] = blur;
  if (blur != 0) gReelsAtRest = false;
}

void StepReelStrip(int32_t r, int32_t tick) {
  const int32_t h = kGames[CurrentGame()].reels.rowHeight;
  const int32_t span = h * kStripLength;
  int32_t s = gReelScroll[r];
  const int32_t stop = gReelStopTick[r];
  // Speeds up from rest along a square curve: 2 pixels at tick 1, 650 at tick 49, 676 at tick 50.
  // That last step of 26 runs smoothly into the steady 25 per tick.
  if (tick < stop) s = tick <= 50 ? (tick + 2) * (tick + 2) / 4 : s + 25;
  if (tick == stop) {
    // The symbols in view become positions 3..6, which the deceleration shows first.
    const int32_t q = s / h;
    for (int32_t k = 0; k < 4; ++k) {
      const int32_t from = ((kStripLength - q + k - 1) % kStripLength + kStripLength) % kStripLength;
      gReelStrips[r][kFirstFiller + k] = gReelStrips[r][from];
    }
    // The first reel to stop draws the screen for all five. This must follow the copy above, which
    // may still need the old symbols of rows 0 to 2. While the flag stays set, later stops, also
    // in state 10, leave the screen alone.
    if (!gSpinScreenReady) {
      for (int32_t j = 0; j < kReels; ++j) gReelStrips[j][kAboveRow] = uint8_t(Random(11));
      GenerateSpinScreen();
      gSpinScreenReady = true;
    }
    s = (s % h) + 251 * h;
  }
  if (tick >= stop) {
    // Steps shrink from 29 pixels on the stop tick to 15 at d = 11, 330 in all; then kBounce gives
    // absolute offsets ending at 0. Its -1 and -4 stay negative through the remainder below, so
    // gReelScroll can be below zero.
    const int32_t d = kDecelTicks - (tick - stop);
    if (d > 10)
      s += d + 4;
    else if (d >= 0)
      s = kBounce[10 - d];
    if (d == 10) {
      // The last reel silences everything before its own stop sound starts; the other way round
      // that sound would be cut off.
      if (r == 4) StopAllSounds();
      PlaySound(1, 0, 0, 63);
      StopSound(0);
      LineLampOn(r);
    }
  }
  s %= span;
  gReelScroll[r] = s;
  if (s != 0) gReelsAtRest = false;
}

void SpinTickStrips(TSpinStyle style) {
  const int32_t tick = int32_t(gStateTicks);
  if (gState == 3) {
    if (tick == 1) StartSpin(style);
    if (style == kSpinStyleB) SpinButtons(style, tick);
  }
  gReelsAtRest = true;
  // A game without a reel window of its own has nothing to scroll.
  if (kGames[CurrentGame()].reels.rowHeight > 0)
    for (int32_t r = 0; r < kReels; ++r)
      if (ReelMoves(r)) StepReelStrip(r, tick);
  if (gState == 10) RespinStops(tick);
}

int32_t CellWin() { return int32_t(CreditsToMoney(gTotalWin * gBet)); }

}  // namespace

void SpinTickA() {
  const int32_t tick = int32_t(gStateTicks);
  if (gState == 3) {
    if (tick == 1) StartSpin(kSpinStyleA);
    SpinButtons(kSpinStyleA, tick);
    if (tick == 10) {
      // Tick 10 comes before the earliest possible stop, 40, so the screen is ready when a reel
      // slows down.
      GenerateSpinScreen();
      if (CreditsToMoney(gTotalWin * gBet) > gAllowedWin) FatalError("Error generation reels!");
    }
  }
  if (gState == 10) RespinStops(tick);
  gReelsAtRest = true;
  for (int32_t r = 0; r < kReels; ++r) {
    if (ReelMoves(r))
      StepReelA(r, tick);
    else
      gReelBlur[r] = 0;
  }
}

void SpinTickB() { SpinTickStrips(kSpinStyleB); }
void SpinTickC() { SpinTickStrips(kSpinStyleC); }

void SpinTick(TSpinStyle style) {
  if (style == kSpinStyleA) SpinTickA();
  else SpinTickStrips(style);
}

// Tries random columns on the live strip and leaves the best affordable one in gRespinTarget. The
// strip gets its old symbols back, and these are also the target if no trial pays within the
// limit. gTotalWin is left from the last trial, so it does not describe the target.
void RespinBestOfThousand() {
  if (gRespinReel < 0 || gRespinReel >= kReels) return;
  uint8_t* column = gReelStrips[gRespinReel];
  for (int32_t row = 0; row < kRows; ++row) gRespinTarget[row] = column[row];
  for (int32_t i = 0; i < kRespinTrials; ++i) {
    // One bit per symbol keeps the three cells different: after a 4, another 4 is drawn again.
    uint32_t taken = 0;
    for (int32_t row = 0; row < kRows; ++row) {
      uint32_t sym;
      do sym = Random(9);
      while (taken & (1u << sym));
      taken |= 1u << sym;
      column[row] = uint8_t(sym);
    }
    EvaluateLines(gLines - 1);
    gRespinCandidates[i] = {CellWin(), column[0], column[1], column[2]};
  }
  // A pool share is drawn only to widen the limit; it is not added to the pool.
  const int32_t limit = int32_t(gAvPrize + CreditsToMoney(int32_t(SaleToAvPrize())));
  int32_t chosen = -1;
  int32_t best = 0;
  for (int32_t i = 0; i < kRespinTrials; ++i) {
    const int32_t win = gRespinCandidates[i].Win;
    // The strict comparison keeps the first of equal wins. With a limit of 500, wins of 300, 700
    // and 300 choose the first trial.
    if (win > 0 && win <= limit && win > best) {
      chosen = i;
      best = win;
    }
  }
  for (int32_t row = 0; row < kRows; ++row) column[row] = gRespinTarget[row];
  if (chosen >= 0) {
    gRespinTarget[0] = uint8_t(gRespinCandidates[chosen].Symbol0);
    gRespinTarget[1] = uint8_t(gRespinCandidates[chosen].Symbol1);
    gRespinTarget[2] = uint8_t(gRespinCandidates[chosen].Symbol2);
  }
}

// Touches only set the button flags, so they act like key presses. Outside mode 0 each reel's own
// area, without the gap to its right, works as its line button.
void TouchReels(int32_t mode) {
  if (!gTouchEvent) return;
  if (TouchInRect(370, 425, 528, 478)) gBtnStart = true;
  if (mode == 0) {
    if (TouchInRect(0, 365, 43, 430)) gBtnBet = true;
    if (TouchInRect(585, 365, 635, 430)) gBtnLine5 = true;
    return;
  }
  const int32_t g = CurrentGame();
  const int32_t left = kGames[g].reels.left, top = kGames[g].reels.top, height = kGames[g].reels.height;
  const int32_t pitch = kGames[g].reels.pitch, gap = kGames[g].reels.imageOffset;
  for (int32_t r = 0; r < kReels; ++r)
    if (TouchInRect(left + r * pitch, top, left + (r + 1) * pitch - gap, top + height))
      *kLineButtons[r] = true;
}

// Called once per game. The last free game lowers the count to 0 but sets gFreeGamesEnded, so
// InFreeGames holds through that game too; the next call ends it. From 2 the calls give 1, then 0
// with the flag, then 0 without.
void NextFreeGame() {
  gFreeGamesEnded = false;
  if (gFreeGames > 0) {
    --gFreeGames;
    if (gFreeGames == 0) gFreeGamesEnded = true;
  }
}

bool NotInFreeGames() { return gFreeGames == 0 && !gFreeGamesEnded; }
bool InFreeGames() { return !NotInFreeGames(); }

bool Bonus9Triggered() { return CountSymbol(9) >= 3; }
bool Bonus10Triggered() { return CountSymbol(10) >= 3; }
bool Bonus11Triggered() { return CountSymbol(11) >= 3; }
bool Bonus12Triggered() { return CountSymbol(12) >= 3; }

// At most one scatter per reel is ever placed; more counts as five.
int32_t FreeGamesForScatters() { return ScatterFreeGames[std::clamp(CountSymbol(9), 0, 5)]; }

void ResetReelMarks() {
  for (int32_t& h : gReelHighlight) h = -1;
}

// Marks once, on tick 0 of state 4. A win with StartReel 1 and Length 3 marks reels 1 to 3 on its
// payline.
void MarkWinCells() {
  if (gState != 4 || gStateTicks != 0) return;
  for (int32_t i = 0; i < gWinCount; ++i) {
    const TWinRecord& w = gWins[i];
    for (int32_t r = w.StartReel; r < w.StartReel + w.Length && r < kReels; ++r)
      gWinCell[r][Paylines[w.Line][r]] = true;
  }
}

// A marked cell starts at step 1 and advances on even ticks; on reaching 12 it returns to 0 and
// loses its mark, so it plays once. Starting comes after advancing, so a new cell keeps step 1 for
// its first tick.
void StepWinCells() {
  const bool evenTick = gTick % 2 == 0;
  for (int32_t r = 0; r < kReels; ++r)
    for (int32_t row = 0; row < kRows; ++row) {
      int32_t& step = gWinCellStep[r][row];
      if (step > 0 && evenTick && ++step >= 12) {
        step = 0;
        gWinCell[r][row] = false;
      }
      if (gWinCell[r][row] && step == 0) step = 1;
    }
}

void ResetReelEffects() {
  for (int32_t r = 0; r < kReels; ++r)
    for (int32_t row = 0; row < kRows; ++row) {
      gWinCell[r][row] = false;
      gWinCellStep[r][row] = 0;
    }
  // All nine points fall together, so the next win line glides out without traces of the previous
  // one.
  for (int32_t i = 0; i < 9; ++i) {
    gWinLineY[i] = 225;
    gWinLineX[i] = 0;
    gWinLineTargetX[i] = 225;
    gWinLineTargetY[i] = 225;
  }
  for (int32_t r = 0; r < kReels; ++r) gReelStrips[r][kAboveRow] = uint8_t(Random(11));
}
