// NUBRA's record: its screens, bonus drawers and state hooks for the dispatch.
#include "cycle/game_dispatch.h"
#include "games/common/free_games.h"
#include "games/nubra/nubra_bonus.h"
#include "games/nubra/nubra_reels.h"

const TGameRecord kNubraRecord = {
    DrawNubraReels, DrawNubraDouble, DrawNubraAttract, nullptr,
    {DrawNubraBonus, nullptr, nullptr},
    {NubraFreeGamesAward, nullptr, NubraBonusTrigger, nullptr, nullptr},
};

namespace {
const bool kRegistered = (RegisterGameRecord(kNubra, kNubraRecord), true);
}  // namespace
