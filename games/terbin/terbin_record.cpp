// TERBIN's record: its screens, bonus drawers and state hooks for the dispatch.
#include "cycle/game_dispatch.h"
#include "games/common/free_games.h"
#include "games/terbin/terbin_bonus.h"
#include "games/terbin/terbin_reels.h"

const TGameRecord kTerbinRecord = {
    DrawTerbinReels, DrawTerbinDouble, DrawTerbinAttract, DrawTerbinReplay,
    {DrawTerbinBonus, DrawTerbinExtraBonus, nullptr},
    {TerbinFreeGamesAward, nullptr, TerbinBonusTrigger, nullptr, nullptr},
};

namespace {
const bool kRegistered = (RegisterGameRecord(kTerbin, kTerbinRecord), true);
}  // namespace
