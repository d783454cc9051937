// KESTO's attract mode: a demonstration spin every 550 ticks. Its reels make no screen of their
// own in the attract mode, so every loop stops on the last cells again and shows their lines.
#include "cycle/game_dispatch.h"
#include "games/common/attract.h"
#include "games/kesto/kesto_reels.h"

void DrawKestoAttract() { AttractFreshSeed(DrawGameReels); }
