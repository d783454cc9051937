// LUMO's double-up: the juggler throws the fruit from its right hand over its head to its left.
// Whether it is caught is decided on the throw's first tick, by the double-up permission alone.
#include "games/lumo/lumo_double.h"

#include <cmath>

#include "art/lumo.h"
#include "cycle/double_up.h"
#include "cycle/reel_draw.h"
#include "cycle/replay.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "kernel/touch.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

bool gLumoWon;
int32_t gLumoFrame;
int32_t gLumoCatch;
int32_t gLumoDoubleBlink;
TLumoFaller gLumoDoubleFallers[4];
int32_t gLumoDoubleFlyerHeights[2];

REGISTER_VAR(gLumoWon);
REGISTER_VAR(gLumoFrame);
REGISTER_VAR(gLumoCatch);
REGISTER_VAR(gLumoDoubleBlink);
REGISTER_VAR(gLumoDoubleFlyerHeights);
// The count of 8 is four fallers of two int32_t each, y and x; it must change with the struct or
// the array.
static const bool kFallersRegistered =
    (reg::Add("gLumoDoubleFallers", reg::Kind::I32, gLumoDoubleFallers, 8), true);

namespace {

// Pictures and sounds of the screen.
constexpr int32_t kBandHigh = lumo_art::kSkyHigh, kBandLow = lumo_art::kSkyLow, kBandWidth = 617;
constexpr int32_t kFountain = lumo_art::kSparkle, kBackground = lumo_art::kStage, kSun = lumo_art::kStageSun;
constexpr int32_t kFallerFirst = lumo_art::kBlossom, kFruitBase = 234;
constexpr int32_t kFlyerRight = lumo_art::kBirdRight, kFlyerLeft = lumo_art::kBirdLeft;
constexpr int32_t kHands = lumo_art::kJugglerHands, kHead = lumo_art::kJugglerHead, kBody = lumo_art::kJugglerBody,
                  kMouth = lumo_art::kJugglerMouth, kEyesHalf = lumo_art::kJugglerEyes, kEyesShut = lumo_art::kJugglerEyes + 1;
constexpr int32_t kWinCaption = lumo_art::kWinCaption, kTakeCaption = lumo_art::kTakeCaption,
                  kLostSign = lumo_art::kMissedSign, kWonSign = lumo_art::kCaughtSign, kWonFont = lumo_art::kCaughtFont,
                  kMeterFont = lumo_art::kMeterFont;
constexpr int32_t kSoundCatch = lumo_art::kChimeSound, kSoundAmbient = lumo_art::kDoubleAmbientSound,
                  kSoundThrow = lumo_art::kThrowSound, kSoundMiss = lumo_art::kDoubleMissSound,
                  kSoundCaught = lumo_art::kCatchSound, kSoundWon = lumo_art::kCaughtSound;

// The touch areas of state 1150: the win's caption takes it, the juggler throws.
constexpr int32_t kTakeArea[4] = {370, 425, 528, 478};
constexpr int32_t kThrowAreas[2][4] = {{120, 233, 232, 336}, {214, 205, 344, 302}};
constexpr int32_t kEyesArea[4] = {240, 210, 300, 235};

bool Held(const int32_t (&r)[4]) { return gTouchRaw && TouchInRect(r[0], r[1], r[2], r[3]); }

constexpr TBonusMeters kMeters{kMeterFont, {114, 11}, {300, 11}, {275, 35}, kMeterFont,
                               {450, 448}, {433, 11},  {605, 11}};

// Rounds down below zero too, -0.5 to -1, where a plain cast would give 0 and make a sway linger
// at its centre.
int32_t FloorOf(double v) { return int32_t(std::floor(v)); }
double Sin(uint64_t degrees) { return std::sin(double(degrees % 360) * M_PI / 180.0); }
double Cos(uint64_t degrees) { return std::cos(double(degrees % 360) * M_PI / 180.0); }

void Sound(int32_t n) { PlaySound(n, 0, 0, 63); }

// The juggler's hands by the catch countdown: open while it is 0, closing to 3 and back.
int32_t HandsPicture() {
  switch (gLumoCatch) {
    case 0: return kHands;
    case 1: case 5: return kHands + 1;
    case 2: case 4: return kHands + 2;
    default: return kHands + 3;
  }
}

// Drawing also steps the catch and the blink, so a second call in one tick could count down twice.
// The catch drops by one on every sixth tick, and its sound falls on the step from 4 to 3, the
// count with the hands fully closed.
void DrawJuggler() {
  DrawImage(HandsPicture(), 232, 203);
  if (gLumoCatch > 0 && gTick % 6 == 0 && --gLumoCatch == 3) Sound(kSoundCatch);
  DrawImage(kHead, 260, 203);
  DrawImage(kBody + TickPhase(5, 16), 259, 247);
  if (gLumoCatch == 2 || gLumoCatch == 4) DrawImage(kMouth, 253, 234);
  if (gLumoCatch == 3) DrawImage(kMouth + 1, 253, 234);
  if (gLumoDoubleBlink > 0) {
    DrawImage(gLumoDoubleBlink == 2 ? kEyesShut : kEyesHalf, 250, 217);
    if (gTick % 4 == 0) --gLumoDoubleBlink;
  }
  // A blink can start only in the first 60 of every 300 ticks; it runs half shut, shut, half shut,
  // up to four ticks each. The random draw comes before the test for a running blink, so it is
  // made either way.
  if (gTick % 300 < 60 && Random(100) > 97 && gLumoDoubleBlink == 0) gLumoDoubleBlink = 3;
  if (gLumoCatch > 0) DrawImage(kEyesHalf, 250, 217);
  if (Held(kEyesArea)) DrawImage(kEyesShut, 250, 217);
}

}  // namespace

