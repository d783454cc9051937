// TERBIN's attract mode: a new screen under the spinning reels every 350 ticks.
#include "games/common/attract.h"
#include "games/terbin/terbin_reels.h"

void DrawTerbinAttract() { AttractNewScreen(DrawTerbinReels); }
