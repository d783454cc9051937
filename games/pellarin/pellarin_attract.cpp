// PELLARIN's attract mode: a new random screen every 550 ticks.
#include "cycle/game_dispatch.h"
#include "games/common/attract.h"
#include "games/pellarin/pellarin_reels.h"

void DrawPellarinAttract() { AttractFreshSeed(DrawGameReels); }