void StepAndDrawFallers(TLumoFaller (&fallers)[4]) {
  for (TLumoFaller& f : fallers) {
    if (f.y < 800) ++f.y;
    // Only a faller past y = 700 can restart, with 2 chances in 100 on every 60th tick, so the
    // four come down at irregular intervals.
    if (gTick % 60 == 0 && Random(100) > 97 && f.y > 700) {
      f.y = 0;
      f.x = int32_t(Random(650));
    }
    DrawImage(kFallerFirst + (f.y / 4) % 8, f.x + FloorOf(32 * Sin(uint64_t(f.y))), f.y);
  }
}

void StepAndDrawFlyers(int32_t (&heights)[2]) {
  const int32_t left = TickPhase(16000, 1);
  // The new height is picked with the flyer far past the left edge, near x = 640 - 6000, so the
  // jump is not seen. The other flyer is as far off to the right at its own 6000.
  if (left == 6000) heights[0] = int32_t(Random(500)) + 70;
  const uint64_t a = uint64_t(gTick) * 4;
  DrawImage(kFlyerLeft + TickPhase(2, 2), FloorOf(16 * Cos(a)) - left + 640,
            heights[0] + FloorOf(8 * Sin(a)));
  const int32_t right = TickPhase(10000, 1);
  if (right == 6000) heights[1] = int32_t(Random(500)) + 70;
  DrawImage(kFlyerRight + TickPhase(2, 2), FloorOf(4 * Cos(uint64_t(gTick) * 2)) + right,
            heights[1] + FloorOf(4 * Sin(gTick)));
}

void DrawLumoDouble() {
  // Two copies of each band scroll one band width apart: as one leaves on the right the other
  // fills in from the left, and the wrap from 616 to 0 shows no seam.
  const int32_t c = TickPhase(kBandWidth, 8);
  DrawImage(kBandHigh, c + 30, 34);
  DrawImage(kBandHigh, c + 30 - kBandWidth, 34);
  DrawImage(kBandLow, c + 30, 81);
  DrawImage(kBandLow, c + 30 - kBandWidth, 81);
  DrawImage(kBackground, 0, 0);
  DrawImage(kFountain + TickPhase(7, 12), 133, 327);
  DrawImage(kSun + TickPhase(5, 8), 395, 95);
  DrawJuggler();
  if (gPrize > 0) DrawImage(kTakeCaption, 410, 435);
  else DrawImage(kWinCaption, 394, 435);
  // The upper bound keeps the index inside the path's 24 entries.
  if (gLumoFrame > 0 && gLumoFrame <= 23) {
    const TLumoPathPoint& p = LumoDoubleThrowPath[gLumoFrame];
    DrawImage(kFruitBase + gLumoFrame, p.x, p.y);
  }
  if (gState == 1155) {
    DrawImage(kWonSign, 225, 130);
    DrawNumber(int32_t(MoneyToCredits(gPrize)), kWonFont, 320, 170);
  }
  if (gState == 1153) DrawImage(kLostSign, 223, 130);
  DrawBonusMeters(kMeters, TWinShown::kAlways);
  DrawImage(LumoDenominationSprite(), 56, 435);
  StepAndDrawFallers(gLumoDoubleFallers);
  StepAndDrawFlyers(gLumoDoubleFlyerHeights);
}

