/*
 * Paints the reel screen back to front, so each later picture covers earlier ones; win cells are
 * marked and stepped before any drawing.
 */
#include "games/terbin/terbin_reels.h"

#include "art/terbin.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"

void DrawTerbinMeters() {
  DrawReelMeters();
  // Lies 3 pixels right of and 6 below the credit plate's corner, so the plate must already be
  // drawn.
  DrawImage(TerbinDenominationSprite(), 12, 398);
}

void DrawTerbinReels() {
  MarkWinCells();
  StepWinCells();
  FillReelWindow();
  DrawSpinReels(13, 23, 27);
  DrawImage(terbin_art::kBottomFrame, 41, 366);
  DrawImage(terbin_art::kTopFrame, 41, 0);
  if (DrawTerbinFigure) DrawTerbinFigure();
  DrawImage(terbin_art::kSun + TickPhase(2, 16), 272, 368);
  // Eight pictures of 16 ticks each, so the loop repeats after 128 ticks.
  DrawImage(terbin_art::kEye + TickPhase(8, 16), 474, 43);
  DrawOwnLineButtons();
  // The reels' start flash over the top panel.
  if ((gState == 3 || gState == 10) && gStateTicks < 20) DrawImage(terbin_art::kSpinningSun + StatePhase(10, 2), 171, 0);
  DrawImage(terbin_art::kAnkhLeft, 5, 35);
  DrawImage(terbin_art::kAnkhRight, 605, 35);
  DrawImage(terbin_art::kCreditValuePlate, 9, 392);
  DrawWinLines();
  DrawAnimatedWinLine();
  DrawTerbinMeters();
  DrawFreeGamesIndicator();
  DrawReelHighlights();
  DrawStateCaptions();
  // Drawn this late, the page covers the reels and meters.
  if (gState == 18) DrawHelpPage();
  DrawFloatingWins(123);
}
