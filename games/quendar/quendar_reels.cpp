#include "games/quendar/quendar_reels.h"

#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"

void DrawQuendarReels() {
  DrawReelStrips();
  DrawRepeated(13, 24, 116, 1, 4, 71);
  DrawLineButtons(28, 0, 601);
  DrawImage(14, 41, 0);
  DrawImage(15, 41, 393);
  DrawImage(299, 8, 14);
  DrawImage(175 + TickPhase(25, 8), 230, 405);
  PlayBigWinSound(24);
  DrawCellOverlay(0, 0);
  DrawImage(163, 133, 377);
  DrawImage(201 + TickPhase(18, 8), 329, 394);
  DrawImage(219, 444, 412);
  DrawImage(130, 86, 428);
  DrawDenomination(92, 99, 437);
  DrawStatusBar(220, 131, 455, 418, 537, 444, 494, 444);
  DrawImage(317, 93, 32);
  DrawReelMeters();
  DrawFreeGamesIndicator();
  DrawWinLines();
  DrawAnimatedWinLine();
  if (gState == 18) DrawHelpPage();
}
