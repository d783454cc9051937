// VINTOR's attract mode: a new random screen every 550 ticks.
#include "cycle/game_dispatch.h"
#include "games/common/attract.h"
#include "games/vintor/vintor_reels.h"

void DrawVintorAttract() { AttractFreshSeed(DrawGameReels); }
