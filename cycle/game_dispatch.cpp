#include "cycle/game_dispatch.h"

#include <string>

#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/settings.h"

namespace {

// Filled by the games' units at start-up.
TGameRecord& Slot(int32_t game) {
  static TGameRecord records[kGameCount] = {};
  return records[ValidGame(game)];
}

const TGameRecord& Current() { return GameRecord(CurrentGame()); }

void CallScreen(TGameProc proc) {
  if (!proc) FatalError("Not found drawing procedure " + std::to_string(gState));
  proc();
}

// A state's game hook when the current game has one.
bool RunStateHook(uint16_t state) {
  const TGameProc hook = Current().stateHooks[state - 12];
  if (hook) hook();
  return hook != nullptr;
}

}  // namespace

void RegisterGameRecord(TGameId game, const TGameRecord& record) { Slot(game) = record; }
const TGameRecord& GameRecord(int32_t game) { return Slot(game); }

TGameProc FindBonusDrawer(uint16_t state) {
  for (int32_t g = 0; g < kGameCount; ++g)
    for (int32_t i = 0; i < 3; ++i) {
      const TStateRange& r = kGames[g].bonusStates[i];
      if (r.first != 0 && state >= r.first && state <= r.last) return GameRecord(g).bonus[i];
    }
  return nullptr;
}

void DrawGameReels() {
  const TGameProc reels = Current().reels;
  if (!reels) FatalError("Not found drawing procedure " + std::to_string(gState));
  PlaySpinStartSound();
  SpinTick(kGames[CurrentGame()].spinStyle);
  reels();
}
void DrawGameDouble() { CallScreen(Current().dbl); }
void DrawGameAttract() { CallScreen(Current().attract); }

void CallFreeGamesAward() { RunStateHook(12); }
void CallBonusTrigger() { RunStateHook(14); }

// State 12, free games won: the game's award hook shows the scatters, counts the free games up
// and ends in state 7.
extern "C" void v12() {
  gStatusMsg = kStatusFreeGames;
  CallFreeGamesAward();
}

// State 13, TERBIN's extra bonus; it is decided in no other game.
extern "C" void v13() {
  if (RunStateHook(13)) return;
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
  if (RunStateHook(15)) return;
  if (const uint16_t next = kGames[CurrentGame()].secondBonusState) gState = next;
}

// State 16: three symbols 12, which no game places.
extern "C" void v16() {
  gStatusMsg = kStatusBonus;
  RunStateHook(16);
}
