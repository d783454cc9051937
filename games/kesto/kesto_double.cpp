// KESTO's card double-up screen, with the running win count-up and the runner along the bottom.
#include "cycle/double_up.h"
#include "cycle/reel_draw.h"
#include "games/common/card_double.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "money/counters.h"
#include "presentation/countup.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

#include "art/kesto.h"

namespace {

constexpr int32_t kPanels[3][2] = {{91, 92}, {93, 94}, {95, 96}};

}  // namespace

void DrawKestoDouble() {
  PlayDoubleUpCues(9, 10, 11);
  // The panels and the cycled picture go down first, so the table and frames that follow lie over
  // them.
  DrawLineModePanels(kPanels, 593);
  DrawCycled(176, 268, 7, 7, 16);
  DrawImage(kesto_art::kCardTable, 41, 128);
  DrawImage(kesto_art::kBottomFrame, 41, 389);
  DrawImage(kesto_art::kTopFrame, 41, 0);
  DrawImage(kesto_art::kReelRim, 41, 369);
  DrawImage(kesto_art::kSeparator, 34, 128);
  DrawImage(kesto_art::kMeter, 218, 75);
  const TDoubleMeters& m = DoubleMeters[kKesto];
  // While the count-up runs the meters take its running values. The step comes after the drawing,
  // so this frame still shows the values from before it.
  if (gCountingUp) {
    DrawDoubleMeters(m, {gShownWin, gShownCredit, gCountRest});
    StepCountUp();
  } else {
    DrawDoubleMeters(m, DoubleMeterValues());
  }
  // With no credit left the bet is not drawn.
  if (gCredit > 0) DrawNumber(gBet, 15, 65, 103);
  DrawKestoRunner();
  DrawDoubleCards(CardLayouts[kKesto]);
  if (gStatusMsg != kStatusWinShown) DrawStatusBar(394, 15, 200, 164, 499, 445, 459, 445);
  DrawImage(kesto_art::kWinCaption, 414, 420);
  // The prize is held in money, so it is converted to credits for the win meter's position,
  // whether or not the count-up runs.
  DrawNumber(int32_t(MoneyToCredits(gPrize)), 15, m.win.x, m.win.y);
}
