// VINTOR's second bonus: five stages of left or right, the pass the meter allows, and the final
// that pays out the whole pool.
#include <algorithm>
#include <cmath>

#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/vintor/vintor_bonus.h"
#include "games/vintor/vintor_reels.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gStage = 0;
int32_t gStageResults[5] = {0, 0, 0, 0, 0};
bool gStageLeft = false;
int32_t gStageMultiplier = 0;
int32_t gSideFrame = -1;
int32_t gRevealFrame = -1;
int32_t gMissFrame = -1;
int32_t gFinalFrame = 0;
bool gFinalDecor = false;
int32_t gPassFigureDrop = 0;

REGISTER_VAR(gStage);
REGISTER_VAR(gStageResults);
REGISTER_VAR(gStageLeft);
REGISTER_VAR(gStageMultiplier);
REGISTER_VAR(gSideFrame);
REGISTER_VAR(gRevealFrame);
REGISTER_VAR(gMissFrame);
REGISTER_VAR(gFinalFrame);
REGISTER_VAR(gFinalDecor);
REGISTER_VAR(gPassFigureDrop);

namespace {

constexpr int32_t kStages = 5;
constexpr int32_t kLastFrame = 17;
constexpr int32_t kPassSteps = 9;       // the meter lets a stage be passed from here on
constexpr int32_t kSafePool = 25;       // total bets the late stages leave in the pool
constexpr int32_t kSoundStart = 24, kSoundChoice = 30, kSoundReveal = 37, kSoundResult = 27;
constexpr int32_t kSoundTick = 28, kSoundTock = 29, kSoundFinal = 36, kSoundFinalCheer = 35;

// The lamps off and one step of an animation on the two ticks that begin every `cycle` pairs of
// ticks; true when the step finds it already at its last frame.
bool AnimationDone(int32_t& frame, uint16_t cycle) {
  LampsOff();
  return TickPhase(cycle, 2) == 0 && !StepUp(frame, kLastFrame);
}

bool PassAvailable() { return gVintorMeter >= kPassSteps; }

// After a stage's prize or pass: the next stage, or the final after the fifth.
void NextStage() {
  ++gStage;
  gFinalFrame = 0;
  gState = gStage >= kStages ? 8300 : 8202;
}

// The multiplier of a chosen side: what the pool can pay, or a miss where a prize would leave
// the late stages' pool below its floor.
int32_t StageMultiplier() {
  int32_t m = RandomAffordable(VintorBonusBMultipliers);
  const int32_t total = TotalBetCredits();
  const int64_t left = int64_t(gAvPrize) - int64_t(TotalBets(m));
  const int32_t leftCredits = left < 0 ? -1 : int32_t(MoneyToCredits(uint32_t(left)));
  const int32_t leftBets = leftCredits < 0 ? -1 : leftCredits / total;
  if (leftBets < kSafePool && (gStage == 4 || (gStage == 3 && PassAvailable()))) m = 0;
  return m;
}

}  // namespace

// Start: the symbols 11 glow on the reel screen, then the stages.
extern "C" void v8200() {
  if (StateEntered()) {
    PlaySound(kSoundStart, 0, 0, 63);
    gStage = 0;
    gRevealFrame = gSideFrame = gMissFrame = -1;
    gPassFigureDrop = 0;
    gFinalDecor = Random(10) > 5;
    std::fill(std::begin(gStageResults), std::end(gStageResults), 0);
  }
  if (AnimateSymbol(11, 427, 21, 9, 0, 9)) SetState(8201);
}

extern "C" void v8201() { gState = 8202; }

// The choice of a side, or a pass while the meter allows one.
extern "C" void v8202() {
  LampsOff();
  if (TickPhase(2, 30) == 0) gLampLine1 = true;
  else gLampLine5 = true;
  if (TickPhase(2, 15) == 0) gLampStart = true;
  const int32_t side = PickOf2();
  if (side < 0) return;
  PlaySound(kSoundChoice, 0, 0, 63);
  if (gBtnStart && PassAvailable()) {
    gState = 8206;
    return;
  }
  gStageLeft = side == 0;
  gStageMultiplier = StageMultiplier();
  if (gStageMultiplier > 0) {
    gSideFrame = 0;
    gState = 8203;
  } else {
    gMissFrame = 0;
    gState = 8208;
  }
}

// The chosen side animates, two steps in every twelve ticks.
extern "C" void v8203() {
  if (AnimationDone(gSideFrame, 6)) {
    gRevealFrame = 0;
    PlaySound(kSoundReveal, 0, 0, 63);
    gState = 8204;
  }
}

// The row reveals the stage's prize.
extern "C" void v8204() {
  if (AnimationDone(gRevealFrame, 8)) gState = 8205;
}

// The prize is shown at tick 30 and paid at tick 61 (saved when the win is taken).
extern "C" void v8205() {
  LampsOff();
  if (gStateTicks == 30) {
    gStageResults[gStage] = gStageMultiplier;
    PlaySound(kSoundResult, 0, 0, 63);
  }
  if (gStateTicks < 61) return;
  PayTotalBetsUnsaved(gStageMultiplier);
  gRevealFrame = gSideFrame = 0;
  NextStage();
}

// A pass: the stage is skipped and the meter emptied.
extern "C" void v8206() {
  LampsOff();
  if (StateEntered()) {
    gStageResults[gStage] = kStagePassed;
    gVintorMeter = gVintorMeterLevel = 0;
  }
  if (gStateTicks >= 61) NextStage();
}

