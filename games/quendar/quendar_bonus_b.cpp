/*
 * Runs left-or-right turns until one finds nothing. State 6700 clears the turn, 6701 takes the
 * choice and settles its outcome, 6702 plays the rise, and 6703 pays and loops back to 6700 or
 * ends the bonus. The globals carry the turn between the states and the drawer, which only reads
 * them.
 */
#include "art/quendar.h"
#include "cycle/spin.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/quendar/quendar_bonus.h"
#include "games/quendar/quendar_frame.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "presentation/countup.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gQuendarSide = -1;
int32_t gQuendarRise = 0;
int32_t gQuendarMultiplier = 0;
bool gQuendarLost;

REGISTER_VAR(gQuendarSide);
REGISTER_VAR(gQuendarRise);
REGISTER_VAR(gQuendarMultiplier);
REGISTER_VAR(gQuendarLost);

namespace {

constexpr int32_t kSoundChoice = 14, kSoundPrize = 21;
constexpr uint32_t kPrizeSoundTick = 10, kPayTick = 30, kTurnEnd = 101;

}  // namespace

// A new turn: no side chosen, nothing won yet.
extern "C" void v6700() {
  BonusStart([] {
    gQuendarSide = -1;
    gQuendarRise = 0;
    gQuendarMultiplier = 0;
    gQuendarLost = true;
  }, 6701);
}

// Left or right; the outcome is decided on the tick of the choice, whichever side it is.
extern "C" void v6701() {
  LampsOff();
  if (TickPhase(2, 24) == 0) gLampLine1 = true;
  else gLampLine5 = true;
  if (TickPhase(2, 12) == 0) gLampStart = true;
  const int32_t c = PickOf2();
  if (c < 0) return;
  gQuendarSide = c;
  gQuendarRise = 0;
  // A result below 1 means no prize and a lost turn; a prize is only remembered here and leaves
  // the pool later, in state 6703.
  const int32_t m = RandomAffordable(QuendarBonusBMultipliers);
  if (m > 0) {
    gQuendarMultiplier = m;
    gQuendarLost = false;
  } else {
    gQuendarLost = true;
  }
  PlaySound(kSoundChoice, 0, 0, 63);
  gState = 6702;
}

// The chosen side's object rises.
extern "C" void v6702() {
  LampsOff();
  if (!StepUp(gQuendarRise, kQuendarRiseTop)) gState = 6703;
}

// The turn's prize is paid, or a lost turn ends the bonus.
extern "C" void v6703() {
  const uint32_t t = gStateTicks;
  if (gQuendarLost) {
    LampsOff();
    EndBonusFrom(t, kTurnEnd);
    return;
  }
  LampsBlink();
  if (t == kPrizeSoundTick) PlaySound(kSoundPrize, 0, 0, 63);
  // Equality makes this pay on a single tick; with >= the prize would be paid again on each tick
  // up to the turn's end.
  if (t == kPayTick) PayTotalBets(gQuendarMultiplier);
  if (t >= kTurnEnd) gState = 6700;
}

void DrawQuendarBonusB() {
  DrawImage(quendar_art::kHaulScene, 0, 0);
  DrawQuendarFrameBack();
  DrawImage(quendar_art::kChestPanel, 26, 115);
  DrawImage(quendar_art::kChestPanel, 401, 115);
  // Eight pixels a step: at step 50 the lift is 400, taking the chest from y 128 to -272.
  const int32_t lift = 8 * gQuendarRise;
  // A lost turn has one still picture, a won one cycles 274 to 297; drawn before the chest, it is
  // uncovered as the chest rises.
  const int32_t highlight = gQuendarLost ? 273 : 274 + TickPhase(24, 2);
  if (gQuendarSide < 0) {
    DrawImage(quendar_art::kRopeChest, 34, 128);
    DrawImage(quendar_art::kRopeChest, 409, 128);
    DrawImage(quendar_art::kFishLeft + TickPhase(2, 24), 259, 167);
  } else if (gQuendarSide == 0) {
    DrawImage(highlight, 26, 115);
    DrawImage(quendar_art::kRopeChest, 34, 128 - lift);
    DrawImage(quendar_art::kRopeChest, 409, 128);
    DrawImage(quendar_art::kFishLeft, 259, 167);
  } else {
    DrawImage(highlight, 401, 115);
    DrawImage(quendar_art::kRopeChest, 34, 128);
    DrawImage(quendar_art::kRopeChest, 409, 128 - lift);
    DrawImage(quendar_art::kFishRight, 259, 167);
  }
  // In free games a zero win is shown too, once no count-up is running.
  const bool showZero = !gCountingUp && gPrize == 0 && InFreeGames();
  DrawQuendarFrameFront(showZero ? TWinShown::kAlways : TWinShown::kWhenPositive);
}
