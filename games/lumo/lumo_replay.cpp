// LUMO's page of the game history: its reel screen with the replay marks over it.
#include "cycle/game_dispatch.h"
#include "games/common/replay_page.h"
#include "games/lumo/lumo_reels.h"

namespace {
constexpr int32_t kReplaySign = 336;
constexpr int32_t kMultiplierImage = 360;
}  // namespace

void DrawLumoReplay() { DrawReplayPage(DrawGameReels, kReplaySign, kMultiplierImage); }
