/*
 * Paints one frame of KESTO's reel screen from back to front: the win cells are marked and stepped
 * before the reels are drawn, then frames, meters and win lines go on top.
 */
#include "games/kesto/kesto_reels.h"

#include "art/kesto.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"

void DrawKestoReels() {
  FillReelWindow();
  MarkWinCells();
  StepWinCells();
  DrawSpinReels(166, 162, 198);
  DrawCellOverlay(5, 1);
  DrawLineButtons(91, 0, 593);
  DrawImage(kesto_art::kBottomFrame, 41, 389);
  DrawImage(kesto_art::kTopFrame, 41, 0);
  // Drawn after the two frames and so over them, while the double-up screen draws it before them.
  DrawCycled(176, 268, 7, 7, 16);
  // Optional, like the runner below: skipped when null.
  if (DrawKestoWinFlash) DrawKestoWinFlash();
  DrawImage(kesto_art::kReelRim, 41, 369);
  DrawImage(kesto_art::kSeparator, 34, 128);
  DrawStatusBar(183, 15, 414, 420, 499, 445, 459, 445);
  DrawImage(kesto_art::kMeter, 218, 75);
  DrawReelMeters();
  DrawWinLines();
  DrawAnimatedWinLine();
  if (DrawKestoRunner) DrawKestoRunner();
  if (gState == 18) DrawHelpPage();
  // These three stand over the help page too.
  DrawImage(kesto_art::kCreditValuePlate, 46, 389);
  DrawDenomination(155, 55, 397);
  DrawFreeGamesIndicator();
}
