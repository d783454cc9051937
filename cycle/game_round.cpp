// States 1 to 11: one game from the bet to the return to the idle state. Payout control decides
// the outcome; these states fix when it is asked and how the money counters move.
#include <cstdint>

#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/reel_draw.h"
#include "cycle/replay.h"
#include "cycle/spin.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/fatal.h"
#include "kernel/log.h"
#include "kernel/main_loop.h"
#include "kernel/store.h"
#include "money/bonus.h"
#include "money/comb_table.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/pool.h"
#include "money/random.h"
#include "money/screen.h"
#include "presentation/countup.h"
#include "presentation/draw.h"
#include "presentation/sound.h"
#include "kernel/settings.h"

namespace {

constexpr uint32_t kWrappedPool = 100000000;    // a pool this large went below 0
constexpr int32_t kWinShowEnd = 600;            // the win-line picture is complete
constexpr int32_t kWinShowSkippable = 550;      // START may end the presentation after this
constexpr int32_t kWinShowIdle = 700;           // no presentation runs
constexpr uint32_t kTakeTimeout = 300;          // state 6 takes the win by itself after this

void Next(uint16_t state, bool runAgain = false) {
  gState = state;
  if (runAgain) gRunAgain = true;
}

uint32_t LineWinMoney() { return CreditsToMoney(gTotalWin * gBet); }

bool RespinOffered() { return CanBetTimes(gLines) && gRespinAllowed && gReelingOneReel; }

}  // namespace

// State 1: takes the total bet from the credit.
extern "C" void v1() {
  LogState();
  gSpinParity = !gSpinParity;
  gTotalBet = gBet * gLines;
  const uint32_t bet = CreditsToMoney(gTotalBet);
  // A credit near its limit plus a bill in the tick after START is large, not a wrapped bet.
  if (gCredit < bet) FatalError("Bet > Credits!");
  gCredit -= bet;
  gIn += bet;
  StoreSaveCounters();
  Next(2, true);
}

// State 2: opens the history record and lets payout control choose the spin's outcome.
extern "C" void v2() {
  LogState();
  ReplayNewGame();
  gWinLinesReady = false;
  gSymbol9ToPlace = gSymbol10ToPlace = gSymbol11ToPlace = gSymbol12ToPlace = 0;
  NextFreeGame();
  DecideSpin();
  if (gExtraBonusDue) {
    Next(13);
    return;
  }
  Next(3, true);
}

// State 3: the reels spin in the drawing step; the pool pays the line win once they rest.
extern "C" void v3() {
  if (StateEntered()) LogState();
  gStatusMsg = InFreeGames() ? kStatusPresenting : kStatusSpinning;
  LampsSpinFlash();
  if (StateEntered()) gReelsAtRest = false;
  TouchReels(1);
  if (gReelsAtRest) {
    Next(4);
    gRespinAllowed = true;
    ReplayStoreSymbols();
    gAvPrize -= CreditsToMoney(gBet * gTotalWin);
  }
}

// State 4: the win is set and its lines are presented.
extern "C" void v4() {
  if (StateEntered()) LogState();
  gStatusMsg = kStatusPresenting;
  if (gAvPrize > kWrappedPool) FatalError("gAvPrize < 0");
  LampsBlink();
  TouchReels(1);
  if (gWinCount == 0) {
    Next(5, true);
  } else {
    if (StateEntered()) {
      PlaySound(4, -32, 0, 63);
      gWinShowTicks = 0;
      const uint32_t w = LineWinMoney();
      gPrize = InFreeGames() ? gPrize + w : w;
      ReplaySetWin(w);
      StoreSaveCounters();
    }
    if (gStateTicks == 5) PlaySound(4, 31, 0, 63);
    if (gWinShowTicks >= kWinShowEnd) Next(5);
    if (gBtnStart && gWinShowTicks > kWinShowSkippable) Next(5, true);
  }
  if (gState == 5)
    for (int32_t i = 0; i < 9; ++i) {
      gWinLineX[i] = 320;
      gWinLineY[i] = 240;
    }
}

