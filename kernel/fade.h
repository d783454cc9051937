// The screen fade of a state change: the old frame darkens in five steps, the new one brightens
// in six, worked on 24-bit copies of the back buffer in main memory.
#pragma once
#include <cstdint>
#include <vector>

constexpr int kFadeRowBytes = 640 * 3;                 // 1920: a multiple of 4, no padding
constexpr int kFadeBytes = kFadeRowBytes * 480;        // 921,600
constexpr int kFadeWords = kFadeBytes / 4;

// 640 x 480 pictures of 24 bits a pixel (bytes blue, green, red), as 32-bit words.
extern std::vector<uint32_t> gFadeSource;  // the screen copied at the start of a fade
extern std::vector<uint32_t> gFadeFrame;   // one step of the fade

void EffectsInit();
void EffectsDone();
// Every byte of source written to target as byte x level div 32 (level 0..32), two bytes a
// multiplication.
void ScaleBrightness(const uint32_t* source, uint32_t* target, int level, int rows = 480);
void FadeOut();
void FadeIn();

// The back buffer into a 24-bit picture and back.
void CopySurfaceToFade(std::vector<uint32_t>& picture);
void DrawFadePicture(const std::vector<uint32_t>& picture);
