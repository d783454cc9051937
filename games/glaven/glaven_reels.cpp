/*
 * Paints one frame of GLAVEN's reel screen from back to front, so each later picture lies over the
 * earlier ones where they overlap.
 */
#include "games/glaven/glaven_reels.h"

#include "art/glaven.h"
#include "cycle/reel_draw.h"
#include "cycle/replay.h"
#include "cycle/spin.h"
#include "games/reel_screens.h"
#include "games/scenery.h"
#include "kernel/main_loop.h"
#include "money/counters.h"
#include "presentation/draw.h"

void DrawGlavenReels() {
  FillReelWindow();
  DrawReelStrips();
  DrawRepeated(glaven_art::kSeparator, 39, 111, 0, 4, 68);
  DrawRepeated(glaven_art::kSeparator, 143, 112, 0, 4, 68);
  DrawImage(glaven_art::kTopFrame, 0, 0);
  DrawImage(glaven_art::kBottomFrame, 0, 375);
  DrawOwnLineButtons();
  DrawWinLines();
  DrawAnimatedWinLine();
  DrawReelHighlights();
  // The figure here and the objects near the end are optional: each is skipped when null.
  if (DrawGlavenFigure) DrawGlavenFigure();
  if (ShownInFreeGames()) {
    DrawImage(GlavenFigureFirstFrame(), 231, 375);
    DrawFreeGamesIndicator();
  }
  DrawStateCaptions();
  // In state 18 the help page goes over the reels, but the meters, denomination and floating wins
  // follow it and stay on top.
  if (gState == 18) DrawHelpPage();
  DrawReelMeters();
  DrawImage(GlavenDenominationSprite(), 45, 417);
  DrawGlavenLateCaption();
  if (DrawGlavenObjects) DrawGlavenObjects();
  DrawFloatingWins(109);
}
