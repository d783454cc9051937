// KESTO's card double-up screen, with the running win count-up and the runner along the bottom.
#include "cycle/double_up.h"
#include "cycle/reel_draw.h"
#include "games/common/card_double.h"
#include "kernel/main_loop.h"
#include "money/counters.h"
#include "presentation/countup.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

#include "art/kesto.h"
// The x of each frame of the runner that crosses the bottom of the screen.
inline constexpr int32_t KestoDoubleRunnerPositions[32] = {
    75,  71,  79,  109, 140, 169, 199, 229, 259, 289, 320, 322, 324, 325, 327, 328,
    330, 343, 335, 327, 307, 287, 254, 235, 208, 185, 163, 143, 120, 97,  79,  70};

namespace {

constexpr int32_t kPanels[3][2] = {{91, 92}, {93, 94}, {95, 96}};

}  // namespace

void DrawKestoDouble() {
  PlayDoubleUpCues(9, 10, 11);
  DrawLineModePanels(kPanels, 593);
  DrawCycled(176, 268, 7, 7, 16);
  DrawImage(kesto_art::kCardTable, 41, 128);
  DrawImage(kesto_art::kBottomFrame, 41, 389);
  DrawImage(kesto_art::kTopFrame, 41, 0);
  DrawImage(kesto_art::kReelRim, 41, 369);
  DrawImage(kesto_art::kSeparator, 34, 128);
  DrawImage(kesto_art::kMeter, 218, 75);
  const TDoubleMeters& m = DoubleMeters[kKesto];
  if (gCountingUp) {
    DrawDoubleMeters(m, {gShownWin, gShownCredit, gCountRest});
    StepCountUp();
  } else {
    DrawDoubleMeters(m, DoubleMeterValues());
  }
  if (gCredit > 0) DrawNumber(gBet, 15, 65, 103);
  const uint16_t k = TickPhase(3200, 2);
  if (k < 32) DrawImage(kesto_art::kDoubleRunner + k, KestoDoubleRunnerPositions[k], 428);
  DrawDoubleCards(CardLayouts[kKesto]);
  if (gStatusMsg != kStatusWinShown) DrawStatusBar(394, 15, 200, 164, 499, 445, 459, 445);
  DrawImage(kesto_art::kWinCaption, 414, 420);
  DrawNumber(int32_t(MoneyToCredits(gPrize)), 15, m.win.x, m.win.y);
}
