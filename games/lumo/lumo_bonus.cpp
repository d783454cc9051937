// LUMO's first bonus: the climb up the wall of crates. Every climb needs the pool to hold two
// total bets when the step ends; its prize is paid and saved at once.
#include "games/lumo/lumo_bonus.h"

#include <cmath>

#include "art/lumo.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "kernel/touch.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gLumoBonusGrid[5][4];
uint32_t gLumoBonusTotal;
int32_t gLumoLevel;
int32_t gLumoColumn;
bool gLumoRight;
bool gLumoPicked;

REGISTER_VAR(gLumoBonusTotal);
REGISTER_VAR(gLumoLevel);
REGISTER_VAR(gLumoColumn);
REGISTER_VAR(gLumoRight);
REGISTER_VAR(gLumoPicked);
static const bool kGridRegistered =
    (reg::Add("gLumoBonusGrid", reg::Kind::I32, gLumoBonusGrid, 20), true);

namespace {

constexpr int32_t kWallBack = lumo_art::kWall, kBackground = lumo_art::kClimbScreen, kCrate = lumo_art::kCrate,
                  kJuggler = lumo_art::kJuggler, kDustRight = lumo_art::kDustRight, kDustLeft = lumo_art::kDustLeft,
                  kClimb = lumo_art::kClimb, kOnPrize = lumo_art::kClimb + lumo_art::kClimbCount - 1, kFall = lumo_art::kFall,
                  kOpen = lumo_art::kBurst, kDazed = lumo_art::kDazed - 1,  // the dazed frames count from 1
                  kPrizeFont = lumo_art::kPrizeFont, kTimesSign = lumo_art::kTimesSign, kMeterFont = lumo_art::kMeterFont;
constexpr int32_t kSoundMusic = lumo_art::kBonusTuneSound, kSoundPrize = lumo_art::kChimeSound,
                  kSoundFall = lumo_art::kDrumrollSound, kSoundEnd = lumo_art::kBonusLoseSound;

constexpr uint32_t kStepEnd = 63;  // the phase on which a step ends and a climb starts

uint32_t WalkPhase() { return gTick & 63; }
void Sound(int32_t n) { PlaySound(n, 0, 0, 63); }

// The row the juggler climbs into at its level, 3 at level 1 up to 0 at level 4.
int32_t ClimbRow() { return 4 - gLumoLevel; }

void ResetBonus() {
  for (auto& column : gLumoBonusGrid)
    for (int32_t& m : column) m = 0;
  gLumoBonusTotal = 0;
  ClearButtons();
  LampsOff();
  gTouchRepeat = 60;
  Sound(kSoundMusic);
  gLumoLevel = 0;
  gLumoColumn = int32_t(Random(3)) + 1;
  gLumoRight = Random(100) < 50;
  gLumoPicked = false;
}

// A crate of the wall: it shimmers along the diagonals, in two colours like a chequerboard.
void DrawCrate(int32_t c, int32_t r) {
  int32_t f = int32_t(((gTick + 8 * uint32_t(c) + 8 * uint32_t(r)) / 8) % 4);
  if ((r + c) % 2 == 0) f += 4;
  DrawImage(kCrate + f, LumoColumnX(c), 95 * r);
}

void DrawCrateRow(int32_t r) {
  for (int32_t c = 0; c < 5; ++c) DrawCrate(c, r);
}

// The crates of the juggler's row burst open, but for the one it stands in when skip is set.
void DrawOpeningRow(bool skipOwn) {
  const uint32_t k = gStateTicks / 4;
  if (k >= 5) return;
  const int32_t picture = kOpen + int32_t(k) + ((gLumoColumn + gLumoLevel) % 2 == 0 ? 5 : 0);
  for (int32_t c = 0; c < 5; ++c)
    if (!skipOwn || c != gLumoColumn) DrawImage(picture, LumoColumnX(c), LumoLevelY(gLumoLevel));
}

void DrawPrizes() {
  for (int32_t c = 0; c < 5; ++c)
    for (int32_t r = 0; r < 4; ++r) {
      const int32_t m = gLumoBonusGrid[c][r];
      if (m <= 0) continue;
      const double a = double((8 * uint64_t(gTick) + 90 * uint64_t(r)) % 360) * M_PI / 180.0;
      const int32_t x = 190 + 95 * c + int32_t(std::floor(4 * std::cos(a)));
      const int32_t y = 80 + 95 * r + int32_t(std::floor(4 * std::sin(a)));
      DrawNumber(m, kPrizeFont, x, y);
      DrawImage(kTimesSign, x - 5, y - 10);
      DrawNumber(m * TotalBetCredits(), kPrizeFont, x + 30, y - 22);
    }
}

}  // namespace

int32_t LumoWalkX(uint32_t p) {
  const int32_t step = 2 * int32_t(p < 47 ? p : 47);
  return LumoColumnX(gLumoColumn) + (gLumoRight ? step : -step);
}

void DrawLumoBonusMeters() {
  DrawNumberIfPositive(int32_t(MoneyToCredits(gCredit)), kMeterFont, 85, 179);
  DrawMoney(int32_t(gCredit), 90, 198);
  DrawNumberIfPositive(int32_t(MoneyToCredits(gPrize - gLumoBonusTotal)), kMeterFont, 70, 276);
  DrawNumberIfPositive(int32_t(MoneyToCredits(gLumoBonusTotal)), kMeterFont, 70, 227);
  DrawNumberIfPositive(TotalBetCredits(), kMeterFont, 100, 129);
}

