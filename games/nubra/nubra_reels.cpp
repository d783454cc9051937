/*
 * Draws the reel screen from back to front, strips first, so the order of calls decides what
 * covers what.
 */
#include "games/nubra/nubra_reels.h"

#include "art/nubra.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"

void DrawNubraReels() {
  DrawReelStrips();
  DrawRepeated(13, 24, 115, 0, 5, 66);
  DrawLineButtons(82, 0, 608);
  DrawImage(nubra_art::kTopFrame, 33, 0);
  DrawImage(nubra_art::kBottomFrame, 33, 360);
  DrawCycled(172, 35, 383, 6, 16);
  // An optional hook, called only when it is set.
  if (DrawNubraFlourish) DrawNubraFlourish();
  DrawCellOverlay(0, 0);
  DrawImage(nubra_art::kCreditValuePlate, 36, 385);
  DrawDenomination(146, 38, 388);
  DrawCodeCaptions();
  DrawReelMeters();
  DrawFreeGamesIndicator();
  DrawWinLines();
  DrawAnimatedWinLine();
  // Last, so that it covers the rest.
  if (gState == 18) DrawHelpPage();
}
