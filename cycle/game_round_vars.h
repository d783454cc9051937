// Variables of one game round, shared by the states of the game cycle, payout control (which
// decides the bonus symbols) and the spin engine (which generates the spin's screen).
#pragma once
#include <cstdint>

extern int32_t gSpinSeed;         // seed of the combination table chosen for this spin
extern int32_t gSymbol9ToPlace;   // free-games scatters to place on this spin's screen
extern int32_t gSymbol10ToPlace;  // bonus-game symbols to place on this spin's screen
extern int32_t gSymbol11ToPlace;  // second-bonus symbols to place on this spin's screen
extern int32_t gSymbol12ToPlace;  // fourth bonus symbols to place (no decision sets it)
extern bool gExtraBonusDue;       // this spin starts TERBIN's extra bonus
extern uint32_t gFreeGames;       // free games left
extern bool gFreeGamesEnded;      // the free game being played is the last one
extern bool gRespinAllowed;       // the single-reel re-spin may be offered for this game
extern int32_t gRespinReel;       // reel 0..4 chosen for the re-spin, 255 none
extern uint8_t gRespinTarget[3];  // rows 0..2 the re-spun reel lands on
extern bool gSpinParity;          // flips at every bet taken
extern int32_t gCellImages[5][3]; // picture over each visible cell, 0 none; defined beside DrawSymbolGrid

// Per game: the re-spin target goes into the reel at tick 30 of the re-spin instead of tick 1.
inline constexpr bool RespinLateTarget[9] = {false, false, true, true, true, true, true, true, true};
