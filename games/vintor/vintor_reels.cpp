#include "games/vintor/vintor_reels.h"

#include "cycle/game_dispatch.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "devices/keyboard.h"
#include "games/reel_screens.h"
#include "games/vintor/vintor_bonus.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

void DrawVintorReels() {
  DrawReelStrips();
  DrawRepeated(13, 33, 112, 1, 4, 62);
  DrawLineButtons(28, 0, 593);
  DrawImage(14, 48, 0);
  DrawImage(15, 48, 384);
  DrawImage(173 + TickPhase(13, 16), 0, 386);
  DrawImage(172, 87, 381);
  DrawCellOverlay(0, 0);
  DrawImage(105, 56, 421);
  DrawDenomination(92, 69, 430);
  DrawStatusBar(137, 106, 447, 414, 530, 441, 486, 441);
  DrawImage(475, 0, 32);
  DrawImage(475, 604, 32);
  DrawImage(474, 106, 25);
  DrawReelMeters();
  PlayBigWinSound(33);
  DrawWinLines();
  DrawAnimatedWinLine();
  if (gState == 8500) DrawVintorMeterPictures();
  DrawImage(148 + TickPhase(24, 8), 134, 371);
  DrawImage(186, 362, 381);
  DrawFreeGamesIndicator();
  if (gState == 18) {
    DrawHelpPage();
    // The hidden sound of the help pages: LINE2 and LINE4 together while all is quiet.
    if (gBtnLine2 && gBtnLine4 && !AnySoundPlaying()) PlaySound(34, 0, 0, 63);
  }
}

void DrawVintorMeterStep() { DrawGameReels(); }
