// Variables of one game round, shared by the states of the game cycle and the spin engine
// (which generates the spin's screen). Payout control's decisions for the spin and the free-games
// count it reads are in money/bonus.h.
#pragma once
#include <cstdint>

#include "money/bonus.h"

extern bool gRespinAllowed;       // the single-reel re-spin may be offered for this game
extern int32_t gRespinReel;       // reel 0..4 chosen for the re-spin, 255 none
extern uint8_t gRespinTarget[3];  // rows 0..2 the re-spun reel lands on
extern bool gSpinParity;          // flips at every bet taken
extern int32_t gCellImages[5][3]; // picture over each visible cell, 0 none; defined beside DrawSymbolGrid

// Per game: the re-spin target goes into the reel at tick 30 of the re-spin instead of tick 1.
inline constexpr bool RespinLateTarget[9] = {false, false, true, true, true, true, true, true, true};
