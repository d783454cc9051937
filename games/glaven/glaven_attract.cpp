// GLAVEN's attract mode: the last game's screen spun again every 350 ticks.
#include "games/common/attract.h"

void DrawGlavenReels() __attribute__((weak));

void DrawGlavenAttract() { AttractLastSeed(DrawGlavenReels); }
