/*
 * Draws the reel screen in layers, reels first, then frames, meters and win lines over them. The
 * lid bonus also uses it as its background.
 */
#include "games/morsett/morsett_reels.h"

#include "art/morsett.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"

void DrawMorsettReels() {
  FillReelWindow();
  DrawReelStrips();
  DrawRepeated(13, 133, 119, 0, 3, 82);
  DrawLineButtons(104, 0, 612);
  DrawImage(morsett_art::kTopFrame, 28, 0);
  DrawImage(morsett_art::kBottomFrame, 28, 333);
  DrawCycled(168, 254, 390, 9, 16);
  DrawCycled(177, 300, 405, 5, 16);
  DrawDenomination(182, 46, 381);
  DrawReelMeters();
  DrawReelHighlights();
  DrawWinLines();
  DrawAnimatedWinLine();
  DrawImage(morsett_art::kLogo, 55, 335);
  DrawCodeCaptions();
  DrawFreeGamesIndicator();
  // The help page goes over the finished screen, so the line buttons are drawn again on top of it.
  if (gState == 18) {
    DrawHelpPage();
    DrawLineButtons(104, 0, 612);
  }
}
