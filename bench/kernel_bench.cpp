// Kernel speed: one durable save of the money counters (the game saves in the tick of every bet
// and win) and the dispatch lookup of a state procedure by name.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "kernel/main_loop.h"
#include "kernel/store.h"
#include "money/counters.h"

namespace {

void BM_StoreSaveCounters(benchmark::State& state) {
  char tmpl[] = "/tmp/storebench.XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  StoreOpen(dir + "/selvaris.db");
  uint32_t i = 0;
  for (auto _ : state) {
    gIn = ++i;  // a changed set, so every save is a real transaction
    StoreSaveCounters();
  }
  StoreClose();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreSaveCounters)->Unit(benchmark::kMicrosecond);

// The same saves one by one: the median and the 99th percentile of a single durable save, which
// is what a tick waits for.
void BM_StoreSaveCountersLatency(benchmark::State& state) {
  char tmpl[] = "/tmp/storebench.XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  StoreOpen(dir + "/selvaris.db");
  std::vector<double> us;
  uint32_t i = 0;
  for (auto _ : state) {
    gIn = ++i;
    const auto t0 = std::chrono::steady_clock::now();
    StoreSaveCounters();
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  StoreClose();
  std::filesystem::remove_all(dir);
  std::sort(us.begin(), us.end());
  state.counters["p50_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[us.size() * 99 / 100];
}
BENCHMARK(BM_StoreSaveCountersLatency)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_FindStateProc(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FindStateProc(7));
}
BENCHMARK(BM_FindStateProc);

}  // namespace
