/*
 * Paints the history's replay page in layers: the reel screen first, then the blinking sign, the
 * multiplier picture and the blue boxes with their text, so each covers what lies beneath.
 */
#include "games/common/replay_page.h"

#include <string>

#include "cycle/replay.h"
#include "kernel/main_loop.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "presentation/draw.h"

namespace {

constexpr uint32_t kBoxBlue = 0xFF0000;  // $BBGGRR

// Text written with the blue brush behind it.
void TextOnBlue(int x, int y, const std::string& text, const plat::Font& font) {
  plat::Surface& s = plat::TheBackend().Back();
  int w = 0, h = 0;
  plat::TextExtent(text, font, w, h);
  // The box takes the measured size of the text and is filled first, as it would otherwise cover
  // the letters.
  plat::FillRect(s, x, y, x + w, y + h, kBoxBlue);
  plat::TextOut(s, x, y, text, font);
}

}  // namespace

void DrawReplayPage(TReelDrawer drawReels, int32_t replaySign, int32_t multiplierImage) {
  // A negative multiplier means there is none to show, so both its picture and its text are left
  // out.
  const int32_t multiplier = ReplayRecord(gReplayOffset).DoubleMultiplier;
  if (drawReels) drawReels();
  if (TickPhase(2, 16) == 0) DrawImage(replaySign, 40, 350);
  if (multiplier >= 0) DrawImage(multiplierImage, 500, 340);
  plat::FillRect(plat::TheBackend().Back(), 30, 50, 200, 88, kBoxBlue);
  const plat::Font font{"Arial", 8, true, 0xFFFFFF};
  // The offset counts from 0, so offset 0 reads as 1 game back.
  TextOnBlue(35, 54, "Turn back: " + std::to_string(gReplayOffset + 1), font);
  if (multiplier >= 0) TextOnBlue(528, 388, "x" + std::to_string(multiplier), font);
}
