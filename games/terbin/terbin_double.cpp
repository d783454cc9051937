// TERBIN's card double-up screen, drawn inside the frame of its reel screen.
#include "cycle/double_up.h"
#include "games/common/card_double.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

#include "art/terbin.h"

namespace {

constexpr int32_t kPanels[3][2] = {{31, 30}, {31, 32}, {33, 34}};
constexpr uint32_t kResultFrom = 12;  // the result picture follows the cards' first moves

struct TResultPicture {
  uint16_t state;
  int32_t image;
  TScreenPoint at;
};
constexpr TResultPicture kResults[] = {
    {54, 374, {250, 295}}, {55, 375, {269, 299}}, {56, 376, {273, 299}}};

}  // namespace

void DrawTerbinDouble() {
  PlayDoubleUpCues(14, 15, 16);
  FillReelWindow();  // the reel window of the reel screen, black
  DrawImage(terbin_art::kBottomFrame, 41, 366);
  DrawImage(terbin_art::kTopFrame, 41, 0);
  DrawTerbinFigure();
  DrawImage(terbin_art::kSun + TickPhase(2, 16), 272, 368);
  DrawLineModePanels(kPanels, 602);
  DrawImage(terbin_art::kCardTable, 37, 107);
  DrawDoubleCards(CardLayouts[kTerbin]);
  if (gStateTicks > kResultFrom)
    for (const TResultPicture& r : kResults)
      if (r.state == gState) DrawImage(r.image, r.at.x, r.at.y);
  DrawImage(terbin_art::kDoubleWinCaption, 384, 432);
  DrawDoubleMeters(DoubleMeters[kTerbin], DoubleMeterValues());
  DrawImage(terbin_art::kCreditValuePlate, 9, 392);
  DrawImage(TerbinDenominationSprite(), 12, 398);
}
