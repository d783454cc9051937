// PELLARIN's ladder bonus. Every cell shows a decoy until it is opened; the picked cell is
// decided when it is picked: one time in ten blank, else a prize while the pool can pay one total
// bet (paid and saved at once), else a trap. The top level turns a cell into a trap unless the
// pool keeps ten total bets for the top, which pays the pool out in whole credits.
#include <cmath>

#include "art/pellarin.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/pellarin/pellarin_bonus.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gLadderValue[5][5];
int32_t gLadderOpen[5][5];
int32_t gLadderPicked[5][5];
int32_t gLadderLevel;
int32_t gLadderColumn = -1;
int32_t gTrapFrame;
int32_t gTopCredits;
int32_t gTopShutter;
int32_t gLadderMarkerY = 400;
TSparkle gSparkles[10];

REGISTER_VAR(gLadderLevel);
REGISTER_VAR(gLadderColumn);
REGISTER_VAR(gTrapFrame);
REGISTER_VAR(gTopCredits);
REGISTER_VAR(gTopShutter);
REGISTER_VAR(gLadderMarkerY);
static const bool kLadderRegistered =
    (reg::Add("gLadderValue", reg::Kind::I32, gLadderValue, 25),
     reg::Add("gLadderOpen", reg::Kind::I32, gLadderOpen, 25),
     reg::Add("gLadderPicked", reg::Kind::I32, gLadderPicked, 25), true);

namespace {

// The screen's pictures and sounds.
namespace art = pellarin_art;
constexpr int32_t kBackground = art::kLadderScreen, kTopFont = art::kTopPrizeFont,
                  kShutter = art::kTopShutter, kShutterRail = art::kShutterRail, kSparkle = art::kSparkle,
                  kCell = art::kNiche, kCellPicked = art::kNichePicked, kPrizeFont = art::kCellPrizeFont,
                  kPrizeFontPicked = art::kCellPrizeFontPicked, kBlank = art::kEmptyNiche, kTrap = art::kTrap,
                  kCover = art::kDoor, kCoverSliding = art::kDoor + 3, kCellLedge = art::kNicheLedge,
                  kMeterPanel = art::kLadderMeters, kMarkerLeft = art::kMarkerLeft,
                  kMarkerRight = art::kMarkerRight, kMeterFont = 16;
constexpr int32_t kBlankFrames = 36, kBlankCycle = 120, kTrapLastFrame = 9, kShutterOpen = 35;
constexpr int32_t kSoundStart = art::kSoundLadderStart, kSoundCover = art::kSoundCoverOpens,
                  kSoundTopPaid = art::kSoundTurnAndTop, kSoundTrap = art::kSoundTrap,
                  kSoundTopFanfare = art::kSoundTopFanfare;
constexpr uint32_t kOthersOpenFrom = 21, kDecideFrom = 121, kTrapEnd = 140, kTopAnyButtonAfter = 200,
                   kTopEndAfter = 500;

void Sound(int32_t n) { PlaySound(n, 0, 0, 63); }

void ResetLadder() {
  LampsOff();
  gTopCredits = 0;
  gTopShutter = 0;
  Sound(kSoundStart);
  for (int32_t level = 0; level < 5; ++level)
    for (int32_t column = 0; column < 5; ++column) {
      gLadderValue[column][level] = RandomMultiplier(25);
      gLadderOpen[column][level] = 0;
      gLadderPicked[column][level] = 0;
    }
  gLadderLevel = 4;
  gLadderColumn = -1;
  gTrapFrame = 0;
  gLadderMarkerY = 400;
  for (int32_t i = 0; i < 4; ++i) {  // up to four blank decoys
    const int32_t level = int32_t(Random(5));
    const int32_t column = int32_t(Random(5));
    gLadderValue[column][level] = 0;
  }
  for (TSparkle& s : gSparkles) {
    s.X = int32_t(Random(8));
    s.Y = int32_t(Random(17));
    s.Frame = int32_t(Random(7));
  }
}

// The value of the cell just picked on `level`, paid at once when it is a prize.
int32_t DecideCell(int32_t level) {
  int32_t value;
  if (Random(10) == 9) value = 0;
  else if (CanAffordMultiple(1)) value = PayMultiplier(25);
  else value = -1;
  // The top needs the pool to keep ten total bets after this cell's prize; the prize stays won.
  if (level == 0 && value != -1 && gAvPrize < kTopPoolBets * TotalBetMoney()) value = -1;
  return value;
}

void DrawSparkles() {
  for (TSparkle& s : gSparkles) {
    const int32_t x = s.X < 4 ? 24 * s.X : 24 * (s.X + 19);
    DrawImage(kSparkle + s.Frame, x, 24 * s.Y);
    if (gTick % 8 == 0 && ++s.Frame >= 7) {
      s.X = int32_t(Random(8));
      s.Y = int32_t(Random(17));
      s.Frame = 0;
    }
  }
}

void DrawCell(int32_t column, int32_t level) {
  const int32_t x = LadderCellX(column), y = LadderCellY(level);
  const bool picked = gLadderPicked[column][level] != 0;
  const int32_t value = gLadderValue[column][level];
  DrawImage(picked ? kCellPicked : kCell, x, y);
  if (value > 0)
    DrawNumber(gBet * value * gLines, picked ? kPrizeFontPicked : kPrizeFont, x + 39, y + 32);
  if (value == 0) {
    int32_t f = int32_t((gTick / 2) % kBlankCycle);
    if (f >= kBlankFrames) f = 0;
    DrawImage(kBlank + f, x, y);
  }
  if (value == -1) DrawImage(kTrap + gTrapFrame, x, y);
  const int32_t p = gLadderOpen[column][level];
  if (p <= 15) DrawImage(kCover + 4 * level + p / 4, x + 1, y + 2);
  else DrawImage(kCoverSliding + 4 * level, x + 1, y - 13 + p);
  DrawImage(kCellLedge, x + 1, y + (level >= 2 ? 77 : 76));
}

// Every cover of the level but the picked one opens a step.
void OpenOtherCovers() {
  for (int32_t column = 0; column < 5; ++column)
    if (column != gLadderColumn && gLadderOpen[column][gLadderLevel] < kLadderOpened)
      ++gLadderOpen[column][gLadderLevel];
}

}  // namespace

