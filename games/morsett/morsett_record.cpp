// MORSETT's record: its screens, bonus drawers and state hooks for the dispatch.
#include "cycle/game_dispatch.h"
#include "games/common/free_games.h"
#include "games/morsett/morsett_bonus.h"
#include "games/morsett/morsett_reels.h"

const TGameRecord kMorsettRecord = {
    DrawMorsettReels, DrawMorsettDouble, DrawMorsettAttract, nullptr,
    {DrawMorsettBonusA, DrawMorsettSuperBonus, DrawMorsettBonusB},
    {MorsettFreeGamesAward, nullptr, MorsettBonusTrigger, nullptr, nullptr},
};

namespace {
const bool kRegistered = (RegisterGameRecord(kMorsett, kMorsettRecord), true);
}  // namespace
