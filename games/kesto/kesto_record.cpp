// KESTO's record: its screens, bonus drawers and state hooks for the dispatch.
#include "cycle/game_dispatch.h"
#include "games/common/free_games.h"
#include "games/kesto/kesto_bonus.h"
#include "games/kesto/kesto_reels.h"

const TGameRecord kKestoRecord = {
    DrawKestoReels, DrawKestoDouble, DrawKestoAttract, nullptr,
    {DrawKestoBonus, nullptr, nullptr},
    {KestoFreeGamesAward, nullptr, KestoBonusTrigger, nullptr, nullptr},
};

namespace {
const bool kRegistered = (RegisterGameRecord(kKesto, kKestoRecord), true);
}  // namespace
