/*
 * Composes one frame of the QUENDAR reel screen from back to front: the reel strips go down first,
 * the frame and panels over them, then the numbers, indicators and win lines. Later pictures cover
 * earlier ones, so the order of calls is the layering.
 */
#include "games/quendar/quendar_reels.h"

#include "art/quendar.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"

void DrawQuendarReels() {
  DrawReelStrips();
  // Separators land at x 140, 256, 372 and 488.
  DrawRepeated(13, 24, 116, 1, 4, 71);
  DrawLineButtons(28, 0, 601);
  DrawImage(quendar_art::kTopFrame, 41, 0);
  DrawImage(quendar_art::kBottomFrame, 41, 393);
  DrawImage(quendar_art::kAnchor, 8, 14);
  DrawImage(quendar_art::kFish + TickPhase(25, 8), 230, 405);
  PlayBigWinSound(quendar_art::kBigWinSound);
  DrawCellOverlay(0, 0);
  DrawImage(quendar_art::kSeparatorClasp, 133, 377);
  DrawImage(quendar_art::kShell + TickPhase(18, 8), 329, 394);
  DrawImage(quendar_art::kWinPanel, 444, 412);
  DrawImage(quendar_art::kCreditValuePlate, 86, 428);
  DrawDenomination(92, 99, 437);
  DrawStatusBar(220, 131, 455, 418, 537, 444, 494, 444);
  DrawImage(quendar_art::kMeter, 93, 32);
  DrawReelMeters();
  DrawFreeGamesIndicator();
  DrawWinLines();
  DrawAnimatedWinLine();
  if (gState == 18) DrawHelpPage();
}
