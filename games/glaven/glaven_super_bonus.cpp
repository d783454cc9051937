// GLAVEN's super bonus: the ladder.
#include "games/glaven/glaven_super_bonus.h"

#include <cmath>

#include "art/glaven.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/glaven/glaven_bonus.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gGlavenLadderWin;
int32_t gGlavenLastClimb;
TScreenPoint gGlavenPath[7] = {
    GlavenPathPoints[0], GlavenPathPoints[1], GlavenPathPoints[2], GlavenPathPoints[3],
    GlavenPathPoints[4], GlavenPathPoints[5], GlavenPathPoints[6],
};
int32_t gGlavenPile = kGlavenPileStart;
int32_t gGlavenSlide;

REGISTER_VAR(gGlavenLadderWin);
REGISTER_VAR(gGlavenLastClimb);
REGISTER_VAR(gGlavenPile);
REGISTER_VAR(gGlavenSlide);

namespace {

using namespace glaven_art;
constexpr int32_t kPiece = kCoinBag, kClimber = kKnightReach;  // the climber is the bonus's knight
constexpr uint32_t kClimbTick = 151, kPieceLands = 310, kFallTick = 50;

void Sound(int32_t n) { PlaySound(n, 0, 0, 63); }

double Degrees(uint64_t d) { return double(d % 360) * M_PI / 180.0; }
// sin of whole degrees, rounded to the nearest whole number, halves to the even one.
int32_t Bob(uint64_t d) { return int32_t(std::nearbyint(std::sin(Degrees(d)))); }

// The rise of the road over the bridge under the cart (h) and under the knight (g) at x.
int32_t Hump(int32_t x, int32_t start, int32_t top, int32_t end) {
  if (x > end) return 0;
  int32_t h = x > start ? (x - start) / 12 : 0;
  if (x > top) h -= (x - top) / 6;
  return h;
}

// The knight pulling his cart along the road, at x.
void DrawWalkingGroup(int32_t x) {
  const int32_t b = Bob(25 * uint64_t(gTick));
  const int32_t h = Hump(x, 150, 350, 520), g = Hump(x, 50, 230, 400);
  DrawImage(kCart, x - 141, 270 + h + b);
  const int32_t wheel = kWheel + TickPhase(4, 6);
  DrawImage(wheel, x - 121, 335 + h);
  DrawImage(wheel, x - 39, 335 + h);
  if (gGlavenBonusEligible) DrawImage(kChancePennant, x - 155, 275 + h + b);
  DrawImage(kWalker + TickPhase(9, 6), x, 238 + g);
}

void DrawPile() {
  for (int32_t k = 1; k <= gGlavenPile; ++k) DrawImage(kPiece, 295 - 30 * (k % 4), 315 - 5 * (k / 4));
}

void DrawParkedCart(int32_t b) {
  DrawImage(kCart, 200, 285 + b);
  DrawImage(kWheel, 220, 350);
  DrawImage(kWheel, 302, 350);
  if (gGlavenBonusEligible) DrawImage(kChancePennant, 186, 290);
}

// The climb: a piece drops onto the pile, the ladder sways and the bag on the rope comes down
// and goes back up, one pixel a frame.
void DrawClimb(uint32_t t) {
  const int32_t y = 4 * int32_t(t) - 160;
  if (t == (kPieceLands + 160 + 3) / 4 && gGlavenPile < kGlavenPileMax) ++gGlavenPile;
  int32_t b = 0;
  if (y < int32_t(kPieceLands)) DrawImage(kPiece, 252, y);
  else b = Bob(25 * uint64_t(t));
  DrawParkedCart(b);
  int32_t k = int32_t(t / 6);
  DrawImage(k >= 5 && k <= 9 ? kLadder + (k - 5) : kLadder, 208, 0);
  if (k > 8) k = 0;
  if (k >= 5 && k <= 7) gGlavenSlide += 6;
  if (gGlavenSlide > 0) --gGlavenSlide;
  DrawImage(kRopeBag, 440, gGlavenSlide - 90);
  DrawImage(kClimber + k, 330, 126);
}

}  // namespace

