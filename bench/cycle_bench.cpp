// Game-cycle speed: one whole tick (state dispatch and the reel screen's drawing) in the middle
// of a spin of each spin style, and the 1000-column choice of the single-reel re-spin.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/replay.h"
#include "cycle/spin.h"
#include "kernel/fade.h"
#include "cabinet/tick.h"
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

}  // namespace
