// TERBIN's page of the game history: its reel screen with the replay marks over it.
#include "games/common/replay_page.h"

void DrawTerbinReels() __attribute__((weak));

namespace {
constexpr int32_t kReplaySign = 139;
constexpr int32_t kMultiplierImage = 154;
}  // namespace

void DrawTerbinReplay() { DrawReplayPage(DrawTerbinReels, kReplaySign, kMultiplierImage); }
