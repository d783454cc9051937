#include "cycle/double_up.h"

#include "cycle/game_dispatch.h"
#include "cycle/reel_draw.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/sound.h"
#include "kernel/settings.h"

int32_t gDoubleCardPhase[5];
int32_t gDoubleCards[5];
int32_t gDoubleChoice;
bool gDoubleRedealUsed;
int32_t gDoubleRound;
int32_t gDoubleMultiplier;

REGISTER_VAR(gDoubleCardPhase);
REGISTER_VAR(gDoubleCards);
REGISTER_VAR(gDoubleChoice);
REGISTER_VAR(gDoubleRedealUsed);
REGISTER_VAR(gDoubleRound);
REGISTER_VAR(gDoubleMultiplier);

namespace {

// Tick points of the states, as the screens' cue sounds expect them.
constexpr uint32_t kDealFlipFrom = 11, kDealEnd = 21;
constexpr uint32_t kRevealFrom = 1, kRevealTo = 7, kRevealEnd = 9;
constexpr uint32_t kOthersTick = 5, kOthersFlipFrom = 21, kOthersFlipTo = 29;
constexpr uint32_t kWonCloseFrom = 41, kWonEnd = 50;
constexpr uint32_t kLostEnd = 100;
constexpr uint32_t kDrawCloseFrom = 51, kDrawEnd = 60;
constexpr uint32_t kRedealEnd = 8;

void ResetCards() {
  for (int32_t i = 0; i < 5; ++i) gDoubleCardPhase[i] = gDoubleCards[i] = 0;
  gDoubleChoice = 0;
  gDoubleRedealUsed = false;
}

void FlipUp(int32_t i) {
  if (gDoubleCardPhase[i] < kFaceUp) ++gDoubleCardPhase[i];
}

void FlipDown(int32_t i) {
  if (gDoubleCardPhase[i] > 0) --gDoubleCardPhase[i];
}

// States 54 to 56 share the showing of the other three cards.
void ShowOtherCards(uint32_t t) {
  if (t == kOthersTick) DealOtherCards();
  if (t >= kOthersFlipFrom && t <= kOthersFlipTo)
    for (int32_t i = 1; i <= 4; ++i) FlipUp(i);
}

void CloseAllCards() {
  for (int32_t i = 0; i < 5; ++i) FlipDown(i);
}

}  // namespace

int32_t DoubleRankOf(int32_t r) {
  for (int32_t rank = 0; rank < 13; ++rank)
    if (r <= DoubleRankBounds[rank]) return rank;
  return 12;
}

bool DoubleRedealOffered() {
  return int64_t(gBet) * gLines >= BonusBetValues[size_t(gBonusBetIndex) & 7] && !gDoubleRedealUsed;
}

void DealDealerCard() {
  const int32_t rank = DoubleRankOf(int32_t(Random(80)) + 1);
  gDoubleCards[0] = rank * 4 + int32_t(Random(4));
}

void ChooseDoubleCard(int32_t k) {
  gDoubleChoice = k;
  const int32_t d = gDoubleCards[0];
  int32_t c;
  if (DoubleWinAllowed()) {
    c = d + int32_t(Random(uint32_t(52 - d)));
    if (Random(10) == 9) c = kJoker;
    if (c == d) ++c;
  } else {
    c = int32_t(Random(uint32_t(d)));
    if (c == d) --c;
    if (c < 1) c = 2;
  }
  gDoubleCards[k] = c;
  if (CardRank(d) > CardRank(c)) {
    // A power-off from here on must find the gambled win gone.
    const uint32_t kept = gPrize;
    gPrize = 0;
    StoreSaveCounters();
    gPrize = kept;
  }
}

void DealOtherCards() {
  for (int32_t pos = 1; pos <= 4; ++pos) {
    if (pos == gDoubleChoice) continue;
    int32_t c;
    bool taken;
    do {
      c = int32_t(Random(53));
      taken = false;
      for (int32_t i = 0; i < 5; ++i) taken = taken || gDoubleCards[i] == c;
    } while (taken);
    gDoubleCards[pos] = c;
  }
}

