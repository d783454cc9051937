// KESTO's race bonus. The race is replayed move for move from its recorded runs, in the same
// double arithmetic as its simulation, so the runners cross the line in their recorded order on
// every machine. The payment of a placed runner is saved at once.
#include "games/kesto/kesto_bonus.h"

#include <cmath>
#include <numbers>

#include "art/kesto.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

double gRacePos[kRaceRunners];
double gRaceSpeed[kRaceRunners];
double gRaceProfile[kRaceRunners][kRaceStretches];
double gRaceStartSpeed[kRaceRunners];
int32_t gRacePlace[kRaceRunners];
int32_t gRaceMultiplier;
int32_t gRacePayRow;
int32_t gRaceRunner;
int32_t gRaceTargetPlace;
int32_t gRaceThird;
int32_t gRaceAnimTick;

REGISTER_VAR(gRaceMultiplier);
REGISTER_VAR(gRacePayRow);
REGISTER_VAR(gRaceRunner);
REGISTER_VAR(gRaceTargetPlace);
REGISTER_VAR(gRaceThird);
REGISTER_VAR(gRaceAnimTick);
static const bool kRaceRegistered = (reg::Add("gRacePos", reg::Kind::F64, gRacePos, kRaceRunners),
                                     reg::Add("gRacePlace", reg::Kind::I32, gRacePlace, kRaceRunners), true);

namespace {

using namespace kesto_art;
constexpr int32_t kFont = kSmallFont, kSoundCrowd = kCrowdSound;
constexpr int32_t kSimulatedTicks = 1771;
constexpr int32_t kLanePitch = 62;

void Sound(int32_t n) { PlaySound(n, 0, 0, 63); }

// The pay row of a decided multiplier: one of the rows that hold it.
int32_t PayRowOf(int32_t multiplier) {
  switch (multiplier) {
    case 2: return 0;
    case 3: return int32_t(Random(2));
    case 5: return int32_t(Random(3));
    case 10: return int32_t(Random(3)) + 1;
    case 15: return int32_t(Random(3)) + 2;
    case 25: return int32_t(Random(3)) + 3;
    case 50: return int32_t(Random(2)) + 4;
    case 75: return 5;
    default: return int32_t(Random(Random(4) + 2));
  }
}

int32_t RunnerWithPlace(int32_t place) {
  for (int32_t i = 0; i < kRaceRunners; ++i)
    if (gRacePlace[i] == place) return i;
  return 0;
}

void ExchangeRuns(int32_t a, int32_t b) {
  for (int32_t k = 0; k < kRaceStretches; ++k) std::swap(gRaceProfile[a][k], gRaceProfile[b][k]);
  std::swap(gRaceStartSpeed[a], gRaceStartSpeed[b]);
  std::swap(gRacePlace[a], gRacePlace[b]);
}

int32_t LaneY(int32_t i) { return 120 + kLanePitch * i; }
int32_t Floor(double v) { return int32_t(std::floor(v)); }

}  // namespace

void KestoBonusRaceStep() {
  const uint32_t t = gStateTicks;
  if (t % (Random(32) + 16) == 0) Sound(kGallopSound);
  ++gRaceAnimTick;
  if (Random(1000) > 985) Sound(kSoundCrowd);
  for (int32_t i = 0; i < kRaceRunners; ++i) {
    gRacePos[i] += gRaceSpeed[i];
    if (t % 30 == 0 && t / 30 < uint32_t(kRaceStretches)) gRaceSpeed[i] = gRaceProfile[i][t / 30];
  }
}

void DrawKestoBonus() {
  const int32_t c = gRaceAnimTick;
  for (int32_t i = 0; i < kRaceRunners; ++i) {
    const int32_t f = int32_t(int64_t(c) * (i + 16) / 8);
    DrawImage(kLane, -(f % 640), LaneY(i));
    DrawImage(kLane, 640 - f % 640, LaneY(i));
    DrawImage(kRunner + ((c + i) / 3) % 7, Floor(gRacePos[i]) - 50, 105 + kLanePitch * i);
  }
  DrawImage(kRaceScreen, 0, 0);
  DrawImage(kTrophyCorner + TickPhase(7, 8), 68, 15);
  DrawImage(kHorseshoeCorner + TickPhase(7, 8), 545, 10);
  DrawImage(kRaceBottom, 0, 431);
  const uint32_t t = gStateTicks;
  if (gState == 7102 && t < 136)
    for (int32_t i = 0; i < kRaceRunners; ++i) DrawImage(kGate + StatePhase(17, 8), 39, 145 + kLanePitch * i);
  DrawImage(kLowerFlag + TickPhase(6, 8), 0, 396);
  DrawImage(kRail, -((2 * c) % 640), 112);
  DrawImage(kRail, 640 - (2 * c) % 640, 112);
  DrawImage(kLaneMarks, 0, 120);
  DrawImage(kFinishFlag, 550, 35);
  for (int32_t i = 0; i < kRaceRunners; ++i)
    if (gRacePos[i] > kRaceFinish && gRacePlace[i] >= 0 && gRacePlace[i] <= 2)
      DrawImage(kPlaceFlags + 6 * gRacePlace[i] + TickPhase(6, 8), 550, LaneY(i));
  const bool decided = gRacePayRow >= 0 && gRacePayRow < 6;
  const int32_t row = decided ? gRacePayRow : 0;
  if (gState == 7101) {
    DrawImage(kRacePanel, 95, 126);
    DrawImage(kPayTable, 256, 220);
  }
  if (gState == 7101 && decided) {
    DrawNumber(KestoPlacePays(row, 0), kFont, 390, 221);
    DrawNumber(KestoPlacePays(row, 1), kFont, 390, 248);
    DrawNumber(KestoPlacePays(row, 2), kFont, 390, 273);
  }
  const int32_t place = gRaceTargetPlace >= 0 && gRaceTargetPlace <= 2 ? gRaceTargetPlace : 2;
  if (gState == 7103) {
    DrawImage(kRacePanel, 95, 126);
    if (t < 200) {
      DrawImage(kPlaceCaptions + place, 179, 145);
    } else {
      DrawImage(kPrizeCaption, 228, 227);
      DrawNumber(KestoPlacePays(row, place) * TotalBetCredits(), kPrizeFont, 320, 273);
    }
  }
  if (gState == 7104) {
    DrawImage(kRacePanel, 95, 126);
    DrawImage(kNotPlacedCaption, 226, 238);
  }
  DrawImage(kMeterOverlay, 55, 103);
  DrawNumberIfPositive(int32_t(MoneyToCredits(gCredit)), kFont, 80, 85);
  DrawMoney(int32_t(gCredit), 100, 104);
  DrawNumber(int32_t(MoneyToCredits(gPrize)), kFont, 325, 90);
  DrawNumberIfPositive(TotalBetCredits(), kFont, 550, 85);
  if (c > 0) {
    const int32_t i = gRaceRunner >= 0 && gRaceRunner < kRaceRunners ? gRaceRunner : 0;
    const double a = double((15 * int64_t(c)) % 360) * std::numbers::pi / 200.0;  // in grads
    DrawImage(kPickMarker, Floor(gRacePos[i]) + 10, 105 + kLanePitch * i + Floor(4 * std::sin(a)));
  }
}

