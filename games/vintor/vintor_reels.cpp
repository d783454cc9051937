/*
 * Paints the reel screen from back to front, so a later picture covers an earlier one where they
 * overlap. The moving pictures take their phase from the free-running tick counter, while the
 * state number decides whether the meter pictures or the help page are added. The meter step's own
 * drawer hands over to the shared reel drawing.
 */
#include "games/vintor/vintor_reels.h"

#include "art/vintor.h"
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
  DrawImage(vintor_art::kTopFrame, 48, 0);
  DrawImage(vintor_art::kBottomFrame, 48, 384);
  DrawImage(vintor_art::kFire + TickPhase(13, 16), 0, 386);
  DrawImage(vintor_art::kSeven, 87, 381);
  DrawCellOverlay(0, 0);
  DrawImage(vintor_art::kCreditValuePlate, 56, 421);
  DrawDenomination(92, 69, 430);
  DrawStatusBar(137, 106, 447, 414, 530, 441, 486, 441);
  DrawImage(vintor_art::kLightning, 0, 32);
  DrawImage(vintor_art::kLightning, 604, 32);
  DrawImage(vintor_art::kWinMeter, 106, 25);
  DrawReelMeters();
  PlayBigWinSound(33);
  DrawWinLines();
  DrawAnimatedWinLine();
  // These pictures show the level that v8500 updates while its step lasts, so they are tied to
  // that state.
  if (gState == 8500) DrawVintorMeterPictures();
  DrawImage(vintor_art::kFlames + TickPhase(24, 8), 134, 371);
  DrawImage(vintor_art::kCoin, 362, 381);
  DrawFreeGamesIndicator();
  if (gState == 18) {
    DrawHelpPage();
    // The hidden sound of the help pages: LINE2 and LINE4 together while all is quiet.
    if (gBtnLine2 && gBtnLine4 && !AnySoundPlaying()) PlaySound(34, 0, 0, 63);
  }
}

void DrawVintorMeterStep() { DrawGameReels(); }
