// GLAVEN's bonus: the knight opens the five hanging items.
#include "games/glaven/glaven_bonus.h"

#include <cmath>

#include "art/glaven.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/glaven/glaven_super_bonus.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gGlavenItemPrize[5];
bool gGlavenItemShown[5];
int32_t gGlavenPick = -1;
int32_t gGlavenStep;
bool gGlavenBonusEligible;
bool gGlavenDropVariant;

REGISTER_VAR(gGlavenItemPrize);
REGISTER_VAR(gGlavenItemShown);
REGISTER_VAR(gGlavenPick);
REGISTER_VAR(gGlavenStep);
REGISTER_VAR(gGlavenBonusEligible);
REGISTER_VAR(gGlavenDropVariant);

namespace {

using namespace glaven_art;
constexpr int32_t kItemFrames = 8, kItemPitch = 104;
constexpr uint32_t kItemGone = 37;   // the tick of an opening on which the item leaves the top
constexpr uint32_t kStepPeriod = 6;  // the knight moves a step every 6 ticks
constexpr uint32_t kEndTicks = 101;  // the empty item's screen stands this long before the end

// A falling picture: shown while the step is in first..last, at (x0 + 104 p, 6 t + dy).
struct TDrop {
  int32_t first, last, picture, x0, dy;
};
constexpr TDrop kPrizeDrops[] = {{8, 11, kCoinBag, 100, -160}, {20, 24, kCoinBag, 100, -180}};
// The spare and the empty item, by drop variant (False, True).
constexpr TDrop kNothingDrops[2][2] = {
    {{33, 37, kDropHorseshoe, 50, -140}, {48, 54, kDropHorseshoe, 50, -135}},
    {{33, 37, kDropOwl, 80, -200}, {48, 54, kDropOwl, 88, -225}},
};

void Sound(int32_t n) { PlaySound(n, 0, 0, 63); }

TItemMask Unopened() { return ItemsWhere(gGlavenItemPrize, 0); }

void ResetBonus() {
  LampsOff();
  Sound(kSoundBonusStart);
  for (int32_t i = 0; i < 5; ++i) {
    gGlavenItemPrize[i] = 0;
    gGlavenItemShown[i] = true;
  }
  gGlavenPick = -1;
  gGlavenStep = 0;
  gGlavenBonusEligible = BonusBetReached();
  gGlavenDropVariant = false;
}

// The step the knight rests on between openings.
int32_t RestStep() { return gGlavenBonusEligible ? kGlavenChancePrizeStep : kGlavenPrizeStep; }

// The outcome of a choice of an unopened item, in the order of its draws.
void Choose(int32_t c) {
  gGlavenPick = c;
  uint16_t next = 3102;
  if (gGlavenBonusEligible && Random(10) > 7) next = 3103;
  if (!CanAffordMultiple(1)) next = gGlavenBonusEligible ? 3103 : 3104;
  gGlavenStep = next == 3102 ? RestStep() : next == 3103 ? kGlavenSpareStep : kGlavenEmptyStep;
  gGlavenDropVariant = Random(10) > 6;
  gState = next;
}

// What every opening does: the step and the item leaving the top. The step is tested after it
// moves, so a prize begun at 14 with the second chance does not end at once.
void Opening(uint32_t t) {
  if (StepTick(t, kStepPeriod)) ++gGlavenStep;
  if (t == kItemGone && gGlavenPick >= 0) gGlavenItemShown[gGlavenPick] = false;
}

void DrawDrop(const TDrop& d, int32_t p, uint32_t t) {
  if (gGlavenStep >= d.first && gGlavenStep <= d.last)
    DrawImage(d.picture, d.x0 + kItemPitch * p, 6 * int32_t(t) + d.dy);
}

void DrawKnight(int32_t p) {
  if (p < 0) {
    DrawImage(gGlavenBonusEligible ? kKnightChance : kKnight, 0, 269);
    return;
  }
  for (const TGlavenFigureSpot& s : GlavenFigureSpots)
    if (gGlavenStep >= s.first && gGlavenStep <= s.last) {
      DrawImage(kKnight + gGlavenStep, s.x0 + kItemPitch * p, s.y);
      return;
    }
}

}  // namespace

