// Kernel speed: one durable save of the money counters (the game saves in the tick of every bet
// and win) and the dispatch lookup of a state procedure by name.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

void BM_FindStateProc(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FindStateProc(7));
}
BENCHMARK(BM_FindStateProc);

}  // namespace
