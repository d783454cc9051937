// GLAVEN's record: its screens, bonus drawers and state hooks for the dispatch.
#include "cycle/game_dispatch.h"
#include "games/common/free_games.h"
#include "games/glaven/glaven_bonus.h"
#include "games/glaven/glaven_reels.h"
#include "games/glaven/glaven_super_bonus.h"

const TGameRecord kGlavenRecord = {
    DrawGlavenReels, DrawGlavenDouble, DrawGlavenAttract, DrawGlavenReplay,
    {DrawGlavenBonus, DrawGlavenSuperBonus, nullptr},
    {GlavenFreeGamesAward, nullptr, GlavenBonusTrigger, nullptr, nullptr},
};

namespace {
const bool kRegistered = (RegisterGameRecord(kGlaven, kGlavenRecord), true);
}  // namespace