void DrawGlavenBonus() {
  const uint32_t t = gStateTicks;
  const int32_t p = gGlavenPick;
  DrawImage(kBonusHall, 0, 0);
  DrawImage(kBonusChest, 319, 259);
  DrawImage(kBonusWinPlate, 228, 413);
  DrawNumber(int32_t(MoneyToCredits(gPrize)), kWinFont, 320, 447);
  for (int32_t i = 0; i < 5; ++i) {
    if (!gGlavenItemShown[i]) continue;
    const int32_t frame = i == p ? 0 : TickPhase(kItemFrames, 16);
    DrawImage(kItems + kItemFrames * i + frame, 156 + kItemPitch * i, 0);
  }
  DrawKnight(p);
  if (p >= 0) {
    for (const TDrop& d : kPrizeDrops) DrawDrop(d, p, t);
    for (const TDrop& d : kNothingDrops[gGlavenDropVariant ? 1 : 0]) DrawDrop(d, p, t);
  }
  for (int32_t i = 0; i < 5; ++i) {
    if (gGlavenItemPrize[i] <= 0) continue;
    const double a = double((30 * uint64_t(i) + 4 * uint64_t(gTick)) % 360) * M_PI / 180.0;
    DrawNumber(gBet * gGlavenItemPrize[i] * gLines, kPrizeFont, 130 + kItemPitch * i,
               120 + int32_t(std::floor(16 * std::cos(a))));
  }
}

// State 3100: the bonus begins with every item hanging and the knight at the door.
extern "C" void v3100() { BonusStart(ResetBonus, 3101); }

// State 3101: waits for a choice; once all five are open the ladder follows after tick 130.
extern "C" void v3101() {
  const TItemMask open = Unopened();
  LampsForPick(open, false);
  const int32_t c = PickOf5(open);
  if (c >= 0) {
    Choose(c);
    return;
  }
  if (open == 0 && gStateTicks > 130) {
    GlavenSuperBonusReset();
    gState = 3150;
  }
}

// State 3102: the knight reaches the item down; its prize is paid when the step ends.
extern "C" void v3102() {
  const uint32_t t = gStateTicks;
  LampsOff();
  Opening(t);
  if (t == 51) Sound(kSoundItemOpens);
  if (gGlavenStep == kGlavenPrizeEnd || gGlavenStep == kGlavenChancePrizeEnd) {
    gGlavenStep = RestStep();
    gGlavenItemPrize[gGlavenPick] = PayMultiplier(kGlavenItemMaxPrize);
    Sound(kSoundPrize);
    gState = 3101;
  }
}

// State 3103: the spare item holds nothing and uses the second chance up.
extern "C" void v3103() {
  const uint32_t t = gStateTicks;
  LampsOff();
  Opening(t);
  if (t == 43) Sound(kSoundNothing);
  if (gGlavenStep == kGlavenSpareEnd) {
    gGlavenStep = kGlavenPrizeStep;
    gGlavenItemPrize[gGlavenPick] = -1;
    gGlavenBonusEligible = false;
    gState = 3101;
  }
}

// State 3104: the empty item; the bonus is over.
extern "C" void v3104() {
  const uint32_t t = gStateTicks;
  LampsOff();
  Opening(t);
  if (t == 45) Sound(kSoundNothing);
  if (t == 52) Sound(kSoundEmpty);
  if (gGlavenStep == kGlavenEmptyEnd) gState = 3105;
}

// State 3105: the empty item's screen stands a moment, then back to the game.
extern "C" void v3105() {
  LampsOff();
  if (gStateTicks < kEndTicks) return;
  StopAllSounds();
  SetState(11);
}
