// The cabinet's nine button lamps drawn as a labelled strip, for the window below the picture.
#pragma once
#include <cstdint>

namespace plat {

constexpr int kLampStripH = 48;  // height of the strip under the 640 x 480 picture

// Draws the nine lamps side by side into width x height pixels of 0xAARRGGBB, rows without
// padding. lamps[i] != 0 is lit; order LINE1..LINE5, BET, START, HELP, PAY (as SetLamps).
void DrawLampStrip(uint32_t* argb, int width, int height, const uint8_t lamps[9]);

}  // namespace plat
