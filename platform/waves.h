// Sound samples and wave lists: 16-bit mono PCM at its own rate, and the wave-collection stream.
//
// Wave-collection stream (all numbers little-endian):
//   "SWAV"  u16 version (1)  u32 count
//   count records: u32 rate (Hz), u32 sample count, that many s16 samples
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct Wave {
  uint32_t rate = 22000;         // recorded rate in Hz
  std::vector<int16_t> samples;  // mono PCM
};

using WaveList = std::vector<Wave>;

constexpr uint32_t kMaxWaves = 1024;
constexpr uint32_t kMaxWaveSamples = 22000u * 120u;  // two minutes at the cabinet's rate
constexpr uint32_t kMinWaveRate = 1000, kMaxWaveRate = 192000;

void WriteWaves(const WaveList& list, std::vector<uint8_t>& out);
// Reads one collection starting at pos; pos moves past it. On failure out is untouched.
bool ReadWaves(const uint8_t* data, size_t size, size_t& pos, WaveList& out, std::string& error);

}  // namespace plat
