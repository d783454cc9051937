// GLAVEN's page of the game history: its reel screen with the replay marks over it.
#include "art/glaven.h"
#include "cycle/game_dispatch.h"
#include "games/common/replay_page.h"
#include "games/glaven/glaven_reels.h"

namespace {
constexpr int32_t kReplaySign = glaven_art::kReplaySign;
constexpr int32_t kMultiplierImage = glaven_art::kMultiplierBadge;
}  // namespace

void DrawGlavenReplay() { DrawReplayPage(DrawGameReels, kReplaySign, kMultiplierImage); }
