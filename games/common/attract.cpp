/*
 * Plays the attract mode's demonstration spins as three timelines keyed to gStateTicks. Each call
 * draws the reel screen first and then does the work of the current tick: tick 1 prepares the
 * stops, a later tick turns the win lines on, and the last tick hides them and sets the count back
 * to zero. The steps are tests for equality, so a tick that passes without a call loses its step.
 */
#include "games/common/attract.h"

#include <algorithm>

#include "cycle/game_round_vars.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "kernel/main_loop.h"
#include "money/lines.h"
#include "money/random.h"
#include "money/screen.h"
#include "presentation/sound.h"
#include "kernel/settings.h"

namespace {

constexpr uint32_t kReelScreenUntil = 600;  // every loop restarts before it
constexpr uint32_t kLongLinesTick = 230;
constexpr uint32_t kShortLinesTick = 100;
constexpr uint32_t kNewScreenTick = 3;
constexpr int32_t kFirstStopA = 40;   // style A reels stop at 40, 55, 70, 85, 100
constexpr int32_t kFirstStopB = 108;  // the scrolling reels at 108, 123, 138, 153, 168
constexpr int32_t kStopPitch = 15;
constexpr int32_t kFirstFiller = 3, kLastFiller = 254;
constexpr uint32_t kDemoSeeds = 100000;
constexpr int32_t kLoopSound = 0;

void DrawReelScreen(TReelDrawer drawReels) {
  // A null drawer is accepted: the timeline still runs, just without a picture.
  if (gStateTicks < kReelScreenUntil && drawReels) drawReels();
}

void PrepareStops(int32_t firstStop) {
  gEarlyStop = false;
  for (int32_t r = 0; r < kReels; ++r) {
    gReelStopTick[r] = firstStop + kStopPitch * r;
    gReelKey[r] = false;
  }
}

// Position by position, and within a position reel by reel, as the spin engine fills them.
void FillStrips() {
  for (int32_t p = kFirstFiller; p <= kLastFiller; ++p)
    for (int32_t r = 0; r < kReels; ++r) gReelStrips[r][p] = uint8_t(Random(11));
}

// The demonstration shows every line of the line mode, not only the lines last played.
void EvaluateAllLines() {
  EvaluateLines(GameLinesValues[size_t(LineMode())] - 1);
}

// Clearing the flag keeps the lines hidden until the next loop reaches its own line tick.
void EndLoop() {
  gWinLinesReady = false;
  gStateTicks = 0;
}

}  // namespace

void ResetWinLinePoints() {
  for (int32_t i = 0; i < 9; ++i) {
    gWinLineX[i] = 320;
    gWinLineY[i] = 240;
  }
}

void AttractFreshSeed(TReelDrawer drawReels) {
  DrawReelScreen(drawReels);
  const uint32_t t = gStateTicks;
  if (t == 1) {
    gSpinScreenReady = false;
    gSpinSeed = int32_t(Random(kDemoSeeds));
    PrepareStops(kFirstStopB);
    FillStrips();
  }
  // The fifth reel is due at tick 108 + 4 x 15 = 168, so the lines are evaluated well after the
  // last stop.
  if (t == kLongLinesTick) {
    gWinLinesReady = true;
    EvaluateAllLines();
    ResetWinLinePoints();
  }
  if (t == kAttractLongLoop) EndLoop();
}

void AttractNewScreen(TReelDrawer drawReels) {
  DrawReelScreen(drawReels);
  const uint32_t t = gStateTicks;
  if (t == 1) {
    PrepareStops(kFirstStopA);
    PlaySound(kLoopSound, 0, 0, 63);
  }
  // Tick 3 comes before the first stop at tick 40, so the screen and its lines are worked out
  // while the reels still turn. The lines stay hidden until tick 100, when the fifth reel is due.
  if (t == kNewScreenTick) {
    GenerateScreen(int32_t(Random(kDemoSeeds)));
    EvaluateAllLines();
    ResetWinLinePoints();
  }
  if (t == kShortLinesTick) gWinLinesReady = true;
  if (t == kAttractShortLoop) EndLoop();
}

// Leaves gSpinSeed untouched, which is what repeats the same spin; the filler symbols are still
// drawn anew each time.
void AttractLastSeed(TReelDrawer drawReels) {
  DrawReelScreen(drawReels);
  const uint32_t t = gStateTicks;
  if (t == 1) {
    gSpinScreenReady = false;
    PrepareStops(kFirstStopB);
    FillStrips();
    PlaySound(kLoopSound, 0, 0, 63);
  }
  if (t == kShortLinesTick) gWinLinesReady = true;
  if (t == kAttractShortLoop) EndLoop();
}
