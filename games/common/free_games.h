// The free-games award (state 12) and the bonus trigger (state 14) of the nine games: the
// scatters or bonus symbols are shown, the free games counted in one at a time, or the game's
// first bonus state entered. Five games animate the symbols in their cells, four mark the reels
// one after another.
#pragma once
#include <cstdint>

extern uint32_t gFreeGamesTarget;  // the value gFreeGames is counted up to in state 12
extern int32_t gHighlightReel;     // reel last marked by a reel-by-reel hook; -1 none yet, 255 done

// Award and trigger of the games that animate the symbols in their cells.
struct TCellAward {
  int32_t firstImage, frames, ticksPerFrame, sound;
  uint32_t countStart;  // the counter steps on ticks above this
  int32_t countSound;
};
struct TCellTrigger {
  int32_t firstImage, frames, ticksPerFrame, sound;
  int32_t openingSound;  // played before the animation's own sound on the first tick; -1 none
  uint16_t bonusState;
};

// Award and trigger of the games that mark the reels one after another. A step tick is a tick
// from stepFrom on whose remainder by stepPeriod is stepRest.
struct TReelAward {
  uint32_t stepFrom, stepPeriod, stepRest;
  int32_t stepSound;     // -1 none
  int32_t startMarker;
  bool animated;         // markers run 10..16, one frame every 8 ticks
  int32_t openingSound;  // -1 none
};
struct TReelTrigger {
  uint32_t stepFrom, stepPeriod, stepRest;
  int32_t stepSound;      // -1 none
  int32_t lastStepSound;  // for the reel after which no other shows the symbol
  int32_t startMarker;
  int32_t lastFrame;      // markers 0..lastFrame - 1 step up on the animation ticks; 0 none
  uint32_t framePeriod;
  uint32_t endTick;
  int32_t openingSound;   // -1 none
  uint16_t bonusState;
};

// One tick of each kind of hook.
void CellFreeGamesAward(const TCellAward& a);
void CellBonusTrigger(const TCellTrigger& a);
void ReelFreeGamesAward(const TReelAward& a);
void ReelBonusTrigger(const TReelTrigger& a);

// The hooks of states 12 and 14, one pair per game.
void QuendarFreeGamesAward();
void QuendarBonusTrigger();
void LumoFreeGamesAward();
void LumoBonusTrigger();
void TerbinFreeGamesAward();
void TerbinBonusTrigger();
void GlavenFreeGamesAward();
void GlavenBonusTrigger();
void MorsettFreeGamesAward();
void MorsettBonusTrigger();
void PellarinFreeGamesAward();
void PellarinBonusTrigger();
void NubraFreeGamesAward();
void NubraBonusTrigger();
void KestoFreeGamesAward();
void KestoBonusTrigger();
void VintorFreeGamesAward();
void VintorBonusTrigger();
