/*
 * Paints the shapes and text of the service screens straight onto the backend's back surface, so a
 * later call covers an earlier one. Text and filled rectangles go to the platform canvas. Lines
 * are thin filled rectangles and a frame is four such lines, while the dotted frame and the circle
 * are set pixel by pixel through Plot. No state is kept here between calls.
 */
#include "service/service_draw.h"

#include <algorithm>
#include <cstdlib>

#include "platform/canvas.h"
#include "platform/platform.h"

namespace {

plat::Surface& Screen() { return plat::TheBackend().Back(); }

plat::Font ServiceFont(uint32_t colour) { return plat::Font{"Arial", 12, true, colour}; }

void Plot(int32_t x, int32_t y, uint32_t colour) {
  // Plot writes into the row directly, so this test is what keeps a shape near the edge inside the
  // surface.
  if (x < 0 || y < 0 || x >= plat::kScreenW || y >= plat::kScreenH) return;
  Screen().Row(y)[x] = plat::Rgb565FromBgr(colour);
}

}  // namespace

void ServiceText(int32_t x, int32_t y, const std::string& text, uint32_t colour) {
  plat::TextOut(Screen(), x, y, text, ServiceFont(colour));
}

void ServiceTextOnBlack(int32_t x, int32_t y, const std::string& text, uint32_t colour) {
  int w = 0, h = 0;
  plat::TextExtent(text, ServiceFont(colour), w, h);
  ServiceFill(x, y, x + w, y + h, kServiceBlack);
  ServiceText(x, y, text, colour);
}

void ServiceFill(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour) {
  plat::FillRect(Screen(), left, top, right, bottom, colour);
}

// A pen of width w covers the pixels from w / 2 before the line to (w - 1) / 2 after it, and
// the end point as well.
void ServiceLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint32_t colour) {
  // Width 2 from (15, 30) to (625, 30) gives before 1 and after 0: x 14 to 625, y 29 to 30. The +
  // 1 below makes up for the right and bottom sides that ServiceFill leaves out.
  const int32_t before = width / 2, after = (width - 1) / 2;
  ServiceFill(std::min(x1, x2) - before, std::min(y1, y2) - before, std::max(x1, x2) + after + 1,
              std::max(y1, y2) + after + 1, colour);
}

void ServiceFrame(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, uint32_t colour) {
  ServiceLine(left, top, right, top, width, colour);
  ServiceLine(right, top, right, bottom, width, colour);
  ServiceLine(left, bottom, right, bottom, width, colour);
  ServiceLine(left, top, left, bottom, width, colour);
}

void ServiceDottedFrame(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour) {
  for (int32_t x = left; x <= right; x += 2) {
    Plot(x, top, colour);
    Plot(x, bottom, colour);
  }
  for (int32_t y = top; y <= bottom; y += 2) {
    Plot(left, y, colour);
    Plot(right, y, colour);
  }
}

void DrawMessageFrame() {
  ServiceFill(0, 0, plat::kScreenW, plat::kScreenH, kServiceBlack);
  ServiceLine(15, 30, 625, 30, 2, kServiceGreen);
  ServiceLine(15, 450, 625, 450, 2, kServiceGreen);
}

void DrawCalibrationCross(int32_t x, int32_t y) {
  // The circle: black inside, its rim in the white pen.
  constexpr int32_t r = 16;
  for (int32_t dy = -r; dy <= r; ++dy)
    for (int32_t dx = -r; dx <= r; ++dx) {
      // Squared distances avoid a root: 225 to 256 is the white rim, less is black, more is left
      // untouched. The cross comes afterwards, or the black would cover its middle.
      const int32_t d2 = dx * dx + dy * dy;
      if (d2 <= r * r) Plot(x + dx, y + dy, d2 >= (r - 1) * (r - 1) ? kServiceWhite : kServiceBlack);
    }
  ServiceLine(x, y - 20, x, y + 20, 1, kServiceWhite);
  ServiceLine(x - 20, y, x + 20, y, 1, kServiceWhite);
}
