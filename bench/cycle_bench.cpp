// Game-cycle speed: one whole tick (state dispatch and the reel screen's drawing) in the middle
// of a spin of each spin style, the 1000-column choice of the single-reel re-spin, and the ticks
// of a long run of random key presses.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cabinet/main_window.h"
#include "cabinet/tick.h"
#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/replay.h"
#include "cycle/spin.h"
#include "kernel/fade.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/store.h"
#include "money/comb_table.h"
#include "money/counters.h"
#include "money/random.h"
#include "money/screen.h"
#include "platform/platform.h"
#include "presentation/resources.h"
#include "kernel/settings.h"

namespace {

namespace fs = std::filesystem;

plat::HeadlessBackend gBackend;

// A working directory with links to the run folder's data files, so the store stays apart.
class BenchDir {
 public:
  BenchDir() {
    char tmpl[] = "/tmp/cycbench.XXXXXX";
    path_ = mkdtemp(tmpl);
    old_ = fs::current_path();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(RUN_DIR, ec)) {
      const std::string ext = e.path().extension();
      if (ext == ".dat" || ext == ".vpk" || ext == ".res")
        fs::create_symlink(e.path(), fs::path(path_) / e.path().filename(), ec);
    }
    fs::current_path(path_);
  }
  ~BenchDir() {
    std::error_code ec;
    fs::current_path(old_, ec);
    fs::remove_all(path_, ec);
  }

 private:
  std::string path_;
  fs::path old_;
};

// Spinning in state 3 of game, at the drawing tick when every reel of its style still runs.
void BM_SpinningTick(benchmark::State& state) {
  const int32_t game = int32_t(state.range(0));
  BenchDir dir;
  plat::SetBackend(&gBackend);
  gBackend.canDraw = true;
  SettingsDefaults();
  StoreOpen(":memory:");
  EffectsInit();
  gGame = game;
  InitResources();
  if (gGame != game) {
    state.SkipWithError("the game's pack is not in the run folder");
    return;
  }
  ReplayInit();
  ResetReelEffects();
  gCredit = 100000;
  gLines = 25;
  gBet = 1;
  gTotalBet = 25;
  gAllowedWin = 0xFFFFFFFFu;
  gSpinSeed = 12345;
  gState = gPrevState = 3;
  gStateTicks = 0;
  // The spin starts on its first frame, then the tick is held where all reels run.
  MainTick();
  const uint32_t runningTick = kGames[game].spinStyle == kSpinStyleA ? 20 : kGames[game].spinStyle == kSpinStyleB ? 80 : 30;
  for (uint32_t t = 1; t < runningTick; ++t) MainTick();
  for (auto _ : state) {
    gStateTicks = runningTick - 1;
    MainTick();
    benchmark::DoNotOptimize(gBackend.Back().px[320 * 240]);
  }
  if (gReelsAtRest) state.SkipWithError("the reels came to rest");
  EffectsDone();
  StoreClose();
  plat::SetBackend(nullptr);
}
BENCHMARK(BM_SpinningTick)
    ->ArgName("game")
    ->Arg(1)  // style A
    ->Arg(3)  // style B
    ->Arg(0)  // style C
    ->Unit(benchmark::kMicrosecond);

void BM_RespinBestOfThousand(benchmark::State& state) {
  SettingsDefaults();
  gLines = 25;
  gBet = 1;
  gDenom = 1;
  gIn = 100000;
  gOut = 80000;
  gAvPrize = 5000;
  gRespinReel = 2;
  RandSeed = 99;
  GenerateScreen(4321);
  for (auto _ : state) {
    RespinBestOfThousand();
    benchmark::DoNotOptimize(gRespinTarget[0]);
  }
}
BENCHMARK(BM_RespinBestOfThousand)->Unit(benchmark::kMicrosecond);

uint64_t gCommits = 0;  // counter saves that reached the store

double ThreadCpuMicroseconds() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

void CountCommit(const uint32_t (&)[4]) { ++gCommits; }

// 100,000 ticks of the whole cabinet from its start-up, with a random button, bill key or
// touch now and then (goal: no tick above 1 ms but those that fade or save the counters; an
// ordinary tick far below). A stop on the fatal-error screen restarts the machine in state 0.
void BM_RandomRun(benchmark::State& state) {
  const int kTicks = 100000;
  const uint16_t keys[] = {'1', '2', '3', '4', '5', 'B', 13, ' ', 'H', 'P', 'C'};
  for (auto _ : state) {
    BenchDir dir;
    plat::SetBackend(&gBackend);
    gBackend.canDraw = true;
    TForm1 form;
    form.FormCreate();
    StoreWatchCounterCommits(CountCommit);
    uint32_t rng = 2512;
    std::vector<double> plain;  // microseconds of the ticks that neither fade nor save
    plain.reserve(kTicks);
    double slowest = 0, slowestCpu = 0;
    int64_t fades = 0, saves = 0, over = 0, overCpu = 0, restarts = 0;
    for (int t = 0; t < kTicks; ++t) {
      rng = rng * 1103515245u + 12345u;
      if ((rng >> 16) % 16 == 0) form.FormKeyDown(keys[(rng >> 8) % std::size(keys)], 0);
      if (gFatalStopped || !gBackend.TimerEnabled()) {
        gFatalStopped = false;
        gState = gPrevState = 0;
        gBackend.SetTimer(12, true);
        ++restarts;
      }
      const uint64_t flips = gBackend.flips, commits = gCommits;
      const double cpuStart = ThreadCpuMicroseconds();
      const auto start = std::chrono::steady_clock::now();
      form.Tick();
      const double us =
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
      const double cpu = ThreadCpuMicroseconds() - cpuStart;
      if (gBackend.flips - flips > 1) ++fades;
      else if (gCommits != commits) ++saves;
      else {
        plain.push_back(us);
        slowest = std::max(slowest, us);
        over += us > 1000;
        slowestCpu = std::max(slowestCpu, cpu);
        overCpu += cpu > 1000;
      }
    }
    StoreWatchCounterCommits(nullptr);
    form.FormClose();
    plat::SetBackend(nullptr);
    std::sort(plain.begin(), plain.end());
    state.counters["plain_median_us"] = plain.empty() ? 0 : plain[plain.size() / 2];
    state.counters["plain_p999_us"] = plain.empty() ? 0 : plain[plain.size() * 999 / 1000];
    state.counters["plain_max_us"] = slowest;
    state.counters["plain_over_1ms"] = double(over);
    // The same by the processor time of the tick, which time taken from it by other work leaves out.
    state.counters["plain_cpu_max_us"] = slowestCpu;
    state.counters["plain_cpu_over_1ms"] = double(overCpu);
    state.counters["fade_ticks"] = double(fades);
    state.counters["save_ticks"] = double(saves);
    state.counters["restarts"] = double(restarts);
  }
}
BENCHMARK(BM_RandomRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
