// NUBRA's bonus: the outcome of every spin of the light is decided on its first tick, then the
// light runs at least 111 ticks, makes one more slowing circle of 134 ticks and stops on the
// decided cell. Every payment is saved at once.
#include "games/nubra/nubra_bonus.h"

#include <algorithm>
#include <cmath>

#include "art/nubra.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "kernel/buttons.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/touch.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/random.h"
#include "money/screen.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gWheelPos;
double gWheelPosF;
int32_t gWheelPrevPos;
int32_t gWheelTarget;
bool gWheelTickSound;
int32_t gWheelMultiplier;
int32_t gWheelLevel;
bool gWheelFake;
int32_t gWheelShownLevel;
uint32_t gWheelShownWin;
uint32_t gWheelCountStep;
int32_t gWheelLives;

REGISTER_VAR(gWheelPos);
REGISTER_VAR(gWheelPosF);
REGISTER_VAR(gWheelTarget);
REGISTER_VAR(gWheelMultiplier);
REGISTER_VAR(gWheelLevel);
REGISTER_VAR(gWheelFake);
REGISTER_VAR(gWheelShownLevel);
REGISTER_VAR(gWheelShownWin);
REGISTER_VAR(gWheelLives);

namespace {

constexpr int32_t kSeparator = nubra_art::kSeparator, kFrame = nubra_art::kLampBoard, kFirstLabel = nubra_art::kPrizeLabels,
                  kFirstLight = nubra_art::kLamps, kMeterFont = nubra_art::kMeterFont,
                  kLivesFont = nubra_art::kLivesFont;
constexpr int32_t kSoundSpin = nubra_art::kLightSpinSound, kSoundStep = nubra_art::kLightStepSound,
                  kSoundPrize = nubra_art::kPrizeShownSound, kSoundCount = 5,
                  kSoundLastLife = nubra_art::kLastLifeSound;
constexpr int32_t kLabelX[7] = {116, 187, 247, 305, 358, 416, 479};  // levels 7 down to 1
constexpr int32_t kStripSpan = kNubraRow * kStripLength;      // 255 rows of 97 pixels

void Sound(int32_t n) { PlaySound(n, 0, 0, 63); }

// The target cell of a level: one of its cells at random.
int32_t DrawTarget(int32_t level) {
  return NubraWheelCells[level][Random(uint32_t(NubraWheelCellCounts[level]))];
}

// The middle row of the moving reels when the first of them stops: never the level's symbol,
// but on one reel when the stop pays.
void NubraBonusPlaceSymbols() {
  for (int32_t r = 1; r <= 3; ++r) gReelStrips[r][1] = uint8_t(NubraFillerExcept(gWheelLevel));
  if (!gWheelFake && gWheelLevel >= 1)
    gReelStrips[1 + Random(3)][1] = uint8_t(NubraLevelSymbol(gWheelLevel));
}

void StepReel(int32_t r, int32_t t) {
  int32_t s = gReelScroll[r];
  const int32_t stop = gReelStopTick[r];
  if (t < stop) s = t <= 50 ? (t + 2) * (t + 2) / 4 : s + 25;
  if (t == stop) {
    const int32_t q = s / kNubraRow;
    for (int32_t k = 0; k < 4; ++k) {
      int32_t from = (254 - q + k) % kStripLength;
      if (from < 0) from += kStripLength;
      gReelStrips[r][3 + k] = gReelStrips[r][from];
    }
    if (!gSpinScreenReady) {
      for (auto& strip : gReelStrips) strip[254] = uint8_t(NubraFiller());
      gLastWin = 0;
      NubraBonusPlaceSymbols();
      gSpinScreenReady = true;
    }
    s = (s % kNubraRow) + kNubraRow * 251;
  }
  if (t >= stop) {
    const int32_t u = t - stop;
    if (u < 15) s += 29 - u;
    else if (u <= 25) s = NubraBounce[u - 15];
    if (r == 3 && u == 15) StopAllSounds();
  }
  s %= kStripSpan;  // the remainder keeps its sign: a bounce above rest stays negative
  gReelScroll[r] = s;
  if (s != 0) gReelsAtRest = false;
}

// A spin of the light: its outcome, the spin sound and the reels set off.
void StartSpin() {
  gWheelShownLevel = 0;
  gWheelMultiplier = RandomAffordable(NubraWheelMultipliers);
  if (gWheelLives > 1 && Random(100) > 33) gWheelMultiplier = 0;
  gWheelLevel = NubraLevelOf(gWheelMultiplier);
  gWheelTarget = DrawTarget(gWheelLevel);
  gWheelFake = false;
  if (Random(100) < 35) {
    gWheelFake = true;
    gWheelMultiplier = 0;
    gWheelLevel = int32_t(Random(7)) + 1;
    gWheelTarget = DrawTarget(gWheelLevel);
  }
  gTick2 = 0;
  Sound(kSoundSpin);
  for (bool& k : gReelKey) k = false;
  gEarlyStop = false;
  gTouchRepeat = 15;
  for (int32_t r = 0; r < kReels; ++r) gReelStopTick[r] = 60 * r + 10;
  for (auto& strip : gReelStrips)
    for (int32_t p = 3; p <= 253; ++p) strip[p] = uint8_t(NubraFiller());
  gSpinScreenReady = false;
}

}  // namespace

int32_t NubraFiller() {
  const int32_t k = int32_t(Random(7));
  return k == 0 ? 0 : k + 2;
}

