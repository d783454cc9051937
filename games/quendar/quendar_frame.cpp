#include "games/quendar/quendar_frame.h"

#include "cycle/reel_draw.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"

namespace {

constexpr TBonusMeters kMeters = {16, {122, 16}, {275, 16}, {126, 33}, 131, {537, 444},
                                  {414, 16}, {566, 16}};

}  // namespace

void DrawQuendarFrameBack() {
  DrawImage(299, 8, 14);
  DrawImage(15, 41, 393);
  DrawImage(256, 0, 394);
  DrawImage(257, 601, 394);
  DrawImage(163, 133, 377);
  DrawImage(175 + TickPhase(25, 8), 230, 405);
  DrawImage(201 + TickPhase(18, 8), 329, 394);
  DrawImage(130, 86, 428);
  DrawDenomination(92, 99, 437);
  DrawImage(219, 444, 412);
}

void DrawQuendarFrameFront(TWinShown win) {
  DrawImage(225, 455, 418);
  DrawImage(317, 93, 32);
  DrawBonusMeters(kMeters, win);
}