void GlavenSuperBonusReset() {
  gGlavenLadderWin = 0;
  gGlavenLastClimb = 0;
  for (size_t k = 0; k < GlavenPathPoints.size(); ++k) gGlavenPath[k] = GlavenPathPoints[k];
  gGlavenSlide = 0;
  gGlavenPile = kGlavenPileStart;
}

void DrawGlavenSuperBonus() {
  const uint16_t s = gState;
  const uint32_t t = gStateTicks;
  DrawImage(kLadderSky, 0, 0);
  DrawImage(kLadderField, 0, 246);
  const int32_t band = TickPhase(640, 2);
  DrawImage(kClouds, band, 159);
  DrawImage(kClouds, band - 640, 159);
  if (s != 3154)
    for (int32_t k = 0; k < 7; ++k) DrawImage(kPathStones + k, gGlavenPath[k].x, gGlavenPath[k].y);
  if (s != 3153) {
    DrawImage(kRopeBag, 440, -90);
    DrawImage(kLadder, 208, 0);
  }
  DrawImage(kPennant + TickPhase(6, 6), 446, 0);
  DrawImage(kTorch + TickPhase(8, 4), 479, 92);
  DrawNumber(int32_t(MoneyToCredits(gPrize)), kWinFont, 113, 98);
  DrawNumber(gGlavenLadderWin, kWinFont, 113, 49);
  if (s == 3150 || s == 3152) DrawWalkingGroup(3 * int32_t(t) - 250 + (s == 3152 ? 590 : 0));
  if (s == 3151 || s == 3153) DrawPile();
  if (s == 3151) {
    DrawParkedCart(0);
    DrawImage(kClimber, 330, 126);
  }
  if (s == 3153) DrawClimb(t);
  if (s == 3154 && t / 4 < 14) DrawImage(kFall + int32_t(t / 4), 94, 171);
  DrawImage(kLadderSign, 21, 269);
  if (gGlavenLastClimb > 0) {
    int32_t y = 100 + int32_t(std::floor(16 * std::cos(Degrees(4 * uint64_t(gTick)))));
    if (s >= 3152 && s <= 3154) y -= 2 * int32_t(t);
    DrawNumber(gBet * gGlavenLastClimb * gLines, kClimbFont, 282, y);
  }
}

// State 3150: the knight walks in with his cart.
extern "C" void v3150() {
  const uint32_t t = gStateTicks;
  LampsOff();
  if (t == 0) {
    GlavenSuperBonusReset();
    StopAllSounds();
    Sound(kSoundLadderIntro);
    Sound(kSoundMarch);
  }
  if (t >= 195) {
    StopSound(kSoundMarch);
    gState = 3151;
  }
}

// State 3151: BET climbs, START collects; with both on one tick the climb wins.
extern "C" void v3151() {
  LampsStartOrBet(false);
  if (gStateTicks < 11) return;
  uint16_t next = 0;
  if (gBtnStart) {
    Sound(kSoundMarch);
    next = 3152;
  }
  if (gBtnBet) next = 3153;
  if (next) gState = next;
}

// State 3152: the knight walks out with what he has won.
extern "C" void v3152() {
  LampsOff();
  if (gStateTicks >= 221) gState = 3155;
}

// State 3153: the climb; a rung is paid while the pool can pay one total bet.
extern "C" void v3153() {
  const uint32_t t = gStateTicks;
  LampsOff();
  if (t == 30) Sound(kSoundClimb);
  if (t != kClimbTick) return;
  if (!CanAffordMultiple(1)) {
    gState = 3154;
    return;
  }
  Sound(kSoundPrize);
  const int32_t m = PayMultiplier(kGlavenClimbMaxPrize);
  gGlavenLastClimb = m;
  gGlavenLadderWin += gBet * m * gLines;
  gState = 3151;
}

// State 3154: the fall; every climb's prize leaves the win for the pool again.
extern "C" void v3154() {
  const uint32_t t = gStateTicks;
  if (t == 10) Sound(kSoundFallen);
  if (t == kFallTick) {
    ReturnWinToPool(CreditsToMoney(gGlavenLadderWin));
    StoreSaveCounters();
    gGlavenLadderWin = 0;
  }
  if (t >= 201) gState = 3155;
}

// State 3155: back to the game.
extern "C" void v3155() {
  StopAllSounds();
  SetState(11);
}
