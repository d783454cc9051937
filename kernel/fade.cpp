#include "kernel/fade.h"

#include <algorithm>

#include "platform/wide_vectors.h"

std::vector<uint16_t> gFadeSource;
std::vector<uint16_t> gFadeFrame;

void EffectsInit() {
  gFadeSource.assign(kFadePixels, 0);
  gFadeFrame.assign(kFadePixels, 0);
}

void EffectsDone() {
  std::vector<uint16_t>().swap(gFadeSource);
  std::vector<uint16_t>().swap(gFadeFrame);
}

namespace {

// One row; the pointers never overlap, so the compiler vectorises it without a scalar tail.
// Every product is below 2^13, so 16-bit lanes hold it: eight pixels a multiplication with SSE2.
PLAT_WIDE_VECTORS
void ScaleRow(const uint16_t* __restrict s, uint16_t* __restrict t, uint16_t level) {
  for (int x = 0; x < plat::kScreenW; ++x) {
    const uint16_t p = s[x];
    const uint16_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    const uint16_t rs = uint16_t(uint16_t((r << 3) | (r >> 2)) * level) >> 8;
    const uint16_t gs = uint16_t(uint16_t((g << 2) | (g >> 4)) * level) >> 7;
    const uint16_t bs = uint16_t(uint16_t((b << 3) | (b >> 2)) * level) >> 8;
    t[x] = uint16_t(rs << 11 | gs << 5 | bs);
  }
}

}  // namespace

void ScaleBrightness(const uint16_t* source, uint16_t* target, int level, int rows) {
  for (int y = 0; y < rows; ++y)
    ScaleRow(source + y * plat::kScreenW, target + y * plat::kScreenW, uint16_t(level));
}

namespace {

void Fade(int first, int step) {
  if (gFadeSource.size() != size_t(kFadePixels) || gFadeFrame.size() != size_t(kFadePixels))
    EffectsInit();  // a fade before the start-up made its pictures still has them
  plat::Backend& backend = plat::TheBackend();
  plat::Surface& back = backend.Back();
  std::copy(back.px, back.px + kFadePixels, gFadeSource.begin());
  for (int level = first; level >= 0 && level < 32; level += step) {
    ScaleBrightness(gFadeSource.data(), gFadeFrame.data(), level);
    std::copy(gFadeFrame.begin(), gFadeFrame.end(), back.px);
    backend.Flip();
  }
}

}  // namespace

void FadeOut() { Fade(28, -6); }

void FadeIn() { Fade(1, 6); }
