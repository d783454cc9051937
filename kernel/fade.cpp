#include "kernel/fade.h"

#include "platform/platform.h"

std::vector<uint32_t> gFadeSource;
std::vector<uint32_t> gFadeFrame;

void EffectsInit() {
  gFadeSource.assign(kFadeWords, 0);
  gFadeFrame.assign(kFadeWords, 0);
}

void EffectsDone() {
  std::vector<uint32_t>().swap(gFadeSource);
  std::vector<uint32_t>().swap(gFadeFrame);
}

void ScaleBrightness(const uint32_t* source, uint32_t* target, int level, int rows) {
  const uint32_t l = uint32_t(level);
  const int words = rows * kFadeRowBytes / 4;
  for (int i = 0; i < words; ++i) {
    const uint32_t w = source[i];
    const uint32_t odd = (((w & 0xFF00FF00u) >> 5) * l) & 0xFF00FF00u;
    const uint32_t even = (((w & 0x00FF00FFu) * l) >> 5) & 0x00FF00FFu;
    target[i] = odd | even;
  }
}

void CopySurfaceToFade(std::vector<uint32_t>& picture) {
  if (picture.size() != size_t(kFadeWords)) picture.assign(kFadeWords, 0);
  const plat::Surface& s = plat::TheBackend().Back();
  uint8_t* d = reinterpret_cast<uint8_t*>(picture.data());
  for (int i = 0; i < plat::kScreenW * plat::kScreenH; ++i) {
    uint8_t r, g, b;
    plat::Rgb565ToRgb(s.px[i], r, g, b);
    d[0] = b;
    d[1] = g;
    d[2] = r;
    d += 3;
  }
}

void DrawFadePicture(const std::vector<uint32_t>& picture) {
  if (picture.size() != size_t(kFadeWords)) return;
  plat::Surface& s = plat::TheBackend().Back();
  const uint8_t* d = reinterpret_cast<const uint8_t*>(picture.data());
  for (int i = 0; i < plat::kScreenW * plat::kScreenH; ++i) {
    s.px[i] = plat::Rgb565(d[2], d[1], d[0]);
    d += 3;
  }
}

namespace {

void Fade(int first, int step) {
  if (gFadeSource.size() != size_t(kFadeWords) || gFadeFrame.size() != size_t(kFadeWords))
    EffectsInit();  // a fade before the start-up made its pictures still has them
  CopySurfaceToFade(gFadeSource);
  for (int level = first; level >= 0 && level < 32; level += step) {
    ScaleBrightness(gFadeSource.data(), gFadeFrame.data(), level);
    DrawFadePicture(gFadeFrame);
    plat::TheBackend().Flip();
  }
}

}  // namespace

void FadeOut() { Fade(28, -6); }

void FadeIn() { Fade(1, 6); }