// A miss: the wrong side's animation, then the end; earlier prizes stay in the win.
extern "C" void v8208() {
  if (AnimationDone(gMissFrame, 6)) gState = 8209;
}

extern "C" void v8209() {
  LampsOff();
  EndBonusFrom(gStateTicks, 61);
}

// The final: the whole pool into the win, to the last money unit, at tick 250 or when the
// player ends it before; the pool is emptied as the bonus ends.
extern "C" void v8300() {
  const uint32_t t = gStateTicks;
  LampsBlink();
  if (StateEntered()) PlaySound(kSoundFinal, 0, 0, 63);
  if (t == 120) PlaySound(kSoundFinalCheer, 0, 0, 63);
  gFinalFrame = std::min<int32_t>(int32_t(t / 12), 2);
  if (t == 250) RaiseWinOnly(gAvPrize);
  if (t > 900 || (t >= 101 && AnyButton())) {
    if (t < 250) RaiseWinOnly(gAvPrize);
    SetState(11);
    gAvPrize = 0;
  }
}

namespace {

constexpr int32_t kLeftX = 111, kRightX = 362, kRowX = 290;
constexpr int32_t kLeftSide = 314, kRightSide = 332, kLeftMiss = 350, kRightMiss = 368;

void DrawStageScreen() {
  const int32_t s = std::min(gStage, kStages - 1);
  const TVintorStageY& y = VintorStageY[size_t(s)];
  DrawImage(286, 0, 0);
  DrawImage(15, 48, 384);
  DrawImage(498, 580, 384);
  DrawImage(497, 0, 451);
  DrawImage(173 + TickPhase(13, 16), 0, 386);
  DrawImage(172, 87, 381);
  for (int32_t r = gStage; r < kStages; ++r) DrawImage(289, kRowX, VintorStageY[size_t(r)].row);
  DrawImage(287, 199, y.marks);
  DrawImage(288, 365, y.marks);
  DrawImage(kLeftSide, kLeftX, y.sides);
  DrawImage(kRightSide, kRightX, y.sides);
  if (gSideFrame >= 0) {
    if (gStageLeft) DrawImage(kLeftSide + gSideFrame, kLeftX, y.sides);
    else DrawImage(kRightSide + gSideFrame, kRightX, y.sides);
  }
  if (gMissFrame >= 0) {
    if (gStageLeft) DrawImage(kLeftMiss + gMissFrame, kLeftX, y.sides);
    else DrawImage(kRightMiss + gMissFrame, kRightX, y.sides);
  }
  if (gRevealFrame >= 0) DrawImage(289 + gRevealFrame, kRowX, y.row);
  if (gState == 8202) {
    DrawImage(312 + TickPhase(2, 30), 286, y.prompt);
    DrawImage(308 + TickPhase(4, 12), 287, y.prompt + 46);
  }
  for (int32_t r = 0; r < kStages; ++r) {
    if (gStageResults[r] <= 0) continue;
    const TVintorStageY& ry = VintorStageY[size_t(r)];
    DrawImage(386, 307, ry.panel);
    if (gStageResults[r] == kStagePassed) DrawImage(426, 307, ry.panel);
    else DrawNumber(gStageResults[r], 387, 321, ry.number);
  }
  DrawImage(148 + TickPhase(24, 8), 134, 371);
  DrawImage(186, 362, 381);
  if (PassAvailable()) {
    const double a = 4.0 * double(gTick % 360) * M_PI / 180.0;
    DrawImage(307, 500, 80 + gPassFigureDrop + int32_t(std::floor(4.0 * std::sin(a))));
  }
  if (gState == 8202) {
    if (gTick % 60 == 0) PlaySound(kSoundTick, 0, gStage, 45);
    if (gTick % 60 == 30) PlaySound(kSoundTock, 0, gStage, 45);
  }
}

void DrawFinalScreen() {
  DrawImage(397, 40, 62);
  if (gFinalDecor) DrawImage(400, 173, 103);
  DrawNumber(int32_t(MoneyToCredits(gAvPrize)), 405, 363, 282);
  DrawImage(398, 0, 0);
  DrawImage(399, 603, 0);
  DrawImage(14, 48, 0);
  DrawImage(15, 48, 384);
  DrawImage(173 + TickPhase(13, 16), 0, 386);
  DrawImage(172, 87, 381);
  DrawImage(148 + TickPhase(24, 8), 134, 371);
  DrawImage(186, 362, 381);
  if (gFinalFrame == 0) {
    DrawImage(401, 0, 47);
    DrawImage(402, 369, 47);
  } else if (gFinalFrame == 1) {
    DrawImage(403, 0, 40);
    DrawImage(404, 517, 40);
  }
}

const TBonusMeters kMeters{16, {96, 8}, {275, 8}, {139, 26}, 106, {530, 441}, {410, 8}, {579, 8}};

}  // namespace

void DrawVintorBonusB() {
  if (gPassFigureDrop < 200 && gStage >= 2) gPassFigureDrop += 3;
  if (gState == 8200) DrawVintorReels();
  else if (gState < 8300) DrawStageScreen();
  else DrawFinalScreen();
  DrawImage(142, 447, 416);
  DrawImage(474, 106, 25);
  DrawBonusMeters(kMeters, TWinShown::kAlways);
}
