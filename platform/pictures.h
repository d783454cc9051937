// Pictures and picture lists: RGB565 bitmaps with an optional colour key, the blits that draw them
// onto a Surface (clipped on every side, at any offset), and the picture-collection stream.
//
// Picture-collection stream (all numbers little-endian):
//   "SPIC"  u16 version (1)  u32 count
//   count records: u16 width, u16 height, u16 patternWidth, u16 patternHeight,
//                  u8 flags (bit 0: transparent), u8 0, u16 key (RGB565),
//                  width x height u16 pixels (RGB565, rows top to bottom, no padding)
// A record of width or height 0 is an empty slot: it keeps its index and draws nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {

struct Picture {
  int32_t width = 0, height = 0;               // bitmap size
  int32_t patternWidth = 0, patternHeight = 0; // size of one pattern; 0 = the whole bitmap
  bool transparent = false;                    // pixels equal to key are not drawn
  uint16_t key = 0;                            // colour key, RGB565
  std::vector<uint16_t> px;                    // width x height, rows without padding

  // The size drawing and centring use: pattern 0 when a pattern is set, else the bitmap.
  int32_t Width() const { return patternWidth > 0 ? patternWidth : width; }
  int32_t Height() const { return patternHeight > 0 ? patternHeight : height; }
  bool Empty() const { return width <= 0 || height <= 0; }
  uint16_t& At(int x, int y) { return px[size_t(y) * size_t(width) + size_t(x)]; }
  uint16_t At(int x, int y) const { return px[size_t(y) * size_t(width) + size_t(x)]; }
  static Picture Filled(int w, int h, uint16_t colour);
};

using PictureList = std::vector<Picture>;

// Limits a stream must keep; anything beyond them is a damaged stream.
constexpr uint32_t kMaxPictures = 4096;
constexpr int32_t kMaxPictureSide = 4096;

// Pattern 0 of p with its top-left corner at (x, y).
void Blit(Surface& s, const Picture& p, int x, int y);
// Pattern 0 of p stretched into x <= X < x + w, y <= Y < y + h (nearest pixel); alpha 255 is
// opaque, lower values blend the picture over what is there.
void BlitStretched(Surface& s, const Picture& p, int x, int y, int w, int h, uint8_t alpha = 255);

// The whole surface as a picture and back (used for frame copies).
Picture PictureFromSurface(const Surface& s);

void WritePictures(const PictureList& list, std::vector<uint8_t>& out);
// Reads one collection starting at pos; pos moves past it. On failure out is untouched and
// error says what is wrong.
bool ReadPictures(const uint8_t* data, size_t size, size_t& pos, PictureList& out,
                  std::string& error);

}  // namespace plat
