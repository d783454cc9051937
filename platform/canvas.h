// Canvas drawing on a Surface: filled rectangles and text in TrueType fonts.
// Font names are the cabinet's ("Arial", "Arial Narrow", "Times New Roman", "Courier New",
// "Tahoma"); they are served by the metric-compatible Liberation fonts and, for Tahoma, by
// DejaVu Sans Condensed. Sizes are in points at 96 pixels per inch.
#pragma once
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace plat {

struct Font {
  std::string name = "Arial";
  int sizePt = 8;
  bool bold = false;
  uint32_t color = 0xFFFFFF;  // $BBGGRR
};

// Fills left <= x < right, top <= y < bottom, clipped to the surface.
void FillRect(Surface& s, int left, int top, int right, int bottom, uint32_t colorBgr);

// Draws text with its top-left corner at (x, y), on a transparent background, clipped.
void TextOut(Surface& s, int x, int y, const std::string& text, const Font& font);

// Writes every memory page of the surface with the pixel it already holds, so that the first
// frame drawn into it does not wait for the pages to be mapped.
void WarmSurface(Surface& s);

// Starts the font renderer ahead of the first text; drawing text starts it when this was not done.
void TextInit();

// Width and height in pixels that TextOut would cover.
void TextExtent(const std::string& text, const Font& font, int& width, int& height);

}  // namespace plat
