/*
 * Draws the parts of a card double-up screen from the layouts and tables the game passes in:
 * cards, meters, caption and side panels. The functions read shared round state such as the card
 * phases and the status code but assign none of it. What is drawn later lies on top, so the
 * caller's order of calls decides what covers what.
 */
#include "games/common/card_double.h"

#include "cycle/double_up.h"
#include "cycle/reel_draw.h"
#include "kernel/main_loop.h"
#include "money/counters.h"
#include "presentation/draw.h"
#include "kernel/settings.h"

namespace {

constexpr int32_t kNarrowStep = 12;  // pixels each side per phase of the turn-over

}  // namespace

TMeterValues DoubleMeterValues() { return {uint32_t(gLastWin), gCredit, gPrize}; }

void DrawDoubleCard(const TCardLayout& l, int32_t position) {
  // Positions count from 1 for the player: with firstX 90 and stepX 100 the cards start at x 190,
  // 290, 390 and 490.
  const int32_t x = position == 0 ? l.dealerX : l.firstX + l.stepX * position;
  const int32_t p = gDoubleCardPhase[position];
  // A card 91 wide shows its back at widths 91, 67, 43 and 19 in phases 0 to 3, moving 12 pixels
  // right each time so that it narrows about its middle. A phase outside both ranges draws
  // nothing.
  if (p >= 0 && p <= 3) {
    DrawImageStretched(l.back, x + kNarrowStep * p, l.y, l.width - 2 * kNarrowStep * p, l.height);
  } else if (p >= 4 && p <= kFaceUp) {
    // Counts the phases still to go, so the face mirrors the narrowing and has its full width and
    // place at kFaceUp.
    const int32_t q = kFaceUp - p;
    DrawImageStretched(l.face + gDoubleCards[position], x + kNarrowStep * q, l.y,
                       l.width - 2 * kNarrowStep * q, l.height);
  }
}

void DrawDoubleCards(const TCardLayout& l) {
  for (int32_t i = 0; i < 5; ++i) DrawDoubleCard(l, i);
}

void DrawDoubleMeters(const TDoubleMeters& m, const TMeterValues& v, int32_t behindWin,
                      TScreenPoint behindAt) {
  DrawNumberIfPositive(int32_t(MoneyToCredits(v.lastWin)), m.font, m.lastWin.x, m.lastWin.y);
  DrawNumberIfPositive(int32_t(MoneyToCredits(v.credit)), m.font, m.credit.x, m.credit.y);
  DrawMoney(int32_t(v.credit), m.money.x, m.money.y);
  if (behindWin >= 0) DrawImage(behindWin, behindAt.x, behindAt.y);
  DrawNumber(int32_t(MoneyToCredits(v.win)), m.winFont, m.win.x, m.win.y);
  DrawNumberIfPositive(gBet * gLines, m.font, m.liveBet.x, m.liveBet.y);
  DrawNumberIfPositive(gTotalBet, m.font, m.totalBet.x, m.totalBet.y);
}

void DrawDoubleCaption(std::span<const TDoubleCaption> captions, bool centred) {
  for (const TDoubleCaption& c : captions) {
    // The first entry with the current status wins, so a later duplicate is not reached; a status
    // without an entry draws nothing.
    if (c.status != gStatusMsg) continue;
    const int32_t image = c.altImage >= 0 && TickPhase(2, 96) != 0 ? c.altImage : c.image;
    // The centred call passes y before x, the reverse of DrawImage.
    if (centred) DrawImageCentred(image, c.at.y, c.at.x);
    else DrawImage(image, c.at.x, c.at.y);
    return;
  }
}

bool DoubleChoiceShown() { return gState >= 53 && gState <= 56; }

void DrawLineModePanels(const int32_t (&panels)[3][2], int32_t rightX) {
  // An index outside 0 to 2 falls back to the first pair, which keeps the array access in range.
  const int32_t m = gGameLinesIndex >= 0 && gGameLinesIndex < 3 ? gGameLinesIndex : 0;
  DrawImage(panels[m][0], 0, 0);
  DrawImage(panels[m][1], rightX, 0);
}