int32_t NubraFillerExcept(int32_t level) {
  const int32_t excluded = level == 0 ? -1 : NubraLevelSymbol(level);
  int32_t s;
  do s = NubraFiller();
  while (s == excluded);
  return s;
}

void NubraBonusReelsStep() {
  LampsChase();
  gReelsAtRest = true;
  const int32_t t = int32_t(gTick2) < 0 ? 0 : int32_t(gTick2);
  for (int32_t r = 1; r <= 3; ++r) StepReel(r, t);
}

void DrawNubraBonus() {
  DrawImage(kSeparator, 254, 66);
  DrawImage(kSeparator, 369, 66);
  DrawReelStrips();
  DrawImage(kFrame, 0, 0);
  const TCellXY& light = NubraWheelCellXY[gWheelPos];
  DrawImage(kFirstLight + gWheelPos, light.x, light.y);
  for (int32_t level = 7; level >= 1; --level)
    if (level != gWheelShownLevel || TickPhase(2, 16) == 0)
      DrawImage(kFirstLabel + 7 - level, kLabelX[7 - level], 289);
  DrawNumberIfPositive(int32_t(MoneyToCredits(uint32_t(gLastWin))), kMeterFont, 120, 5);
  DrawNumberIfPositive(int32_t(MoneyToCredits(gCredit)), kMeterFont, 295, 5);
  DrawMoney(int32_t(gCredit), 280, 24);
  DrawNumberIfPositive(int32_t(MoneyToCredits(gWheelShownWin)), kMeterFont, 565, 450);
  DrawNumberIfPositive(TotalBetCredits(), kMeterFont, 418, 5);
  DrawNumberIfPositive(gTotalBet, kMeterFont, 565, 5);
  DrawNumberIfPositive(gWheelLives, kLivesFont, 124, 135);
  DrawNumberIfPositive(gWheelLives, kLivesFont, 519, 135);
}

// State 6100: the lives come from the trigger symbols on the screen; a pause.
extern "C" void v6100() {
  if (gStateTicks == 0) {
    gWheelPos = 0;
    gTick2 = 0;
    gWheelMultiplier = gWheelLevel = gWheelShownLevel = 0;
    gWheelShownWin = gPrize;
    const int32_t bonusSymbols = CountSymbol(10);
    gWheelLives = bonusSymbols == 5 ? 3 : bonusSymbols == 4 ? 2 : 1;
  }
  if (gStateTicks >= 61) gState = 6101;
}

// State 6101: the outcome is decided; the reels and the light run until the light reaches its
// target after tick 111.
extern "C" void v6101() {
  if (gStateTicks == 0) StartSpin();
  NubraBonusReelsStep();
  if (gTick % 2 == 0) gWheelPos = (gWheelPos + 1) % kNubraCells;
  if (gStateTicks >= 111 && gWheelPos == gWheelTarget) {
    gState = 6102;
    gWheelPosF = gWheelPos;
    gWheelPrevPos = gWheelPos;
    gWheelTickSound = false;
  }
}

// State 6102: the light slows down over one more full circle onto its target.
extern "C" void v6102() {
  NubraBonusReelsStep();
  int32_t d = ((gWheelTarget - gWheelPos) % kNubraCells + kNubraCells) % kNubraCells;
  if (gStateTicks < 30 && d == 0) d = kNubraCells;
  const double step = d / 52.0 + (d > 0 ? 0.03 : 0.0);
  gWheelPosF += step;
  gWheelPrevPos = gWheelPos;
  gWheelPos = int32_t(std::floor(gWheelPosF)) % kNubraCells;
  if (!AnySoundPlaying()) gWheelTickSound = true;
  if (gWheelTickSound && gWheelPos != gWheelPrevPos) Sound(kSoundStep);
  if (gStateTicks >= 31 && gWheelPos == gWheelTarget) gState = 6103;
}

// State 6103: the stop is shown, then paid, spun again (a stop that only looked like a prize)
// or a life is lost.
extern "C" void v6103() {
  if (gStateTicks < 61) return;
  if (gWheelMultiplier > 0) gState = 6104;
  else gState = gWheelLevel > 0 ? 6101 : 6107;
}

// State 6104: the prize's label blinks.
extern "C" void v6104() {
  if (gStateTicks == 0) {
    Sound(kSoundPrize);
    gWheelShownLevel = gWheelLevel;
  }
  if (gStateTicks >= 121) gState = 6105;
}

// State 6105: the prize is paid and saved; the bonus win counts up a credit every fourth tick,
// at once with START.
extern "C" void v6105() {
  if (gStateTicks == 0) {
    PayTotalBets(gWheelMultiplier);
    gWheelCountStep = CreditsToMoney(1);
  }
  if (gWheelShownWin == gPrize || gBtnStart) {
    gWheelShownWin = gPrize;
    gWheelShownLevel = 0;
    gState = 6106;
  } else if (gTick % 4 == 0) {
    Sound(kSoundCount);
    gWheelShownWin = std::min(gWheelShownWin + gWheelCountStep, gPrize);
  }
}

// State 6106: a pause before the next spin.
extern "C" void v6106() {
  if (gStateTicks >= 121) gState = 6101;
}

// State 6107: a stop without prize costs a life; the last one ends the bonus.
extern "C" void v6107() {
  if (gStateTicks == 30 && gWheelLives == 1) Sound(kSoundLastLife);
  if (gStateTicks == 61) {
    --gWheelLives;
    if (gWheelLives > 0) gState = 6101;
    else SetState(11);
  }
}
