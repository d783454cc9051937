// GLAVEN's card double-up screen, drawn inside the frame of its reel screen.
#include <cmath>
#include <numbers>

#include "art/glaven.h"
#include "cycle/double_up.h"
#include "games/common/card_double.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "money/counters.h"
#include "games/scenery.h"
#include "presentation/draw.h"
#include "presentation/sound.h"


void DrawGlavenDouble() {
  PlayDoubleUpCues(11, 12, 13);
  FillReelWindow();  // the reel window of the reel screen, black
  DrawImage(glaven_art::kBottomFrame, 0, 375);
  DrawImage(glaven_art::kTopFrame, 0, 0);
  DrawImage(glaven_art::kCardTable, 0, 68);
  const int32_t d = GlavenFigureScript[TickPhase(44, 10)] - '0';  // the re-deal sign moves as the figure
  if (DoubleRedealOffered()) {
    DrawImage(glaven_art::kFigureBonusBet + d, 231, 373);
    DrawImage(glaven_art::kNewCardHint, 176, 371);
  } else {
    DrawImage(glaven_art::kFigure + d, 231, 373);
    DrawImage(glaven_art::kNewCardHint, 176, 371);
    DrawImage(glaven_art::kLocked, 230, 371);
  }
  DrawImage(glaven_art::kShield + TickPhase(10, 3), int32_t(TickPhase(12000, 1)) - 80, 32);
  DrawDoubleCards(CardLayouts[kGlaven]);
  DrawImage(GlavenDenominationSprite(), 45, 417);
  DrawImage(glaven_art::kGambleTitle, 62, 47);
  DrawImage(glaven_art::kCrown + TickPhase(6, 32), 74, 302);
  if (gState >= 54 && gState <= 56) {
    DrawImage(glaven_art::kStar + TickPhase(4, 4), 196, 297);
    DrawImage(217 + (gState - 53), 271, 315);
  }
  DrawImage(glaven_art::kWinCaption, 432, 411);
  DrawDoubleMeters(DoubleMeters[kGlaven], DoubleMeterValues());
  DrawNumber(gBet, 195, 621, 55);
  // A second flyer circles while it drifts to the left across the screen.
  const double a = double((uint64_t(gTick) * 4) % 360) * std::numbers::pi / 180.0;
  const int32_t x = int32_t(std::floor(16 * std::cos(a))) - int32_t(TickPhase(22000, 1)) + 640;
  const int32_t y = int32_t(std::floor(16 * std::sin(a))) + 340;
  DrawImage(glaven_art::kSmallStar + TickPhase(4, 2), x, y);
}
