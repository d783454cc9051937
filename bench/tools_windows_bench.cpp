// The tool windows: the generator run as the window drives it (prize lists kept for the grids)
// and the cost of one headless frame of each window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "money/comb_table.h"
#include "platform/tool_window.h"
#include "tools/combgen/combgen.h"
#include "tools/combgenwin/generator_window.h"
#include "tools/prizecheckwin/check_window.h"

namespace {

// The whole table with every line count's prize list kept, on every core.
void BM_GeneratorWindowRun(benchmark::State& state) {
  auto image = std::make_unique<TCombTable>();
  double wall = 0;
  for (auto _ : state) {
    combgen::Config config;
    config.keepLists = true;
    combgen::Generator generator(config);
    const auto start = std::chrono::steady_clock::now();
    generator.Run(*image);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["wall_s"] = wall / double(state.iterations());
  state.counters["check"] = CombTableCheckValue(*image);
}
BENCHMARK(BM_GeneratorWindowRun)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// One frame of the generator window standing still with the 25-line count's grids filled.
void BM_GeneratorWindowFrame(benchmark::State& state) {
  plat::HeadlessToolHost host(combgen::kGeneratorWidth, combgen::kGeneratorHeight);
  combgen::GeneratorWindow window({1000000, 25, 0}, "/dev/null");
  window.StartStop();
  while (window.Core().LineCountsDone() == 0) std::this_thread::yield();
  window.StartStop();
  for (auto _ : state) benchmark::DoNotOptimize(host.Frame(window));
}
BENCHMARK(BM_GeneratorWindowFrame)->Unit(benchmark::kMicrosecond);

void BM_CheckWindowFrame(benchmark::State& state) {
  plat::HeadlessToolHost host(prizecheck::kCheckWidth, prizecheck::kCheckHeight);
  prizecheck::CheckWindow window;
  for (auto _ : state) benchmark::DoNotOptimize(host.Frame(window));
}
BENCHMARK(BM_CheckWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
