#include "art/quendar.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/quendar/quendar_bonus.h"
#include "games/quendar/quendar_frame.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/bonus.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gQuendarObjectFrame[5];
int32_t gQuendarObjectPrize[5];
int32_t gQuendarPick;

REGISTER_VAR(gQuendarObjectFrame);
REGISTER_VAR(gQuendarObjectPrize);
REGISTER_VAR(gQuendarPick);

namespace {

constexpr int32_t kPitch = 121;
constexpr int32_t kSoundPick = 22, kSoundPrize = 21;

bool AllPrized() {
  for (const int32_t p : gQuendarObjectPrize)
    if (p == 0) return false;
  return true;
}

// The prize of the picked object, decided once, on the tick its frame reaches the open frame.
void DecideObjectPrize() {
  const int32_t m = RandomAffordable(QuendarBonusAMultipliers);
  if (m < 1) return;  // an empty object: nothing changes
  gQuendarObjectPrize[gQuendarPick] = m;
  PayTotalBets(m);
}

}  // namespace

// Start: every object closed and unwon.
extern "C" void v6600() {
  LampsOff();
  BonusStart([] {
    for (int32_t i = 0; i < 5; ++i) gQuendarObjectFrame[i] = gQuendarObjectPrize[i] = 0;
  }, 6601);
}

// The choice of a closed object; the bonus waits for it without a time-out.
extern "C" void v6601() {
  const TItemMask closed = ItemsWhere(gQuendarObjectFrame, 0);
  LampsForPick(TickPhase(2, 16) == 0 ? closed : 0, TickPhase(2, 16) == 0);
  const int32_t c = PickOf5(closed);
  if (c < 0) return;
  gQuendarPick = c;
  PlaySound(kSoundPick, 0, 0, 63);
  gState = 6602;
}

// The picked object opens one frame every other tick and pays as it comes open.
extern "C" void v6602() {
  LampsOff();
  if (gStateTicks % 2 != 0) return;
  int32_t& frame = gQuendarObjectFrame[gQuendarPick];
  if (!StepUp(frame, kQuendarObjectOpen)) gState = 6603;
  else if (frame == kQuendarObjectOpen) DecideObjectPrize();
}

// After a pause: the next choice, the empty object's end, or the second bonus.
extern "C" void v6603() {
  LampsOff();
  if (gStateTicks != 6) return;
  if (gQuendarObjectPrize[gQuendarPick] > 0) {
    PlaySound(kSoundPrize, 0, 0, 63);
    gState = 6601;
  } else {
    gState = 6604;
  }
  if (AllPrized()) gState = 6605;
}

// An empty object ends the bonus.
extern "C" void v6604() { EndBonusFrom(gStateTicks, 121); }

// Five prizes: on to the second bonus.
extern "C" void v6605() { LeaveFrom(gStateTicks, 61, 6700); }

void DrawQuendarBonusA() {
  DrawImage(quendar_art::kChestScene, 0, 0);
  DrawQuendarFrameBack();
  DrawFrameRow(248, gQuendarObjectFrame, 17, kPitch, 141);
  for (int32_t i = 0; i < 5; ++i) {
    if (gQuendarObjectFrame[i] != kQuendarObjectOpen) continue;
    if (gQuendarObjectPrize[i] > 0) {
      DrawImage(quendar_art::kMultiplierPanel, 42 + kPitch * i, 190);
      DrawNumber(gQuendarObjectPrize[i], 259, 77 + kPitch * i, 167);
    } else {
      DrawImage(quendar_art::kEmptyPanel, 47 + kPitch * i, 182);
    }
  }
  DrawQuendarFrameFront(TWinShown::kAlways);
}
