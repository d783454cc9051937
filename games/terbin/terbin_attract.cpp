// TERBIN's attract mode: a new screen under the spinning reels every 350 ticks.
#include "cycle/game_dispatch.h"
#include "games/common/attract.h"
#include "games/terbin/terbin_reels.h"

void DrawTerbinAttract() { AttractNewScreen(DrawGameReels); }
