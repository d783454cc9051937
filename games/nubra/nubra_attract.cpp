// NUBRA's attract mode: a new random screen every 550 ticks.
#include "games/common/attract.h"
#include "games/nubra/nubra_reels.h"

void DrawNubraAttract() { AttractFreshSeed(DrawNubraReels); }