// Double-up entry from state 6: clears the cards and goes to the current game's double-up.
extern "C" void v30() {
  gDoubleMultiplier = 1;
  ResetCards();
  gState = DoubleEntryStates[CurrentGame()];
}

// Start of the card double-up.
extern "C" void v50() {
  gDoubleRound = 0;
  gState = 51;
}

// The deal: the dealer card is drawn and turned face up.
extern "C" void v51() {
  const uint32_t t = gStateTicks;
  LampsOff();
  if (t == 0) {
    ++gDoubleRound;
    DealDealerCard();
  }
  if (t >= kDealFlipFrom) FlipUp(0);
  if (t == kDealEnd) gState = 52;
}

// The choice: a card button turns a card, LINE1 re-deals once, START takes the win.
extern "C" void v52() {
  const uint32_t t = gStateTicks;
  const bool redeal = DoubleRedealOffered();
  gStatusMsg = redeal ? kStatusPickOrDeal : kStatusPickCard;
  LampsOff();
  gLampLine2 = gLampLine3 = gLampLine4 = gLampLine5 = true;
  if ((t & 16) == 0) {
    gLampStart = true;
    if (redeal) gLampLine1 = true;
  }
  bool chosen = false;
  if (redeal && gBtnLine1) {
    gDoubleRedealUsed = true;
    gState = 57;
  } else {
    const uint8_t line = LineButton();
    if (line >= 1 && line <= 4) {
      ChooseDoubleCard(line);
      gState = 53;
      chosen = true;
    }
  }
  if (gBtnStart && !chosen) gState = 58;
}

// The chosen card turns over.
extern "C" void v53() {
  const uint32_t t = gStateTicks;
  gStatusMsg = kStatusNone;
  LampsOff();
  if (gDoubleChoice < 1 || gDoubleChoice > 4) return;  // only a choice leads here
  if (t >= kRevealFrom && t <= kRevealTo) FlipUp(gDoubleChoice);
  if (t == kRevealEnd) {
    const int32_t dealer = CardRank(gDoubleCards[0]);
    const int32_t chosen = CardRank(gDoubleCards[gDoubleChoice]);
    gState = chosen < dealer ? 55 : chosen > dealer ? 54 : 56;
  }
}

// Won: the win doubles and is saved; the cards close for a new deal.
extern "C" void v54() {
  const uint32_t t = gStateTicks;
  gStatusMsg = kStatusDoubleWon;
  if ((t & 8) == 0) LampsOn();
  else LampsOff();
  ShowOtherCards(t);
  if (t == kOthersTick) {
    gPrize = 2 * gPrize;
    StoreSaveCounters();
  }
  if (t >= kWonCloseFrom) CloseAllCards();
  if (t == kWonEnd) gState = 51;
}

// Lost: the win is gone (already saved as 0 at the choice); the double-up ends.
extern "C" void v55() {
  const uint32_t t = gStateTicks;
  gStatusMsg = kStatusDoubleLost;
  LampsOff();
  if (t == kOthersTick) gPrize = 0;
  ShowOtherCards(t);
  if (t == kLostEnd) gState = 58;
}

// Equal ranks: the win stays and the cards are dealt again.
extern "C" void v56() {
  const uint32_t t = gStateTicks;
  gStatusMsg = kStatusDoubleDraw;
  LampsOff();
  ShowOtherCards(t);
  if (t >= kDrawCloseFrom) CloseAllCards();
  if (t == kDrawEnd) gState = 51;
}

// The re-deal: the dealer card turns back before a new one is dealt.
extern "C" void v57() {
  gStatusMsg = kStatusNone;
  FlipDown(0);
  if (gStateTicks == kRedealEnd) gState = 51;
}

// End of the double-up: the win, or nothing, is taken in state 7.
extern "C" void v58() {
  gStatusMsg = kStatusNone;
  ResetCards();
  StopAllSounds();
  SetState(7);
}
