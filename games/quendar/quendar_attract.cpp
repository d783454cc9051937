// QUENDAR's attract mode: a new random screen every 550 ticks.
#include "games/common/attract.h"

void DrawQuendarReels() __attribute__((weak));

void DrawQuendarAttract() { AttractFreshSeed(DrawQuendarReels); }
