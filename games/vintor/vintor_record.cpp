// VINTOR's record: its screens, bonus drawers and state hooks for the dispatch.
#include "cycle/game_dispatch.h"
#include "games/common/free_games.h"
#include "games/vintor/vintor_bonus.h"
#include "games/vintor/vintor_reels.h"

const TGameRecord kVintorRecord = {
    DrawVintorReels, DrawVintorDouble, DrawVintorAttract, nullptr,
    {DrawVintorBonusA, DrawVintorBonusB, DrawVintorMeterStep},
    {VintorFreeGamesAward, nullptr, VintorBonusTrigger, nullptr, nullptr},
};

namespace {
const bool kRegistered = (RegisterGameRecord(kVintor, kVintorRecord), true);
}  // namespace
