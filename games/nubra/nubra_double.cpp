// NUBRA's card double-up screen.
#include "cycle/double_up.h"
#include "cycle/reel_draw.h"
#include "games/common/card_double.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

#include "art/nubra.h"
namespace {

// The entries share one position, so moving the caption means changing all five.
constexpr TDoubleCaption kCaptions[] = {
    {5, 168, -1, {219, 292}}, {6, 170, -1, {219, 292}},  {7, 162, -1, {219, 292}},
    {11, 167, -1, {219, 292}}, {12, 166, -1, {219, 292}},
};

}  // namespace

void DrawNubraDouble() {
  PlayDoubleUpCues(9, 10, 11);
  // The table goes down first, because everything drawn later lies over it.
  DrawImage(nubra_art::kCardTable, 0, 0);
  DrawNumber(gDoubleRound, 279, 397, 84);
  DrawDoubleCards(CardLayouts[kNubra]);
  // The marker moves 114 pixels per card: choice 2 puts it at x = 278.
  if (DoubleChoiceShown()) DrawImage(nubra_art::kYourCard, 114 * gDoubleChoice + 50, 263);
  DrawImage(nubra_art::kWinCaption, 461, 385);
  DrawDoubleMeters(DoubleMeters[kNubra], DoubleMeterValues());
  DrawDoubleCaption(kCaptions, false);
  DrawImage(nubra_art::kCreditValuePlate, 36, 385);
  DrawDenomination(146, 38, 388);
}
