// LUMO's record: its screens, bonus drawers and state hooks for the dispatch.
#include "cycle/game_dispatch.h"
#include "games/common/free_games.h"
#include "games/lumo/lumo_bonus.h"
#include "games/lumo/lumo_double.h"
#include "games/lumo/lumo_reels.h"

const TGameRecord kLumoRecord = {
    DrawLumoReels, DrawLumoDouble, DrawLumoAttract, DrawLumoReplay,
    {DrawLumoBonus, DrawLumoBonus2, nullptr},
    {LumoFreeGamesAward, nullptr, LumoBonusTrigger, nullptr, nullptr},
};

namespace {
const bool kRegistered = (RegisterGameRecord(kLumo, kLumoRecord), true);
}  // namespace
