// LUMO's two bonus games on the real tick: the climb paid only when the pool holds two total
// bets at the step's end, its prizes saved at once, the fall, the walk and its turns, the top
// and the second bonus; the pointer's stops, the misses of a short pool, the unsaved prizes;
// the first frames and the pictures and sounds of both screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/lumo/lumo_bonus.h"
#include "kernel/touch.h"
#include "money/bonus.h"
#include "platform/mixer.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "tests/bonus_tick_support.h"
#include "tests/cycle_support.h"
#include "tests/picture_probe.h"

extern "C" void v1131();

namespace {

using cycle_support::ReadStore;
constexpr uint16_t kEnter = 13;
using bonus_tick_support::kTotalBet;

// The sounds noted: all but the spin sounds 13 to 19 of the reel screen.
std::vector<int32_t> LumoNotedSounds() {
  std::vector<int32_t> s;
  for (int32_t i = 0; i < 40; ++i)
    if (i < 13 || i > 19) s.push_back(i);
  return s;
}

class LumoBonusTest : public bonus_tick_support::BonusTickTest {
 protected:
  LumoBonusTest() : BonusTickTest(1, LumoNotedSounds()) {}
  static void Enter(uint16_t state, uint32_t pool) { EnterState(state, pool); }
  // In the walk: START, and the ticks until the step ends and the juggler climbs or falls.
  void Climb() {
    StepUntil(1101);
    Step();
    Press(kEnter);
    for (int i = 0; i < 80 && gState == 1101; ++i) Step();
  }
};

// The pool at the first climb: below two total bets the juggler falls with nothing paid or saved;
// from two total bets on it climbs and is paid one of the prizes the pool can pay.
TEST_F(LumoBonusTest, TheFirstClimbAtThePoolsEdges) {
  struct Row {
    const char* what;
    uint32_t pool;
    std::set<int32_t> prizes;  // empty: a fall
  };
  const Row rows[] = {
      {"one total bet", 1 * kTotalBet, {}},
      {"just below two total bets", 2 * kTotalBet - 1, {}},
      {"two total bets", 2 * kTotalBet, {2}},
      {"seven total bets", 7 * kTotalBet, {2, 5}},
      {"just below ten total bets", 10 * kTotalBet - 1, {2, 5}},
      {"twenty-five total bets", 25 * kTotalBet, {2, 5, 10, 15, 20, 25}},
  };
  for (const Row& r : rows)
    for (uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(r.what) + ", seed " + std::to_string(seed));
      RandSeed = seed;
      gPrize = 30;
      StoreSaveCounters();
      events.clear();
      Enter(1100, r.pool);
      Climb();
      if (r.prizes.empty()) {
        StepUntil(6);  // state 11 returns to the win display in its tick
        EXPECT_EQ(StatesEntered(), (std::vector<uint16_t>{1101, 1104, 1105, 1106, 6}));
        EXPECT_EQ(gPrize, 30u);
        EXPECT_EQ(ReadStore().prize, 30u);
        EXPECT_EQ(gAvPrize, r.pool);
        for (const Event& e : events) EXPECT_NE(e.what.rfind("saved", 0), 0u) << e.what;
        continue;
      }
      StepUntil(1103);
      Step();  // the prize, on the first tick of 1103
      int32_t paid = 0;
      for (const auto& column : gLumoBonusGrid)
        for (int32_t m : column) paid += m;
      EXPECT_TRUE(r.prizes.count(paid)) << paid;
      EXPECT_EQ(gLumoBonusGrid[gLumoColumn][3], paid) << "the bottom row, in the juggler's column";
      EXPECT_EQ(gPrize, 30 + uint32_t(paid) * kTotalBet);
      EXPECT_EQ(ReadStore().prize, gPrize) << "saved at once";
      EXPECT_EQ(gLumoBonusTotal, uint32_t(paid) * kTotalBet);
      EXPECT_EQ(gAvPrize, r.pool - uint32_t(paid) * kTotalBet);
    }
}

