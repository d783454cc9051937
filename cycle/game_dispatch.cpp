#include "cycle/game_dispatch.h"

#include <string>

#include "cycle/reel_draw.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/settings.h"

// Each game's screens and hooks live in its own unit under games/; a game whose unit is not
// linked in has none, and the dispatch reports it like a missing screen.
#define GAME_PROCS(Name)                                                              \
  void Draw##Name##Reels() __attribute__((weak));                                    \
  void Draw##Name##Double() __attribute__((weak));                                   \
  void Draw##Name##Attract() __attribute__((weak));                                  \
  void Name##FreeGamesAward() __attribute__((weak));                                 \
  void Name##BonusTrigger() __attribute__((weak));
GAME_PROCS(Quendar)
GAME_PROCS(Lumo)
GAME_PROCS(Terbin)
GAME_PROCS(Glaven)
GAME_PROCS(Morsett)
GAME_PROCS(Pellarin)
GAME_PROCS(Nubra)
GAME_PROCS(Kesto)
GAME_PROCS(Vintor)
#undef GAME_PROCS

namespace {

using Proc = void (*)();

struct TGameProcs {
  Proc reels, dbl, attract, freeGamesAward, bonusTrigger;
};

#define GAME_ROW(Name)                                                                \
  TGameProcs { Draw##Name##Reels, Draw##Name##Double, Draw##Name##Attract,           \
               Name##FreeGamesAward, Name##BonusTrigger }
const TGameProcs kGameProcs[kGameCount] = {
    GAME_ROW(Quendar), GAME_ROW(Lumo),     GAME_ROW(Terbin), GAME_ROW(Glaven), GAME_ROW(Morsett),
    GAME_ROW(Pellarin), GAME_ROW(Nubra), GAME_ROW(Kesto),  GAME_ROW(Vintor)};
#undef GAME_ROW

const TGameProcs& Current() { return kGameProcs[CurrentGame()]; }

void CallScreen(Proc proc) {
  if (!proc) FatalError("Not found drawing procedure " + std::to_string(gState));
  proc();
}

}  // namespace


void DrawGameReels() { CallScreen(Current().reels); }
void DrawGameDouble() { CallScreen(Current().dbl); }
void DrawGameAttract() { CallScreen(Current().attract); }

void CallFreeGamesAward() {
  if (Current().freeGamesAward) Current().freeGamesAward();
}

void CallBonusTrigger() {
  if (Current().bonusTrigger) Current().bonusTrigger();
}

// State 12, free games won: the game's award hook shows the scatters, counts the free games up
// and ends in state 7.
extern "C" void v12() {
  gStatusMsg = kStatusFreeGames;
  CallFreeGamesAward();
}

// State 13, TERBIN's extra bonus; it is decided in no other game.
extern "C" void v13() {
  if (CurrentGame() == kTerbin) gState = kTerbinExtraBonusState;
}

// State 14, bonus game won: the game's trigger hook shows the symbols and enters its bonus.
extern "C" void v14() {
  gStatusMsg = kStatusBonus;
  CallBonusTrigger();
}

// State 15, the second bonus of MORSETT, PELLARIN and VINTOR.
extern "C" void v15() {
  gStatusMsg = kStatusBonus;
  if (const uint16_t next = kGames[CurrentGame()].secondBonusState) gState = next;
}

// State 16: three symbols 12, which no game places.
extern "C" void v16() { gStatusMsg = kStatusBonus; }
