// VINTOR's card double-up screen.
#include "cycle/double_up.h"
#include "cycle/reel_draw.h"
#include "games/common/card_double.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

namespace {

constexpr TDoubleCaption kCaptions[] = {
    {5, 526, -1, {226, 344}},  {6, 527, -1, {226, 344}},  {7, 525, -1, {226, 344}},
    {11, 522, -1, {137, 316}}, {12, 523, -1, {137, 316}},
};

}  // namespace

void DrawVintorDouble() {
  PlayDoubleUpCues(9, 10, 11);
  if (gState == 56 && gStateTicks == 2) PlaySound(32, 0, 0, 63);
  DrawImage(241, 0, 0);
  DrawImage(173 + TickPhase(13, 16), 0, 386);
  DrawImage(172, 87, 381);
  DrawImage(148 + TickPhase(24, 8), 134, 371);
  DrawImage(186, 362, 381);
  DrawDoubleCaption(kCaptions, false);
  DrawNumber(gDoubleRound, 126, 397, 82);
  DrawDoubleCards(CardLayouts[kVintor]);
  if (DoubleChoiceShown()) DrawImage(104, 114 * gDoubleChoice + 50, 274);
  DrawImage(142, 447, 416);
  DrawImage(474, 106, 25);
  DrawDoubleMeters(DoubleMeters[kVintor], DoubleMeterValues());
  DrawImage(105, 56, 421);
  DrawDenomination(92, 69, 430);
}