// A whole first bonus from the trigger to state 11: each state on its tick, the music, the
// prize sounds and saves, the fall and its sound, the end.
TEST_F(LumoBonusTest, AClimbThenAFallRunToStateEleven) {
  RandSeed = 77;
  Enter(1100, 2 * kTotalBet);  // pays exactly one prize of 2, then falls
  Climb();
  StepUntil(1103);
  const uint32_t prizeTick = ticks;
  Climb();
  StepUntil(6);  // state 11 returns to the win display in its tick
  EXPECT_EQ(StatesEntered(), (std::vector<uint16_t>{1101, 1102, 1103, 1101, 1104, 1105, 1106, 6}));
  auto at = [&](const std::string& what) { return At(what); };
  EXPECT_EQ(at("sound 9"), 0) << "the music from the bonus's first tick";
  EXPECT_EQ(at("sound 10"), int64_t(prizeTick));
  EXPECT_EQ(at("saved 50"), int64_t(prizeTick)) << "the win with the prize of 2 total bets";
  const int64_t fall = at("state 1104") + 1;
  EXPECT_EQ(at("sound 11"), fall + 20);
  EXPECT_EQ(at("state 1105"), fall + 39);
  const int64_t end = at("state 1106") + 1;
  EXPECT_EQ(at("sound 12"), end + 30);
  EXPECT_EQ(at("state 6"), end + 121);
  EXPECT_EQ(gPrize, 50u);
  EXPECT_EQ(gAvPrize, 0u);
  EXPECT_EQ(ReadStore().prize, 50u);
}

// START during a step climbs in the column the juggler has reached when the step ends; the walk
// turns at both ends of the walkway; the first column is 1, 2 or 3.
TEST_F(LumoBonusTest, TheWalkTurnsAtTheEndsAndTheClimbTakesTheColumnReached) {
  std::set<int32_t> firsts;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    RandSeed = seed;
    Enter(1100, 0);
    Step();
    firsts.insert(gLumoColumn);
  }
  EXPECT_EQ(firsts, (std::set<int32_t>{1, 2, 3}));
  RandSeed = 5;
  Enter(1100, 1000 * kTotalBet);
  StepUntil(1101);
  std::vector<int32_t> columns{gLumoColumn};
  for (int i = 0; i < 64 * 10; ++i) {
    Step();
    if (gLumoColumn != columns.back()) columns.push_back(gLumoColumn);
  }
  for (size_t i = 1; i < columns.size(); ++i) EXPECT_EQ(std::abs(columns[i] - columns[i - 1]), 1);
  EXPECT_EQ(*std::min_element(columns.begin(), columns.end()), 0);
  EXPECT_EQ(*std::max_element(columns.begin(), columns.end()), 4);
  for (size_t i = 1; i + 1 < columns.size(); ++i)
    if (columns[i] == 0 || columns[i] == 4) {
      EXPECT_EQ(columns[i - 1], columns[i + 1]) << "turns back";
    }
  // START early in a step: the climb waits for the step's end, in the next column.
  while ((gTick & 63) != 5) Step();
  const int32_t from = gLumoColumn;
  const bool right = gLumoRight;
  Press(kEnter);
  Step();
  EXPECT_EQ(gState, 1101);
  StepUntil(1103);
  Step();
  EXPECT_EQ(gLumoColumn, from + (right ? 1 : -1));
  EXPECT_GT(gLumoBonusGrid[gLumoColumn][3], 0);
}

// Four prizes reach the top: state 1107, then the second bonus with the win and the bonus total
// kept; a pool below 25 total bets there turns every stop into a miss.
TEST_F(LumoBonusTest, FourPrizesLeadToTheSecondBonus) {
  RandSeed = 9;
  Enter(1100, 100 * kTotalBet);
  for (int level = 1; level <= 4; ++level) {
    Climb();
    ASSERT_EQ(gState, 1102);
    StepUntil(1103);
    Step();
  }
  const uint32_t win = gPrize, total = gLumoBonusTotal;
  StepUntil(1107);
  EXPECT_EQ(gLumoLevel, 5);
  StepUntil(1130);
  EXPECT_EQ(gPrize, win);
  EXPECT_EQ(gLumoBonusTotal, total);
  EXPECT_EQ(win, 30 + total);
  int32_t rows = 0;
  for (const auto& column : gLumoBonusGrid)
    for (int32_t m : column) rows += m > 0;
  EXPECT_EQ(rows, 4);
}

