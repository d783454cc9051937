// Screen generation and the 25-line evaluation: the re-spin of one reel evaluates a thousand
// screens inside one 12 ms tick.
#include <benchmark/benchmark.h>

#include <vector>

#include "money/lines.h"
#include "money/screen.h"

namespace {

std::vector<TScreen> Screens() {
  std::vector<TScreen> screens(4096);
  for (uint32_t i = 0; i < screens.size(); ++i) ScreenFromSeed(i * 2654435761u, screens[i]);
  return screens;
}

void BM_GenerateScreen(benchmark::State& state) {
  int32_t seed = 0;
  for (auto _ : state) {
    GenerateScreen(seed++);
    benchmark::DoNotOptimize(gReelStrips[4][2]);
  }
}
BENCHMARK(BM_GenerateScreen);

// One whole evaluation of 25 lines with its records, won lines and cell map.
void BM_EvaluateLines25(benchmark::State& state) {
  const std::vector<TScreen> screens = Screens();
  size_t i = 0;
  for (auto _ : state) {
    const TScreen& s = screens[i++ & 4095];
    for (int r = 0; r < 5; ++r)
      for (int w = 0; w < 3; ++w) gReelStrips[r][w] = s.cell[r][w];
    EvaluateLines(24);
    benchmark::DoNotOptimize(gTotalWin);
  }
}
BENCHMARK(BM_EvaluateLines25);

// The re-spin's work of one tick: a thousand screens evaluated.
void BM_ThousandEvaluationsOfOneTick(benchmark::State& state) {
  const std::vector<TScreen> screens = Screens();
  for (auto _ : state) {
    for (int k = 0; k < 1000; ++k) {
      const TScreen& s = screens[k];
      for (int w = 0; w < 3; ++w) gReelStrips[2][w] = s.cell[2][w];
      EvaluateLines(24);
      benchmark::DoNotOptimize(gTotalWin);
    }
  }
  state.counters["tick_ms"] = 12;
}
BENCHMARK(BM_ThousandEvaluationsOfOneTick)->Unit(benchmark::kMicrosecond);

}  // namespace
