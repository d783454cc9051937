// MORSETT's attract mode: a new random screen every 550 ticks.
#include "games/common/attract.h"
#include "games/morsett/morsett_reels.h"

void DrawMorsettAttract() { AttractFreshSeed(DrawMorsettReels); }
