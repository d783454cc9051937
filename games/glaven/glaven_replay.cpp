// GLAVEN's page of the game history: its reel screen with the replay marks over it.
#include "cycle/game_dispatch.h"
#include "games/common/replay_page.h"
#include "games/glaven/glaven_reels.h"

namespace {
constexpr int32_t kReplaySign = 125;
constexpr int32_t kMultiplierImage = 140;
}  // namespace

void DrawGlavenReplay() { DrawReplayPage(DrawGameReels, kReplaySign, kMultiplierImage); }
