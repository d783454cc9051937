// PELLARIN's card double-up screen.
#include "cycle/double_up.h"
#include "cycle/reel_draw.h"
#include "games/common/card_double.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

#include "art/pellarin.h"
namespace {

constexpr int32_t kBand = 342;
constexpr TDoubleCaption kCaptions[] = {
    {3, 372, -1, {320, 373}},  {5, 383, -1, {320, 373}},  {6, 384, -1, {320, 373}},
    {7, 373, -1, {320, 373}},  {11, 379, -1, {320, 373}}, {12, 378, 379, {320, 373}},
};

}  // namespace

void DrawPellarinDouble() {
  DrawImage(pellarin_art::kCardTable, 0, 0);
  DrawImage(pellarin_art::kBottomFrame, 0, 368);
  PlayDoubleUpCues(9, 10, 11);
  DrawImage(pellarin_art::kMoneyPlate, 12, 436);
  DrawDenomination(146, 142, 412);
  DrawDoubleMeters(DoubleMeters[kPellarin], DoubleMeterValues());
  // Two bands scroll a pixel per tick, the lower one to the left, the upper one to the right.
  const int32_t s = TickPhase(640, 1);
  DrawImage(kBand, 640 - s, 285);
  DrawImage(kBand, -s, 285);
  DrawImage(kBand, s, 61);
  DrawImage(kBand, s - 640, 61);
  DrawDoubleCards(CardLayouts[kPellarin]);
  DrawDoubleCaption(kCaptions, true);
}
