#include "cabinet/draw_dispatch.h"

#include <string>

#include "cycle/game_dispatch.h"
#include "cycle/modes.h"
#include "cycle/replay.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/fade.h"
#include "platform/platform.h"
#include "service/owner_menu.h"
#include "service/service_screens.h"
#include "service/update.h"

namespace {

struct Range {
  uint16_t first, last;
  DrawProc proc;
};

// Tested in order; the first row holding the state wins (21 lies inside 0..30, the update's
// screens inside the service range). The games' bonus ranges come from the game catalogue.
const Range kRanges[] = {
    {21, 21, DrawBlockedScreen},   {33, 39, DrawGameMenu},
    {0, 30, DrawGameReels},        {50, 59, DrawGameDouble},
    {6450, 6459, DrawGameDouble},  {200, 200, DrawGameAttract},
    {290, 299, DrawUpdateScreen},  {250, 300, DrawServiceScreen},
    {800, 899, DrawOwnerMenu},     {600, 699, DrawReplay},
    {1150, 1169, DrawGameDouble},
};

}  // namespace

DrawProc FindDrawProc(uint16_t state) {
  for (const Range& r : kRanges)
    if (state >= r.first && state <= r.last) return r.proc;
  return FindBonusDrawer(state);
}

void DrawStep() {
  plat::Backend& b = plat::TheBackend();
  if (!b.CanDraw()) return;
  DrawProc proc = FindDrawProc(gState);
  if (!proc) FatalError("Not found drawing procedure " + std::to_string(gState));
  proc();
  if (gFadeNext) {
    FadeIn();
    gFadeNext = false;
  }
  b.Flip();
}
