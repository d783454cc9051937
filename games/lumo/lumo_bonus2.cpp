// LUMO's second bonus: the swinging pointer. A stop counts when the pointer rests at an end; it
// pays 25, 50 or 75 total bets, or misses one time in six and always when the pool is short.
// Its prizes reach the store with the next save of the counters, when the win is taken.
#include "art/lumo.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/lumo/lumo_bonus.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/touch.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gLumoSwing;
bool gLumoStop;
int32_t gLumoShownPrize;

REGISTER_VAR(gLumoSwing);
REGISTER_VAR(gLumoStop);
REGISTER_VAR(gLumoShownPrize);

namespace {

constexpr int32_t kBackground = lumo_art::kSwingScreen, kStopSign = lumo_art::kStopSign, kPointer = lumo_art::kPointer,
                  kArrowLit = lumo_art::kArrowLit, kArrowDim = lumo_art::kArrowDim, kWinLeft = lumo_art::kBasketWinLeft,
                  kMissLeft = lumo_art::kBasketMissLeft, kWinRight = lumo_art::kBasketWinRight,
                  kMissRight = lumo_art::kBasketMissRight, kWinCaption = lumo_art::kWinCaption,
                  kMeterFont = lumo_art::kMeterFont;
constexpr int32_t kSoundIntro = lumo_art::kDrumrollSound, kSoundAmbient = lumo_art::kSwingJingleSound,
                  kSoundPrize = lumo_art::kTadaSound, kSoundMiss = lumo_art::kSwingMissSound;
constexpr int32_t kStopArea[4] = {300, 430, 340, 480};

void Sound(int32_t n) { PlaySound(n, 0, 0, 63); }

// The pointer rests at the left end on positions 15, 0 and 1, at the right on 7, 8 and 9; on
// its way from left to right (positions 0 to 7) the right basket is lit.
bool TowardsRight() { return gLumoSwing <= 7; }
bool StopAccepted() { return gLumoSwing == 0 || gLumoSwing == 1 || gLumoSwing == 8 || gLumoSwing == 9; }

// A stop is over: the flag and the buttons cleared.
void EndStop() {
  gLumoStop = false;
  ClearButtons();
}

}  // namespace

void DrawLumoBonus2() {
  DrawImage(kBackground, 0, 0);
  const uint32_t t = gStateTicks;
  if (gState == 1130 && t >= 48) DrawImage(kStopSign + StatePhase(7, 8), 279, 433);
  if (Random(1000) > 990 && !AnySoundPlaying()) Sound(kSoundAmbient + int32_t(Random(7)));
  const bool low = TowardsRight();  // at rest, positions 0 and 1 are the left end
  switch (gState) {
    case 1131:
      DrawImage(kPointer + LumoSwingFrames[gLumoSwing & 15], 272, 385);
      DrawImage(low ? kArrowLit : kArrowDim, 395, 350);
      DrawImage(low ? kArrowDim : kArrowLit, 190, 350);
      break;
    case 1132:
      DrawImage(low ? kPointer : kPointer + 6, 272, 385);
      if (low) DrawImage(kWinLeft, 156, 243);
      else DrawImage(kWinRight, 374, 242);
      break;
    case 1133:
      DrawImage(low ? kPointer : kPointer + 6, 272, 385);
      if (low) DrawImage(kMissLeft, 155, 242);
      else DrawImage(kMissRight, 374, 242);
      break;
  }
  if (gState == 1132) {
    DrawNumberIfPositive(gLumoShownPrize, kMeterFont, 320, 150);
    DrawImage(kWinCaption, 267, 134);
  }
  DrawLumoBonusMeters();
}

// State 1130: the swing is announced.
extern "C" void v1130() {
  const uint32_t t = gStateTicks;
  LampsOff();
  if (t == 0) {
    gLumoSwing = 0;
    gLumoStop = false;
    ClearButtons();
  }
  if (t == 48) Sound(kSoundIntro);
  if (t == 96) gState = 1131;
}

// State 1131: the pointer swings; START or a held touch on the stop sign stops it at the next end.
extern "C" void v1131() {
  gLumoShownPrize = 0;
  LampsOff();
  if (TowardsRight()) gLampLine5 = true;
  else gLampLine1 = true;
  gLampStart = TickPhase(2, 8) == 0;
  if (gTick % 2 == 0) gLumoSwing = (gLumoSwing + 1) % 16;
  if (gBtnStart) gLumoStop = true;
  else if (gTouchRaw && TouchInRect(kStopArea[0], kStopArea[1], kStopArea[2], kStopArea[3]))
    gLumoStop = true;
  if (gLumoStop && StopAccepted()) {
    gState = 1132;
    if (TotalBets(25) > gAvPrize) gState = 1133;
    if (Random(60) < 10) gState = 1133;
  }
}

// State 1132: a prize in the basket the pointer stopped at, shown from tick 30.
extern "C" void v1132() {
  const uint32_t t = gStateTicks;
  LineLampOn(int32_t(t / 4));
  if (t > 20) {
    if (TickPhase(2, 8) == 0) LampsOn();
    else LampsOff();
  }
  if (t == 0) {
    Sound(kSoundPrize);
    EndStop();
  }
  if (t == 30) {
    const int32_t m = RandomBigMultiplier();
    const uint32_t amount = TotalBets(m);
    gLumoBonusTotal += amount;
    gLumoShownPrize = int32_t(MoneyToCredits(amount));
    PayTotalBetsUnsaved(m);
  }
  if (t == 61) gState = 1131;
}

// State 1133: the basket is empty; both bonuses end.
extern "C" void v1133() {
  const uint32_t t = gStateTicks;
  LampsOff();
  if (t == 0) {
    Sound(kSoundMiss);
    EndStop();
  }
  if (t == 61) SetState(11);
}
