// PELLARIN's coin bonus over the reel screen. The coins start turning one after another; the
// picked coin gets the largest value the pool can pay as it turns side-on and stops face-on,
// then the others turn on with decoys and stop face-on from tick 50. The value is paid on the
// payment's single tick and saved with the win when it is taken.
#include <cmath>
#include <cstdlib>

#include "art/pellarin.h"
#include "cycle/reel_draw.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/pellarin/pellarin_bonus.h"
#include "games/pellarin/pellarin_reels.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/bonus.h"
#include "money/random.h"
#include "money/screen.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

bool gCoinCells[5][3];
int32_t gCoinPhase[5];
int32_t gCoinValue[5];
int32_t gCoinFade[5];
int32_t gCoinPicked = -1;

REGISTER_VAR(gCoinPicked);
REGISTER_VAR(gCoinPhase);
REGISTER_VAR(gCoinValue);
REGISTER_VAR(gCoinFade);
static const bool kCoinCellsRegistered = (reg::Add("gCoinCells", reg::Kind::Bool, gCoinCells, 15), true);

namespace {

// The coins' pictures and sounds.
namespace art = pellarin_art;
constexpr int32_t kBackdrop = art::kCoinBackdrop, kPickedValue = art::kCoinValuePicked,
                  kOtherValue = art::kCoinValueOther, kFace = art::kCoinFace, kShine = art::kCoinShine,
                  kPickedMark = art::kCoinPickedMark;
constexpr int32_t kSoundStart = art::kSoundCoinsStart, kSoundTurn = art::kSoundTurnAndTop;
constexpr uint8_t kCoinSymbol = 11;
constexpr int32_t kPhases = 32, kSideOn = 16, kFaceOn = 24, kLastFade = 3;
constexpr uint32_t kPickFrom = 15, kOthersStopFrom = 50, kPayAt = 231;

void Sound(int32_t n) { PlaySound(n, 0, 0, 63); }

bool HasCoin(int32_t reel) {
  return gCoinCells[reel][0] || gCoinCells[reel][1] || gCoinCells[reel][2];
}

void Turn(int32_t reel) { gCoinPhase[reel] = (gCoinPhase[reel] + 1) % kPhases; }

void ClearCoinCells() {
  for (auto& reel : gCoinCells)
    for (bool& cell : reel) cell = false;
}

void DrawCoin(int32_t reel, int32_t row) {
  const int32_t x = 51 + 109 * reel;
  const int32_t y = 103 * row + gReelScroll[reel] % 102;
  const int32_t phase = gCoinPhase[reel], fade = gCoinFade[reel];
  const int32_t value = gCoinValue[reel];
  DrawImage(kBackdrop + fade, x, y + 65);
  int32_t face = kFace + 4 * (phase / kSideOn) + fade;
  if (value > 0) face = (reel == gCoinPicked ? kPickedValue : kOtherValue) + MultiplierIndex(value);
  const int32_t s = CoinInset(phase);
  DrawImageStretched(face, x + 1 + s, y + 63 + (1 - phase / kSideOn), 99 - 2 * s, 99);
  DrawImage(kShine + TickPhase(4, 4), x, y + 62);
  if (reel == gCoinPicked) DrawImage(kPickedMark, x + 57, y + 135);
}

}  // namespace

int32_t CoinInset(int32_t phase) {
  const double a = std::fabs(99.0 * std::cos(11.25 * double(phase) * M_PI / 180.0));
  return int32_t(std::floor(a / 2.2));
}

void DrawPellarinBonusC() {
  DrawPellarinReels();
  for (int32_t reel = 0; reel < 5; ++reel)
    for (int32_t row = 0; row < 3; ++row)
      if (gCoinCells[reel][row]) DrawCoin(reel, row);
}

// State 5200: a coin on every reel that shows a key, on the row where it shows it.
extern "C" void v5200() {
  LampsOff();
  Sound(kSoundStart);
  gCoinPicked = -1;
  gWinLinesReady = false;
  ClearCoinCells();
  for (int32_t reel = 0; reel < 5; ++reel) {
    const uint8_t row = RowOfSymbol(reel, kCoinSymbol);
    if (row != 255) gCoinCells[reel][row] = true;
  }
  for (int32_t reel = 0; reel < 5; ++reel) {
    gCoinPhase[reel] = 8;
    gCoinValue[reel] = 0;
    gCoinFade[reel] = 0;
  }
  gTick4 = 0;
  gState = 5201;
}

// State 5201: the coins start turning, six ticks apart; a coin is picked from tick 15.
extern "C" void v5201() {
  LampsOfSymbol(kCoinSymbol);
  if (gTick % 4 == 0)
    for (int32_t reel = 0; reel < 5; ++reel)
      if (gTick4 > uint32_t(6 * reel)) Turn(reel);
  if (gStateTicks < kPickFrom) return;
  const int32_t reel = PickOf5StartFirst();
  if (reel < 0 || !HasCoin(reel)) return;
  gCoinPicked = reel;
  gState = 5202;
}

// State 5202: the picked coin gets its value as it turns side-on and stops face-on.
extern "C" void v5202() {
  LampsOff();
  if (TickPhase(2, 12) == 0) LineLampOn(gCoinPicked);
  if (gStateTicks == 0) Sound(kSoundTurn);
  if (gTick % 4 == 0)
    for (int32_t reel = 0; reel < 5; ++reel) {
      Turn(reel);
      if (reel == gCoinPicked && gCoinPhase[reel] == kSideOn)
        gCoinValue[reel] = LargestAffordable(PellarinCoinValues);
    }
  if (gCoinValue[gCoinPicked] > 0 && gCoinPhase[gCoinPicked] == kFaceOn) gState = 5203;
}

// State 5203: the other coins dim, take decoys as they turn side-on and stop face-on from
// tick 50; the payment follows at tick 231.
extern "C" void v5203() {
  LampsOff();
  const uint32_t t = gStateTicks;
  if (t == 0) Sound(kSoundTurn);
  if (gTick % 4 == 0)
    for (int32_t reel = 0; reel < 5; ++reel) {
      if (!HasCoin(reel) || reel == gCoinPicked) continue;
      if (gCoinPhase[reel] == kFaceOn && t >= kOthersStopFrom) continue;
      if (gCoinFade[reel] < kLastFade) ++gCoinFade[reel];
      Turn(reel);
      if (gCoinPhase[reel] == kSideOn) gCoinValue[reel] = PellarinCoinValues[Random(7)];
    }
  if (t >= kPayAt) gState = 5204;
}

// State 5204: the picked value is paid into the win and out of the pool; the counters are saved
// when the win is taken.
extern "C" void v5204() {
  LampsOff();
  StopAllSounds();
  PayTotalBetsUnsaved(gCoinValue[gCoinPicked]);
  ClearCoinCells();
  SetState(11);
}
