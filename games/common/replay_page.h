// The replay page of the game history in LUMO, TERBIN and GLAVEN: the game's reel screen with
// the recorded game, a blinking replay sign, the number of games back and the double-up
// multiplier of the shown game when it had one.
#pragma once
#include <cstdint>

#include "games/common/attract.h"

void DrawReplayPage(TReelDrawer drawReels, int32_t replaySign, int32_t multiplierImage);
