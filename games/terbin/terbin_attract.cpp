// TERBIN's attract mode: a new screen under the spinning reels every 350 ticks.
#include "games/common/attract.h"

void DrawTerbinReels() __attribute__((weak));

void DrawTerbinAttract() { AttractNewScreen(DrawTerbinReels); }
