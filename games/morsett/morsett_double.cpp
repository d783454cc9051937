// MORSETT's card double-up screen.
#include "cycle/double_up.h"
#include "cycle/reel_draw.h"
#include "games/common/card_double.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

#include "art/morsett.h"
namespace {
// The side strips of the line mode played, the same pair the reel screen shows.
constexpr int32_t kLinePanels[3][2] = {{104, 105}, {106, 107}, {108, 109}};
}  // namespace

void DrawMorsettDouble() {
  PlayDoubleUpCues(9, 10, 11);
  DrawLineModePanels(kLinePanels, 612);
  DrawImage(morsett_art::kTopFrame, 28, 0);
  DrawImage(morsett_art::kBottomFrame, 28, 333);
  DrawCycled(168, 254, 390, 9, 16);
  DrawCycled(177, 300, 405, 5, 16);
  DrawDenomination(182, 46, 381);
  DrawDoubleMeters(DoubleMeters[kMorsett], DoubleMeterValues(), 308, {252, 335});
  DrawImage(morsett_art::kCardTable, 28, 82);
  DrawDoubleCards(CardLayouts[kMorsett]);
}
