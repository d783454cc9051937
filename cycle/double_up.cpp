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

using namespace double_ticks;

namespace {

void ResetCards() {
  for (int32_t i = 0; i < 5; ++i) gDoubleCardPhase[i] = gDoubleCards[i] = 0;
  gDoubleChoice = 0;
  gDoubleRedealUsed = false;
}

}  // namespace

int32_t DoubleRankOf(int32_t r) {
  for (int32_t rank = 0; rank < 13; ++rank)
    if (r <= DoubleRankBounds[rank]) return rank;
  return 12;
}

void DoubleChoiceLamps(uint32_t t, bool redeal) {
  LampsOff();
  gLampLine2 = gLampLine3 = gLampLine4 = gLampLine5 = true;
  if ((t & 16) == 0) {
    gLampStart = true;
    if (redeal) gLampLine1 = true;
  }
}

void DoubleWonLamps(uint32_t t) {
  if ((t & 8) == 0) LampsOn();
  else LampsOff();
}

bool DoubleRedealOffered() { return RedealOffered(kCards); }

void SaveLostWin() {
  // A power-off from here on must find the gambled win gone.
  const uint32_t kept = gPrize;
  gPrize = 0;
  StoreSaveCounters();
  gPrize = kept;
}

int32_t DrawUnlike(const int32_t (&values)[5], uint32_t n) {
  for (;;) {
    const int32_t v = int32_t(Random(n));
    bool taken = false;
    for (const int32_t other : values) taken = taken || other == v;
    if (!taken) return v;
  }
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
  if (CardRank(d) > CardRank(c)) SaveLostWin();
}

void DealOtherCards() {
  for (int32_t pos = 1; pos <= 4; ++pos) {
    if (pos == gDoubleChoice) continue;
    gDoubleCards[pos] = DrawUnlike(gDoubleCards, 53);
  }
}

int32_t CardRankOf(int32_t card) { return CardRank(card); }

void DealCardsRound() {
  ++gDoubleRound;
  DealDealerCard();
}

const TDoubleKind kCards = {50,         gDoubleCardPhase, gDoubleCards, &gDoubleChoice,
                            &gDoubleRedealUsed, DealCardsRound, ChooseDoubleCard, DealOtherCards,
                            CardRankOf,  ResetCards};

namespace {

uint16_t StateOf(const TDoubleKind& k, uint16_t card) { return uint16_t(k.base + card - 50); }

void OpenUp(const TDoubleKind& k, int32_t i) {
  if (k.flip[i] < kFaceUp) ++k.flip[i];
}

void CloseDown(const TDoubleKind& k, int32_t i) {
  if (k.flip[i] > 0) --k.flip[i];
}

// The won, lost and equal states share the showing of the other three.
void ShowOthers(const TDoubleKind& k, uint32_t t) {
  if (t == kOthersTick) k.others();
  if (t >= kOthersFlipFrom && t <= kOthersFlipTo)
    for (int32_t i = 1; i <= 4; ++i) OpenUp(k, i);
}

void CloseAll(const TDoubleKind& k) {
  for (int32_t i = 0; i < 5; ++i) CloseDown(k, i);
}

}  // namespace

bool RedealOffered(const TDoubleKind& k) {
  return int64_t(gBet) * gLines >= BonusBetValues[size_t(gBonusBetIndex) & 7] && !*k.redealUsed;
}

void DoubleDealTick(const TDoubleKind& k) {
  const uint32_t t = gStateTicks;
  LampsOff();
  if (t == 0) k.deal();
  if (t >= kDealFlipFrom) OpenUp(k, 0);
  if (t == kDealEnd) gState = StateOf(k, 52);
}

void DoubleChoiceTick(const TDoubleKind& k) {
  const uint32_t t = gStateTicks;
  const bool redeal = RedealOffered(k);
  gStatusMsg = redeal ? kStatusPickOrDeal : kStatusPickCard;
  DoubleChoiceLamps(t, redeal);
  bool chosen = false;
  if (redeal && gBtnLine1) {
    *k.redealUsed = true;
    gState = StateOf(k, 57);
  } else {
    const uint8_t line = LineButton();
    if (line >= 1 && line <= 4) {
      k.choose(line);
      gState = StateOf(k, 53);
      chosen = true;
    }
  }
  if (gBtnStart && !chosen) gState = StateOf(k, 58);
}

void DoubleRevealTick(const TDoubleKind& k) {
  const uint32_t t = gStateTicks;
  gStatusMsg = kStatusNone;
  LampsOff();
  const int32_t c = *k.chosen;
  if (c < 1 || c > 4) return;  // only a choice leads here
  if (t >= kRevealFrom && t <= kRevealTo) OpenUp(k, c);
  if (t == kRevealEnd) {
    const int32_t dealer = k.rank(k.values[0]), mine = k.rank(k.values[c]);
    gState = StateOf(k, mine < dealer ? 55 : mine > dealer ? 54 : 56);
  }
}

void DoubleWonTick(const TDoubleKind& k) {
  const uint32_t t = gStateTicks;
  gStatusMsg = kStatusDoubleWon;
  DoubleWonLamps(t);
  ShowOthers(k, t);
  if (t == kOthersTick) {
    gPrize = 2 * gPrize;
    StoreSaveCounters();
  }
  if (t >= kWonCloseFrom) CloseAll(k);
  if (t == kWonEnd) gState = StateOf(k, 51);
}

void DoubleLostTick(const TDoubleKind& k) {
  const uint32_t t = gStateTicks;
  gStatusMsg = kStatusDoubleLost;
  LampsOff();
  if (t == kOthersTick) gPrize = 0;
  ShowOthers(k, t);
  if (t == kLostEnd) gState = StateOf(k, 58);
}

void DoubleDrawTick(const TDoubleKind& k) {
  const uint32_t t = gStateTicks;
  gStatusMsg = kStatusDoubleDraw;
  LampsOff();
  ShowOthers(k, t);
  if (t >= kDrawCloseFrom) CloseAll(k);
  if (t == kDrawEnd) gState = StateOf(k, 51);
}

void DoubleRedealTick(const TDoubleKind& k) {
  gStatusMsg = kStatusNone;
  CloseDown(k, 0);
  if (gStateTicks == kRedealEnd) gState = StateOf(k, 51);
}

void DoubleLeaveTick(const TDoubleKind& k) {
  gStatusMsg = kStatusNone;
  k.reset();
  StopAllSounds();
  SetState(7);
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
extern "C" void v51() { DoubleDealTick(kCards); }
// The choice: a card button turns a card, LINE1 re-deals once, START takes the win.
extern "C" void v52() { DoubleChoiceTick(kCards); }
// The chosen card turns over.
extern "C" void v53() { DoubleRevealTick(kCards); }
// Won: the win doubles and is saved; the cards close for a new deal.
extern "C" void v54() { DoubleWonTick(kCards); }
// Lost: the win is gone (already saved as 0 at the choice); the double-up ends.
extern "C" void v55() { DoubleLostTick(kCards); }
// Equal ranks: the win stays and the cards are dealt again.
extern "C" void v56() { DoubleDrawTick(kCards); }
// The re-deal: the dealer card turns back before a new one is dealt.
extern "C" void v57() { DoubleRedealTick(kCards); }
// End of the double-up: the win, or nothing, is taken in state 7.
extern "C" void v58() { DoubleLeaveTick(kCards); }
