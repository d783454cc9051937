#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art/terbin.h"
#include "cycle/replay.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/terbin/terbin_bonus.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

uint32_t gTerbinExtraPrize;
int32_t gTerbinExtraDigits;

REGISTER_VAR(gTerbinExtraPrize);
REGISTER_VAR(gTerbinExtraDigits);

namespace {

constexpr int32_t kSoundTune = terbin_art::kExtraTuneSound, kSoundDigit = terbin_art::kDigitSound;
constexpr int32_t kBackground = terbin_art::kExtraBackdrop, kFlash = terbin_art::kExtraFlash,
                  kFirstDigit = terbin_art::kExtraDigitFont;

// The moving pictures round the prize: each follows the big ellipse (X, Y) with its own share
// of the small circle (cx, sy).
enum TPath : uint8_t { kXY, kPY, kPQ, kRS };
struct TMover {
  int32_t picture;
  TPath path;
  int32_t x, y;
};
constexpr TMover kMovers[] = {
    {405, kPY, 277, 210}, {406, kXY, 250, 140}, {407, kXY, 340, 150}, {408, kXY, 200, 150},
    {409, kPQ, 369, 190}, {410, kPQ, 190, 190}, {411, kRS, 257, 114},
};

void Play(int32_t sound) { PlaySound(sound, 0, 0, 63); }

std::string PrizeText() { return std::to_string(gTerbinExtraPrize); }

// The digits shown, never more than the prize's text holds: state 2200 is drawn once before it
// runs, with the count of the last extra bonus.
int32_t ShownDigits() {
  return std::clamp<int32_t>(gTerbinExtraDigits, 0, int32_t(PrizeText().size()));
}

void BlinkLamps(uint32_t period) {
  LampsOff();
  if ((gStateTicks / period) % 2 == 0) LampsOn();
}

// The press after the last digit: the prize becomes the win (this spin showed no reels) and the
// round ends in state 7 at once, with no double-up.
void PayPrize() {
  gPrize = CreditsToMoney(int32_t(gTerbinExtraPrize));
  StoreSaveCounters();
  StopSound(kSoundTune);
  ReplaySetDoubleResult();
  if (gPrize == 0) ReplayNoDouble();
  gTerbinExtraDigits = 0;
  gState = 7;
  gRunAgain = true;
}

int32_t Round(double v) { return int32_t(std::nearbyint(v)); }

void DrawMovers(uint32_t t) {
  const double cx = 16 * std::cos(double((4ull * t) % 360) * std::numbers::pi / 180);
  const double sy = 16 * std::sin(double((4ull * t + 180) % 360) * std::numbers::pi / 180);
  const double deg = double((uint64_t(t) + 90) % 360) * std::numbers::pi / 180;
  const int32_t X = Round(64 * std::cos(deg) + cx), Y = Round(32 * std::sin(deg) + sy);
  const int32_t P = Round(X + cx / 2), Q = Round(Y + sy / 2), R = Round(X + cx), S = Round(Y + sy);
  for (const TMover& m : kMovers) {
    const int32_t px = m.path == kXY ? X : m.path == kRS ? R : P;
    const int32_t py = m.path == kPQ ? Q : m.path == kRS ? S : Y;
    DrawImage(m.picture, px + m.x, py + m.y);
  }
}

}  // namespace

// The pool in whole credits becomes the prize; what is less than a credit stays in the pool.
extern "C" void v2200() {
  LampsOff();
  Play(kSoundTune);
  gTerbinExtraPrize = MoneyToCredits(gAvPrize);
  gAvPrize -= CreditsToMoney(int32_t(gTerbinExtraPrize));
  gTerbinExtraDigits = 0;
  gState = 2201;
}

// Waits for START, read from tick 11 on.
extern "C" void v2201() {
  BlinkLamps(16);
  if (gStateTicks >= 11 && gBtnStart) gState = 2202;
}

// One more digit 17 ticks after the press, or the payment after the last one.
extern "C" void v2202() {
  BlinkLamps(8);
  if (StateEntered()) Play(kSoundDigit);
  if (gStateTicks != 17) return;
  ++gTerbinExtraDigits;
  if (gTerbinExtraDigits > int32_t(PrizeText().size())) PayPrize();
  else gState = 2201;
}

void DrawTerbinExtraBonus() {
  const uint32_t t = gTick;
  const bool opening = gStateTicks < 16;
  if (opening && t % 2 == 0) {
    DrawImage(kFlash, 0, 0);
    return;
  }
  DrawImage(kBackground, 0, 0);
  DrawMovers(t);
  int32_t x0 = 320, y0 = 300;
  if (opening) {
    x0 = 310 + int32_t(Random(20));
    y0 = 290 + int32_t(Random(20));
  }
  const std::string s = PrizeText();
  const int32_t n = ShownDigits();
  for (int32_t j = 1; j <= n; ++j) {
    const int64_t a = int64_t((4ull * (uint64_t(t) + 100ull * uint64_t(j))) % 360);
    DrawImage(kFirstDigit + (s[size_t(j - 1)] - '0'), x0 - 20 * n + 40 * (j - 1) + FloorCos(16, a),
              y0 + FloorSin(16, a));
  }
}
