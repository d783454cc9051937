#include "games/quendar/quendar_double.h"

#include "art/quendar.h"
#include "cycle/double_up.h"
#include "cycle/reel_draw.h"
#include "games/quendar/quendar_frame.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gBankiFrames[5];
int32_t gBankiValues[5];
int32_t gBankiChoice;
bool gBankiRedealUsed;

REGISTER_VAR(gBankiFrames);
REGISTER_VAR(gBankiValues);
REGISTER_VAR(gBankiChoice);
REGISTER_VAR(gBankiRedealUsed);

int32_t BankiValueOf(int32_t r) {
  for (int32_t v = 0; v < kBankiTopValue; ++v)
    if (r <= BankiValueBounds[size_t(v)]) return v;
  return kBankiTopValue;
}

void DealBankiDealer() { gBankiValues[0] = BankiValueOf(int32_t(Random(87)) + 1); }

void ChooseBankiCan(int32_t k) {
  gBankiChoice = k;
  const int32_t d = gBankiValues[0];
  gBankiValues[k] = DoubleWinAllowed() ? d + int32_t(Random(uint32_t(15 - d)))
                                       : int32_t(Random(uint32_t(d)));
  if (gBankiValues[k] < d) SaveLostWin();
}

void DealBankiOthers() {
  for (int32_t can = 1; can <= 4; ++can) {
    if (can == gBankiChoice) continue;
    gBankiValues[can] = DrawUnlike(gBankiValues, 15);
  }
}

namespace {

int32_t SameValue(int32_t v) { return v; }

void ResetCans() {
  for (int32_t i = 0; i < 5; ++i) gBankiFrames[i] = gBankiValues[i] = 0;
  gBankiChoice = 0;
  gBankiRedealUsed = false;
}

const TDoubleKind kCans = {6450,          gBankiFrames,     gBankiValues,    &gBankiChoice,
                           &gBankiRedealUsed, DealBankiDealer, ChooseBankiCan, DealBankiOthers,
                           SameValue,     ResetCans};

}  // namespace

// Start of the cans double-up.
extern "C" void v6450() { gState = 6451; }
// The deal: the dealer's value is drawn and its can opens.
extern "C" void v6451() { DoubleDealTick(kCans); }
// The choice: LINE2 to LINE5 open a can, LINE1 re-deals once, START takes the win.
extern "C" void v6452() { DoubleChoiceTick(kCans); }
// The chosen can opens.
extern "C" void v6453() { DoubleRevealTick(kCans); }
// Won: the win doubles and is saved; the cans close for a new deal.
extern "C" void v6454() { DoubleWonTick(kCans); }
// Lost: the win is gone (already saved as 0 at the choice); the double-up ends.
extern "C" void v6455() { DoubleLostTick(kCans); }
// Equal values: the win stays and the cans are dealt again.
extern "C" void v6456() { DoubleDrawTick(kCans); }
// The re-deal: the dealer's can closes before a new value is dealt.
extern "C" void v6457() { DoubleRedealTick(kCans); }
// End of the double-up: the win, or nothing, is taken in state 7.
extern "C" void v6458() { DoubleLeaveTick(kCans); }

void DrawQuendarDouble() {
  PlayDoubleUpCues(9, 10, 11);
  if (gState == 6456 && gStateTicks == 2) PlaySound(quendar_art::kCanOpenSound, 0, 0, 63);
  DrawLineButtons(28, 0, 601);
  DrawImage(quendar_art::kCanTable, 0, 0);
  DrawQuendarFrameBack();
  for (int32_t i = 0; i < 5; ++i)
    if (gBankiFrames[i] > 3) DrawImage(quendar_art::kCanValues + gBankiValues[i], 25 + 121 * i, 119);
  if (gState >= 6453 && gState <= 6456) DrawImage(quendar_art::kYourCanButton, 121 * gBankiChoice + 37, 280);
  DrawQuendarFrameFront(TWinShown::kAlways);
}
