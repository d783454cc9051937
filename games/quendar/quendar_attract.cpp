// QUENDAR's attract mode: a new random screen every 550 ticks.
#include "cycle/game_dispatch.h"
#include "games/common/attract.h"
#include "games/quendar/quendar_reels.h"

void DrawQuendarAttract() { AttractFreshSeed(DrawGameReels); }
