// TERBIN's page of the game history: its reel screen with the replay marks over it.
#include "art/terbin.h"
#include "cycle/game_dispatch.h"
#include "games/common/replay_page.h"
#include "games/terbin/terbin_reels.h"

namespace {
constexpr int32_t kReplaySign = terbin_art::kReplaySign;
constexpr int32_t kMultiplierImage = terbin_art::kMultiplierBadge;
}  // namespace

void DrawTerbinReplay() { DrawReplayPage(DrawGameReels, kReplaySign, kMultiplierImage); }
