// PNG writing for frames: RGB, 8 bits a component, one zlib stream of filtered rows.
#include <zlib.h>

#include <cstdio>
#include <vector>

#include "platform/platform.h"

namespace plat {
namespace {

// PNG stores its integers with the highest byte first, whatever the byte order of the processor.
void PutBe32(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(uint8_t(x >> 24));
  v.push_back(uint8_t(x >> 16));
  v.push_back(uint8_t(x >> 8));
  v.push_back(uint8_t(x));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutBe32(out, uint32_t(data.size()));
  // The checksum covers the type and the data but not the length, so its start is noted after the
  // length is written.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0, out.data() + start, uInt(out.size() - start));
  PutBe32(out, uint32_t(crc));
}

}  // namespace

bool SavePng(const Surface& s, const std::string& path, std::string* error) {
  std::vector<uint8_t> raw;
  // Each row takes one filter byte and 640 * 3 colour bytes, 922080 bytes for the whole frame.
  raw.reserve(size_t(kScreenH) * (1 + kScreenW * 3));
  for (int y = 0; y < kScreenH; ++y) {
    raw.push_back(0);  // filter: none
    const uint16_t* row = s.Row(y);
    for (int x = 0; x < kScreenW; ++x) {
      uint8_t r, g, b;
      Rgb565ToRgb(row[x], r, g, b);
      raw.push_back(r);
      raw.push_back(g);
      raw.push_back(b);
    }
  }
  // zlen goes in as the room available and comes back as the bytes used, hence the second resize
  // below.
  uLongf zlen = compressBound(uLong(raw.size()));
  std::vector<uint8_t> z(zlen);
  if (compress2(z.data(), &zlen, raw.data(), uLong(raw.size()), 6) != Z_OK) {
    if (error) *error = "compression failed";
    return false;
  }
  z.resize(zlen);
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  PutBe32(ihdr, kScreenW);
  PutBe32(ihdr, kScreenH);
  // Bit depth 8, colour type 2 (RGB), then the standard compression and filter methods and no
  // interlacing.
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  Chunk(out, "IHDR", ihdr);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  // The file is opened only once the image is complete, so a failed compression leaves an existing
  // file alone.
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    if (error) *error = path + ": cannot create";
    return false;
  }
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // Buffered data may fail to reach the disk only at the close. The close stands first in the
  // condition so that it runs even after a short write.
  ok = (std::fclose(f) == 0) && ok;
  if (!ok && error) *error = path + ": write failed";
  return ok;
}

}  // namespace plat
