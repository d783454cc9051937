// GLAVEN's attract mode: the last game's screen spun again every 350 ticks.
#include "cycle/game_dispatch.h"
#include "games/common/attract.h"
#include "games/glaven/glaven_reels.h"

void DrawGlavenAttract() { AttractLastSeed(DrawGameReels); }
