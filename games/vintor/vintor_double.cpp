// VINTOR's card double-up screen.
#include "cycle/double_up.h"
#include "cycle/reel_draw.h"
#include "games/common/card_double.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

#include "art/vintor.h"
namespace {

constexpr TDoubleCaption kCaptions[] = {
    {5, 526, -1, {226, 344}},  {6, 527, -1, {226, 344}},  {7, 525, -1, {226, 344}},
    {11, 522, -1, {137, 316}}, {12, 523, -1, {137, 316}},
};

}  // namespace

void DrawVintorDouble() {
  PlayDoubleUpCues(9, 10, 11);
  // The equality ties the sound to a single tick count of state 56; a test such as >= 2 would ask
  // for it again on every later draw.
  if (gState == 56 && gStateTicks == 2) PlaySound(32, 0, 0, 63);
  DrawImage(vintor_art::kCardTable, 0, 0);
  // The picture is (gTick / 16) % 13, so gTick 40 gives offset 2. The reel screen uses the same
  // count, period and place, which keeps the fire in step when one screen replaces the other.
  DrawImage(vintor_art::kFire + TickPhase(13, 16), 0, 386);
  DrawImage(vintor_art::kSeven, 87, 381);
  DrawImage(vintor_art::kFlames + TickPhase(24, 8), 134, 371);
  DrawImage(vintor_art::kCoin, 362, 381);
  DrawDoubleCaption(kCaptions, false);
  DrawNumber(gDoubleRound, 126, 397, 82);
  DrawDoubleCards(CardLayouts[kVintor]);
  // A choice of 2 puts the marker at 114 * 2 + 50 = 278.
  if (DoubleChoiceShown()) DrawImage(vintor_art::kYourCard, 114 * gDoubleChoice + 50, 274);
  DrawImage(vintor_art::kWinCaption, 447, 416);
  DrawImage(vintor_art::kWinMeter, 106, 25);
  DrawDoubleMeters(DoubleMeters[kVintor], DoubleMeterValues());
  DrawImage(vintor_art::kCreditValuePlate, 56, 421);
  DrawDenomination(92, 69, 430);
}
