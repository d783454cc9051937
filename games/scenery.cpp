/*
 * Animates the scenery of the reel screens. Most pieces derive picture and position straight from
 * the running tick and keep nothing, so they repeat by themselves. LUMO's blink, fallers and
 * flyers and NUBRA's flourish hold their progress in globals that the drawing call itself
 * advances, so their speed depends on being drawn once per tick.
 */
#include "games/scenery.h"

#include <cmath>
#include <numbers>

#include "art/glaven.h"
#include "cycle/replay.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "kernel/touch.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"

int32_t gLumoBlink = 0;
TLumoFaller gLumoFallers[4] = {};
int32_t gLumoFlyerAY = 0;
int32_t gLumoFlyerBY = 0;
int32_t gNubraFlourish = -1;
const int32_t KestoRunnerPositions[32] = {75,  71,  79,  109, 140, 169, 199, 229, 259, 289, 320,
                                          322, 324, 325, 327, 328, 330, 343, 335, 327, 307, 287,
                                          254, 235, 208, 185, 163, 143, 120, 97,  79,  70};

namespace {

// Angles in whole degrees; a 64-bit product so the angle of a long-running tick stays exact.
int32_t DegreesOf(uint64_t value) { return int32_t(value % 360); }
// Floor rounds towards minus infinity, so -0.5 becomes -1 where a plain cast would give 0.
int32_t FloorSin(int32_t degrees, double radius) {
  return int32_t(std::floor(std::sin(degrees * std::numbers::pi / 180.0) * radius));
}
int32_t FloorCos(int32_t degrees, double radius) {
  return int32_t(std::floor(std::cos(degrees * std::numbers::pi / 180.0) * radius));
}

// A picture per step of 16 or 10 ticks, the digit of the step's place in the script.
int32_t ScriptDigit(const char* script, uint16_t step) { return script[step] - '0'; }


// Steps 3, 2 and 1 show pictures 276, 277 and 276. The countdown moves on ticks divisible by 4, so
// the first step may be shorter than the others.
void StepLumoBlink() {
  if (gLumoBlink > 0) {
    DrawImage(gLumoBlink == 2 ? 277 : 276, 196, 371);
    if (gTick % 4 == 0) --gLumoBlink;
  }
  if (gTick % 300 < 60 && Random(100) > 97 && gLumoBlink == 0) gLumoBlink = 3;
}

// A faller may start again from the top once Y passes 700, and waits at 800 until then. At Y 100
// the picture is 223 + 25 % 8 = 224 and the sway is 31.
void StepLumoFallers() {
  for (TLumoFaller& f : gLumoFallers) {
    if (f.Y < 800) ++f.Y;
    if (gTick % 60 == 0 && Random(100) > 97 && f.Y > 700) {
      f.Y = 0;
      f.X = int32_t(Random(650));
    }
    DrawImage(223 + (f.Y / 4) % 8, f.X + FloorSin(f.Y % 360, 32), f.Y);
  }
}

void StepLumoFlyers() {
  const int32_t pa = TickPhase(16000, 1);
  // At this phase the flyer is near x -5360, far off the screen, so its new height causes no
  // visible jump.
  if (pa == 6000) gLumoFlyerAY = int32_t(Random(500)) + 70;
  const int32_t a = DegreesOf(4ull * gTick);
  DrawImage(261 + TickPhase(2, 2), 640 - pa + FloorCos(a, 16), gLumoFlyerAY + FloorSin(a, 8));
  const int32_t pb = TickPhase(10000, 1);
  if (pb == 6000) gLumoFlyerBY = int32_t(Random(500)) + 70;
  DrawImage(258 + TickPhase(2, 2), pb + FloorCos(DegreesOf(2ull * gTick), 4),
            gLumoFlyerBY + FloorSin(DegreesOf(gTick), 4));
}

}  // namespace

void DrawLumoBackdrop() {
  const int32_t shift = TickPhase(617, 4);
  DrawImage(103, 30 + shift, 34);
  // The second copy, 617 to the left, fills the space the first one leaves as it moves. At shift
  // 100 they stand at 130 and -487.
  DrawImage(103, 30 + shift - 617, 34);
  DrawImage(105 + TickPhase(7, 12), 133, 327);
}

void DrawLumoScenery() {
  DrawImage(264, 178, 357);
  DrawImage(268, 206, 357);
  DrawImage(269 + TickPhase(5, 16), 205, 400);
  StepLumoBlink();
  if (gState == 3) DrawImage(278 + TickPhase(5, 3), 196, 371);
  if (TouchInRect(196, 371, 240, 430) && gTouchRaw) DrawImage(277, 196, 371);
  StepLumoFallers();
  StepLumoFlyers();
}

void DrawTerbinFigure() { DrawImage(155 + ScriptDigit(TerbinFigureScript, TickPhase(52, 16)), 0, 370); }

int32_t GlavenFigureFirstFrame() {
  return ShownBet() * ShownLines() < BonusBet() ? glaven_art::kFigure : glaven_art::kFigureBonusBet;
}

void DrawGlavenFigure() {
  DrawImage(GlavenFigureFirstFrame() + ScriptDigit(GlavenFigureScript, TickPhase(44, 10)), 231, 375);
}

void DrawGlavenObjects() {
  DrawImage(225 + TickPhase(10, 3), TickPhase(12000, 1) - 80, 32);
  const int32_t a = DegreesOf(4ull * gTick);
  DrawImage(221 + TickPhase(4, 2), 640 - TickPhase(22000, 1) + FloorCos(a, 16), 340 + FloorSin(a, 16));
}

void DrawPellarinSides() {
  int32_t v = TickPhase(24, 4);
  // Folds the phase into a rise and fall: 12 stays 12, 18 becomes 6 and 23 becomes 1, which uses
  // 13 pictures on each side.
  if (v > 12) v = 24 - v;
  DrawImage(343 + v, 0, 0);
  DrawImage(356 + v, 590, 0);
}

void DrawNubraFlourish() {
  // Started on the second tick of the win presentation; it steps from the next tick on, so its
  // first frame shows for one to three ticks.
  if (gState == 4 && gStateTicks == 2) gNubraFlourish = 0;
  else if (gNubraFlourish >= 0 && gTick % 3 == 0 && ++gNubraFlourish == 10) gNubraFlourish = -1;
  DrawImage(178, 243, 360);
  DrawImage(TickPhase(4, 60) == 0 ? 196 : 197, 311, 439);
  const int32_t f = gNubraFlourish;
  if (f >= 0) {
    DrawImage(186 + f, 237, 359);
    // This run has seven pictures, 179 to 185; the next number, 186, already belongs to the run
    // above.
    if (f < 7) DrawImage(179 + f, 314, 403);
  }
}

void DrawKestoWinFlash() {
  if (gState != 4 || gStateTicks < 3 || gStateTicks > 11) return;
  // Ticks 3 to 5 show 399, 6 to 8 show 400, and 9 to 11 show 399 again.
  DrawImage(gStateTicks >= 6 && gStateTicks <= 8 ? 400 : 399, 90, 82);
}

void DrawKestoRunner() {
  const int32_t p = TickPhase(3200, 2);
  // Phases 0 to 31 of 3200 show the runner; the test also keeps the index inside the position
  // table.
  if (p < 32) DrawImage(310 + p, KestoRunnerPositions[p], 428);
}