// The stop at an end: below 25 total bets always a miss, else a miss when the draw of 60 is
// below 10; the draw is made in every case.
TEST_F(LumoBonusTest, AnAcceptedStopDrawsAndMissesOnAShortPool) {
  auto seedWhoseDraw = [](bool low) {
    for (uint32_t seed = 1;; ++seed) {
      RandSeed = seed;
      if ((Random(60) < 10) == low) return seed;
    }
  };
  struct Row {
    const char* what;
    uint32_t pool;
    bool lowDraw;
    uint16_t next;
  };
  const Row rows[] = {
      {"24 total bets, a high draw", 25 * kTotalBet - 1, false, 1133},
      {"24 total bets, a low draw", 25 * kTotalBet - 1, true, 1133},
      {"25 total bets, a high draw", 25 * kTotalBet, false, 1132},
      {"25 total bets, a low draw", 25 * kTotalBet, true, 1133},
  };
  for (const Row& r : rows)
    for (int32_t position : {15, 0, 7, 8}) {  // stepped on to 0, 1, 8 and 9
      SCOPED_TRACE(std::string(r.what) + ", from position " + std::to_string(position));
      gAvPrize = r.pool;
      gState = 1131;
      gTick = 100;  // an even tick: the pointer steps
      gLumoSwing = position;
      gLumoStop = true;
      const uint32_t seed = seedWhoseDraw(r.lowDraw);
      RandSeed = seed;
      Random(60);
      const uint32_t after = RandSeed;
      RandSeed = seed;
      v1131();
      EXPECT_EQ(gState, r.next);
      EXPECT_EQ(RandSeed, after) << "one draw of 60";
    }
  // Elsewhere the stop waits, and no draw is made.
  for (int32_t position = 1; position < 7; ++position) {
    gState = 1131;
    gTick = 100;
    gLumoSwing = position;
    gLumoStop = true;
    RandSeed = 42;
    v1131();
    EXPECT_EQ(gState, 1131);
    EXPECT_EQ(RandSeed, 42u);
  }
  gTick = 0;
}

// The second bonus from its start: the intro, START kept until the next end, a prize shown from
// tick 30 and left unsaved, and a miss that ends in state 11.
TEST_F(LumoBonusTest, TheSwingPaysUnsavedPrizesUntilAMiss) {
  RandSeed = 3;
  gLumoBonusTotal = 0;
  Enter(1130, 1000 * kTotalBet);
  StepUntil(1131);
  EXPECT_EQ(events[0], (Event{48, "sound 11"}));
  EXPECT_EQ(events[1], (Event{96, "state 1131"}));
  int prizes = 0;
  for (int round = 0; round < 40 && gState != 11; ++round) {
    StepUntil(1131);
    Step();
    Press(kEnter);
    for (int i = 0; i < 40 && gState == 1131; ++i) {
      Step();
      if (gState == 1131) {
        EXPECT_TRUE(gLumoStop) << "START stays in force";
      }
    }
    ASSERT_TRUE(gState == 1132 || gState == 1133);
    EXPECT_TRUE(gLumoSwing == 0 || gLumoSwing == 1 || gLumoSwing == 8 || gLumoSwing == 9);
    if (gState == 1133) break;
    const uint32_t win = gPrize, stored = ReadStore().prize, pool = gAvPrize;
    for (int t = 0; t <= 30; ++t) {
      EXPECT_EQ(gLumoShownPrize, 0) << "no number before tick 30";
      Step();
    }
    const uint32_t paid = gPrize - win;
    EXPECT_TRUE(paid == 25 * kTotalBet || paid == 50 * kTotalBet || paid == 75 * kTotalBet) << paid;
    EXPECT_EQ(gLumoShownPrize, int32_t(paid / gDenom));
    EXPECT_EQ(gAvPrize, pool - paid);
    EXPECT_EQ(ReadStore().prize, stored) << "not saved";
    ++prizes;
  }
  ASSERT_EQ(gState, 1133);
  StepUntil(6);  // state 11 returns to the win display in its tick
  EXPECT_EQ(gLumoBonusTotal, gPrize - 30);
  EXPECT_GE(prizes, 1);
}

