// Prize-checker passes: one pool contribution each (81 draws; goal: at least 20 M passes a second
// on one core).
#include <benchmark/benchmark.h>

#include "money/counters.h"
#include "tools/prizecheck/prizecheck.h"

namespace {

void BM_PrizeCheckPasses(benchmark::State& state) {
  gBet = 1;
  gLines = 25;
  prizecheck::Checker checker;
  for (auto _ : state) checker.Pass();
  benchmark::DoNotOptimize(checker.TotalWin());
  state.counters["passes_per_s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrizeCheckPasses);

}  // namespace
