// VINTOR's attract mode: a new random screen every 550 ticks.
#include "games/common/attract.h"

void DrawVintorReels() __attribute__((weak));

void DrawVintorAttract() { AttractFreshSeed(DrawVintorReels); }