// State 7100: a new race is run in advance, every runner to its place.
extern "C" void v7100() {
  LampsOff();
  for (int32_t i = 0; i < kRaceRunners; ++i) {
    gRacePos[i] = 0;
    gRaceSpeed[i] = (Random(50) + 100) / 200.0;
    gRaceStartSpeed[i] = gRaceSpeed[i];
    gRacePlace[i] = -1;
  }
  int32_t next = 0;
  for (int32_t t = 0; t < kSimulatedTicks; ++t)
    for (int32_t i = 0; i < kRaceRunners; ++i) {
      gRacePos[i] += gRaceSpeed[i];
      if (gRacePos[i] > kRaceFinish && gRacePlace[i] < 0) gRacePlace[i] = next++;
      if (t % 30 == 0) {
        if (Random(100) < 50) gRaceSpeed[i] += 0.15;
        if (Random(100) < 50 && gRaceSpeed[i] > 0.6) gRaceSpeed[i] -= 0.15;
        gRaceProfile[i][t / 30] = gRaceSpeed[i];
      }
    }
  for (double& p : gRacePos) p = 0;
  gRacePayRow = -1;  // the pick's first frame, drawn before its row is drawn, shows no prizes
  Sound(kBugleSound);
  Sound(kRaceMusic);
  gState = 7101;
}

// State 7101: the prize and its pay row are decided, then the player picks a runner with the
// line buttons (LINE1 the bottom lane) or START; the picked runner takes the run of its place.
extern "C" void v7101() {
  LampsOff();
  if (TickPhase(2, 16) == 0) LampsOn();
  gLampPay = gLampHelp = gLampBet = false;
  if (gStateTicks == 0) {
    StopSound(kGallopSound);
    StopSound(kPlacedSound);
    StopSound(kCheerSound);
    gRaceMultiplier = RandomAffordable(KestoRaceMultipliers);
    gRacePayRow = PayRowOf(gRaceMultiplier);
  }
  if (Random(100) > 97) Sound(kWaitSound);
  const uint8_t choice = ChoiceOf5();
  if (choice >= kRaceRunners) return;
  gRaceRunner = kRaceRunners - 1 - choice;
  gRaceTargetPlace = int32_t(Random(2)) + 3;
  for (int32_t place = 2; place >= 0; --place)
    if (KestoPlacePays(gRacePayRow, place) == gRaceMultiplier) gRaceTargetPlace = place;
  ExchangeRuns(gRaceRunner, RunnerWithPlace(gRaceTargetPlace));
  for (int32_t i = 0; i < kRaceRunners; ++i) gRaceSpeed[i] = gRaceStartSpeed[i];
  Sound(kPickSound);
  gRaceThird = RunnerWithPlace(2);
  gState = 7102;
}

// State 7102: the race is replayed; it ends when the third runner or the picked one crosses.
extern "C" void v7102() {
  LampsOff();
  KestoBonusRaceStep();
  if (gRacePos[gRaceThird] > kRaceFinish) gState = 7104;
  if (gRacePos[gRaceRunner] > kRaceFinish) gState = gRaceTargetPlace <= 2 ? 7103 : 7104;
}

// State 7103: the picked runner is placed and paid; the race runs on, then a new race.
extern "C" void v7103() {
  LampsBlink();
  KestoBonusRaceStep();
  if (gStateTicks == 0) {
    StopSound(kRaceMusic);
    Sound(kPlacedSound);
    Sound(kCheerSound);
    PayTotalBets(KestoPlacePays(gRacePayRow, gRaceTargetPlace));
  }
  if (gStateTicks > 480) SetState(7100);
}

// State 7104: not placed; the race runs on and the bonus ends.
extern "C" void v7104() {
  LampsOff();
  KestoBonusRaceStep();
  if (gStateTicks > 240) SetState(11);
}
