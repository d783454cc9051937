// QUENDAR's attract mode: a new random screen every 550 ticks.
#include "games/common/attract.h"
#include "games/quendar/quendar_reels.h"

void DrawQuendarAttract() { AttractFreshSeed(DrawQuendarReels); }
