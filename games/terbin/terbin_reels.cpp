#include "games/terbin/terbin_reels.h"

#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"

void DrawTerbinMeters() {
  DrawReelMeters();
  DrawImage(TerbinDenominationSprite(), 12, 398);
}

void DrawTerbinReels() {
  MarkWinCells();
  StepWinCells();
  FillReelWindow();
  DrawSpinReels(13, 23, 27);
  DrawImage(29, 41, 366);
  DrawImage(28, 41, 0);
  if (DrawTerbinFigure) DrawTerbinFigure();
  DrawImage(178 + TickPhase(2, 16), 272, 368);
  DrawImage(396 + TickPhase(8, 16), 474, 43);
  DrawOwnLineButtons();
  // The reels' start flash over the top panel.
  if ((gState == 3 || gState == 10) && gStateTicks < 20) DrawImage(377 + StatePhase(10, 2), 171, 0);
  DrawImage(176, 5, 35);
  DrawImage(177, 605, 35);
  DrawImage(155, 9, 392);
  DrawWinLines();
  DrawAnimatedWinLine();
  DrawTerbinMeters();
  DrawFreeGamesIndicator();
  DrawReelHighlights();
  DrawStateCaptions();
  if (gState == 18) DrawHelpPage();
  DrawFloatingWins(123);
}
