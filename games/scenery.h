// The scenery that moves on its own on six reel screens: LUMO's band, figure, fallers and flyers,
// TERBIN's and GLAVEN's scripted figures, GLAVEN's two crossing objects, PELLARIN's pulsing
// sides, NUBRA's win flourish and KESTO's win flash and runner. Each game's reel drawer calls
// its pieces at their places in its drawing order (the procedures are declared with the other
// reel-screen pieces in games/reel_screens.h); all of them run in the drawing step.
#pragma once
#include <cstdint>

struct TLumoFaller {
  int32_t Y, X;
};

extern int32_t gLumoBlink;               // LUMO figure's blink countdown, 3 down to 0
extern TLumoFaller gLumoFallers[4];      // LUMO's four falling objects; Y held at 800 below the screen
extern int32_t gLumoFlyerAY;             // base height of LUMO's right-to-left flyer
extern int32_t gLumoFlyerBY;             // base height of LUMO's left-to-right flyer
extern int32_t gNubraFlourish;           // frame 0..9 of NUBRA's win flourish, -1 = off
extern const int32_t KestoRunnerPositions[32];  // x of KESTO's runner per frame

// The scripts of TERBIN's and GLAVEN's figures: the picture of each step, one digit per step.
inline constexpr char TerbinFigureScript[] = "1234443256666666766556611111112344432556666766111111";
inline constexpr char GlavenFigureScript[] = "00000000000000000012345678987654321000000000";
static_assert(sizeof(TerbinFigureScript) - 1 == 52 && sizeof(GlavenFigureScript) - 1 == 44);

// The first picture of GLAVEN's figure set: the second set once the total bet reaches the bonus bet.
int32_t GlavenFigureFirstFrame();
