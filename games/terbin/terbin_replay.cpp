// TERBIN's page of the game history: its reel screen with the replay marks over it.
#include "cycle/game_dispatch.h"
#include "games/common/replay_page.h"
#include "games/terbin/terbin_reels.h"

namespace {
constexpr int32_t kReplaySign = 139;
constexpr int32_t kMultiplierImage = 154;
}  // namespace

void DrawTerbinReplay() { DrawReplayPage(DrawGameReels, kReplaySign, kMultiplierImage); }
