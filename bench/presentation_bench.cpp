// Presentation speed: one full reel-screen frame, one fade, and the start-up load of the common
// pictures with the largest pack.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "kernel/fade.h"
#include "platform/canvas.h"
#include "platform/pictures.h"
#include "platform/platform.h"
#include "presentation/draw.h"
#include "presentation/pack_format.h"
#include "presentation/resources.h"

namespace {

plat::HeadlessBackend gBackend;

void UseHeadless() { plat::SetBackend(&gBackend); }

// Clear, 30 keyed symbol-sized blits, 10 numbers and one money text.
void BM_FullFrame(benchmark::State& state) {
  UseHeadless();
  DXImageList.assign(40, plat::Picture());
  for (int i = 0; i < 13; ++i) {
    plat::Picture p = plat::Picture::Filled(98, 86, uint16_t(0x1000 + i));
    for (int y = 0; y < 86; ++y)
      for (int x = 0; x < 98; ++x)
        if ((x - 49) * (x - 49) + (y - 43) * (y - 43) > 1600) p.At(x, y) = 0xF81F;
    p.transparent = true;
    p.key = 0xF81F;
    DXImageList[size_t(i)] = std::move(p);
  }
  for (int d = 0; d < 11; ++d) {
    plat::Picture p = plat::Picture::Filled(14, 20, 0xFFE0);
    p.transparent = true;
    p.key = 0xF81F;
    DXImageList[size_t(20 + d)] = std::move(p);
  }
  plat::Surface& s = gBackend.Back();
  for (auto _ : state) {
    std::fill(std::begin(s.px), std::end(s.px), uint16_t(0));
    for (int k = 0; k < 30; ++k) DrawImage(k % 13, 41 + (k % 5) * 111 - 10, 60 + (k / 5) * 70);
    for (int k = 0; k < 10; ++k) DrawNumber(123456 + k, 20, 100 + k * 40, 400);
    DrawMoney(1234567, 126, 33);
    benchmark::DoNotOptimize(s.px[1000]);
  }
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);

// One symbol-sized keyed picture (a disc on the key colour) blitted across the screen
// (goal: at least 4 times the one-pixel-a-test copy).
void BM_KeyedBlit(benchmark::State& state) {
  plat::Surface& s = gBackend.Back();
  plat::Picture p = plat::Picture::Filled(98, 86, 0x1234);
  for (int y = 0; y < 86; ++y)
    for (int x = 0; x < 98; ++x)
      if ((x - 49) * (x - 49) + (y - 43) * (y - 43) > 1600) p.At(x, y) = 0xF81F;
  p.transparent = true;
  p.key = 0xF81F;
  int k = 0;
  for (auto _ : state) {
    plat::Blit(s, p, (k * 37) % 560 - 10, (k * 53) % 420 - 10);
    ++k;
    benchmark::DoNotOptimize(s.px[1000]);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * 98 * 86);
}
BENCHMARK(BM_KeyedBlit);

// A filled rectangle of the size of a meter window and the whole screen (goal: at least 4 times
// the one-pixel-a-store fill).
void BM_FillRect(benchmark::State& state) {
  plat::Surface& s = gBackend.Back();
  const int w = int(state.range(0)), h = int(state.range(1));
  uint32_t colour = 0;
  for (auto _ : state) {
    plat::FillRect(s, 3, 5, 3 + w, 5 + h, colour++);
    benchmark::DoNotOptimize(s.px[1000]);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * w * h);
}
BENCHMARK(BM_FillRect)->Args({123, 21})->Args({640, 480});

// FadeOut and FadeIn, eleven frames (goal: under 3 ms on one core, so the tick of a state change
// keeps room in its 12 ms).
void BM_Fade(benchmark::State& state) {
  UseHeadless();
  EffectsInit();
  for (auto _ : state) {
    FadeOut();
    FadeIn();
  }
  EffectsDone();
}
BENCHMARK(BM_Fade)->Unit(benchmark::kMillisecond);

// Loads "stndres.dat" and the largest pack of the run folder, as the start-up does.
void BM_StartUpLoad(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path run = RUN_DIR;
  std::string largest;
  uintmax_t size = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(run, ec))
    if (e.path().extension() == ".vpk" && e.file_size() > size) {
      size = e.file_size();
      largest = e.path().string();
    }
  if (largest.empty()) {
    state.SkipWithError("no packs in the run folder");
    return;
  }
  for (auto _ : state) {
    std::vector<uint8_t> bytes;
    std::string error;
    plat::PictureList common, pictures;
    plat::WaveList waves;
    if (!ReadWholeFile((run / "stndres.dat").string(), kMaxPackFileSize, bytes, error) ||
        !DecodePictureFile(bytes, common, error) ||
        !ReadWholeFile(largest, kMaxPackFileSize, bytes, error) ||
        !DecodePack(bytes, pictures, waves, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    benchmark::DoNotOptimize(pictures.data());
  }
  state.SetLabel(fs::path(largest).filename().string());
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond);

}  // namespace
