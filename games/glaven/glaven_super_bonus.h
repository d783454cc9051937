// GLAVEN's super bonus (states 3150 to 3155): the knight comes in with his cart and stops at the
// ladder. BET climbs a rung for a prize the pool can pay, START collects; a climb the pool cannot
// pay one total bet for is a fall, and every climb's prize goes back from the win to the pool.
#pragma once
#include <array>
#include <cstdint>

#include "games/reel_screens.h"

extern int32_t gGlavenLadderWin;         // credits won by climbing; 0 at the start and after a fall
extern int32_t gGlavenLastClimb;         // multiplier of the last climb; 0 before the first
extern TScreenPoint gGlavenPath[7];      // where the seven stones of the path lie
extern int32_t gGlavenPile;              // pieces on the pile, 2 at the start, at most 25
extern int32_t gGlavenSlide;             // how far the bag on the rope has come down

inline constexpr std::array<TScreenPoint, 7> GlavenPathPoints = {{
    {168, 363}, {195, 366}, {235, 370}, {260, 370}, {290, 370}, {320, 370}, {344, 368},
}};
inline constexpr int32_t kGlavenPileStart = 2, kGlavenPileMax = 25;
inline constexpr int32_t kGlavenClimbMaxPrize = 50;

// The super bonus's values as they stand when it begins; its first frame is drawn with them.
void GlavenSuperBonusReset();
void DrawGlavenSuperBonus();
