/*
 * Stores a list of mono sounds as a byte stream and reads it back. The writer appends to whatever
 * the buffer already holds, and the reader starts at a given position, so a collection can sit
 * between other data. Reading fills a local list and passes it on, with the new position, only
 * after the last wave.
 */
#include "platform/waves.h"

#include "platform/bytes.h"

namespace plat {

void WriteWaves(const WaveList& list, std::vector<uint8_t>& out) {
  ByteWriter w(out);
  w.Bytes("SWAV", 4);
  w.U16(1);
  w.U32(uint32_t(list.size()));
  for (const Wave& v : list) {
    w.U32(v.rate);
    w.U32(uint32_t(v.samples.size()));
    for (int16_t s : v.samples) w.U16(uint16_t(s));
  }
}

bool ReadWaves(const uint8_t* data, size_t size, size_t& pos, WaveList& out, std::string& error) {
  ByteReader r(data, size, pos);
  char magic[4];
  uint16_t version = 0;
  uint32_t count = 0;
  if (!r.Bytes(magic, 4) || std::string(magic, 4) != "SWAV") {
    error = "not a wave collection";
    return false;
  }
  if (!r.U16(version) || version != 1) {
    error = "unknown wave collection version";
    return false;
  }
  if (!r.U32(count) || count > kMaxWaves) {
    error = "wave count out of range";
    return false;
  }
  WaveList list(count);
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t rate = 0, n = 0;
    if (!r.U32(rate) || !r.U32(n)) {
      error = "wave " + std::to_string(i) + " header cut short";
      return false;
    }
    // Zero samples are accepted and give a silent wave, but the rate must be in range even then.
    if (rate < kMinWaveRate || rate > kMaxWaveRate || n > kMaxWaveSamples) {
      error = "wave " + std::to_string(i) + " header out of range";
      return false;
    }
    // Checked before the resize, so a false count cannot reserve memory for samples that are not
    // there.
    if (r.Left() / 2 < n) {
      error = "wave " + std::to_string(i) + " samples cut short";
      return false;
    }
    list[i].rate = rate;
    list[i].samples.resize(n);
    const uint8_t* s = r.Here();
    // The two bytes are joined first and then taken as signed: FE FF becomes 0xFFFE, which is -2.
    for (uint32_t k = 0; k < n; ++k) list[i].samples[k] = int16_t(s[2 * k] | (s[2 * k + 1] << 8));
    r.Skip(size_t(n) * 2);
  }
  pos = r.Pos();
  out = std::move(list);
  return true;
}

}  // namespace plat
