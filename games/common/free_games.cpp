/*
 * Runs the free-games award and the bonus trigger one tick per call, steered by gStateTicks and a
 * parameter table for each game. An award fixes gFreeGamesTarget on entry, raises gFreeGames
 * towards it one by one and leaves for state 7; a trigger shows its symbols and then enters the
 * game's bonus state. The cell versions wait for AnimateSymbol to finish. The reel versions mark
 * one reel after another and write later values into gStateTicks to skip waiting time.
 */
#include "games/common/free_games.h"

#include "cycle/game_round_vars.h"
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "devices/lamps.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/screen.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

uint32_t gFreeGamesTarget;
int32_t gHighlightReel = -1;

REGISTER_VAR(gFreeGamesTarget);
REGISTER_VAR(gHighlightReel);

namespace {

constexpr uint8_t kScatter = 9;
constexpr uint8_t kBonusSymbol = 10;
constexpr uint32_t kCellAwardMinTicks = 221;  // a cell award never ends earlier
constexpr uint32_t kCountPeriod = 8;          // one free game counted in every 8 ticks
constexpr uint32_t kReelCountStart = 40;
constexpr int32_t kReelCountSound = 5;
// Has to lie beyond the last marking step. The slowest table steps every 56 ticks from tick 11, so
// five reels and the step that finds none are through by tick 291.
constexpr uint32_t kMarkingOver = 800;        // written into the state ticks when no reel is left
constexpr uint32_t kReelAwardClear = 850;
constexpr uint32_t kReelAwardCounted = 950;   // written once the counter is full
constexpr uint32_t kReelAwardEnd = 1000;
constexpr int32_t kAwardMarkerFirst = 10, kAwardMarkerLast = 16;

// A negative number plays nothing, which lets a table leave a sound out with -1.
void Play(int32_t sound) {
  if (sound >= 0) PlaySound(sound, 0, 0, 63);
}

// The remainder is taken of t itself, not of the ticks since from: from 11, period 24 and rest 0
// step at 24, 48 and 72, while period 56 and rest 11 step at 11, 67 and 123.
bool StepTick(uint32_t t, uint32_t from, uint32_t period, uint32_t rest) {
  return t >= from && t % period == rest;
}

void ClearCellImages() {
  for (auto& reel : gCellImages)
    for (int32_t& cell : reel) cell = 0;
}

// The next reel showing the symbol gets its marker; none left moves the state on to tick 800.
// Returns the reel marked, or 255.
uint8_t MarkNextReel(uint8_t symbol, int32_t marker) {
  // The search resumes just after the last marked reel; the starting value -1 makes it begin at
  // reel 0.
  const uint8_t reel = NextReelWithSymbol(gHighlightReel + 1, symbol);
  gHighlightReel = reel;
  // Returning here keeps kNoReel from being used as an index below, and the jump to tick 800 ends
  // the marking, since the callers step only below it.
  if (reel == kNoReel) {
    gStateTicks = kMarkingOver;
    return reel;
  }
  gReelHighlight[reel] = marker;
  LineLampOn(reel);
  return reel;
}

// Adds one at a time and stops at the target, so it cannot overshoot. The start tick itself does
// not count: with countStart 240 the first game is added at 248 and the tenth at 320.
void CountOneFreeGame(uint32_t t, uint32_t countStart, int32_t sound) {
  if (gFreeGamesTarget > gFreeGames && t > countStart && t % kCountPeriod == 0) {
    ++gFreeGames;
    Play(sound);
  }
}

}  // namespace

void CellFreeGamesAward(const TCellAward& a) {
  const uint32_t t = gStateTicks;
  if (StateEntered()) {
    LampsOff();
    // The target builds on the games already there, so an award won during free games adds to
    // them.
    gFreeGamesTarget = gFreeGames + uint32_t(FreeGamesForScatters());
  }
  const bool over = AnimateSymbol(kScatter, a.firstImage, a.frames, a.ticksPerFrame, 0, a.sound);
  // The animation, the minimum time and the counting must all be finished, whichever takes
  // longest. With nothing to add, the counter equals the target from the start and only the other
  // two matter.
  if (over && t >= kCellAwardMinTicks && gFreeGamesTarget == gFreeGames) {
    gState = 7;
    ClearCellImages();
  }
  // Counting after the end test means the last game added is noticed on the next call, not on this
  // one.
  CountOneFreeGame(t, a.countStart, a.countSound);
}

void CellBonusTrigger(const TCellTrigger& a) {
  if (StateEntered()) Play(a.openingSound);
  if (AnimateSymbol(kBonusSymbol, a.firstImage, a.frames, a.ticksPerFrame, 0, a.sound))
    SetState(a.bonusState);
}

void ReelFreeGamesAward(const TReelAward& a) {
  if (StateEntered()) {
    LampsOff();
    gHighlightReel = -1;
    Play(a.openingSound);
    gFreeGamesTarget = gFreeGames + uint32_t(FreeGamesForScatters());
  }
  // MarkNextReel comes last because it changes the marks and perhaps the tick count; the tests
  // before it keep it from running between steps.
  if (gStateTicks < kMarkingOver && StepTick(gStateTicks, a.stepFrom, a.stepPeriod, a.stepRest) &&
      MarkNextReel(kScatter, a.startMarker) != kNoReel)
    Play(a.stepSound);
  // The marking may have moved the state on: every later step reads the new tick count.
  uint32_t t = gStateTicks;
  // A marker set on a tick divisible by 8 moves on in the same call: 10 set at tick 24 becomes 11
  // at once and reaches 16 at tick 64.
  if (a.animated && t % 8 == 0)
    for (int32_t& m : gReelHighlight)
      if (m >= kAwardMarkerFirst && m < kAwardMarkerLast) ++m;
  CountOneFreeGame(t, kReelCountStart, kReelCountSound);
  if (t == kReelAwardClear) {
    LampsOff();
    ResetReelMarks();
  }
  // A full counter skips the remaining wait, and t is updated too so that the test below sees the
  // new tick. From 950 the state lasts until tick 1001.
  if (gFreeGamesTarget == gFreeGames && t < kReelAwardCounted) gStateTicks = t = kReelAwardCounted;
  if (t > kReelAwardEnd) {
    // Needed although tick 850 clears the marks as well, because the jump to 950 can pass over
    // that tick.
    ResetReelMarks();
    gState = 7;
  }
}