int32_t LadderMarkerSway(uint32_t tick) {
  const double a = double((10 * uint64_t(tick)) % 360) * M_PI / 180.0;
  return int32_t(std::floor(6 * std::sin(a)));
}

void DrawPellarinBonusA() {
  DrawImage(kBackground, 0, 0);
  DrawNumber(gTopCredits, kTopFont, 321, 19);
  DrawImage(kShutter, 219, 13 + gTopShutter);
  DrawImage(kShutterRail, 219, 46);
  DrawSparkles();
  // Level by level from the top, so a sliding cover goes behind the row below it.
  for (int32_t level = 0; level < 5; ++level)
    for (int32_t column = 0; column < 5; ++column) DrawCell(column, level);
  DrawImage(kMeterPanel, 0, 442);
  if (gLadderMarkerY > 13 && gLadderMarkerY > LadderMarkerRest(gLadderLevel)) --gLadderMarkerY;
  const int32_t s = LadderMarkerSway(gTick);
  DrawImage(kMarkerLeft, 50 + s, gLadderMarkerY);
  DrawImage(kMarkerRight, 540 - s, gLadderMarkerY);
  DrawNumber(int32_t(MoneyToCredits(gPrize)), kMeterFont, 165, 456);
  DrawNumber(gBet * gLines, kMeterFont, 320, 460);
  DrawNumber(int32_t(MoneyToCredits(gCredit)), kMeterFont, 465, 456);
}

// State 5100: the ladder is laid out with its decoys; the pick begins on the next tick.
extern "C" void v5100() { BonusStart(ResetLadder, 5101); }

// State 5101: the level waits for a column; the picked cell is decided and paid at once.
extern "C" void v5101() {
  LampsOff();
  if (TickPhase(2, 24) == 0) gLampStart = true;
  else
    for (int32_t i = 0; i < 5; ++i) LineLampOn(i);
  const int32_t level = gLadderLevel;
  for (int32_t column = 0; column < 5; ++column) gLadderOpen[column][level] = kLadderWaiting;
  const int32_t column = PickOf5StartFirst();
  if (column < 0) return;
  gLadderColumn = column;
  gState = 5102;
  gLadderPicked[column][level] = 1;
  gLadderValue[column][level] = DecideCell(level);
  gTrapFrame = 0;
}

// State 5102: the picked cover opens, a step a tick.
extern "C" void v5102() {
  LampsOff();
  if (gStateTicks == 0) Sound(kSoundCover);
  int32_t& p = gLadderOpen[gLadderColumn][gLadderLevel];
  if (p < kLadderOpened) ++p;
  else gState = 5103;
}

// State 5103: the other covers of the level open; then a trap ends the climb, anything else
// climbs to the next level or clears the top.
extern "C" void v5103() {
  LampsOff();
  const uint32_t t = gStateTicks;
  if (t == kOthersOpenFrom) Sound(kSoundCover);
  if (t >= kOthersOpenFrom) OpenOtherCovers();
  if (t < kDecideFrom) return;
  if (gLadderValue[gLadderColumn][gLadderLevel] == -1) {
    gState = 5104;
    return;
  }
  --gLadderLevel;
  gState = gLadderLevel == -1 ? 5105 : 5101;
}

// State 5104: the trap springs; the bonus ends at tick 140 whatever is pressed.
extern "C" void v5104() {
  LampsOff();
  const uint32_t t = gStateTicks;
  if (t == 0) {
    StopAllSounds();
    Sound(kSoundTrap);
  }
  if (t % 2 == 0 && gTrapFrame < kTrapLastFrame) ++gTrapFrame;
  if (t == kTrapEnd) SetState(11);
}

// State 5105: the top is cleared and the pool is paid out in whole credits, its rest below one
// credit staying in the pool; any button ends the show after tick 200, tick 500 ends it anyway.
extern "C" void v5105() {
  LampsBlink();
  const uint32_t t = gStateTicks;
  if (t == 0) {
    gTopCredits = int32_t(MoneyToCredits(PayPoolCredits()));
    StopAllSounds();
    Sound(kSoundTopPaid);
    StoreSaveCounters();
    Sound(kSoundTopFanfare);
  }
  if (t % 3 == 0 && gTopShutter < kShutterOpen) ++gTopShutter;
  if (t > kTopEndAfter || (t > kTopAnyButtonAfter && AnyButton())) SetState(11);
}
