#include "games/pellarin/pellarin_reels.h"

#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"

void DrawPellarinReels() {
  FillReelWindow();
  DrawImage(155, 50, 62);
  DrawReelStrips();
  DrawLineButtons(82, 0, 590);
  DrawImage(14, 0, 0);
  DrawImage(15, 0, 368);
  DrawDenomination(146, 142, 412);
  DrawWinLines();
  DrawAnimatedWinLine();
  DrawImage(385, 12, 436);
  DrawReelMeters();
  DrawCellOverlay(0, 0);
  if (DrawPellarinSides) DrawPellarinSides();
  DrawCodeCaptions();
  DrawFreeGamesIndicator();
  // Drawn twice, so the gliding line moves two steps a frame on this screen.
  DrawWinLines();
  DrawAnimatedWinLine();
  if (gState == 18) DrawHelpPage();
}
