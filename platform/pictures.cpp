/*
 * Draws RGB565 bitmaps onto the frame and moves picture lists in and out of their byte stream.
 * Both blits first clip the target rectangle to the screen, then work back from each visible row
 * to its source row, so nothing outside either buffer is touched. The plain blit copies whole
 * runs, while the stretched one picks and blends pixel by pixel. The stream reader checks each
 * header before it allocates pixels, and hands over its result only when the whole collection has
 * been read.
 */
#include "platform/pictures.h"

#include <algorithm>

#include "platform/bytes.h"
#include "platform/wide_vectors.h"

namespace plat {

Picture Picture::Filled(int w, int h, uint16_t colour) {
  Picture p;
  // Negative sizes become 0, which gives an empty picture without pixels instead of a huge
  // allocation.
  p.width = std::max(w, 0);
  p.height = std::max(h, 0);
  p.px.assign(size_t(p.width) * size_t(p.height), colour);
  return p;
}

namespace {

// Sixteen pixels of src over dst, the key colour left out: a select the compiler turns into
// vector compares and blends. Doing it twice over a pixel changes nothing.
inline void KeyedCopy16(const uint16_t* __restrict src, uint16_t* __restrict dst, uint16_t key) {
  for (int i = 0; i < 16; ++i) {
    const uint16_t v = src[i];
    // The destination is written in both cases, with its own value where the key matches, so the
    // loop has no branch around the store.
    dst[i] = v == key ? dst[i] : v;
  }
}

PLAT_WIDE_VECTORS
void KeyedCopy(const uint16_t* __restrict src, uint16_t* __restrict dst, int n, uint16_t key) {
  // Short runs go pixel by pixel, because the overlapping last block below needs at least 16
  // pixels to step back over.
  if (n < 16) {
    for (int i = 0; i < n; ++i) dst[i] = src[i] == key ? dst[i] : src[i];
    return;
  }
  int i = 0;
  for (; i + 16 <= n; i += 16) KeyedCopy16(src + i, dst + i, key);
  // With n = 20 the loop covers 0 to 15 and this call covers 4 to 19. Pixels 4 to 15 are done
  // twice with the same result, and nothing past n is read or written.
  if (i < n) KeyedCopy16(src + n - 16, dst + n - 16, key);  // the rest, overlapping the last block
}

}  // namespace

void Blit(Surface& s, const Picture& p, int x, int y) {
  if (p.Empty()) return;
  // A pattern larger than the bitmap is cut to the bitmap, so the source rows below stay inside
  // px.
  const int64_t w = std::min(p.Width(), p.width), h = std::min(p.Height(), p.height);
  // The sums are 64-bit so that an offset near the int limit cannot wrap. With x = -10 and w =
  // 100, x0 is 0 and x1 is 90, and the copy starts at source column 10.
  const int64_t x0 = std::max<int64_t>(x, 0), x1 = std::min<int64_t>(int64_t(x) + w, kScreenW);
  const int64_t y0 = std::max<int64_t>(y, 0), y1 = std::min<int64_t>(int64_t(y) + h, kScreenH);
  if (x0 >= x1 || y0 >= y1) return;
  const int n = int(x1 - x0);
  for (int64_t row = y0; row < y1; ++row) {
    // The row step is the bitmap width, not the pattern width, as pattern 0 is only the top-left
    // part of each row.
    const uint16_t* src = p.px.data() + size_t(row - y) * size_t(p.width) + size_t(x0 - x);
    uint16_t* dst = s.Row(int(row)) + x0;
    if (!p.transparent) std::copy(src, src + n, dst);
    else KeyedCopy(src, dst, n, p.key);
  }
}

namespace {

// Mixes each channel at its own 5 or 6 bit depth, rounding down. The weights add up to 255, so a
// channel cannot spill into its neighbour: red 31 over 0 at a = 128 gives 3968 / 255 = 15.
inline uint16_t Blend565(uint16_t under, uint16_t over, uint32_t a) {
  const uint32_t r = ((over >> 11) * a + (under >> 11) * (255 - a)) / 255;
  const uint32_t g = (((over >> 5) & 63) * a + ((under >> 5) & 63) * (255 - a)) / 255;
  const uint32_t b = ((over & 31) * a + (under & 31) * (255 - a)) / 255;
  return uint16_t((r << 11) | (g << 5) | b);
}

}  // namespace

void BlitStretched(Surface& s, const Picture& p, int x, int y, int w, int h, uint8_t alpha) {
  if (p.Empty() || w <= 0 || h <= 0 || alpha == 0) return;
  const int64_t sw = std::min(p.Width(), p.width), sh = std::min(p.Height(), p.height);
  const int64_t x0 = std::max<int64_t>(x, 0), x1 = std::min<int64_t>(int64_t(x) + w, kScreenW);
  const int64_t y0 = std::max<int64_t>(y, 0), y1 = std::min<int64_t>(int64_t(y) + h, kScreenH);
  if (x0 >= x1 || y0 >= y1) return;
  for (int64_t row = y0; row < y1; ++row) {
    // The offset is at most h - 1, so the result stays below sh: 10 source rows stretched to 25
    // give row 24 * 10 / 25 = 9 at the end.
    const int64_t sy = (row - y) * sh / h;
    const uint16_t* src = p.px.data() + size_t(sy) * size_t(p.width);
    uint16_t* dst = s.Row(int(row));
    for (int64_t col = x0; col < x1; ++col) {
      const uint16_t v = src[(col - x) * sw / w];
      // The key is compared with the source pixel before blending, since a blended colour could
      // match it by chance or miss it.
      if (p.transparent && v == p.key) continue;
      dst[col] = alpha == 255 ? v : Blend565(dst[col], v, alpha);
    }
  }
}

Picture PictureFromSurface(const Surface& s) {
  Picture p;
  p.width = kScreenW;
  p.height = kScreenH;
  p.px.assign(s.px, s.px + kScreenW * kScreenH);
  return p;
}

void WritePictures(const PictureList& list, std::vector<uint8_t>& out) {
  ByteWriter w(out);
  w.Bytes("SPIC", 4);
  w.U16(1);
  w.U32(uint32_t(list.size()));
  for (const Picture& p : list) {
    const bool empty = p.Empty();
    w.U16(uint16_t(empty ? 0 : p.width));
    w.U16(uint16_t(empty ? 0 : p.height));
    w.U16(uint16_t(p.patternWidth));
    w.U16(uint16_t(p.patternHeight));
    w.U8(p.transparent ? 1 : 0);
    w.U8(0);
    w.U16(p.key);
    if (empty) continue;
    // Pixels are appended to out directly. The pointer is taken after the resize, which may move
    // the buffer.
    const size_t start = out.size();
    out.resize(start + p.px.size() * 2);
    uint8_t* d = out.data() + start;
    for (uint16_t v : p.px) {
      *d++ = uint8_t(v);
      *d++ = uint8_t(v >> 8);
    }
  }
}

bool ReadPictures(const uint8_t* data, size_t size, size_t& pos, PictureList& out,
                  std::string& error) {
  ByteReader r(data, size, pos);
  char magic[4];
  uint16_t version = 0;
  uint32_t count = 0;
  if (!r.Bytes(magic, 4) || std::string(magic, 4) != "SPIC") {
    error = "not a picture collection";
    return false;
  }
  if (!r.U16(version) || version != 1) {
    error = "unknown picture collection version";
    return false;
  }
  if (!r.U32(count) || count > kMaxPictures) {
    error = "picture count out of range";
    return false;
  }
  // Everything is read into a local list, so an error in a late picture leaves both out and pos as
  // they were.
  PictureList list(count);
  for (uint32_t i = 0; i < count; ++i) {
    Picture& p = list[i];
    uint16_t w, h, pw, ph, key;
    uint8_t flags, pad;
    if (!r.U16(w) || !r.U16(h) || !r.U16(pw) || !r.U16(ph) || !r.U8(flags) || !r.U8(pad) ||
        !r.U16(key)) {
      error = "picture " + std::to_string(i) + " header cut short";
      return false;
    }
    if (w > kMaxPictureSide || h > kMaxPictureSide || pw > w || ph > h || (flags & ~1u) ||
        pad != 0) {
      error = "picture " + std::to_string(i) + " header out of range";
      return false;
    }
    p.patternWidth = pw;
    p.patternHeight = ph;
    p.transparent = flags & 1;
    p.key = key;
    // No pixels follow an empty slot. Both sizes stay 0 even if only one was 0 in the header.
    if (w == 0 || h == 0) continue;
    const size_t n = size_t(w) * size_t(h);
    // Dividing what is left avoids doubling n, and checking before the resize means a short stream
    // cannot cause a large allocation.
    if (r.Left() / 2 < n) {
      error = "picture " + std::to_string(i) + " pixels cut short";
      return false;
    }
    p.width = w;
    p.height = h;
    p.px.resize(n);
    const uint8_t* s = r.Here();
    for (size_t k = 0; k < n; ++k) p.px[k] = uint16_t(s[2 * k] | (s[2 * k + 1] << 8));
    r.Skip(n * 2);
  }
  pos = r.Pos();
  out = std::move(list);
  return true;
}

}  // namespace plat
