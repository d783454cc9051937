// QUENDAR's cans double-up: the dealer's value distribution, the opened can's value against the
// double-up permission, the other cans, the saves of a win, a loss and a draw, the cue sounds on
// their ticks and what the screen shows.
#include <gtest/gtest.h>

#include <set>

#include "cycle/double_up.h"
#include "games/quendar/quendar_double.h"
#include "tests/quendar_support.h"

namespace {

using quendar_support::PackProbe;
using quendar_support::QuendarTest;

// A seed whose draws, as the opened can makes them, give the dealer's value d an opened value
// that satisfies want. The first draw is the permission's (below 49 allows a win with a large
// money-in), the second the value.
template <typename Want>
uint32_t SeedFor(int32_t d, Want want) {
  for (uint32_t seed = 1;; ++seed) {
    RandSeed = seed;
    const bool allowed = Random(100) < 49;
    const int32_t v = allowed ? d + int32_t(Random(uint32_t(15 - d))) : int32_t(Random(uint32_t(d)));
    if (want(v)) return seed;
  }
}

TEST(QuendarCans, TheDealersValueFollowsItsWeightsAtEveryBoundary) {
  struct Row {
    int32_t r, value;
  };
  const Row rows[] = {{1, 0},   {2, 1},   {3, 1},   {4, 2},   {6, 2},   {7, 3},   {11, 3},  {12, 4},
                      {18, 4},  {19, 5},  {26, 5},  {27, 6},  {35, 6},  {36, 7},  {45, 7},  {46, 8},
                      {54, 8},  {55, 9},  {62, 9},  {63, 10}, {69, 10}, {70, 11}, {75, 11}, {76, 12},
                      {80, 12}, {81, 13}, {84, 13}, {85, 14}, {87, 14}};
  for (const Row& row : rows) EXPECT_EQ(BankiValueOf(row.r), row.value) << "r " << row.r;
  const int32_t weights[15] = {1, 2, 3, 5, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3};
  int32_t counts[15] = {};
  for (int32_t r = 1; r <= 87; ++r) ++counts[BankiValueOf(r)];
  for (int32_t v = 0; v < 15; ++v) EXPECT_EQ(counts[v], weights[v]) << "value " << v;
}

TEST_F(QuendarTest, TheOpenedCanAgainstThePermission) {
  struct Row {
    const char* what;
    int32_t dealer;
    bool allowed;
    int32_t low, high;  // the range of the opened value
  };
  const Row rows[] = {
      {"the top value with a win allowed: always equal", 14, true, 14, 14},
      {"the top value with a win refused: below", 14, false, 0, 13},
      {"zero with a win refused: zero, equal", 0, false, 0, 0},
      {"zero with a win allowed: anything", 0, true, 0, 14},
      {"a middle value allowed: it or above", 7, true, 7, 14},
      {"a middle value refused: below", 7, false, 0, 6},
  };
  for (const Row& r : rows) {
    for (uint32_t seed = 1; seed < 60; ++seed) {
      gIn = r.allowed ? 100000000 : 1;  // a money-in of 1 refuses every doubled win
      RandSeed = seed;
      const bool drawnAllowed = Random(100) < 49;
      if (r.allowed && !drawnAllowed) continue;
      RandSeed = seed;
      gBankiValues[0] = r.dealer;
      ChooseBankiCan(3);
      EXPECT_EQ(gBankiChoice, 3);
      EXPECT_GE(gBankiValues[3], r.low) << r.what << ", seed " << seed;
      EXPECT_LE(gBankiValues[3], r.high) << r.what << ", seed " << seed;
    }
  }
}

TEST_F(QuendarTest, TheOtherCansDifferFromEachOtherAndFromTheOpenOnes) {
  for (uint32_t seed = 1; seed < 300; ++seed) {
    RandSeed = seed;
    for (int32_t& v : gBankiValues) v = 0;
    gBankiValues[0] = int32_t(seed % 15);
    gBankiValues[2] = int32_t((seed / 15) % 15);
    gBankiChoice = 2;
    DealBankiOthers();
    const std::set<int32_t> values(std::begin(gBankiValues), std::end(gBankiValues));
    if (gBankiValues[0] == gBankiValues[2]) {
      EXPECT_EQ(values.size(), 4u) << "seed " << seed;
    } else {
      EXPECT_EQ(values.size(), 5u) << "seed " << seed;
    }
    for (const int32_t v : gBankiValues) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 14) << "no joker";
    }
  }
}

