// The screen fade of a state change: the old frame darkens in five steps, the new one brightens
// in six, worked on copies of the back buffer in main memory.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/platform.h"

constexpr int kFadePixels = plat::kScreenW * plat::kScreenH;  // 307,200

// 640 x 480 pictures of the back buffer's RGB565 pixels, rows without padding.
extern std::vector<uint16_t> gFadeSource;  // the screen copied at the start of a fade
extern std::vector<uint16_t> gFadeFrame;   // one step of the fade

void EffectsInit();
void EffectsDone();
// Every pixel of source written to target at brightness level (0..32): each colour component
// widened to 8 bits (high bits repeated into the low ones), times level div 32, and narrowed
// back, on eight pixels at a time.
void ScaleBrightness(const uint16_t* source, uint16_t* target, int level, int rows = 480);
void FadeOut();
void FadeIn();
