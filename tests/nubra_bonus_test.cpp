// NUBRA's running-light bonus on the real tick: the lives from the trigger symbols, the end of a
// short pool, the slow-down's fixed length onto every cell, the reels' stops and the symbol of a
// paying stop, the payments saved at once and the count-up, the first frame and the pack.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cycle/reel_draw.h"
#include "games/nubra/nubra_bonus.h"
#include "money/screen.h"
#include "platform/mixer.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "tests/bonus_tick_support.h"
#include "tests/cycle_support.h"
#include "tests/picture_probe.h"

namespace {

using bonus_tick_support::kTotalBet;
using cycle_support::ReadStore;

class NubraBonusTest : public bonus_tick_support::BonusTickTest {
 protected:
  NubraBonusTest() : BonusTickTest(6, {2, 5, 16, 17, 18}) {}
  // The screen of the trigger with `bonus` symbols 10, one on each of the first reels.
  static void TriggerScreen(int32_t bonus) {
    for (int32_t r = 0; r < kReels; ++r)
      for (int32_t row = 0; row < kRows; ++row) gReelStrips[r][row] = uint8_t(3 + (r + row) % 5);
    for (int32_t r = 0; r < bonus; ++r) gReelStrips[r][r % 3] = 10;
  }
  void Enter(uint32_t pool, int32_t bonus = 3) {
    TriggerScreen(bonus);
    EnterState(6100, pool);
  }
};

// Three, four and five bonus symbols give one, two and three lives; with a pool below two total
// bets no stop pays and every life is lost, fake stops aside, with nothing paid or saved.
TEST_F(NubraBonusTest, LivesFromTheTriggerAndTheEndOfAShortPool) {
  struct Row {
    int32_t symbols, lives;
    uint32_t pool;
  };
  const Row rows[] = {{3, 1, 0}, {4, 2, 2 * kTotalBet - 1}, {5, 3, kTotalBet}};
  for (const Row& r : rows)
    for (uint32_t seed : {1u, 7u, 99u}) {
      SCOPED_TRACE(std::to_string(r.symbols) + " symbols, seed " + std::to_string(seed));
      RandSeed = seed;
      events.clear();
      Enter(r.pool, r.symbols);
      Step();
      EXPECT_EQ(gWheelLives, r.lives);
      int32_t livesLost = 0;
      for (int i = 0; i < 60000 && gState >= 6100 && gState <= 6107; ++i) {
        const int32_t lives = gWheelLives;
        Step();
        if (gWheelLives < lives) ++livesLost;
        EXPECT_NE(gState, 6104) << "a short pool pays nothing";
        if (gState == 6103) EXPECT_EQ(gWheelMultiplier, 0);
      }
      int32_t lastLifeSounds = 0;
      for (const Event& e : events) lastLifeSounds += e.what == "sound 2";
      EXPECT_EQ(gState, 6) << "the bonus's end returns to the win through state 11";
      EXPECT_EQ(livesLost, r.lives);
      EXPECT_EQ(lastLifeSounds, 1) << "the sound of the last life only";
      EXPECT_EQ(gPrize, 30u);
      EXPECT_EQ(ReadStore().prize, 30u);
      EXPECT_EQ(gAvPrize, r.pool);
    }
}

// With one life every stop that is not fake pays one of the prizes the pool can pay, at once and
// saved, until the pool is short of two total bets; the shown win counts up to the win.
TEST_F(NubraBonusTest, OneLifePaysUntilThePoolIsShort) {
  struct Row {
    uint32_t pool;
    std::set<int32_t> prizes;
    std::vector<uint32_t> seeds;
  };
  const Row rows[] = {
      {2 * kTotalBet, {2}, {3, 11}},
      {9 * kTotalBet + 9, {2, 5}, {3, 11}},
      {110 * kTotalBet, {2, 5, 10, 20, 50, 70, 100}, {5}},
  };
  for (const Row& r : rows)
    for (uint32_t seed : r.seeds) {
      SCOPED_TRACE("pool " + std::to_string(r.pool) + ", seed " + std::to_string(seed));
      RandSeed = seed;
      gPrize = 30;
      StoreSaveCounters();
      events.clear();
      Enter(r.pool);
      const uint32_t total = gPrize + gAvPrize;
      int32_t paid = 0;
      for (int i = 0; i < 200000 && gState >= 6100 && gState <= 6107; ++i) {
        const uint32_t before = gPrize;
        const uint16_t state = gState;
        const uint32_t t = gStateTicks;
        Step();
        if (gPrize != before) {
          ++paid;
          EXPECT_EQ(state, 6105);
          EXPECT_EQ(t, 0u) << "paid on the first tick";
          const uint32_t m = (gPrize - before) / kTotalBet;
          EXPECT_EQ((gPrize - before) % kTotalBet, 0u);
          EXPECT_TRUE(r.prizes.count(int32_t(m))) << m;
          EXPECT_EQ(ReadStore().prize, gPrize) << "saved at once";
        }
        EXPECT_EQ(gPrize + gAvPrize, total);
        if (state == 6105 && gState == 6106) EXPECT_EQ(gWheelShownWin, gPrize);
        if (state == 6103 && gState == 6107) EXPECT_LT(gAvPrize, 2 * kTotalBet) << "a life is lost only when short";
      }
      EXPECT_EQ(gState, 6);
      EXPECT_GE(paid, 1);
      EXPECT_LT(gAvPrize, 2 * kTotalBet);
    }
}

// Entered on its target, the light makes one more full circle in 134 ticks onto any cell.
TEST_F(NubraBonusTest, TheSlowDownLasts134TicksOntoEveryCell) {
  for (int32_t cell = 0; cell < kNubraCells; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    gWheelPos = gWheelTarget = gWheelPrevPos = cell;
    gWheelPosF = cell;
    gTick2 = 1000;  // the reels at rest
    gState = gPrevState = 6102;
    gStateTicks = 0;
    uint32_t n = 0;
    std::set<int32_t> visited;
    while (gState == 6102 && n < 1000) {
      Step();
      visited.insert(gWheelPos);
      ++n;
    }
    EXPECT_EQ(n, 134u);
    EXPECT_EQ(gState, 6103);
    EXPECT_EQ(gWheelPos, cell);
    EXPECT_EQ(visited.size(), size_t(kNubraCells)) << "a full circle";
  }
}

// A seeded bonus from its start to its end: the states on their ticks, the spin sound at every
// spin, the reels at rest 25 ticks after the last reel's stop and before the light stops, the
// symbol of a paying stop on one middle reel only and never on a stop without prize.
TEST_F(NubraBonusTest, ASeededBonusRunsOnItsTicks) {
  RandSeed = 4242;
  Enter(60 * kTotalBet, 4);
  uint32_t spinStart = 0;
  int32_t spins = 0, payments = 0, fakes = 0;
  for (int i = 0; i < 100000 && gState >= 6100 && gState <= 6107; ++i) {
    const uint16_t state = gState;
    const uint32_t t = gStateTicks;
    Step();
    if (state == 6100) EXPECT_TRUE(gState == 6100 || t == 61);
    if (state == 6101 && gState == 6101 && t == 0) {
      ++spins;
      spinStart = ticks;
      EXPECT_TRUE(Noted({ticks - 1, "sound 16"})) << "the spin sound";
      for (int32_t r = 0; r < kReels; ++r) EXPECT_EQ(gReelStopTick[r], 60 * r + 10);
    }
    if (state == 6101 && gState == 6102) {
      EXPECT_GE(t, 111u);
      EXPECT_EQ(gWheelPos, gWheelTarget);
    }
    if (state == 6102 && gState == 6103) {
      EXPECT_TRUE(gReelsAtRest);
      EXPECT_GT(ticks - spinStart, 215u);
      int32_t shown = 0;
      const int32_t symbol = NubraLevelSymbol(gWheelLevel);
      for (int32_t r = 1; r <= 3; ++r) shown += gReelStrips[r][1] == symbol;
      if (gWheelMultiplier > 0) {
        EXPECT_EQ(shown, 1) << "level " << gWheelLevel;
        EXPECT_EQ(NubraLevelOf(gWheelMultiplier), gWheelLevel);
      } else if (gWheelLevel > 0) {
        EXPECT_EQ(shown, 0) << "a fake stop shows no symbol of its level";
        EXPECT_TRUE(gWheelFake);
        ++fakes;
      }
      EXPECT_EQ(NubraLevelOfCell(gWheelTarget), gWheelLevel);
    }
    if (state == 6103) EXPECT_TRUE(gState == 6103 || t == 61);
    if (state == 6104) EXPECT_TRUE(gState == 6104 || t == 121);
    if (state == 6106) EXPECT_TRUE(gState == 6106 || t == 121);
    if (state == 6105 && t == 0) ++payments;
  }
  EXPECT_EQ(gState, 6);
  EXPECT_GE(spins, 3);
  EXPECT_GE(payments, 1);
  EXPECT_GE(fakes, 1);
  // The reels' scroll in ticks of the spin clock: accelerating, slowing from 29 to 15 pixels a
  // tick after the stop, the bounce, and at rest from 25 ticks after the stop.
  gTick2 = 0;
  gState = gPrevState = 6101;
  gStateTicks = 5;
  gReelStopTick[1] = 70;
  gReelScroll[1] = 0;
  std::vector<int32_t> scroll;
  for (uint32_t t2 = 0; t2 <= 100; ++t2) {
    gTick2 = t2;
    NubraBonusReelsStep();
    scroll.push_back(gReelScroll[1]);
  }
  EXPECT_EQ(scroll[10], 36);
  EXPECT_EQ(scroll[51] - scroll[50], 25);
  EXPECT_EQ(scroll[71] - scroll[70], 28);
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(scroll[size_t(85 + k)], NubraBounce[k]) << k;
  EXPECT_EQ(scroll[100], 0);
}

// Typing the button in the count-up shows the whole win at once.
TEST_F(NubraBonusTest, StartInTheCountUpShowsTheWholeWin) {
  gAvPrize = 1000 * kTotalBet;
  gWheelMultiplier = 100;
  gWheelShownWin = gPrize;
  gState = gPrevState = 6105;
  gStateTicks = 0;
  Step();
  EXPECT_EQ(gPrize, 30u + 100 * kTotalBet);
  for (int i = 0; i < 8; ++i) Step();
  EXPECT_LT(gWheelShownWin, gPrize);
  EXPECT_GT(gWheelShownWin, 30u);
  Press(13);
  Step();
  Step();
  EXPECT_EQ(gWheelShownWin, gPrize);
  EXPECT_EQ(gState, 6106);
}

// The first frame of state 6101, which 6100 writes directly, shows the light on cell 0 where a
// bonus before left it elsewhere, and the new lives.
TEST_F(NubraBonusTest, TheFirstFrameShowsTheNewBonus) {
  plat::PictureList pack;
  plat::WaveList waves;
  ASSERT_TRUE(picture_probe::LoadProbe(6, pack, waves));
  for (int32_t i = 233; i <= 258; ++i)
    DXImageList[size_t(i)] = plat::Picture::Filled(70, 48, uint16_t(picture_probe::kMissingTag | i));
  gWheelPos = 17;
  gWheelLives = 0;
  Enter(100 * kTotalBet, 5);
  while (gState == 6100) Step();
  ASSERT_EQ(gState, 6101);
  EXPECT_EQ(picture_probe::MissingOnScreen(hs.backend.Back()), 233);
  EXPECT_EQ(gWheelLives, 3);
  DXImageList.clear();
}

// Every picture of the bonus screen is in NUBRA's pack, and every sound it plays.
TEST(NubraBonusScreens, EveryPictureAndSoundIsInThePack) {
  testing_support::HeadlessScope scope;
  plat::PictureList pack;
  plat::WaveList waves;
  ASSERT_TRUE(picture_probe::LoadProbe(6, pack, waves));
  gGame = 6;
  gBet = 1;
  gLines = 9;
  std::map<int, std::string> failures;
  for (uint16_t st = 6100; st <= 6107; ++st)
    for (int32_t pos = 0; pos < kNubraCells; ++pos)
      for (int32_t shown = 0; shown <= 7; shown += 7) {
        gState = st;
        gWheelPos = pos;
        gWheelShownLevel = shown;
        gWheelLives = 3;
        gTick = uint32_t(pos * 16);
        picture_probe::NoteMissing(scope.backend.Back(), DrawNubraBonus, "state " + std::to_string(st), failures);
      }
  for (const auto& [index, what] : failures)
    ADD_FAILURE() << "picture " << index << " is not in the pack (" << what << ")";
  for (int32_t s : {2, 5, 16, 17, 18})
    EXPECT_FALSE(size_t(s) >= waves.size() || waves[size_t(s)].samples.empty()) << "sound " << s;
  DXImageList.clear();
  gState = 0;
  gTick = 0;
  gWheelPos = 0;
  gWheelLives = 0;
}

}  // namespace
