#include "games/quendar/quendar_double.h"

#include "cycle/double_up.h"
#include "cycle/reel_draw.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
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

namespace {

using namespace double_ticks;

bool RedealOffered() { return BonusBetReached() && !gBankiRedealUsed; }

void ShowOtherCans(uint32_t t) {
  if (t == kOthersTick) DealBankiOthers();
  if (t >= kOthersFlipFrom && t <= kOthersFlipTo)
    for (int32_t i = 1; i <= 4; ++i) StepUp(gBankiFrames[i], kBankiOpen);
}

void CloseAllCans() {
  for (int32_t& f : gBankiFrames) StepDown(f);
}

}  // namespace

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
  if (gBankiValues[k] < d) {
    // A power-off from here on must find the gambled win gone.
    const uint32_t kept = gPrize;
    gPrize = 0;
    StoreSaveCounters();
    gPrize = kept;
  }
}

void DealBankiOthers() {
  for (int32_t can = 1; can <= 4; ++can) {
    if (can == gBankiChoice) continue;
    int32_t v;
    bool taken;
    do {
      v = int32_t(Random(15));
      taken = false;
      for (const int32_t other : gBankiValues) taken = taken || other == v;
    } while (taken);
    gBankiValues[can] = v;
  }
}

// Start of the cans double-up.
extern "C" void v6450() { gState = 6451; }

// The deal: the dealer's value is drawn and its can opens.
extern "C" void v6451() {
  const uint32_t t = gStateTicks;
  LampsOff();
  if (t == 0) DealBankiDealer();
  if (t >= kDealFlipFrom) StepUp(gBankiFrames[0], kBankiOpen);
  if (t == kDealEnd) gState = 6452;
}

// The choice: LINE2 to LINE5 open a can, LINE1 re-deals once, START takes the win.
extern "C" void v6452() {
  const uint32_t t = gStateTicks;
  const bool redeal = RedealOffered();
  gStatusMsg = redeal ? kStatusPickOrDeal : kStatusPickCard;
  DoubleChoiceLamps(t, redeal);
  bool chosen = false;
  if (redeal && gBtnLine1) {
    gBankiRedealUsed = true;
    gState = 6457;
  } else {
    const uint8_t line = LineButton();
    if (line >= 1 && line <= 4) {
      ChooseBankiCan(line);
      gState = 6453;
      chosen = true;
    }
  }
  if (gBtnStart && !chosen) gState = 6458;
}

// The chosen can opens.
extern "C" void v6453() {
  const uint32_t t = gStateTicks;
  gStatusMsg = kStatusNone;
  LampsOff();
  if (gBankiChoice < 1 || gBankiChoice > 4) return;  // only a choice leads here
  if (t >= kRevealFrom && t <= kRevealTo) StepUp(gBankiFrames[gBankiChoice], kBankiOpen);
  if (t == kRevealEnd) {
    const int32_t d = gBankiValues[0], v = gBankiValues[gBankiChoice];
    gState = v < d ? 6455 : v > d ? 6454 : 6456;
  }
}

// Won: the win doubles and is saved; the cans close for a new deal.
extern "C" void v6454() {
  const uint32_t t = gStateTicks;
  gStatusMsg = kStatusDoubleWon;
  DoubleWonLamps(t);
  ShowOtherCans(t);
  if (t == kOthersTick) {
    gPrize = 2 * gPrize;
    StoreSaveCounters();
  }
  if (t >= kWonCloseFrom) CloseAllCans();
  if (t == kWonEnd) gState = 6451;
}

// Lost: the win is gone (already saved as 0 at the choice); the double-up ends.
extern "C" void v6455() {
  const uint32_t t = gStateTicks;
  gStatusMsg = kStatusDoubleLost;
  LampsOff();
  if (t == kOthersTick) gPrize = 0;
  ShowOtherCans(t);
  if (t == kLostEnd) gState = 6458;
}

// Equal values: the win stays and the cans are dealt again.
extern "C" void v6456() {
  const uint32_t t = gStateTicks;
  gStatusMsg = kStatusDoubleDraw;
  LampsOff();
  ShowOtherCans(t);
  if (t >= kDrawCloseFrom) CloseAllCans();
  if (t == kDrawEnd) gState = 6451;
}

// The re-deal: the dealer's can closes before a new value is dealt.
extern "C" void v6457() {
  gStatusMsg = kStatusNone;
  StepDown(gBankiFrames[0]);
  if (gStateTicks == kRedealEnd) gState = 6451;
}

// End of the double-up: the win, or nothing, is taken in state 7.
extern "C" void v6458() {
  gStatusMsg = kStatusNone;
  for (int32_t i = 0; i < 5; ++i) gBankiFrames[i] = gBankiValues[i] = 0;
  gBankiChoice = 0;
  gBankiRedealUsed = false;
  StopAllSounds();
  SetState(7);
}

void DrawQuendarDouble() {
  PlayDoubleUpCues(9, 10, 11);
  if (gState == 6456 && gStateTicks == 2) PlaySound(23, 0, 0, 63);
  DrawLineButtons(28, 0, 601);
  DrawImage(231, 0, 0);
  DrawQuendarFrameBack();
  for (int32_t i = 0; i < 5; ++i)
    if (gBankiFrames[i] > 3) DrawImage(232 + gBankiValues[i], 25 + 121 * i, 119);
  if (gState >= 6453 && gState <= 6456) DrawImage(129, 121 * gBankiChoice + 37, 280);
  DrawQuendarFrameFront(TWinShown::kAlways);
}
