/*
 * Paints the reel screen from back to front, later pictures covering earlier ones; the coin bonus
 * calls it first and lays its coins on top.
 */
#include "games/pellarin/pellarin_reels.h"

#include "art/pellarin.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"

void DrawPellarinReels() {
  FillReelWindow();
  DrawImage(pellarin_art::kReelBack, 50, 62);
  DrawReelStrips();
  DrawLineButtons(82, 0, 590);
  DrawImage(pellarin_art::kTopFrame, 0, 0);
  DrawImage(pellarin_art::kBottomFrame, 0, 368);
  DrawDenomination(146, 142, 412);
  DrawWinLines();
  DrawAnimatedWinLine();
  DrawImage(pellarin_art::kMoneyPlate, 12, 436);
  DrawReelMeters();
  DrawCellOverlay(0, 0);
  // An optional step, skipped while DrawPellarinSides is unset.
  if (DrawPellarinSides) DrawPellarinSides();
  DrawCodeCaptions();
  DrawFreeGamesIndicator();
  // Drawn twice, so the gliding line moves two steps a frame on this screen.
  DrawWinLines();
  DrawAnimatedWinLine();
  // Comes last so the help page lies over the finished screen.
  if (gState == 18) DrawHelpPage();
}
