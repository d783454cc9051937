// PELLARIN's two bonus games on the real tick. The ladder: the cell decided at the pick against
// the pool's edges, the top's ten total bets, the top paid in whole credits, the column choice,
// whole climbs to a trap and to the top. The coins: the largest value the pool can pay, picks
// that do not count, the decoys, the unsaved payment, a whole bonus from state 15. The first
// frames of states written directly, and every picture and sound of both screens in the pack.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "devices/lamps.h"
#include "games/pellarin/pellarin_bonus.h"
#include "money/bonus.h"
#include "money/screen.h"
#include "platform/mixer.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "tests/bonus_tick_support.h"
#include "tests/cycle_support.h"
#include "tests/picture_probe.h"

extern "C" void v5101();
extern "C" void v5105();
extern "C" void v5201();
extern "C" void v5202();
extern "C" void v5204();

namespace {

using cycle_support::ReadStore;
constexpr uint16_t kEnter = 13;
using bonus_tick_support::kTotalBet;

// A seed whose first draw below n is (or is not) `value`.
uint32_t SeedWhoseFirstDraw(uint32_t n, uint32_t value, bool equal, uint32_t from = 1) {
  for (uint32_t seed = from;; ++seed) {
    RandSeed = seed;
    if ((Random(n) == value) == equal) return seed;
  }
}

void PressButtons(std::initializer_list<int> lines, bool start) {
  ClearButtons();
  bool* flags[5] = {&gBtnLine1, &gBtnLine2, &gBtnLine3, &gBtnLine4, &gBtnLine5};
  for (int i : lines) *flags[i] = true;
  gBtnStart = start;
}

class PellarinBonusTest : public bonus_tick_support::BonusTickTest {
 protected:
  PellarinBonusTest() : BonusTickTest(5, {19, 20, 21, 22, 23, 24}) {}
  static void Enter(uint16_t state, uint32_t pool) { EnterState(state, pool); }
  void TearDown() override {
    ClearButtons();
    for (auto& reel : gCoinCells)
      for (bool& c : reel) c = false;
    BonusTickTest::TearDown();
  }
  // The ladder waiting for the pick on `level`, every cell showing a decoy of 2.
  void LadderAt(int32_t level, uint32_t pool) {
    for (int32_t c = 0; c < 5; ++c)
      for (int32_t l = 0; l < 5; ++l) {
        gLadderValue[c][l] = 2;
        gLadderOpen[c][l] = l > level ? kLadderOpened : 0;
        gLadderPicked[c][l] = 0;
      }
    gLadderLevel = level;
    gLadderColumn = -1;
    gAvPrize = pool;
    gState = 5101;
    gStateTicks = 0;
  }

