/*
 * Paints the scenery round QUENDAR's bonus content in two passes, back then front, so a screen
 * must draw its content between the two calls. Nothing is kept between frames, and the animated
 * pictures take their step from the running tick.
 */
#include "games/quendar/quendar_frame.h"

#include "art/quendar.h"
#include "cycle/reel_draw.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"

namespace {

constexpr TBonusMeters kMeters = {quendar_art::kMeterFont, {122, 16}, {275, 16}, {126, 33},
                                  quendar_art::kWinFont, {537, 444},
                                  {414, 16}, {566, 16}};

}  // namespace

void DrawQuendarFrameBack() {
  DrawImage(quendar_art::kAnchor, 8, 14);
  DrawImage(quendar_art::kBottomFrame, 41, 393);
  DrawImage(quendar_art::kFrameLeftPanel, 0, 394);
  DrawImage(quendar_art::kFrameRightPanel, 601, 394);
  DrawImage(quendar_art::kSeparatorClasp, 133, 377);
  // Picks one of 25 consecutive pictures starting at kFish, moving on every 8 ticks.
  DrawImage(quendar_art::kFish + TickPhase(25, 8), 230, 405);
  DrawImage(quendar_art::kShell + TickPhase(18, 8), 329, 394);
  DrawImage(quendar_art::kCreditValuePlate, 86, 428);
  DrawDenomination(92, 99, 437);
  DrawImage(quendar_art::kWinPanel, 444, 412);
}

void DrawQuendarFrameFront(TWinShown win) {
  DrawImage(quendar_art::kWinCaption, 455, 418);
  DrawImage(quendar_art::kMeter, 93, 32);
  DrawBonusMeters(kMeters, win);
}
