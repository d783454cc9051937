// MORSETT's attract mode: a new random screen every 550 ticks.
#include "cycle/game_dispatch.h"
#include "games/common/attract.h"
#include "games/morsett/morsett_reels.h"

void DrawMorsettAttract() { AttractFreshSeed(DrawGameReels); }