TEST_F(QuendarTest, EachOutcomeSavesWhereItSaysAndLeavesThePoolAlone) {
  struct Row {
    const char* what;
    int32_t dealer;
    bool (*want)(int32_t v, int32_t d);
    uint16_t outcome;
    std::vector<std::string> saves;  // the transcript's saves and money lines
  };
  const Row rows[] = {
      {"a higher value doubles the win and saves it at tick 5", 3,
       [](int32_t v, int32_t d) { return v > d; }, 6454,
       {"6454@5 prize 80 pool 777", "6454@5 saved 80"}},
      {"a lower value saves a win of 0 on the choice tick", 9,
       [](int32_t v, int32_t d) { return v < d; }, 6455,
       {"6452@1 saved 0", "6455@5 prize 0 pool 777"}},
      {"an equal value saves nothing", 14, [](int32_t v, int32_t d) { return v == d; }, 6456, {}},
  };
  for (const Row& r : rows) {
    gAvPrize = 777;
    gPrize = 40;
    StoreSaveCounters();
    saved = Committed() = 40;
    gState = gPrevState = 6452;
    gStateTicks = 0;
    log.clear();
    Tick();  // the choice waits
    const uint32_t seed = SeedFor(r.dealer, [&](int32_t v) { return r.want(v, r.dealer); });
    for (int32_t& f : gBankiFrames) f = 0;
    gBankiValues[0] = r.dealer;
    gBankiFrames[0] = kBankiOpen;
    RandSeed = seed;
    Press('2');
    Tick();
    ASSERT_EQ(gState, 6453) << r.what;
    ASSERT_TRUE(TickUntil(r.outcome, 20)) << r.what;
    for (int i = 0; i < 20; ++i) Tick();
    std::vector<std::string> money;
    for (const std::string& l : log)
      if (l.find("saved") != std::string::npos || l.find("prize") != std::string::npos) money.push_back(l);
    EXPECT_EQ(money, r.saves) << r.what;
    EXPECT_EQ(gAvPrize, 777u) << r.what << ": the pool is never touched";
  }
}

TEST_F(QuendarTest, ASeededDoubleUpFromItsEntryToTheWinTaken) {
  gPrize = 40;
  StoreSaveCounters();
  gAvPrize = 500;
  RandSeed = 4242;
  gState = gPrevState = 30;
  // Open the first can twice, then take the win (state 7 counts it into the credit).
  int choices = 0;
  for (int i = 0; i < 1000 && gState != 7 && !gFatalStopped; ++i) {
    if (gState == 6452 && gStateTicks == 3) Press(choices++ < 2 ? '2' : 13);
    Tick();
  }
  // The drawing step sees each tick count one higher: the cues of ticks 11, 1, 5, 20 and 40.
  const std::vector<std::string> expected = {
      "state 30",          "30@0 sound 9",      "state 6450",        "state 6451",
      "6451@10 sound 10",  "state 6452",        "state 6453",        "6453@0 sound 10",
      "state 6454",        "6454@4 sound 11",   "6454@5 prize 80 pool 500", "6454@5 saved 80",
      "6454@19 sound 10",  "6454@39 sound 10",  "state 6451",        "6451@10 sound 10",
      "state 6452",        "state 6453",        "6453@0 sound 10",   "state 6454",
      "6454@4 sound 11",   "6454@5 prize 160 pool 500", "6454@5 saved 160", "6454@19 sound 10",
      "6454@39 sound 10",  "state 6451",        "6451@10 sound 10",  "state 6452",
      "state 6458",        "6458@0 sound 5",    "6458@0 prize 0 pool 500", "6458@0 saved 0"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(gState, 7);
  EXPECT_EQ(gAvPrize, 500u);
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(gBankiFrames[i], 0);
    EXPECT_EQ(gBankiValues[i], 0);
  }
}