void ReelBonusTrigger(const TReelTrigger& a) {
  if (StateEntered()) {
    LampsOff();
    gHighlightReel = -1;
    Play(a.openingSound);
  }
  if (gStateTicks < kMarkingOver && StepTick(gStateTicks, a.stepFrom, a.stepPeriod, a.stepRest)) {
    const uint8_t reel = MarkNextReel(kBonusSymbol, a.startMarker);
    // Looks one reel further without moving gHighlightReel, so the final mark can have its own
    // sound.
    if (reel != kNoReel)
      Play(NextReelWithSymbol(reel + 1, kBonusSymbol) == kNoReel ? a.lastStepSound : a.stepSound);
  }
  // The marking may have moved the state on: every later step reads the new tick count.
  const uint32_t t = gStateTicks;
  // A lastFrame of 0 turns the animation off. With 8 frames every 4 ticks, a marker set to 0 at
  // tick 11 reaches 8 at tick 40, before the next reel is marked at 43.
  if (a.lastFrame > 0 && t % a.framePeriod == 0)
    for (int32_t& m : gReelHighlight)
      if (m >= 0 && m < a.lastFrame) ++m;
  // With endTick 821 the finished marks stand for 21 ticks after the jump to 800.
  if (t >= a.endTick) {
    LampsOff();
    ResetReelMarks();
    SetState(a.bonusState);
  }
}

namespace {

// The values follow the field order of the structs, so a field inserted there shifts the meaning
// of each number after it.
constexpr TCellAward kQuendarAward{300, 17, 24, 15, 240, 14};
constexpr TCellAward kPellarinAward{325, 17, 4, 25, 40, 5};
constexpr TCellAward kNubraAward{216, 6, 24, 15, 240, 14};
constexpr TCellAward kKestoAward{236, 16, 4, 12, 40, 5};
constexpr TCellAward kVintorAward{499, 23, 8, 15, 240, 14};

constexpr TCellTrigger kQuendarTrigger{104, 24, 14, 13, -1, 6600};
constexpr TCellTrigger kPellarinTrigger{156, 25, 4, 18, -1, 5100};
constexpr TCellTrigger kNubraTrigger{198, 18, 14, 13, -1, 6100};
constexpr TCellTrigger kKestoTrigger{199, 37, 8, 12, -1, 7100};
constexpr TCellTrigger kVintorTrigger{448, 26, 8, 9, 13, 8100};

constexpr TReelAward kLumoAward{11, 16, 0, 4, 9, false, -1};
constexpr TReelAward kTerbinAward{11, 24, 0, 9, 10, true, -1};
constexpr TReelAward kGlavenAward{11, 24, 0, 18, 10, true, -1};
// Period 1 with remainder 0 makes every tick from 11 on a step, so the reels are marked on
// successive ticks.
constexpr TReelAward kMorsettAward{11, 1, 0, -1, 10, true, 18};

constexpr TReelTrigger kLumoTrigger{11, 32, 11, 8, 8, 10, 0, 1, 821, -1, 1100};
constexpr TReelTrigger kTerbinTrigger{11, 32, 11, 9, 9, 0, 8, 4, 821, -1, 2100};
constexpr TReelTrigger kGlavenTrigger{11, 56, 11, 19, 20, 0, 7, 6, 821, -1, 3100};
constexpr TReelTrigger kMorsettTrigger{61, 1, 0, -1, -1, 0, 9, 8, 921, 16, 4100};

}  // namespace

void QuendarFreeGamesAward() { CellFreeGamesAward(kQuendarAward); }
void QuendarBonusTrigger() { CellBonusTrigger(kQuendarTrigger); }
void LumoFreeGamesAward() { ReelFreeGamesAward(kLumoAward); }
void LumoBonusTrigger() { ReelBonusTrigger(kLumoTrigger); }
void TerbinFreeGamesAward() { ReelFreeGamesAward(kTerbinAward); }
void TerbinBonusTrigger() { ReelBonusTrigger(kTerbinTrigger); }
void GlavenFreeGamesAward() { ReelFreeGamesAward(kGlavenAward); }
void GlavenBonusTrigger() { ReelBonusTrigger(kGlavenTrigger); }
void MorsettFreeGamesAward() { ReelFreeGamesAward(kMorsettAward); }
void MorsettBonusTrigger() { ReelBonusTrigger(kMorsettTrigger); }
void PellarinFreeGamesAward() { CellFreeGamesAward(kPellarinAward); }
void PellarinBonusTrigger() { CellBonusTrigger(kPellarinTrigger); }
void NubraFreeGamesAward() { CellFreeGamesAward(kNubraAward); }
void NubraBonusTrigger() { CellBonusTrigger(kNubraTrigger); }
void KestoFreeGamesAward() { CellFreeGamesAward(kKestoAward); }
void KestoBonusTrigger() { CellBonusTrigger(kKestoTrigger); }
void VintorFreeGamesAward() { CellFreeGamesAward(kVintorAward); }
void VintorBonusTrigger() { CellBonusTrigger(kVintorTrigger); }
