#include "platform/lamp_strip.h"

#include <memory>

#include "platform/canvas.h"
#include "platform/platform.h"

namespace plat {
namespace {

struct LampLook {
  const char* label;
  uint32_t lit;  // $BBGGRR
};

// Panel order; each button glows in its own colour.
constexpr LampLook kLooks[9] = {
    {"LINE1", 0x28BEFF}, {"LINE2", 0x28BEFF}, {"LINE3", 0x28BEFF}, {"LINE4", 0x28BEFF},
    {"LINE5", 0x28BEFF}, {"BET", 0xFF963C},   {"START", 0x50DC3C}, {"HELP", 0xF0F0F0},
    {"PAY", 0x3C46FF},
};

constexpr uint32_t kPanel = 0x101010;
constexpr uint32_t kBezel = 0x303030;

// The colour at a quarter of its brightness (the glass of a dark lamp) and at half (its label).
constexpr uint32_t Dim(uint32_t bgr) { return (bgr >> 2) & 0x3F3F3F; }
constexpr uint32_t Half(uint32_t bgr) { return (bgr >> 1) & 0x7F7F7F; }

uint32_t ToArgb(uint16_t p) {
  uint8_t r, g, b;
  Rgb565ToRgb(p, r, g, b);
  return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

// Draws one lamp into the top-left w x h pixels of the scratch surface.
void DrawLamp(Surface& s, int w, int h, const LampLook& look, bool lit) {
  const int m = h / 8 + 1;
  FillRect(s, 0, 0, w, h, kPanel);
  FillRect(s, m, m, w - m, h - m, kBezel);
  FillRect(s, m + 2, m + 2, w - m - 2, h - m - 2, lit ? look.lit : Dim(look.lit));
  Font f;
  f.sizePt = h >= 40 ? 10 : 7;
  f.bold = true;
  f.color = lit ? 0x141414 : Half(look.lit);
  int tw = 0, th = 0;
  TextExtent(look.label, f, tw, th);
  TextOut(s, (w - tw) / 2, (h - th) / 2, look.label, f);
}

}  // namespace

void DrawLampStrip(uint32_t* argb, int width, int height, const uint8_t lamps[9]) {
  if (!argb || width <= 0 || height <= 0) return;
  static std::unique_ptr<Surface> scratch = std::make_unique<Surface>();
  const int h = height < kScreenH ? height : kScreenH;
  for (int i = 0; i < 9; ++i) {
    const int left = width * i / 9, right = width * (i + 1) / 9;
    const int w = right - left < kScreenW ? right - left : kScreenW;
    DrawLamp(*scratch, w, h, kLooks[i], lamps[i] != 0);
    for (int y = 0; y < height; ++y) {
      uint32_t* row = argb + size_t(y) * size_t(width);
      for (int x = left; x < right; ++x)
        row[x] = x - left < w && y < h ? ToArgb(scratch->Row(y)[x - left]) : 0xFF000000u | kPanel;
    }
  }
}

}  // namespace plat
