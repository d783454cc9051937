/*
 * Draws LUMO's reel screen from back to front, after marking and stepping the win cells. The reels
 * go under the two frames, and lines, wins and meters over them; the backdrop and scenery hooks
 * are skipped when unset.
 */
#include "games/lumo/lumo_reels.h"

#include "art/lumo.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"

void DrawLumoMeters() {
  DrawReelMeters();
  DrawImage(LumoDenominationSprite(), 56, 435);
}

void DrawLumoReels() {
  MarkWinCells();
  StepWinCells();
  if (DrawLumoBackdrop) DrawLumoBackdrop();
  FillReelWindow();
  DrawSpinReels(13, 23, 27);
  DrawImage(lumo_art::kBottomFrame, 47, 352);
  DrawImage(lumo_art::kTopFrame, 47, 0);
  DrawOwnLineButtons();
  DrawWinLines();
  DrawAnimatedWinLine();
  DrawFloatingWins(296);
  DrawLumoMeters();
  DrawFreeGamesIndicator();
  DrawReelHighlights();
  DrawStateCaptions();
  if (gState == 18) DrawHelpPage();
  if (DrawLumoScenery) DrawLumoScenery();
}