void DrawLumoBonus() {
  DrawImage(kWallBack, 161, 0);
  DrawImage(kBackground, 0, 0);
  for (int32_t r = 0; r <= 3 - gLumoLevel; ++r) DrawCrateRow(r);
  const int32_t x = LumoColumnX(gLumoColumn), y = LumoLevelY(gLumoLevel);
  const uint32_t t = gStateTicks;
  switch (gState) {
    case 1101: {
      const uint32_t p = WalkPhase();
      DrawImage(kJuggler, LumoWalkX(p), y);
      if (p < 48) {
        if (gLumoRight) DrawImage(kDustRight + TickPhase(3, 8), x + 2 * int32_t(p) - 10, y);
        else DrawImage(kDustLeft + TickPhase(3, 8), x - 2 * int32_t(p) - 86, y);
      }
      break;
    }
    case 1102:
      DrawCrateRow(ClimbRow());
      DrawImage(kClimb + StatePhase(10, 4), x, y);
      break;
    case 1103:
      DrawOpeningRow(false);
      DrawImage(kOnPrize, x, y);
      break;
    case 1104:
      DrawCrateRow(ClimbRow());
      DrawImage(kFall + StatePhase(10, 4), x, y);
      break;
    case 1105:
      DrawOpeningRow(true);
      break;
    case 1106: {
      const int32_t k = int32_t(t / 4);
      if (k >= 1 && k <= 14) DrawImage(kDazed + k, x, y);
      if (k >= 15 && k <= 27) DrawImage(kDazed + 28 - k, x, y);
      break;
    }
    case 1107:
      if (t < 38) DrawImage(kClimb + StatePhase(10, 4), x, y);
      break;
  }
  DrawPrizes();
  DrawLumoBonusMeters();
}

// State 1100: the bonus begins; the juggler stands in column 1, 2 or 3.
extern "C" void v1100() { BonusStart(ResetBonus, 1101); }

// State 1101: the walk, one column every 64 ticks; START or a touch on the juggler climbs at the
// end of the step, and a pool short of two total bets makes it fall.
extern "C" void v1101() {
  const uint32_t p = WalkPhase();
  gLampStart = p > 31;
  if (gLumoLevel == 4) {  // the fourth prize was the top row
    gLumoLevel = 5;
    gState = 1107;
    return;
  }
  if (p == 40) LineLampOff(gLumoColumn);
  if (p == kStepEnd) {
    gLumoColumn += gLumoRight ? 1 : -1;
    if (gLumoColumn > 3) gLumoRight = false;
    if (gLumoColumn < 1) gLumoRight = true;
    LineLampOn(gLumoRight ? gLumoColumn + 1 : gLumoColumn - 1);
  }
  const int32_t x = LumoWalkX(p), y = LumoLevelY(gLumoLevel);
  if (gBtnStart) gLumoPicked = true;
  else if (gTouchEvent && TouchInRect(x, y, x + 90, y + 90)) gLumoPicked = true;
  if (gLumoPicked && p == kStepEnd) {
    gState = 2 * TotalBets(1) > gAvPrize ? 1104 : 1102;
    ++gLumoLevel;
  }
}

// State 1102: the climb into the row above.
extern "C" void v1102() {
  if (gStateTicks == 0) gLumoPicked = false;
  if (gStateTicks == 39) gState = 1103;
}

// State 1103: the crate opens on a prize the pool can pay; the win is saved before the pool
// gives it up. The walk goes on when a step ends after tick 21.
extern "C" void v1103() {
  const uint32_t t = gStateTicks;
  if (t == 0) {
    Sound(kSoundPrize);
    const int32_t m = RandomAffordable(LumoBonusPrizes);
    gLumoBonusGrid[gLumoColumn][ClimbRow()] = m;
    const uint32_t amount = TotalBets(m);
    gPrize += amount;
    StoreSaveCounters();
    gLumoBonusTotal += amount;
    gAvPrize -= amount;
  }
  if (t >= 21 && WalkPhase() == kStepEnd) gState = 1101;
}

// State 1104: the juggler reaches for a crate the pool cannot fill, and falls.
extern "C" void v1104() {
  const uint32_t t = gStateTicks;
  LampsOff();
  if (t == 20) {
    StopSound(kSoundMusic);
    Sound(kSoundFall);
  }
  if (t == 39) gState = 1105;
}

// State 1105: the row's crates burst open empty.
extern "C" void v1105() {
  if (gStateTicks >= 21 && WalkPhase() == kStepEnd) gState = 1106;
}

// State 1106: the juggler sits dazed; the bonus ends.
extern "C" void v1106() {
  const uint32_t t = gStateTicks;
  if (t == 30) Sound(kSoundEnd);
  if (t == 121) {
    SetState(11);
    StopSound(kSoundMusic);
  }
}

// State 1107: over the top, to the second bonus.
extern "C" void v1107() {
  if (gStateTicks == 31) {
    StopSound(kSoundMusic);
    SetState(1130);
  }
}