// The first frame of state 1101, which 1100 writes directly, already shows the new bonus: no
// prize of a bonus before it, the juggler in its new column.
TEST_F(LumoBonusTest, TheFirstFrameShowsTheNewBonus) {
  plat::PictureList pack;
  plat::WaveList waves;
  ASSERT_TRUE(picture_probe::LoadProbe(1, pack, waves));
  for (int32_t i = 308; i <= 317; ++i)  // the prize digits show as blocks
    DXImageList[size_t(i)] = plat::Picture::Filled(20, 20, uint16_t(picture_probe::kMissingTag | i));
  DXImageList[146] = plat::Picture::Filled(90, 90, uint16_t(picture_probe::kMissingTag | 146));
  for (auto& column : gLumoBonusGrid) column[3] = 25;  // left by a bonus before
  gLumoColumn = 4;
  RandSeed = 8;
  Enter(1100, 100 * kTotalBet);
  Step();
  ASSERT_EQ(gState, 1101);
  const plat::Surface& s = hs.backend.Back();
  EXPECT_EQ(picture_probe::MissingOnScreen(s), 146) << "the juggler, and no prize digits";
  int32_t left = 640;
  for (int32_t y = 0; y < 480; ++y)
    for (int32_t x = 0; x < 640; ++x)
      if (s.px[size_t(y * 640 + x)] == (picture_probe::kMissingTag | 146)) left = std::min(left, x);
  EXPECT_EQ(left, LumoWalkX(gTick & 63));
  EXPECT_NE(gLumoColumn, 4);
}

// Every picture of both screens is in LUMO's pack, and every sound they play.
TEST(LumoBonusScreens, EveryPictureAndSoundIsInThePack) {
  testing_support::HeadlessScope scope;
  plat::PictureList pack;
  plat::WaveList waves;
  ASSERT_TRUE(picture_probe::LoadProbe(1, pack, waves));
  gGame = 1;
  gBet = 1;
  gLines = 9;
  std::map<int, std::string> failures;
  auto expect = [&](void (*draw)(), const std::string& what) {
    picture_probe::NoteMissing(scope.backend.Back(), draw, what, failures);
  };
  for (uint16_t st = 1100; st <= 1107; ++st)
    for (int32_t level : {0, 2, 4})
      for (uint32_t t = 0; t < 130; t += 4)  // the frames of these states step every 4 ticks
        for (int32_t c : {0, 3}) {
          gState = st;
          gStateTicks = t;
          gTick = t * 5 + uint32_t(c) * 17;
          gLumoLevel = level;
          gLumoColumn = c + level % 2;
          gLumoRight = t % 2 == 0;
          for (int32_t cc = 0; cc < 5; ++cc)
            for (int32_t r = 0; r < 4; ++r) gLumoBonusGrid[cc][r] = r >= 4 - level ? 25 : 0;
          expect(DrawLumoBonus, "state " + std::to_string(st) + " tick " + std::to_string(t));
        }
  for (uint16_t st = 1130; st <= 1133; ++st)
    for (uint32_t t : {0u, 10u, 30u, 48u, 56u, 64u, 72u, 80u, 88u, 96u})
      for (int32_t swing = 0; swing < 16; ++swing) {
        gState = st;
        gStateTicks = t;
        gTick = t;
        gLumoSwing = swing;
        gLumoShownPrize = t >= 30 ? 75 : 0;
        expect(DrawLumoBonus2, "state " + std::to_string(st) + " swing " + std::to_string(swing));
      }
  for (const auto& [index, what] : failures)
    ADD_FAILURE() << "picture " << index << " is not in the pack (" << what << ")";
  for (int32_t s = 9; s <= 21; ++s)
    EXPECT_FALSE(size_t(s) >= waves.size() || waves[size_t(s)].samples.empty()) << "sound " << s;
  EXPECT_GT(waves[9].samples.size(), size_t(22000 * 30)) << "the music lasts a long climb";
  DXImageList.clear();
  for (auto& column : gLumoBonusGrid)
    for (int32_t& m : column) m = 0;
  gState = 0;
  gTick = 0;
  gStateTicks = 0;
}

}  // namespace