// State 1150: the win is offered; START takes it, BET or a touch on the juggler throws.
extern "C" void v1150() {
  LampsStartOrBet(false);
  // A press left over from the state before would otherwise take or throw at once; state 1155 also
  // comes back here after a catch.
  if (gStateTicks == 0) {
    ClearButtons();
    gLumoFrame = 0;
  }
  if (Random(1000) > 990 && !AnySoundPlaying()) Sound(kSoundAmbient + int32_t(Random(3)));
  if (Held(kTakeArea)) gBtnStart = true;
  if (Held(kThrowAreas[0]) || Held(kThrowAreas[1])) gBtnBet = true;
  if (gBtnStart) {
    LampsOff();
    SetState(7);
  } else if (gBtnBet) {
    LampsOff();
    gState = 1151;
  }
}

// State 1151: the throw. A throw that will miss saves the win as lost at once.
extern "C" void v1151() {
  const uint32_t t = gStateTicks;
  LineLampOn(4 - int32_t(t / 2));
  if (t == 0) {
    gLumoWon = DoubleWinAllowed();
    // The counters are saved with a prize of zero before the miss is seen, so a restart in
    // mid-flight finds the loss already stored. The amount then returns to gPrize for the screen,
    // until state 1153 clears it. The save must stay between the two assignments.
    if (!gLumoWon) {
      const uint32_t win = gPrize;
      gPrize = 0;
      StoreSaveCounters();
      gPrize = win;
    }
    Sound(kSoundThrow);
  }
  // The frame moves on every second tick: 1 at tick 0, 2 at tick 2, and 10 at tick 18, which ends
  // the flight.
  if (t % 2 == 0 && ++gLumoFrame >= 10) gState = gLumoWon ? 1154 : 1152;
}

// State 1152: the fruit flies past the open hand.
extern "C" void v1152() {
  const uint32_t t = gStateTicks;
  LineLampOff(4 - int32_t(t / 2));
  if (t == 0) {
    Sound(kSoundMiss);
    // The increment below runs on this same tick, so the miss starts at frame 16; tick 6 reaches
    // 19 and hides the fruit.
    gLumoFrame = 15;
  }
  if (t % 2 == 0 && ++gLumoFrame >= 19) {
    gLumoFrame = 0;
    gState = 1153;
  }
}

// State 1153: the win is lost; it leaves the screen at tick 20.
extern "C" void v1153() {
  const uint32_t t = gStateTicks;
  LampsOff();
  if (t == 20) gPrize = 0;
  ReplaySetDoubleMultiplier(0);
  gWinLinesReady = false;
  if (t == 61) SetState(7);
}

// State 1154: the hand closes round the fruit.
extern "C" void v1154() {
  LampsBlink();
  if (gStateTicks % 2 == 0 && ++gLumoFrame >= 14) gState = 1155;
}

// State 1155: caught; the win and the multiplier double at tick 40.
extern "C" void v1155() {
  const uint32_t t = gStateTicks;
  LampsBlink();
  if (t == 0) Sound(kSoundCaught);
  // Cycles the held frames 19 to 23, whose places differ by a pixel, so the fruit trembles; from
  // tick 30 the last one stays until state 1150 clears it.
  if (t < 30) gLumoFrame = 19 + TickPhase(5, 2);
  if (t == 25) Sound(kSoundWon);
  if (t == 35) gLumoCatch = 5;
  // The prize doubles before the save, so the stored win is the doubled one, which state 1150 then
  // offers for another throw.
  if (t == 40) {
    gPrize = 2 * gPrize;
    gDoubleMultiplier = 2 * gDoubleMultiplier;
    ReplaySetDoubleMultiplier(gDoubleMultiplier);
    StoreSaveCounters();
  }
  if (t == 121) gState = 1150;
}
