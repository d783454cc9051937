// The whole combination table: 125,000,000 seeds on every processor the run may use (goal: under
// 0.8 s of wall time confined to 8 processors, taskset -c 0-7).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "money/comb_table.h"
#include "tools/combgen/combgen.h"

namespace {

void BM_CombGenWholeTable(benchmark::State& state) {
  auto image = std::make_unique<TCombTable>();
  double wall = 0;
  uint64_t seeds = 0;
  for (auto _ : state) {
    combgen::Generator generator;
    const auto start = std::chrono::steady_clock::now();
    generator.Run(*image);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    seeds += generator.SeedsTotal();
  }
  state.counters["seeds_per_s"] = double(seeds) / wall;
  state.counters["wall_s"] = wall / double(state.iterations());
  state.counters["check"] = CombTableCheckValue(*image);
}
BENCHMARK(BM_CombGenWholeTable)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// One core: generation and evaluation of one seed's screen over 25 lines.
void BM_CombGenSeedOneCore(benchmark::State& state) {
  uint32_t seed = 0;
  for (auto _ : state) benchmark::DoNotOptimize(combgen::SeedPrize(seed++, 24));
  state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_CombGenSeedOneCore);

// One core: the generator's inner loop over blocks of seeds, for 1, 13 and 25 lines.
void BM_CombGenSeedsOneCore(benchmark::State& state) {
  const int lastLine = int(state.range(0)) - 1;
  std::vector<uint16_t> out(4096);
  uint32_t first = 0;
  for (auto _ : state) {
    combgen::EvaluateSeeds(first, 0, uint32_t(out.size()), lastLine, out.data());
    first += uint32_t(out.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(out.size()));
}
BENCHMARK(BM_CombGenSeedsOneCore)->ArgName("lines")->Arg(1)->Arg(13)->Arg(25);

// One core: the class table of one whole line count (1, 13 and 25 lines) from its seeds' wins.
void BM_CombGenLineTableOneCore(benchmark::State& state) {
  const int line = int(state.range(0)) - 1;
  const uint32_t firstSeed = uint32_t(line) * combgen::kSeedsPerLine;
  std::vector<uint16_t> wins(combgen::kSeedsPerLine);
  combgen::EvaluateSeeds(firstSeed, 0, combgen::kSeedsPerLine, line, wins.data());
  auto image = std::make_unique<TCombTable>();
  for (auto _ : state) {
    combgen::BuildLineTable(line, firstSeed, wins.data(), combgen::kSeedsPerLine, *image);
    benchmark::DoNotOptimize(image.get());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * combgen::kSeedsPerLine);
}
BENCHMARK(BM_CombGenLineTableOneCore)->ArgName("lines")->Arg(1)->Arg(13)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