TEST_F(QuendarTest, TheReDealIsOfferedOnceAtBonusBet) {
  gBonusBetIndex = 1;  // 10 credits: the total bet reaches it
  gState = gPrevState = 6452;
  gBankiFrames[0] = kBankiOpen;
  Tick();
  EXPECT_EQ(gStatusMsg, kStatusPickOrDeal);
  EXPECT_TRUE(gLampLine1 && gLampStart);
  Press('1');
  Tick();
  ASSERT_EQ(gState, 6457);
  EXPECT_TRUE(gBankiRedealUsed);
  ASSERT_TRUE(TickUntil(6452, 60));
  EXPECT_EQ(gBankiFrames[0], kBankiOpen) << "closed and opened again";
  Tick();
  EXPECT_EQ(gStatusMsg, kStatusPickCard);
  Press('1');
  Tick();
  EXPECT_EQ(gState, 6452) << "no second re-deal";
}

TEST_F(QuendarTest, TheCansScreenShowsOpenValuesTheMarkerAndTheMeters) {
  gState = 6454;
  gStateTicks = 30;
  gBankiValues[0] = 6;
  gBankiValues[2] = 11;
  gBankiFrames[0] = 7;
  gBankiFrames[2] = 4;
  gBankiFrames[3] = 3;  // still closed: nothing over the background
  gBankiChoice = 2;
  DrawQuendarDouble();
  EXPECT_EQ(PictureAt(26, 120), 232 + 6) << "the dealer's value";
  EXPECT_EQ(PictureAt(25 + 242 + 1, 120), 232 + 11);
  EXPECT_EQ(PictureAt(25 + 363 + 1, 120), -1) << "a closed can is the background's";
  EXPECT_EQ(PictureAt(121 * 2 + 38, 281), 129) << "the marker under the chosen can";
  gState = 6452;
  std::fill(std::begin(hs.backend.Back().px), std::end(hs.backend.Back().px), uint16_t(0));
  DrawQuendarDouble();
  EXPECT_NE(PictureAt(121 * 2 + 38, 281), 129) << "no marker while choosing";
}

TEST_F(QuendarTest, TheFirstFrameOfTheDealShowsNoStaleValue) {
  // A double-up that ended left its cans cleared; the first frame of the next one, drawn in the
  // tick state 30 writes 6450, shows closed cans only.
  gBankiFrames[1] = 7;
  gBankiValues[1] = 9;
  gState = gPrevState = 6458;
  Tick();
  ASSERT_EQ(gState, 7);
  gState = gPrevState = 30;
  gStateTicks = 0;
  Tick();
  ASSERT_EQ(gState, 6450);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(PictureAt(26 + 121 * i, 120), -1) << "can " << i;
}

TEST_F(PackProbe, EveryPictureAndSoundOfTheCansIsInThePack) {
  for (int32_t v = 0; v <= 14; ++v) {
    for (uint16_t s = 6450; s <= 6458; ++s) {
      gState = s;
      for (int32_t i = 0; i < 5; ++i) {
        gBankiFrames[i] = 7;
        gBankiValues[i] = v;
      }
      gBankiChoice = 1 + v % 4;
      EXPECT_EQ(MissingIn(DrawQuendarDouble), -1) << "state " << s << " value " << v;
    }
  }
  for (const int sound : {9, 10, 11, 23}) EXPECT_TRUE(HasSound(sound)) << "sound " << sound;
  for (int32_t& f : gBankiFrames) f = 0;
  for (int32_t& v : gBankiValues) v = 0;
  gBankiChoice = 0;
}

}  // namespace
