// Reel-screen drawing speed: the drawing step of every game's reel screen while its reels
// spin (the spin tick of its style included), and while a win of many lines is presented.
#include <benchmark/benchmark.h>

#include <string>

#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "cabinet/draw_dispatch.h"
#include "kernel/main_loop.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/screen.h"
#include "platform/platform.h"
#include "presentation/pack_format.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "kernel/settings.h"

namespace {

plat::HeadlessBackend gBackend;

// The game's pack and the common pictures straight from the run folder.
bool LoadGame(int32_t game, std::string& error) {
  std::vector<uint8_t> file;
  plat::WaveList waves;
  if (!ReadWholeFile(std::string(RUN_DIR) + "/" + kGames[game].pack, kMaxPackFileSize, file, error) ||
      !DecodePack(file, DXImageList, waves, error))
    return false;
  if (!ReadWholeFile(std::string(RUN_DIR) + "/" + kCommonPictureFile, kMaxPackFileSize, file, error) ||
      !DecodePictureFile(file, DXImageListTemp, error))
    return false;
  gGame = game;
  DXImageListUp.clear();
  DXImageListDown.clear();
  if (game == 1 || game == 2 || game == 7) BuildDrumImages();
  return true;
}

void Prepare(benchmark::State& state, int32_t game) {
  plat::SetBackend(&gBackend);
  gBackend.canDraw = true;
  SettingsDefaults();
  std::string error;
  if (!LoadGame(game, error)) state.SkipWithError(error.c_str());
  gCredit = 100000;
  gLines = 25;
  gBet = 1;
  gTotalBet = 25;
  gDenom = 10;
  gAllowedWin = 0xFFFFFFFFu;
  gSpinSeed = 12345;
  gFadeNext = false;
}

// State 3 at a tick where every reel of the game's style still runs.
void BM_ReelScreenSpinning(benchmark::State& state) {
  const int32_t game = int32_t(state.range(0));
  Prepare(state, game);
  gState = gPrevState = 3;
  for (uint32_t t = 1; t <= 20; ++t) {
    gStateTicks = t;
    DrawStep();
  }
  for (auto _ : state) {
    gStateTicks = 20;
    ++gTick;
    DrawStep();
    benchmark::DoNotOptimize(gBackend.Back().px[320 * 240]);
  }
  if (gReelsAtRest) state.SkipWithError("the reels came to rest");
  plat::SetBackend(nullptr);
}
BENCHMARK(BM_ReelScreenSpinning)->ArgName("game")->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// State 6 with all 25 lines won: the picture of all lines blinking, or one line gliding.
void BM_ReelScreenWinLines(benchmark::State& state) {
  const int32_t game = int32_t(state.range(0));
  const bool lineByLine = state.range(1) != 0;
  Prepare(state, game);
  gState = gPrevState = 6;
  gStateTicks = 5;
  gWinLineCount = kLineCount;
  gWinCount = kLineCount;
  for (int32_t l = 0; l < kLineCount; ++l) {
    gWinLines[l] = l;
    gWins[l] = {l, 3, 0, 5, 100};
    gLineWon[l] = true;
  }
  gWinShowTicks = 0;
  gPrize = 2500;
  for (int32_t t = 0; t < (lineByLine ? 601 : 560); ++t, ++gWinShowTicks, ++gWinLineTicks) DrawStep();
  const int32_t held = gWinShowTicks;
  for (auto _ : state) {
    gWinShowTicks = lineByLine ? 700 : held;
    ++gWinLineTicks;
    ++gTick;
    DrawStep();
    benchmark::DoNotOptimize(gBackend.Back().px[320 * 240]);
  }
  plat::SetBackend(nullptr);
}
BENCHMARK(BM_ReelScreenWinLines)
    ->ArgNames({"game", "lineByLine"})
    ->ArgsProduct({{0, 1, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
