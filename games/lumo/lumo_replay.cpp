// LUMO's page of the game history: its reel screen with the replay marks over it.
#include "art/lumo.h"
#include "cycle/game_dispatch.h"
#include "games/common/replay_page.h"
#include "games/lumo/lumo_reels.h"

namespace {
constexpr int32_t kReplaySign = lumo_art::kReplaySign;
constexpr int32_t kMultiplierImage = lumo_art::kMultiplierBadge;
}  // namespace

void DrawLumoReplay() { DrawReplayPage(DrawGameReels, kReplaySign, kMultiplierImage); }
