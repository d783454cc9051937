// PELLARIN's attract mode: a new random screen every 550 ticks.
#include "games/common/attract.h"

void DrawPellarinReels() __attribute__((weak));

void DrawPellarinAttract() { AttractFreshSeed(DrawPellarinReels); }