// State 5: what follows the spin; later candidates replace earlier ones.
extern "C" void v5() {
  uint16_t next = 6;
  if (InFreeGames()) next = 7;
  if (gWinCount == 0) next = 9;
  if (Bonus9Triggered()) next = 12;
  if (Bonus10Triggered()) next = 14;
  if (Bonus11Triggered()) next = 15;
  if (Bonus12Triggered()) next = 16;
  if (next != 6) gRespinAllowed = false;
  if (CurrentGame() == kVintor && CountSymbol(11) == 2) next = 8500;
  Next(next, true);
}

// State 6: the win is offered: take it (START), gamble it (BET) or re-spin one reel (a line button).
extern "C" void v6() {
  gStatusMsg = kStatusWinShown;
  if (InFreeGames() || gPrize == 0) {
    Next(7, true);
    return;
  }
  LampsStartOrBet(RespinOffered());
  TouchReels(1);
  if (gBtnBet) {
    SetState(30);
    gRespinAllowed = false;
    return;
  }
  if (gBtnStart || gStateTicks > kTakeTimeout) Next(7);
  gRespinReel = LineButton();
  if (gRespinReel != 255 && RespinOffered()) {
    Next(10);
    gRespinAllowed = false;
    PlaySound(0, 0, 0, 63);
  }
}

// State 7: the win moves into the credit at once; the meters count it up in the drawing.
extern "C" void v7() {
  gStatusMsg = kStatusPresenting;
  LampsOff();
  gLampStart = true;
  if (StateEntered()) {
    if (gPrize == 0) gWinLinesReady = false;
    gRespinAllowed = false;
  }
  // During free games the win stays in gPrize and grows with every free game.
  if (InFreeGames()) {
    Next(9);
    return;
  }
  TouchReels(1);
  if (StateEntered()) {
    if (gPrize > 0) StartCountUp();
    gCredit += gPrize;
    gOut += gPrize;
    gLastWin = int32_t(gPrize);
    gPrize = 0;
    StoreSaveCounters();
    return;
  }
  if (AnyButton() && gStateTicks > 10) gCountingUp = false;
  if (!gCountingUp) Next(9);
}

// State 8 is reached by no state; it ends the game like 9.
extern "C" void v8() { Next(9, true); }

// State 9: closes the history record; the next free game, the free games' total, or idle.
extern "C" void v9() {
  ReplaySetPrize(gPrize > 0 ? gPrize : uint32_t(gLastWin));
  if (gLastWin == 0) gWinLinesReady = false;
  ReplaySetCreditEnd();
  ReplaySetFreeGames(gFreeGames);
  gWinShowTicks = kWinShowIdle;
  uint16_t next = gFreeGames > 0 ? 2 : 0;
  if (gFreeGamesEnded) {
    gFreeGamesEnded = false;
    next = gPrize == 0 ? 7 : 6;
    gWinLinesReady = true;  // the last free spin's lines stay while the total is offered
  }
  Next(next, true);
}

// State 10: one reel spins again for one more total bet and lands on the column chosen for it.
extern "C" void v10() {
  gStatusMsg = kStatusPresenting;
  LampsOff();
  if (StatePhase(2, 8) == 0) LineLampOn(gRespinReel);
  TouchReels(1);
  const bool late = RespinLateTarget[CurrentGame()];
  const uint32_t t = gStateTicks;
  if ((t == 1 && !late) || (t == 30 && late)) {
    if (gRespinReel >= 0 && gRespinReel < kReels)
      for (int32_t row = 0; row < kRows; ++row) gReelStrips[gRespinReel][row] = gRespinTarget[row];
    EvaluateLines(gLines - 1);
  }
  if (StateEntered()) {
    gCredit -= CreditsToMoney(gTotalBet);
    gIn += CreditsToMoney(gTotalBet);
    StoreSaveCounters();
    RespinBestOfThousand();
    gWinLinesReady = false;
    gReelsAtRest = false;
    return;
  }
  if (gReelsAtRest) {
    ReplaySetRespinReel(gRespinReel);
    ReplayStoreSymbols();
    Next(4);
    StopAllSounds();
  }
}

// State 11: back from a bonus game or VINTOR's meter step; the increased win is offered again.
extern "C" void v11() {
  for (auto& reel : gCellImages)
    for (int32_t& cell : reel) cell = 0;
  StopAllSounds();
  ReplaySetDoubleResult();
  if (gPrize == 0) ReplayNoDouble();
  Next(6, true);
}
