// QUENDAR's record: its screens, bonus drawers and state hooks for the dispatch.
#include "cycle/game_dispatch.h"
#include "games/common/free_games.h"
#include "games/quendar/quendar_bonus.h"
#include "games/quendar/quendar_double.h"
#include "games/quendar/quendar_reels.h"

const TGameRecord kQuendarRecord = {
    DrawQuendarReels, DrawQuendarDouble, DrawQuendarAttract, nullptr,
    {DrawQuendarBonusA, DrawQuendarBonusB, nullptr},
    {QuendarFreeGamesAward, nullptr, QuendarBonusTrigger, nullptr, nullptr},
};

namespace {
const bool kRegistered = (RegisterGameRecord(kQuendar, kQuendarRecord), true);
}  // namespace
