// NUBRA's attract mode: a new random screen every 550 ticks.
#include "games/common/attract.h"

void DrawNubraReels() __attribute__((weak));

void DrawNubraAttract() { AttractFreshSeed(DrawNubraReels); }
