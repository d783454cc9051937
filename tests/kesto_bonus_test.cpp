// KESTO's race bonus on the real tick: the prize and pay row decided before the pick, the place
// of each multiplier, the picked runner crossing the line in its decided place over many races,
// a short pool's end, a seeded race from its set-up to its end, the first frame and the pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/kesto/kesto_bonus.h"
#include "kernel/buttons.h"
#include "platform/mixer.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "tests/bonus_tick_support.h"
#include "tests/cycle_support.h"
#include "tests/picture_probe.h"

extern "C" void v7100();
extern "C" void v7101();

namespace {

using bonus_tick_support::kTotalBet;
using cycle_support::ReadStore;
constexpr uint16_t kLine1 = 49;

class KestoBonusTest : public bonus_tick_support::BonusTickTest {
 protected:
  KestoBonusTest() : BonusTickTest(7, {13, 14, 16, 18, 19}) {}
  static void Enter(uint32_t pool) { EnterState(7100, pool); }
};

// The tick on which each runner of a replayed race crosses the line.
std::vector<uint32_t> ReplayCrossings() {
  std::vector<uint32_t> at(kRaceRunners, 0);
  int32_t crossed = 0;
  for (uint32_t t = 0; t < 3000 && crossed < kRaceRunners; ++t) {
    gStateTicks = t;
    KestoBonusRaceStep();
    for (int32_t i = 0; i < kRaceRunners; ++i)
      if (gRacePos[i] > kRaceFinish && at[size_t(i)] == 0) {
        at[size_t(i)] = t + 1;
        ++crossed;
      }
  }
  return at;
}

// The multiplier decides the pay row among the rows that hold it and the picked runner's place:
// 2 always row 0 and third, 75 row 5 and first, 25 rows 3 to 5 in the place paying it; with less
// than two total bets in the pool the multiplier is 0 and the runner is fourth or fifth.
TEST_F(KestoBonusTest, TheRowAndPlaceOfEachMultiplier) {
  struct Row {
    int32_t multiplier;
    uint32_t pool;
    std::map<int32_t, int32_t> placeOfRow;  // every row that may be drawn and its place
  };
  const Row rows[] = {
      {2, 2 * kTotalBet, {{0, 2}}},
      {75, 500 * kTotalBet, {{5, 0}}},
      {25, 500 * kTotalBet, {{3, 0}, {4, 1}, {5, 2}}},
      {10, 500 * kTotalBet, {{1, 0}, {2, 1}, {3, 2}}},
      {0, 2 * kTotalBet - 1, {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("multiplier " + std::to_string(r.multiplier));
    std::set<int32_t> rowsSeen;
    for (uint32_t seed = 1; seed < 400; ++seed) {
      RandSeed = seed;
      gAvPrize = r.pool;
      gState = 7100;
      gStateTicks = 0;
      v7100();
      gState = 7101;
      v7101();  // the first tick: the prize and the row, no pick yet
      ASSERT_EQ(gState, 7101);
      if (gRaceMultiplier != r.multiplier) continue;
      const int32_t row = gRacePayRow;
      ASSERT_TRUE(r.placeOfRow.count(row)) << "row " << row;
      rowsSeen.insert(row);
      gBtnLine3 = true;
      gStateTicks = 1;
      v7101();
      gBtnLine3 = false;
      EXPECT_EQ(gState, 7102);
      EXPECT_EQ(gRacePayRow, row) << "the pick does not change the row";
      EXPECT_EQ(gRaceRunner, 2);
      const int32_t place = r.placeOfRow.at(row);
      if (place >= 0) EXPECT_EQ(gRaceTargetPlace, place);
      else EXPECT_TRUE(gRaceTargetPlace == 3 || gRaceTargetPlace == 4) << gRaceTargetPlace;
    }
    EXPECT_EQ(rowsSeen.size(), r.placeOfRow.size()) << "every row of the multiplier is drawn";
  }
  gState = 0;
}

// Over many races, the picked runner of any lane crosses the line in its decided place, and
// every runner in its recorded place: the replay repeats the simulation move for move.
TEST_F(KestoBonusTest, ThePickedRunnerCrossesInItsDecidedPlace) {
  bool* lines[5] = {&gBtnLine1, &gBtnLine2, &gBtnLine3, &gBtnLine4, &gBtnLine5};
  std::set<int32_t> targets;
  int32_t ties = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandSeed = seed;
    gAvPrize = (seed % 3 == 0 ? 1 : 300) * kTotalBet;
    gState = 7100;
    gStateTicks = 0;
    v7100();
    std::set<int32_t> places(gRacePlace, gRacePlace + kRaceRunners);
    EXPECT_EQ(places, (std::set<int32_t>{0, 1, 2, 3, 4})) << "every runner is placed";
    gState = 7101;
    v7101();
    *lines[seed % 5] = true;
    gStateTicks = 1;
    v7101();
    *lines[seed % 5] = false;
    ASSERT_EQ(gState, 7102);
    EXPECT_EQ(gRaceRunner, 4 - int32_t(seed % 5)) << "LINE1 picks the bottom lane";
    EXPECT_EQ(gRacePlace[gRaceRunner], gRaceTargetPlace);
    // Every runner crosses after the runners placed before it, at latest on the same tick (a
    // tie keeps its places); the picked runner only with the runs of its place's neighbours.
    const std::vector<uint32_t> at = ReplayCrossings();
    for (int32_t a = 0; a < kRaceRunners; ++a)
      for (int32_t b = 0; b < kRaceRunners; ++b)
        if (gRacePlace[a] < gRacePlace[b]) EXPECT_LE(at[size_t(a)], at[size_t(b)]) << a << " before " << b;
    for (int32_t i = 0; i < kRaceRunners; ++i) {
      EXPECT_GT(at[size_t(i)], 0u) << "runner " << i << " crosses";
      if (gRacePlace[i] < gRaceTargetPlace) EXPECT_LE(at[size_t(i)], at[size_t(gRaceRunner)]);
      if (gRacePlace[i] > gRaceTargetPlace) EXPECT_GE(at[size_t(i)], at[size_t(gRaceRunner)]);
      if (i != gRaceRunner && at[size_t(i)] == at[size_t(gRaceRunner)]) ++ties;
    }
    targets.insert(gRaceTargetPlace);
  }
  EXPECT_EQ(targets, (std::set<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_GE(ties, 1) << "some races have runners crossing together";
  gState = 0;
}

// A seeded bonus as the cabinet runs it: the set-up in one tick with its sounds, the pick by LINE1,
// each placed race paid and saved on its first tick and followed by a new race, until a race
// without place ends the bonus; a pool short of two total bets ends it in its first race.
TEST_F(KestoBonusTest, ASeededBonusFromItsSetUpToItsEnd) {
  struct Row {
    uint32_t pool;
    bool paysOnce;
  };
  for (const Row& r : {Row{2 * kTotalBet - 1, false}, Row{40 * kTotalBet, true}}) {
    SCOPED_TRACE("pool " + std::to_string(r.pool));
    RandSeed = 77;
    gPrize = 30;
    StoreSaveCounters();
    events.clear();
    ticks = 0;
    Enter(r.pool);
    const uint32_t total = gPrize + gAvPrize;
    int32_t races = 0, paid = 0;
    for (int i = 0; i < 100000 && gState >= 7100 && gState <= 7104; ++i) {
      const uint16_t state = gState;
      const uint32_t t = gStateTicks;
      const uint32_t before = gPrize;
      if (state == 7101 && t == 30) Press(kLine1);
      Step();
      if (state == 7100) EXPECT_EQ(gState, 7101) << "the set-up takes one tick";
      if (state != 7101 && gState == 7101) ++races;  // a new race's set-up runs within the tick
      if (gPrize != before) {
        ++paid;
        EXPECT_EQ(state, 7103);
        EXPECT_EQ(t, 0u);
        EXPECT_EQ(ReadStore().prize, gPrize) << "saved at once";
        EXPECT_EQ(gPrize - before, uint32_t(KestoPlacePays(gRacePayRow, gRaceTargetPlace)) * kTotalBet);
      }
      if (state == 7101 && gState == 7102) EXPECT_EQ(t, 30u) << "the pick waits for a button";
      if (state == 7103 && gState != 7103) EXPECT_EQ(t, 481u);
      if (state == 7104 && gState != 7104) EXPECT_EQ(t, 241u);
      EXPECT_EQ(gPrize + gAvPrize, total);
    }
    EXPECT_EQ(gState, 6) << "state 11 returns to the win";
    EXPECT_EQ(races, paid + 1) << "every race but the last is placed";
    if (r.paysOnce) EXPECT_GE(paid, 1);
    else EXPECT_EQ(paid, 0);
    EXPECT_LT(gAvPrize, 2 * kTotalBet) << "the last race is run on a short pool";
    EXPECT_EQ(events.front(), (Event{0, "sound 14"}));
    EXPECT_EQ(events[1], (Event{0, "sound 16"}));
    EXPECT_TRUE(Noted({31, "sound 13"})) << "the pick";
  }
}

// The first frame of the pick, which the set-up writes directly, shows the pay table without the
// prizes of the race before: the row is drawn only on the pick's first tick.
TEST_F(KestoBonusTest, ThePicksFirstFrameShowsNoPrizesOfTheRaceBefore) {
  plat::PictureList pack;
  plat::WaveList waves;
  ASSERT_TRUE(picture_probe::LoadProbe(7, pack, waves));
  for (int32_t i = 15; i <= 24; ++i)
    DXImageList[size_t(i)] = plat::Picture::Filled(12, 18, uint16_t(picture_probe::kMissingTag | i));
  auto digitsInTable = [&] {
    const plat::Surface& s = hs.backend.Back();
    int n = 0;
    for (int32_t y = 221; y < 300; ++y)
      for (int32_t x = 370; x < 410; ++x)
        if ((s.px[size_t(y * 640 + x)] & 0xF000) == picture_probe::kMissingTag) ++n;
    return n;
  };
  gRacePayRow = 5;
  RandSeed = 3;
  Enter(100 * kTotalBet);
  Step();
  ASSERT_EQ(gState, 7101);
  EXPECT_EQ(digitsInTable(), 0);
  Step();
  EXPECT_GT(digitsInTable(), 0) << "the decided row";
  DXImageList.clear();
}

// Every picture of the race screens is in KESTO's pack, and every sound they play.
TEST(KestoBonusScreens, EveryPictureAndSoundIsInThePack) {
  testing_support::HeadlessScope scope;
  plat::PictureList pack;
  plat::WaveList waves;
  ASSERT_TRUE(picture_probe::LoadProbe(7, pack, waves));
  gGame = 7;
  gBet = 1;
  gLines = 9;
  std::map<int, std::string> failures;
  for (uint16_t st = 7100; st <= 7104; ++st)
    for (uint32_t t : {0u, 50u, 135u, 199u, 200u, 300u})
      for (int32_t place = 0; place <= 4; ++place) {
        gState = st;
        gStateTicks = t;
        gTick = t + uint32_t(place) * 8;
        gRaceAnimTick = int32_t(t) * 7 + place;
        gRacePayRow = place;
        gRaceTargetPlace = place;
        gRaceRunner = place;
        for (int32_t i = 0; i < kRaceRunners; ++i) {
          gRacePos[i] = 100.0 * (i + place % 3) + 5;
          gRacePlace[i] = (i + place) % 5;
        }
        gCredit = 1000;
        picture_probe::NoteMissing(scope.backend.Back(), DrawKestoBonus, "state " + std::to_string(st), failures);
      }
  for (const auto& [index, what] : failures)
    ADD_FAILURE() << "picture " << index << " is not in the pack (" << what << ")";
  for (int32_t s = 11; s <= 19; ++s)
    if (s != 12) EXPECT_FALSE(size_t(s) >= waves.size() || waves[size_t(s)].samples.empty()) << "sound " << s;
  EXPECT_GT(waves[16].samples.size(), size_t(22000 * 20)) << "the race's music lasts a race";
  DXImageList.clear();
  gState = 0;
  gTick = 0;
  gStateTicks = 0;
  gRaceAnimTick = 0;
  gCredit = 0;
  for (double& p : gRacePos) p = 0;
}

}  // namespace
