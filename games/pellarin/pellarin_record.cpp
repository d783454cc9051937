// PELLARIN's record: its screens, bonus drawers and state hooks for the dispatch.
#include "cycle/game_dispatch.h"
#include "games/common/free_games.h"
#include "games/pellarin/pellarin_bonus.h"
#include "games/pellarin/pellarin_reels.h"

const TGameRecord kPellarinRecord = {
    DrawPellarinReels, DrawPellarinDouble, DrawPellarinAttract, nullptr,
    {DrawPellarinBonusA, DrawPellarinBonusC, nullptr},
    {PellarinFreeGamesAward, nullptr, PellarinBonusTrigger, nullptr, nullptr},
};

namespace {
const bool kRegistered = (RegisterGameRecord(kPellarin, kPellarinRecord), true);
}  // namespace
