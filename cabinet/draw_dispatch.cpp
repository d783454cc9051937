#include "cabinet/draw_dispatch.h"

#include <string>

#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/fade.h"
#include "platform/platform.h"

// A screen whose unit is not linked in is not found, like a state without a procedure.
#pragma weak DrawBlockedScreen
#pragma weak DrawGameMenu
#pragma weak DrawGameReels
#pragma weak DrawGameDouble
#pragma weak DrawGameAttract
#pragma weak DrawServiceScreen
#pragma weak DrawUpdateScreen
#pragma weak DrawOwnerMenu
#pragma weak DrawReplay
#pragma weak DrawLumoBonus
#pragma weak DrawLumoBonus2
#pragma weak DrawTerbinBonus
#pragma weak DrawTerbinExtraBonus
#pragma weak DrawGlavenBonus
#pragma weak DrawGlavenSuperBonus
#pragma weak DrawMorsettBonusA
#pragma weak DrawMorsettBonusB
#pragma weak DrawMorsettSuperBonus
#pragma weak DrawPellarinBonusA
#pragma weak DrawPellarinBonusC
#pragma weak DrawNubraBonus
#pragma weak DrawKestoBonus
#pragma weak DrawQuendarBonusA
#pragma weak DrawQuendarBonusB
#pragma weak DrawVintorBonusA
#pragma weak DrawVintorBonusB
#pragma weak DrawVintorReels

namespace {

struct Range {
  uint16_t first, last;
  DrawProc proc;
};

// Tested in order; the first row holding the state wins (21 lies inside 0..30, the update's
// screens inside the service range).
const Range kRanges[] = {
    {21, 21, DrawBlockedScreen},        {33, 39, DrawGameMenu},
    {0, 30, DrawGameReels},             {50, 59, DrawGameDouble},
    {6450, 6459, DrawGameDouble},       {200, 200, DrawGameAttract},
    {290, 299, DrawUpdateScreen},       {250, 300, DrawServiceScreen},
    {800, 899, DrawOwnerMenu},          {600, 699, DrawReplay},
    {1100, 1129, DrawLumoBonus},
    {1130, 1149, DrawLumoBonus2},       {1150, 1169, DrawGameDouble},
    {2100, 2129, DrawTerbinBonus},      {2200, 2249, DrawTerbinExtraBonus},
    {3100, 3149, DrawGlavenBonus},      {3150, 3199, DrawGlavenSuperBonus},
    {4100, 4149, DrawMorsettBonusA},    {4200, 4249, DrawMorsettBonusB},
    {4150, 4199, DrawMorsettSuperBonus},{5100, 5149, DrawPellarinBonusA},
    {5200, 5249, DrawPellarinBonusC},   {6100, 6149, DrawNubraBonus},
    {7100, 7149, DrawKestoBonus},       {6600, 6699, DrawQuendarBonusA},
    {6700, 6999, DrawQuendarBonusB},    {8000, 8199, DrawVintorBonusA},
    {8200, 8399, DrawVintorBonusB},     {8500, 8599, DrawVintorReels},
};

}  // namespace

DrawProc FindDrawProc(uint16_t state) {
  for (const Range& r : kRanges)
    if (state >= r.first && state <= r.last) return r.proc;
  return nullptr;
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
