// Pool contribution: the random share of every spin's total bet that goes into the
// available-prize pool, shaped by the STRATEGY setting and held back by PERCENT and PERCENT LIMIT.
#pragma once
#include <cstdint>

// Weights by STRATEGY row: each weight w adds w with a chance of 1 in 16 x w per pass.
inline constexpr int32_t PoolWeights[4][16] = {
    {2, 4, 5, 10, 20, 30, 50, 75, 100, 150, 200, 250, 300, 25, 100, 300},
    {2, 5, 10, 20, 30, 50, 75, 100, 200, 300, 30, 200, 30, 30, 120, 300},
    {10, 10, 10, 12, 15, 18, 20, 25, 30, 35, 40, 45, 50, 90, 100, 500},
    {4, 10, 15, 15, 20, 25, 30, 80, 80, 80, 80, 150, 150, 200, 400, 500}};

inline constexpr uint32_t kMaxShareMoney = 200000;  // a larger share is dropped whole

// The counters a contribution reads and the fraction it carries: the machine's own, or the
// prize checker's copies.
struct TPoolBook {
  uint32_t in;       // money bet
  uint32_t out;      // money won
  uint32_t prize;    // current win
  double carry;      // fraction of a credit carried to the next contribution
};

// The share in credits for the current bet and settings; draws 81 numbers and updates carry.
uint32_t SaleToAvPrizeFor(TPoolBook& book);
// The same on the machine's counters (gIn, gOut, gPrize, gSaleAvPrize).
uint32_t SaleToAvPrize();
