// The machine's one random generator: a 32-bit linear congruential generator.
#pragma once
#include <cstdint>

extern uint32_t RandSeed;  // generator state, advanced by every draw anywhere in the program

inline constexpr uint32_t kRandMultiplier = 134775813u;
inline constexpr uint32_t kRandIncrement = 1u;

// RandSeed := RandSeed * 134775813 + 1; the result is the high 32 bits of RandSeed * n.
inline uint32_t Random(uint32_t n) {
  RandSeed = RandSeed * kRandMultiplier + kRandIncrement;
  return uint32_t((uint64_t(RandSeed) * n) >> 32);
}
inline uint32_t RandomBelow(uint32_t n) { return Random(n); }
