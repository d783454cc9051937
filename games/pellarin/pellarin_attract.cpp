// PELLARIN's attract mode: a new random screen every 550 ticks.
#include "games/common/attract.h"
#include "games/pellarin/pellarin_reels.h"

void DrawPellarinAttract() { AttractFreshSeed(DrawPellarinReels); }
