// MORSETT's attract mode: a new random screen every 550 ticks.
#include "games/common/attract.h"

void DrawMorsettReels() __attribute__((weak));

void DrawMorsettAttract() { AttractFreshSeed(DrawMorsettReels); }
