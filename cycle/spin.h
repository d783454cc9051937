// The spin engine: when each reel stops, how the buttons bring the stops forward, how a reel
// runs and bounces, when the spin's screen is generated; the single-reel re-spin; and the small
// operations of the game cycle (free-game counter, bonus-symbol tests, touch areas, win pulse).
// The tick procedures run in the drawing step, called by each game's reel drawer.
#pragma once
#include <cstdint>

#include "kernel/game_catalogue.h"

#include "cycle/game_round_vars.h"  // gFreeGames, gFreeGamesEnded, the re-spin's reel and target

// One trial column of the single-reel re-spin.
struct TRespinCandidate {
  int32_t Win;  // money units
  int32_t Symbol0, Symbol1, Symbol2;
};

extern int32_t gReelStopTick[5];      // stop tick of each reel in the current state
extern bool gReelKey[5];              // the reel's button was pressed during this spin
extern bool gEarlyStop;               // START was pressed during this spin
extern bool gReelsAtRest;             // every reel is at rest (recomputed by every spin tick)
extern bool gSpinScreenReady;         // the screen of this spin has been generated (styles B, C)
extern int32_t gReelBlur[5];          // style A: 255 blurred, else the bounce offset in pixels
extern TRespinCandidate gRespinCandidates[1000];  // the trial columns of one re-spin
extern bool gWinCell[5][3];           // the cell is marked for the win pulse
extern int32_t gWinCellStep[5][3];    // pulse step 0..11 of each cell

// Free games for 0 to 5 scatters on the screen.
inline constexpr int32_t ScatterFreeGames[6] = {0, 0, 0, 5, 10, 20};

// One tick of each spin style (styles A, B, C).
void SpinTickA();
void SpinTickB();
void SpinTickC();
void SpinTick(TSpinStyle style);  // the tick of a game's spin style

// Chooses the column the re-spun reel lands on (state 10, first call).
void RespinBestOfThousand();

// Touches as buttons: mode 0 the idle screen, 1 the spinning and win screens.
void TouchReels(int32_t mode);

// The free-game counter.
void NextFreeGame();
bool NotInFreeGames();
bool InFreeGames();

// Three or more of symbol 9, 10, 11 or 12 on the visible cells.
bool Bonus9Triggered();
bool Bonus10Triggered();
bool Bonus11Triggered();
bool Bonus12Triggered();
int32_t FreeGamesForScatters();

void ResetReelMarks();   // every reel highlight off
void MarkWinCells();     // style A: marks the cells of every win on entering state 4
void StepWinCells();     // style A: one step of the win pulse
void ResetReelEffects(); // start-up
