// GLAVEN's record: its screens, bonus drawers and state hooks for the dispatch.
#include "cycle/game_dispatch.h"
#include "games/common/free_games.h"
#include "games/glaven/glaven_reels.h"

const TGameRecord kGlavenRecord = {
    DrawGlavenReels, DrawGlavenDouble, DrawGlavenAttract, DrawGlavenReplay,
    {nullptr, nullptr, nullptr},
    {GlavenFreeGamesAward, nullptr, GlavenBonusTrigger, nullptr, nullptr},
};

namespace {
const bool kRegistered = (RegisterGameRecord(kGlaven, kGlavenRecord), true);
}  // namespace