  // The screen shows symbol 11 on these reels, each at the row given.
  static void KeysOn(std::initializer_list<std::pair<int, int>> cells) {
    for (int r = 0; r < 5; ++r)
      for (int w = 0; w < 3; ++w) gReelStrips[r][w] = uint8_t((r + w) % 8 + 1);
    for (auto [reel, row] : cells) gReelStrips[reel][row] = 11;
  }

};

// The cell decided at the pick, at the pool's edges: below one total bet a trap or, one time in
// ten, a blank that climbs; a prize the pool can pay, paid and saved at once; on the top level
// a blank or a prize becomes a trap unless ten total bets stay in the pool, and a prize paid
// there stays won.
TEST_F(PellarinBonusTest, TheCellPickedAtThePoolsEdges) {
  struct Row {
    const char* what;
    int32_t level;
    uint32_t pool;
    bool blankDraw;          // the draw of ten gives 9
    std::set<int32_t> values;  // what the cell may show
    bool paid;               // a prize went into the win (and the store)
  };
  const Row rows[] = {
      {"no pool", 4, 0, false, {-1}, false},
      {"just below one total bet", 4, kTotalBet - 1, false, {-1}, false},
      {"just below one total bet, the blank", 4, kTotalBet - 1, true, {0}, false},
      {"one total bet", 4, kTotalBet, false, {1}, true},
      {"three total bets", 2, 3 * kTotalBet, false, {1, 2, 3}, true},
      {"a large pool", 1, 1000 * kTotalBet, false, {1, 2, 3, 5, 10, 25}, true},
      {"the top, a blank with ten total bets", 0, 10 * kTotalBet, true, {0}, false},
      {"the top, a blank just short of ten", 0, 10 * kTotalBet - 1, true, {-1}, false},
      {"the top, a prize that leaves less than ten", 0, 10 * kTotalBet, false, {-1}, true},
      {"the top, a prize of one that leaves ten", 0, 11 * kTotalBet, false, {1, -1}, true},
      {"the top, a large pool", 0, 1000 * kTotalBet, false, {1, 2, 3, 5, 10, 25}, true},
      {"the top, a short pool", 0, kTotalBet - 1, false, {-1}, false},
  };
  for (const Row& r : rows)
    for (uint32_t from : {1u, 500u, 9000u}) {
      SCOPED_TRACE(std::string(r.what) + ", seeds from " + std::to_string(from));
      gPrize = 30;
      StoreSaveCounters();
      LadderAt(r.level, r.pool);
      RandSeed = SeedWhoseFirstDraw(10, 9, r.blankDraw, from);
      PressButtons({2}, false);
      v5101();
      EXPECT_EQ(gState, 5102);
      EXPECT_EQ(gLadderColumn, 2);
      EXPECT_EQ(gLadderPicked[2][r.level], 1);
      const int32_t value = gLadderValue[2][r.level];
      EXPECT_TRUE(r.values.count(value)) << value;
      const uint32_t won = gPrize - 30;
      EXPECT_EQ(won + gAvPrize, r.pool) << "what is won leaves the pool";
      EXPECT_EQ(won > 0, r.paid);
      if (value > 0) EXPECT_EQ(won, uint32_t(value) * kTotalBet);
      EXPECT_EQ(ReadStore().prize, gPrize) << "a prize is saved at once";
      if (value == -1 && r.level == 0 && r.paid) EXPECT_LT(gAvPrize, 10 * kTotalBet);
      for (int32_t c = 0; c < 5; ++c)
        if (c != 2) EXPECT_EQ(gLadderValue[c][r.level], 2) << "the other cells keep their decoys";
    }
}

// The top pays the pool in whole credits; the rest below a credit stays in the pool.
TEST_F(PellarinBonusTest, TheTopPaysThePoolInWholeCredits) {
  struct Row {
    uint32_t denom, pool;
    int32_t credits;
    uint32_t left;
  };
  const Row rows[] = {{5, 1234, 246, 4}, {1, 500, 500, 0}, {10, 1009, 100, 9}, {100, 99, 0, 99}};
  for (const Row& r : rows) {
    SCOPED_TRACE("denomination " + std::to_string(r.denom) + ", pool " + std::to_string(r.pool));
    gDenom = r.denom;
    gPrize = 30;
    StoreSaveCounters();
    gAvPrize = r.pool;
    gState = 5105;
    gStateTicks = 0;
    v5105();
    EXPECT_EQ(gTopCredits, r.credits);
    EXPECT_EQ(gPrize, 30 + uint32_t(r.credits) * r.denom);
    EXPECT_EQ(gAvPrize, r.left);
    EXPECT_EQ(ReadStore().prize, gPrize) << "saved";
    EXPECT_EQ(gState, 5105);
  }
}

// The column: a later line button over an earlier one, START over them all with its own draw;
// nothing pressed waits and lights START and the lines in turn.
TEST_F(PellarinBonusTest, TheColumnChoiceOfTheLinesAndStart) {
  RandSeed = 31337;
  const int32_t drawn = int32_t(Random(5));
  struct Row {
    const char* what;
    std::initializer_list<int> lines;
    bool start;
    int32_t column;
  };
  const Row rows[] = {
      {"LINE1", {0}, false, 0},
      {"LINE5", {4}, false, 4},
      {"LINE2 and LINE4", {1, 3}, false, 3},
      {"START", {}, true, drawn},
      {"LINE1, LINE3 and START", {0, 2}, true, drawn},
      {"nothing", {}, false, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    LadderAt(4, 1000 * kTotalBet);
    RandSeed = 31337;
    PressButtons(r.lines, r.start);
    v5101();
    EXPECT_EQ(gLadderColumn, r.column);
    EXPECT_EQ(gState, r.column < 0 ? 5101 : 5102);
    for (int32_t c = 0; c < 5; ++c) EXPECT_EQ(gLadderOpen[c][4], kLadderWaiting) << "the level waits lit";
  }
  ClearButtons();
  LadderAt(4, 0);
  gStateTicks = 0;
  v5101();
  EXPECT_TRUE(gLampStart);
  EXPECT_FALSE(gLampLine1);
  gStateTicks = 24;
  gTick = 24;
  v5101();
  EXPECT_FALSE(gLampStart);
  EXPECT_TRUE(gLampLine1 && gLampLine2 && gLampLine3 && gLampLine4 && gLampLine5);
  gTick = 0;
}

// A short pool: the first pick springs the trap. Each state on its tick, its sounds, nothing paid
// or saved, buttons during the opening and the trap ignored, the end at the trap's tick 140.
TEST_F(PellarinBonusTest, APickIntoATrapRunsToStateEleven) {
  // The set-up's draws come before the pick's: find a seed whose pick is not the blank.
  for (uint32_t seed = 1;; ++seed) {
    RandSeed = seed;
    Enter(5100, kTotalBet - 1);
    events.clear();
    ticks = 0;
    Step();  // the set-up
    Press('3');
    Step();  // the pick
    if (gLadderValue[2][4] == -1) break;
  }
  for (int i = 0; i < 600 && gState != 6; ++i) {
    if (i % 7 == 0) Press(i % 2 ? kEnter : '1');
    Step();
  }
  ASSERT_EQ(gState, 6) << "state 11 returns to the win display in its tick";
  const std::vector<Event> expected = {
      {0, "sound 19"},   {0, "state 5101"}, {1, "state 5102"},   {2, "sound 20"},
      {88, "state 5103"}, {110, "sound 20"}, {210, "state 5104"}, {211, "sound 23"},
      {351, "state 6"},
  };
  EXPECT_EQ(events, expected);
  EXPECT_EQ(gLadderColumn, 2);
  EXPECT_EQ(gTrapFrame, 9);
  EXPECT_EQ(gPrize, 30u);
  EXPECT_EQ(gAvPrize, kTotalBet - 1);
  EXPECT_EQ(ReadStore().prize, 30u);
  for (int32_t c = 0; c < 5; ++c) EXPECT_EQ(gLadderOpen[c][4], kLadderOpened);
}

// A large pool: five picks climb to the top. Every level's prize paid and saved when it is
// picked, the levels in order, the markers at rest beside each level, the top's payment and
// sounds on its first tick, a button ignored until tick 200 and taken after it.
TEST_F(PellarinBonusTest, FivePicksClimbToTheTopAndItsPayment) {
  RandSeed = 4;
  Enter(5100, 1000 * kTotalBet);
  Step();
  std::vector<int32_t> levels;
  uint32_t paid = 0;
  while (gState != 5105) {
    StepUntil(5101);
    levels.push_back(gLadderLevel);
    for (int i = 0; i < 100; ++i) Step();  // the markers come to rest
    EXPECT_EQ(gLadderMarkerY, std::max(13, LadderMarkerRest(gLadderLevel)));
    const uint32_t before = gPrize;
    Press('1' + char(levels.size() % 5));
    Step();
    ASSERT_EQ(gState, 5102);
    const int32_t value = gLadderValue[gLadderColumn][gLadderLevel];
    ASSERT_NE(value, -1) << "a large pool leaves no trap";
    EXPECT_EQ(gPrize - before, uint32_t(std::max(value, 0)) * kTotalBet);
    EXPECT_EQ(ReadStore().prize, gPrize);
    paid += gPrize - before;
    for (int i = 0; i < 300 && gState != 5101 && gState != 5105; ++i) {
      if (i % 9 == 0) Press(kEnter);  // ignored while the covers open
      Step();
      if (gState == 5102 || gState == 5103) {
        EXPECT_EQ(gLadderPicked[gLadderColumn][gLadderLevel], 1);
      }
    }
  }
  EXPECT_EQ(levels, (std::vector<int32_t>{4, 3, 2, 1, 0}));
  EXPECT_EQ(gLadderLevel, -1);
  const uint32_t pool = gAvPrize, win = gPrize;
  const uint32_t top = ticks;
  Step();
  EXPECT_EQ(gTopCredits, int32_t(pool));  // one unit a credit
  EXPECT_EQ(gPrize, win + pool);
  EXPECT_EQ(gAvPrize, 0u);
  EXPECT_EQ(ReadStore().prize, gPrize);
  EXPECT_EQ(At("sound 22"), int64_t(top));
  EXPECT_EQ(At("sound 24"), int64_t(top));
  EXPECT_EQ(win, 30 + paid);
  for (int i = 0; i < 200; ++i) {
    if (i % 20 == 0) Press(kEnter);
    Step();
  }
  EXPECT_EQ(gState, 5105) << "tick 200 is not yet after 200";
  EXPECT_EQ(gTopShutter, 35);
  Step();
  Press(kEnter);
  StepUntil(6);
  EXPECT_EQ(ticks - 1, top + 202);
}

// The top shown without a button ends after its tick 500.
TEST_F(PellarinBonusTest, TheTopEndsAfterTickFiveHundred) {
  Enter(5105, 100 * kTotalBet);
  events.clear();
  StepUntil(6);
  EXPECT_EQ(At("state 6"), 501);
}

// The first frame of the pick, written directly by the set-up, shows the new ladder: every cover
// closed, no prize of a bonus before it.
TEST_F(PellarinBonusTest, TheFirstFrameOfTheLadderShowsItClosed) {
  plat::PictureList pack;
  plat::WaveList waves;
  ASSERT_TRUE(picture_probe::LoadProbe(5, pack, waves));
  auto block = [](int32_t i, int32_t w, int32_t h) {
    DXImageList[size_t(i)] = plat::Picture::Filled(w, h, uint16_t(picture_probe::kMissingTag | i));
  };
  for (int32_t level = 0; level < 5; ++level) {
    block(269 + 4 * level, 76, 74);  // closed
    block(272 + 4 * level, 76, 74);  // open, sliding
  }
  block(191, 18, 26);  // the top font's 9
  for (int32_t c = 0; c < 5; ++c)
    for (int32_t l = 0; l < 5; ++l) gLadderOpen[c][l] = kLadderOpened;  // left by a bonus before
  gTopCredits = 999;
  RandSeed = 8;
  Enter(5100, 100 * kTotalBet);
  Step();
  ASSERT_EQ(gState, 5101);
  const plat::Surface& s = hs.backend.Back();
  std::map<int, int> count;
  for (uint16_t v : s.px)
    if ((v & 0xF000) == picture_probe::kMissingTag) ++count[v & 0x0FFF];
  for (int32_t level = 0; level < 5; ++level) {
    EXPECT_GT(count[269 + 4 * level], 5 * 70 * 70) << "level " << level << " closed";
    EXPECT_EQ(count[272 + 4 * level], 0) << "level " << level << " not open";
  }
  EXPECT_EQ(count[191], 0) << "no top prize of a bonus before";
  EXPECT_EQ(gLadderMarkerY, 399) << "the markers start low and begin to fall";
}

// The picked coin's value: the largest of 1, 2, 3, 5, 10, 25, 50 the pool can pay, the first when
// none can, set as it turns side-on; it stops face-on and the payment leaves it unsaved.
TEST_F(PellarinBonusTest, ThePickedCoinShowsTheLargestValueThePoolCanPay) {
  struct Row {
    const char* what;
    uint32_t pool;
    int32_t value;
  };
  const Row rows[] = {
      {"no pool", 0, 1},
      {"half a total bet", kTotalBet / 2, 1},
      {"one and a half total bets", kTotalBet * 3 / 2, 1},
      {"four total bets", 4 * kTotalBet, 3},
      {"thirty total bets", 30 * kTotalBet, 25},
      {"just below fifty", 50 * kTotalBet - 1, 25},
      {"fifty total bets", 50 * kTotalBet, 50},
      {"a large pool", 10000 * kTotalBet, 50},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    gPrize = 30;
    StoreSaveCounters();
    gAvPrize = r.pool;
    gCoinCells[2][1] = true;
    gCoinPicked = 2;
    gCoinValue[2] = 0;
    gCoinPhase[2] = 14;
    gState = 5202;
    gStateTicks = 1;
    for (uint32_t t = 1; gState == 5202 && t < 200; ++t) {
      gTick = t;
      gStateTicks = t;
      v5202();
      if (gCoinPhase[2] < 16) EXPECT_EQ(gCoinValue[2], 0) << "no value before it turns side-on";
    }
    EXPECT_EQ(gState, 5203);
    EXPECT_EQ(gCoinPhase[2], 24) << "face-on";
    EXPECT_EQ(gCoinValue[2], r.value);
    if (r.pool < uint32_t(r.value) * kTotalBet) continue;  // the decision keeps two total bets
    gState = 5204;
    v5204();
    EXPECT_EQ(gPrize, 30 + uint32_t(r.value) * kTotalBet);
    EXPECT_EQ(gAvPrize, r.pool - uint32_t(r.value) * kTotalBet);
    EXPECT_EQ(ReadStore().prize, 30u) << "saved when the win is taken";
    EXPECT_FALSE(gCoinCells[2][1]) << "the coins are gone";
  }
  gTick = 0;
}

// Picks that do not count: any before tick 15, a line of a reel without a coin, a START whose
// draw falls on such a reel. The coins keep turning.
TEST_F(PellarinBonusTest, PicksBeforeTickFifteenOrOnAReelWithoutACoinAreIgnored) {
  RandSeed = 99;
  const uint32_t seed = RandSeed;
  const int32_t drawn = int32_t(Random(5));
  struct Row {
    const char* what;
    uint32_t t;
    std::initializer_list<int> lines;
    bool start;
    int32_t coinReel;  // the one reel with a coin
    int32_t picked;
  };
  const Row rows[] = {
      {"LINE2 at tick 14", 14, {1}, false, 1, -1},
      {"START at tick 0", 0, {}, true, drawn, -1},
      {"LINE2 at tick 15", 15, {1}, false, 1, 1},
      {"LINE3 on a reel without a coin", 40, {2}, false, 1, -1},
      {"LINE1 and LINE4, the later", 40, {0, 3}, false, 3, 3},
      {"START drawing the coin's reel", 40, {1}, true, drawn, drawn},
      {"START drawing another reel", 40, {drawn}, true, (drawn + 1) % 5, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    for (auto& reel : gCoinCells)
      for (bool& c : reel) c = false;
    gCoinCells[r.coinReel][0] = true;
    KeysOn({{r.coinReel, 0}});
    LampsOff();
    gCoinPicked = -1;
    gState = 5201;
    gStateTicks = r.t;
    gTick = 1;
    RandSeed = seed;
    PressButtons(r.lines, r.start);
    v5201();
    EXPECT_EQ(gCoinPicked, r.picked);
    EXPECT_EQ(gState, r.picked < 0 ? 5201 : 5202);
    const bool lamps[5] = {gLampLine1, gLampLine2, gLampLine3, gLampLine4, gLampLine5};
    for (int32_t reel = 0; reel < 5; ++reel) EXPECT_EQ(lamps[reel], reel == r.coinReel) << "the coin's lamp";
  }
  gTick = 0;
}

// A whole coin bonus from state 15: the coins on the rows of the keys, started one after another;
// a pick at tick 20; the picked value; the others dimmed with decoys and at rest face-on; the
// payment at tick 231 of the last turn, left unsaved; state 11 in the same tick.
TEST_F(PellarinBonusTest, ACoinBonusFromStateFifteenToStateEleven) {
  KeysOn({{0, 2}, {2, 0}, {4, 1}});
  RandSeed = 12;
  Enter(15, 30 * kTotalBet);
  Step();  // state 15 writes the bonus's first state
  ASSERT_EQ(gState, 5200);
  Step();
  ASSERT_EQ(gState, 5201);
  EXPECT_TRUE(gCoinCells[0][2] && gCoinCells[2][0] && gCoinCells[4][1]);
  int coins = 0;
  for (auto& reel : gCoinCells)
    for (bool c : reel) coins += c;
  EXPECT_EQ(coins, 3);
  EXPECT_FALSE(gWinLinesReady);
  std::vector<int32_t> firstTurn(5, -1);
  while (ticks < 21) {
    if (ticks == 20) Press('5');
    Step();
    for (int r = 0; r < 5; ++r)
      if (firstTurn[size_t(r)] < 0 && gCoinPhase[r] != 8) firstTurn[size_t(r)] = int32_t(ticks);
  }
  ASSERT_EQ(gState, 5202);
  EXPECT_EQ(gCoinPicked, 4);
  for (int r = 1; r < 5; ++r)
    if (firstTurn[size_t(r)] >= 0) EXPECT_GT(firstTurn[size_t(r)], firstTurn[size_t(r - 1)]) << "one after another";
  StepUntil(5203);
  EXPECT_EQ(gCoinValue[4], 25);
  EXPECT_EQ(gCoinPhase[4], 24);
  const uint32_t other = ticks;
  StepUntil(5204);
  EXPECT_EQ(ticks - other, 232u);
  for (int r : {0, 2}) {
    EXPECT_GT(gCoinValue[r], 0) << "every coin has a value before the payment";
    EXPECT_EQ(gCoinPhase[r], 24) << "face-on";
    EXPECT_EQ(gCoinFade[r], 3);
  }
  EXPECT_EQ(gCoinPhase[4], 24) << "the picked coin stood still";
  EXPECT_EQ(gCoinFade[4], 0);
  Step();
  EXPECT_EQ(gState, 6) << "state 11 returns to the win display in its tick";
  EXPECT_EQ(gPrize, 30 + 25 * kTotalBet);
  EXPECT_EQ(gAvPrize, 5 * kTotalBet);
  EXPECT_EQ(ReadStore().prize, 30u) << "not saved before the win is taken";
  const std::vector<uint16_t> states = {5200, 5201, 5202, 5203, 5204, 6};
  EXPECT_EQ(StatesEntered(), states);
  EXPECT_EQ(At("sound 21"), 1);
  EXPECT_EQ(At("sound 22"), 21);
  EXPECT_EQ(At("sound 22", 1), int64_t(other));
  for (auto& reel : gCoinCells)
    for (bool c : reel) EXPECT_FALSE(c) << "the next bonus's first frame, drawn before its set-up, shows no coin";
}

// The decoys of the coins not picked come from all seven values and may show more than the
// picked one.
TEST_F(PellarinBonusTest, TheDecoysComeFromAllSevenValues) {
  std::set<int32_t> decoys;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    KeysOn({{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}});
    RandSeed = seed;
    Enter(5200, 2 * kTotalBet);
    StepUntil(5201);
    for (int i = 0; i < 16; ++i) Step();
    Press('1');
    StepUntil(5204);
    EXPECT_EQ(gCoinValue[0], 2);
    for (int r = 1; r < 5; ++r) decoys.insert(gCoinValue[r]);
  }
  EXPECT_EQ(decoys, (std::set<int32_t>{1, 2, 3, 5, 10, 25, 50}));
}

// Every picture of both screens is in PELLARIN's pack, and every sound they play.
TEST(PellarinBonusScreens, EveryPictureAndSoundIsInThePack) {
  testing_support::HeadlessScope scope;
  plat::PictureList pack;
  plat::WaveList waves;
  ASSERT_TRUE(picture_probe::LoadProbe(5, pack, waves));
  gGame = 5;
  gBet = 3;
  gLines = 9;
  std::map<int, std::string> failures;
  auto expect = [&](void (*draw)(), const std::string& what) {
    picture_probe::NoteMissing(scope.backend.Back(), draw, what, failures);
  };
  const int32_t values[] = {-1, 0, 1, 2, 3, 5, 10, 25};
  for (int32_t p : {0, 4, 8, 12, 15, 16, 40, 90})
    for (uint32_t t = 0; t < 240; t += 4)
      for (int32_t picked : {0, 1}) {
        gState = uint16_t(5100 + t % 6);
        gTick = t;
        gTrapFrame = int32_t(t / 4 % 10);
        gLadderLevel = int32_t(t % 6) - 1;
        gLadderMarkerY = 400;
        gTopCredits = int32_t(t * 1234567 % 100000);
        gTopShutter = int32_t(t % 36);
        for (int32_t c = 0; c < 5; ++c)
          for (int32_t l = 0; l < 5; ++l) {
            gLadderOpen[c][l] = p;
            gLadderPicked[c][l] = picked;
            gLadderValue[c][l] = values[(c + l + t) % 8];
          }
        for (int32_t i = 0; i < 10; ++i) gSparkles[i] = {int32_t(i % 8), int32_t((i * 5 + t) % 17), int32_t((i + t) % 7)};
        expect(DrawPellarinBonusA, "ladder tick " + std::to_string(t) + " cover " + std::to_string(p));
      }
  for (int32_t phase = 0; phase < 32; ++phase)
    for (int32_t fade = 0; fade < 4; ++fade)
      for (int32_t value : {0, 1, 2, 3, 5, 10, 25, 50}) {
        gState = 5201;
        gTick = uint32_t(phase * 4 + fade);
        for (int32_t r = 0; r < 5; ++r) {
          gCoinCells[r][r % 3] = true;
          gCoinPhase[r] = phase;
          gCoinFade[r] = fade;
          gCoinValue[r] = value;
        }
        gCoinPicked = fade % 2 ? 2 : -1;
        expect(DrawPellarinBonusC, "coins phase " + std::to_string(phase) + " value " + std::to_string(value));
      }
  for (auto& reel : gCoinCells)
    for (bool& c : reel) c = false;
  for (const auto& [index, what] : failures)
    ADD_FAILURE() << "picture " << index << " is not in the pack (" << what << ")";
  for (int32_t s = 19; s <= 24; ++s)
    EXPECT_FALSE(size_t(s) >= waves.size() || waves[size_t(s)].samples.empty()) << "sound " << s;
  DXImageList.clear();
  gState = 0;
  gTick = 0;
  gStateTicks = 0;
}

}  // namespace
