// MORSETT's three bonus games on the real tick: what each turn decides and pays against the
// pool, with which draws and on which tick, seeded runs from the trigger to state 11, the first
// frames of the states entered by a direct write, what the screens show, and every picture and
// sound of the screens in the pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "cycle/double_up.h"
#include "cycle/game_round_vars.h"
#include "cycle/reel_draw.h"
#include "games/morsett/morsett_bonus.h"
#include "money/screen.h"
#include "presentation/draw.h"
#include "tests/bonus_game_support.h"

void DrawMorsettDouble();
// The function that runs state 4201. The START test hands it to StartWithSeed, so it needs a
// declaration here.
extern "C" void v4201();

namespace {

using bonus_game_support::BonusGameTest;
using bonus_game_support::PackProbe;

// Draws of the generator between two of its states (at most 8).
int DrawsBetween(uint32_t before, uint32_t after) {
  // Replays the generator from the first state until it meets the second. Equal states count as 0
  // draws, and -1 means that 8 steps were not enough, so a wrong seed shows up as a mismatch
  // instead of an endless loop.
  uint32_t s = before;
  for (int n = 0; n <= 8; ++n) {
    if (s == after) return n;
    s = s * kRandMultiplier + kRandIncrement;
  }
  return -1;
}

// The tick's cabinet with MORSETT's pictures as numbered blocks and one total bet of 10 credits.
class MorsettBonusTest : public BonusGameTest {
 protected:
  // The base fixture comes first, and MORSETT's own globals are then put back to a known start,
  // because they would otherwise carry over from one test to the next. Tests that need other
  // values write them after this.
  void SetUp() override {
    BonusGameTest::SetUp();
    gGame = 4;
    gBonusBetIndex = 7;  // no second chance unless a test asks for one
    SoundsEachTick(40);
    gMorsettPick = 2;
    gMorsettOutcome = -1;
    gMorsettSecondChance.available = false;
    gMorsettAnim.reset();
    gMorsettSuperAnim.reset();
    gMorsettSide = 0;
    // Frame -1 stands for a reel that shows no lid at all; 0 is already a lid picture, so zeroing
    // the frames would not be the same.
    for (int32_t r = 0; r < 5; ++r) gMorsettSymbolFrame[r] = -1, gMorsettSymbolPrize[r] = 0;
    StoreSaveCounters();
    saved = Committed() = 0;
  }
  void TearDown() override {
    gMorsettAnim.reset();
    gMorsettSuperAnim.reset();
    BonusGameTest::TearDown();
  }
  // Puts the machine straight into a state at its tick 0, skipping whatever the earlier states
  // would have set up. Clearing the log makes later checks see only the lines that follow.
  void Enter(uint16_t state) {
    gState = gPrevState = state;
    gStateTicks = 0;
    log.clear();
  }
  // In state 4101: picks item i and runs to the next pick or out of the first bonus.
  void PickItem(int32_t i) {
    // These assertions leave only this helper, not the calling test, so callers check the state
    // again where they depend on it.
    ASSERT_EQ(gState, 4101);
    Tick();
    // Items 0 to 4 are the keys '1' to '5'.
    Press(uint16_t('1' + i));
    Tick();
    ASSERT_EQ(gState, 4102);
    // Ends in 4101 after a prize or a second chance, in 4107 after a loss and in 4109 after the
    // super outcome. The limit of 400 ticks keeps a stuck state from hanging the test.
    for (int n = 0; n < 400 && gState >= 4102 && gState <= 4104; ++n) Tick();
  }
  // In state 4151: chooses a side and runs to the next choice or out of the super bonus.
  void ChooseSide(int32_t side) {
    ASSERT_EQ(gState, 4151);
    Tick();
    Press(side == 0 ? '1' : '5');
    Tick();
    ASSERT_EQ(gState, 4152);
    // The range takes in the failure state 4160, so a failed turn runs on until the bonus is left,
    // while a won one stops at 4151. The longest turn takes 157 + 422 = 579 ticks, well within the
    // limit.
    for (int n = 0; n < 1000 && gState >= 4152 && gState <= 4160; ++n) Tick();
  }
  std::vector<std::string> Money() const {
    std::vector<std::string> out;
    // Keeps the payment and save lines in log order, so comparing the whole list also proves that
    // nothing was paid twice or at another tick.
    for (const std::string& l : log)
      if (l.find("prize") != std::string::npos || l.find("saved") != std::string::npos) out.push_back(l);
    return out;
  }
  // Symbol 11 on the given reels (bottom row), none elsewhere.
  static void LidsOn(std::initializer_list<int32_t> reels) { SymbolOn(kMorsettLidSymbol, reels, 2); }
};

// --- The first bonus ---

TEST_F(MorsettBonusTest, TheOutcomeOfAPickDrawsOnlyInTheBranchesThatNeedIt) {
  struct Row {
    const char* what;
    uint32_t pool;  // one total bet: 10
    bool secondChance;
    int draws;                 // every seed
    std::set<int32_t> outcomes;
  };
  // The pools lie on both sides of each limit. With a total bet of 10, the prize of 2 total bets
  // needs 20, the one of 5 needs 50, and the super outcome needs 30 total bets, which is 300; 19,
  // 49 and 299 are one unit short.
  const Row rows[] = {
      {"an empty pool: a loss without a draw", 0, false, 0, {kMorsettLoss}},
      {"19: not even 2 total bets, a loss without a draw", 19, false, 0, {kMorsettLoss}},
      {"20: only 2 total bets, one draw of the prize", 20, false, 1, {1}},
      {"49: 2 total bets", 49, false, 1, {1}},
      {"50: 2 or 5", 50, false, 1, {1, 2}},
      {"299: all four prizes, no super draw below 30 total bets", 299, false, 1, {1, 2, 3, 4}},
      {"300: the super draw follows the prize's", 300, false, 2, {1, 2, 3, 4, kMorsettSuper}},
      {"an empty pool with the second chance: its draw, then the second chance", 0, true, 1,
       {kMorsettSecondChance}},
      {"299 with the second chance: prize, forced loss turned second chance", 299, true, 2,
       {1, 2, 3, 4, kMorsettSecondChance}},
      {"300 with the second chance: three draws; the super rule wins over the forced loss", 300, true, 3,
       {1, 2, 3, 4, kMorsettSuper, kMorsettSecondChance}},
  };
  for (const Row& r : rows) {
    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      // Pool and second chance are written again for each seed, so no result depends on the
      // decision before it.
      gAvPrize = r.pool;
      gMorsettSecondChance.available = r.secondChance;
      RandSeed = seed;
      const int32_t o = MorsettDecideOutcome();
      // The number of draws is part of the behaviour: one draw more or less would shift every
      // later result of a seeded run.
      EXPECT_EQ(DrawsBetween(seed, RandSeed), r.draws) << r.what << ", seed " << seed;
      EXPECT_TRUE(r.outcomes.count(o)) << r.what << ": " << o;
      EXPECT_EQ(gAvPrize, r.pool) << r.what << ": the decision pays nothing";
      seen.insert(o);
    }
    // The check inside the loop catches an outcome that must not come; this one catches an outcome
    // that never came in 300 seeds.
    EXPECT_EQ(seen, r.outcomes) << r.what << ": every outcome comes";
  }
}

TEST_F(MorsettBonusTest, TheSuperOutcomeComesOnThreePicksInTenFromThirtyTotalBets) {
  struct Row {
    uint32_t pool;
    bool secondChance;
    int lo, hi;  // supers in 1000 picks
  };
  // Three in ten of 1000 picks is 300, and the band of 260 to 340 leaves room for chance. Below
  // 300 in the pool the count must be exactly 0, with or without the second chance.
  for (const Row& r : {Row{300, false, 260, 340}, Row{300, true, 260, 340}, Row{100000, false, 260, 340},
                       Row{299, false, 0, 0}, Row{299, true, 0, 0}}) {
    int supers = 0, seconds = 0;
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
      gAvPrize = r.pool;
      gMorsettSecondChance.available = r.secondChance;
      RandSeed = seed * 7919u;
      const int32_t o = MorsettDecideOutcome();
      supers += o == kMorsettSuper;
      seconds += o == kMorsettSecondChance;
    }
    // For the second chance, the forced loss gives about 500 of 1000 picks. From a pool of 300 on,
    // the super rule takes three in ten of them, 150, which leaves 350; below 300 all 500 stay.
    EXPECT_GE(supers, r.lo) << "pool " << r.pool;
    EXPECT_LE(supers, r.hi) << "pool " << r.pool;
    // The forced loss takes half of the picks, and the super rule a third of those back.
    if (r.secondChance) { EXPECT_NEAR(seconds, r.pool >= 300 ? 350 : 500, 60) << "pool " << r.pool; }
    else { EXPECT_EQ(seconds, 0); }
  }
}

TEST_F(MorsettBonusTest, APrizeIsPaidAtTick80OfItsStateAndTheSameItemCanBePickedAgain) {
  // The pool only shrinks from here, so it stays under the 300 that the super outcome needs in all
  // three turns.
  gAvPrize = 290;  // no super outcome
  Enter(4100);
  Tick();
  ASSERT_EQ(gState, 4101);
  uint32_t paid = 0;
  for (int turn = 0; turn < 3 && gState == 4101; ++turn) {
    log.clear();
    PickItem(4);
    const int32_t o = gMorsettOutcome;
    // Without a second chance a loss comes only when the pool no longer holds 2 total bets, here
    // 20. Nothing is paid then, so the sums after the loop still hold.
    if (o == kMorsettLoss) break;
    ASSERT_GE(o, 1);
    ASSERT_LE(o, 4);
    const uint32_t amount = uint32_t(MorsettOutcomes[o].pay) * 10;
    paid += amount;
    // The log shows running totals, not the single payment: a first prize of 2 total bets reads
    // prize 20 pool 270. What the prize gains, the pool loses, and the save follows on the same
    // tick.
    const std::vector<std::string> expected = {"4104@80 prize " + std::to_string(paid) + " pool " +
                                                   std::to_string(290 - paid),
                                               "4104@80 saved " + std::to_string(paid)};
    EXPECT_EQ(Money(), expected) << "turn " << turn;
    EXPECT_EQ(gState, 4101) << "from tick 121 the next pick";
    EXPECT_EQ(gMorsettPick, 4);
  }
  EXPECT_EQ(gPrize, paid);
  EXPECT_EQ(gAvPrize, 290 - paid);
}

TEST_F(MorsettBonusTest, SecondChanceThenLossWithAnEmptyPool) {
  gBonusBetIndex = 1;  // BONUS BET 10: reached by the total bet of 10
  // With nothing in the pool the decision can give only the second chance or a loss, so the two
  // picks have a fixed result whatever the seed.
  gAvPrize = 0;
  gPrize = 70;
  Enter(4100);
  Tick();
  // State 4100 is what makes the second chance available, by comparing the total bet with the
  // BONUS BET setting; it has to run before the first pick.
  EXPECT_TRUE(gMorsettSecondChance.available);
  PickItem(0);
  EXPECT_EQ(gMorsettOutcome, kMorsettSecondChance);
  EXPECT_EQ(gState, 4101) << "the second chance gives another pick";
  EXPECT_FALSE(gMorsettSecondChance.available) << "used up";
  PickItem(0);
  EXPECT_EQ(gMorsettOutcome, kMorsettLoss);
  ASSERT_EQ(gState, 4107);
  int ticks = 0;
  while (gState == 4107 && ticks < 400) Tick(), ++ticks;
  EXPECT_EQ(ticks, 162) << "ticks 0 to 161";
  EXPECT_LT(gState, 30) << "state 11 went on to the game";
  // The loss ends the bonus but leaves the 70 won before it untouched.
  EXPECT_EQ(gPrize, 70u);
  EXPECT_TRUE(Money().empty());
}

TEST_F(MorsettBonusTest, TheTurnsStepsTakeTheirAnimationsTimes) {
  // The opening: 14 frames of 6 ticks; each outcome: its own frames of 6 ticks.
  for (const int32_t outcome : {0, 1, 2, 3, 4, 5, 6}) {
    gAvPrize = 1000;
    gMorsettPick = 3;
    // The outcome can be preset because it is decided at the pick in 4101. Entering at 4102 leaves
    // it alone, so each of the seven can be played without searching for a seed.
    gMorsettOutcome = outcome;
    gMorsettSecondChance.available = outcome == kMorsettSecondChance;
    Enter(4102);
    std::map<uint16_t, int> ticksIn;
    while (gState == 4102 || gState == 4103) {
      // Counted before the tick, so the number is how many ticks ran in the state, including the
      // one that wrote the next state.
      ++ticksIn[gState];
      Tick();
      ASSERT_LT(ticksIn[gState], 500);
    }
    // 14 frames of 6 ticks are 84, and the state lasts one tick more than its animation: 85. The
    // outcome's own animation follows the same rule.
    EXPECT_EQ(ticksIn[4102], 14 * 6 + 1) << outcome;
    EXPECT_EQ(ticksIn[4103], MorsettOutcomes[outcome].frames * 6 + 1) << outcome;
    // Indexed by outcome: 0 is the loss, 1 to 4 the prizes, 5 the super bonus and 6 the second
    // chance, which goes straight back to the pick.
    const uint16_t next[7] = {4107, 4104, 4104, 4104, 4104, 4109, 4101};
    EXPECT_EQ(gState, next[outcome]) << outcome;
    EXPECT_NE(std::find(log.begin(), log.end(), "4103@0 sound " + std::to_string(MorsettOutcomes[outcome].sound)),
              log.end())
        << outcome;
    EXPECT_EQ(gMorsettSecondChance.available, false) << outcome;
  }
}

TEST_F(MorsettBonusTest, ChoiceLampsAndThePickedItemsLamp) {
  gAvPrize = 1000;
  Enter(4100);
  Tick();
  // 60 ticks are longer than both lamp phases of 24 together, so each phase is seen. START and the
  // line lamps take turns and are never lit at the same time.
  for (int i = 0; i < 60; ++i) {
    Tick();
    ASSERT_EQ(gState, 4101) << "no time-out";
    // The tick counter has already moved on when Tick returns, so the value the state worked with
    // is one less.
    const bool start = (gTick - 1) / 24 % 2 == 0;  // the phase the state saw
    EXPECT_EQ(gLampStart, start);
    EXPECT_EQ(gLampLine1 && gLampLine2 && gLampLine3 && gLampLine4 && gLampLine5, !start);
    EXPECT_FALSE(gLampLine1 && gLampStart);
  }
  Press('2');
  Tick();
  // 60 ticks fit into the 85 of state 4102, so the lamp is watched while the item is still
  // opening.
  for (int i = 0; i < 60; ++i) {
    Tick();
    const bool lit = (gTick - 1) / 24 % 2 == 0;
    EXPECT_EQ(gLampLine2, lit);
    EXPECT_FALSE(gLampLine1 || gLampLine3 || gLampStart);
  }
}

TEST_F(MorsettBonusTest, ASeededFirstBonusFromTheTriggerThroughTheSuperBonusToStateEleven) {
  SymbolOn(10, {0, 2, 4}, 1);
  SavedWin(30);
  gAvPrize = 400;
  gBonusBetIndex = 1;  // the second chance comes into play
  RandSeed = 42;
  // Keys depend only on the state and the running number n: items in turn in 4101, the two sides
  // alternating in 4151. With the fixed seed the whole run repeats exactly.
  const std::vector<std::string> events = PlayFromTrigger({4101, 4151}, [](uint16_t state, int n) {
    return state == 4101 ? uint16_t('1' + n % 5) : uint16_t(n % 2 ? '5' : '1');
  }, "sound 17");
  // A second chance, a prize of 2 total bets, the super outcome; two turns of the super bonus
  // pay 10 total bets each, the third fails.
  const std::vector<std::string> expected = {
      "14@921 sound 17", "state 4101", "4101@2 sound 19", "state 4102", "state 4103", "4103@0 sound 26",
      "state 4101", "4101@2 sound 19", "state 4102", "state 4103", "4103@0 sound 20", "state 4104",
      "4104@80 prize 50 pool 380", "4104@80 saved 50", "state 4101", "4101@2 sound 19", "state 4102",
      "state 4103", "4103@0 sound 24", "state 4109", "4109@101 sound 33", "state 4151", "state 4152",
      "4152@0 sound 34", "state 4153", "4153@381 prize 150 pool 280", "4153@381 saved 150", "state 4151",
      "state 4152", "4152@0 sound 34", "state 4153", "4153@381 prize 250 pool 180", "4153@381 saved 250",
      "state 4151", "state 4152", "4152@0 sound 35", "state 4160"};
  // The sums can be followed from 30 won and 400 in the pool: 20 paid gives 50 and 380, then 100
  // twice gives 150 and 280, and 250 and 180. The third super turn fails on its draw, not on the
  // pool, since 180 still covers the 100 it needs.
  EXPECT_EQ(events, expected);
  EXPECT_EQ(gPrize, 250u);
  EXPECT_EQ(gAvPrize, 180u);
  EXPECT_EQ(gState, 6) << "state 11 went on to the win";
}

TEST_F(MorsettBonusTest, TheFirstFramesOfTheFirstBonus) {
  gAvPrize = 1000;
  gMorsettAnim.emplace(264, 6, 461, 281, 6);  // the last bonus ended on a loss at item 4
  gMorsettPick = 4;
  gBonusBetIndex = 1;
  gState = gPrevState = 4100;
  gStateTicks = 0;
  Tick();  // 4100 writes 4101; this frame is the first of 4101
  ASSERT_EQ(gState, 4101);
  // The pick was left at 4, so finding the middle item here shows that 4100 put the pick back to 2
  // before the frame was drawn.
  EXPECT_EQ(PictureAt(MorsettItemX[2] + 13, 256), 200) << "the middle item, closed";
  EXPECT_EQ(PictureAt(462, 282), -1) << "no trace of the last bonus's loss";
  EXPECT_NE(PictureAt(139, 453), 270) << "the second chance is there";
  Tick();
  Press('5');
  // Blanks the back buffer, so the pictures read next can only come from the coming frame; -1 then
  // means that nothing was drawn at that point.
  std::fill(std::begin(hs.backend.Back().px), std::end(hs.backend.Back().px), uint16_t(0));
  Tick();  // the pick writes 4102: its first frame
  ASSERT_EQ(gState, 4102);
  EXPECT_EQ(PictureAt(MorsettItemX[4] + 13, 256), 200) << "the closed item at the new pick";
  EXPECT_EQ(PictureAt(MorsettItemX[2] + 13, 256), -1);
}

TEST_F(MorsettBonusTest, TheFirstBonusScreen) {
  struct Row {
    uint16_t state;
    uint32_t ticks;
    int32_t outcome;
    bool secondChance;
    int captionAt;  // -1: no caption at the outcome's place
  };
  // The caption blinks in phases of 16 ticks: there at tick 0, gone at 16, back at 32. Its picture
  // is 292 plus the outcome, so 293 for outcome 1 and 295 for 3, and state 4103 does not show it
  // yet.
  const Row rows[] = {
      {4104, 0, 1, false, 293}, {4104, 16, 1, false, -1}, {4104, 32, 3, true, 295}, {4103, 0, 3, true, -1},
  };
  for (const Row& r : rows) {
    std::fill(std::begin(hs.backend.Back().px), std::end(hs.backend.Back().px), uint16_t(0));
    gState = r.state;
    gStateTicks = r.ticks;
    gMorsettOutcome = r.outcome;
    gMorsettSecondChance.available = r.secondChance;
    gMorsettAnim.reset();
    gTick = 8 * 20;  // the walking figure at its 20th phase: picture 272 + 12
    gPrize = 0;
    DrawMorsettBonusA();
    EXPECT_EQ(PictureAt(321, 99), 16) << "the win, also when 0";
    EXPECT_EQ(PictureAt(1, 1), 199);
    EXPECT_EQ(PictureAt(140, 454), r.secondChance ? -1 : 270);
    EXPECT_EQ(PictureAt(MorsettWalkPath[12].x + 1, MorsettWalkPath[12].y + 1), 284);
    // The caption table has entries for the paying outcomes 1 to 4 only, hence the index of
    // outcome less one.
    const TMorsettCaption& c = MorsettPrizeCaptions[r.outcome - 1];
    EXPECT_EQ(PictureAt(c.at.x + 1, c.at.y + 1), r.captionAt) << r.state << "@" << r.ticks;
  }
}

// --- The super bonus ---

TEST_F(MorsettBonusTest, ASuperTurnSucceedsOnlyWithTenTotalBetsInThePool) {
  struct Row {
    const char* what;
    uint32_t pool;
    int draws;
    bool canWin;
  };
  const Row rows[] = {
      {"10 total bets less one money unit: a failure without a draw", 99, 0, false},
      {"an empty pool: a failure without a draw", 0, 0, false},
      {"exactly 10 total bets: one draw", 100, 1, true},
      {"more: one draw", 5000, 1, true},
  };
  for (const Row& r : rows) {
    int wins = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      gAvPrize = r.pool;
      // Odd and even seeds take different sides, so the odds are checked over both.
      gMorsettSide = int32_t(seed % 2);
      // Enter empties the log, so the sounds looked for below belong to this seed alone.
      Enter(4152);
      RandSeed = seed * 104729u;
      const uint32_t before = RandSeed;
      // Unlike the first bonus, the super turn is decided on tick 0 of 4152, after the side was
      // chosen. The seed therefore has to be set before this single tick.
      Tick();
      EXPECT_EQ(DrawsBetween(before, RandSeed), r.draws) << r.what;
      wins += gMorsettSuperWon;
      const bool sound34 = std::find(log.begin(), log.end(), "4152@0 sound 34") != log.end();
      const bool sound35 = std::find(log.begin(), log.end(), "4152@0 sound 35") != log.end();
      EXPECT_EQ(sound34, gMorsettSuperWon) << r.what;
      EXPECT_EQ(sound35, !gMorsettSuperWon) << r.what;
    }
    if (r.canWin) {
      // Nine in ten of 200 turns is 180; the band from 160 to 195 leaves room for chance and still
      // rules out a turn that always wins.
      EXPECT_GE(wins, 160) << r.what << ": 9 in 10";
      EXPECT_LE(wins, 195) << r.what;
    } else {
      EXPECT_EQ(wins, 0) << r.what;
    }
  }
}

TEST_F(MorsettBonusTest, TenTotalBetsPayOnceAndTheNextTurnFails) {
  gPrize = 50;
  // Exactly one payment of 10 total bets. After it the pool is 0, so the second turn fails without
  // a draw and the seed matters only for the first.
  gAvPrize = 100;
  RandSeed = 1;  // its first draw of ten is below 9
  Enter(4150);
  Tick();
  ASSERT_EQ(gState, 4151);
  ChooseSide(1);
  ASSERT_EQ(gState, 4151) << "a success: the next choice";
  const std::vector<std::string> expected = {"4153@381 prize 150 pool 0", "4153@381 saved 150"};
  EXPECT_EQ(Money(), expected);
  EXPECT_FALSE(gMorsettSuperAnim.has_value()) << "no animation after the payment";
  log.clear();
  ChooseSide(0);
  EXPECT_LT(gState, 30) << "the failure ended the bonus";
  EXPECT_TRUE(Money().empty());
  EXPECT_EQ(gPrize, 150u);
}

TEST_F(MorsettBonusTest, TheSuperTurnsTimes) {
  for (const bool won : {true, false}) {
    gAvPrize = won ? 1000 : 0;
    gMorsettSide = 0;
    Enter(4152);
    std::map<uint16_t, int> ticksIn;
    while (gState >= 4152 && gState <= 4160) {
      ++ticksIn[gState];
      Tick();
      ASSERT_LT(ticksIn[gState], 1000);
    }
    // 26 frames of 6 ticks and one tick more, 157, the same for a success and a failure.
    EXPECT_EQ(ticksIn[4152], 26 * 6 + 1) << won;
    if (won) {
      // The payment is logged at 4153@381, which is the last of these ticks, so the money is
      // booked just before the next choice opens.
      EXPECT_EQ(ticksIn[4153], 382) << "ticks 0 to 381";
      EXPECT_EQ(gState, 4151);
    } else {
      EXPECT_EQ(ticksIn[4160], 422) << "ticks 0 to 421";
      EXPECT_LT(gState, 30);
    }
  }
}

TEST_F(MorsettBonusTest, TheSuperBonusScreen) {
  struct Row {
    uint16_t state;
    uint32_t ticks;  // as the drawing sees them
    int32_t side;
    std::vector<std::pair<TScreenPoint, int>> shows;
  };
  // The rows sit at the edges of the picture changes. In 4153 one sequence runs from tick 60 to
  // 99, pictures 430 to 434, and another from 240 to 259. In the second, side 0 uses pictures from
  // 367 at x 91 and side 1 those from 387 at x 376. At tick 260 it is gone.
  const Row rows[] = {
      {4151, 5, 0, {{{1, 1}, 337}, {{240, 274}, 338}, {{225, 430}, 339}, {{231, 114}, 472}}},
      {4153, 59, 0, {{{1, 1}, 337}, {{122, 173}, -1}}},
      {4153, 60, 0, {{{1, 1}, 407}, {{122, 173}, 430}, {{406, 170}, 435}}},
      {4153, 99, 0, {{{122, 173}, 434}}},
      {4153, 100, 0, {{{122, 173}, -1}, {{240, 274}, 338}}},
      {4153, 240, 0, {{{91, 1}, 367}}},
      {4153, 252, 1, {{{376, 1}, 387 + 6}, {{376, 98}, 387 + 7}, {{376, 179}, 387 + 8}, {{376, 248}, 387 + 9},
                      {{376, 319}, -1}, {{91, 1}, -1}}},
      {4153, 256, 0, {{{91, 319}, 367 + 14}}},
      {4153, 260, 0, {{{91, 1}, -1}}},
      {4160, 240, 0, {{{233, 73}, 408}}},
      {4160, 252, 0, {{{179, 163}, 411}, {{176, 294}, 412}, {{1, 294}, 413}}},
      {4160, 260, 1, {{{357, 435}, 428}, {{592, 335}, 429}}},
      {4160, 264, 1, {{{357, 435}, -1}}},
  };
  for (const Row& r : rows) {
    std::fill(std::begin(hs.backend.Back().px), std::end(hs.backend.Back().px), uint16_t(0));
    gState = r.state;
    gStateTicks = r.ticks;
    gMorsettSide = r.side;
    gMorsettSuperAnim.reset();
    gTick = 0;
    gPrize = 0;
    DrawMorsettSuperBonus();
    // Picture 16 is what the first bonus shows at this point for the win.
    EXPECT_NE(PictureAt(321, 99), 16) << "the meter row without the win";
    for (const auto& [at, picture] : r.shows)
      EXPECT_EQ(PictureAt(at.x, at.y), picture) << r.state << "@" << r.ticks << " at " << at.x << "," << at.y;
  }
}

// --- The second bonus ---

TEST_F(MorsettBonusTest, TheLidPaysTheLargestPrizeThePoolCanPay) {
  struct Row {
    uint32_t pool;  // one total bet: 10
    int32_t prize;
  };
  // The prizes are 2, 5, 10 and 15 total bets, and a step is reached only when the pool holds all
  // of it: 149 still gives 10, 150 gives 15. The smallest prize is also the floor, so a pool of 0
  // still gives 2.
  const Row rows[] = {{20, 2}, {49, 2}, {50, 5}, {99, 5}, {100, 10}, {149, 10}, {150, 15}, {100000, 15}, {0, 2}};
  for (const Row& r : rows) {
    for (const int32_t pick : {0, 2, 4}) {
      LidsOn({0, 2, 4});
      gPrize = 0;
      gAvPrize = r.pool;
      Enter(4201);
      // Taken before the key, as the five draws fall on the tick that accepts the pick.
      const uint32_t seed = RandSeed;
      Press(uint16_t('1' + pick));
      Tick();
      ASSERT_EQ(gState, 4202);
      EXPECT_EQ(DrawsBetween(seed, RandSeed), 5) << "one draw per reel, none for the prize";
      EXPECT_EQ(gMorsettSymbolPick, pick);
      EXPECT_EQ(gMorsettSymbolPrize[pick], r.prize) << "pool " << r.pool;
      while (gState >= 4202 && gState <= 4205) Tick();
      const uint32_t amount = uint32_t(r.prize) * 10;
      EXPECT_EQ(gPrize, amount) << "pool " << r.pool;
      // The pool is compared only where it covers the amount; the row with an empty pool still
      // pays 20 and would make the subtraction wrap below zero.
      if (r.pool >= amount) { EXPECT_EQ(gAvPrize, r.pool - amount); }
    }
  }
}

TEST_F(MorsettBonusTest, OnlyAReelShowingTheSymbolCanBePicked) {
  LidsOn({1, 3, 4});
  gAvPrize = 1000;
  Enter(4201);
  Tick();
  // Keys '1' and '3' are reels 0 and 2, the two without the symbol; they must leave both the state
  // and the lid frames as they were.
  for (const uint16_t key : {'1', '3'}) {
    Press(key);
    Tick();
    EXPECT_EQ(gState, 4201) << char(key) << ": no symbol 11 on that reel";
  }
  EXPECT_TRUE(gLampLine2 && gLampLine4 && gLampLine5);
  EXPECT_FALSE(gLampLine1 || gLampLine3 || gLampStart);
  EXPECT_EQ(gMorsettSymbolFrame[0], -1);
  EXPECT_EQ(gMorsettSymbolFrame[2], -1);
  for (int i = 0; i < 40; ++i) {
    Tick();
    // Closed lids switch between frames 0 and 1 every 16 ticks, again judged by the tick the state
    // saw.
    EXPECT_EQ(gMorsettSymbolFrame[3], (gTick - 1) / 16 % 2 == 0 ? 0 : 1) << "the closed lids blink";
  }
  // START draws a reel; one without the symbol is ignored like its key.
  for (uint32_t seed = 1; seed < 30; ++seed) {
    const int32_t drawn = StartWithSeed(seed, 4201, 3, v4201);
    const bool lid = drawn == 1 || drawn == 3 || drawn == 4;
    EXPECT_EQ(gState, lid ? 4202 : 4201) << "seed " << seed;
    if (lid) { EXPECT_EQ(gMorsettSymbolPick, drawn); }
  }
}

TEST_F(MorsettBonusTest, ASeededSecondBonusFromStateFifteenToStateEleven) {
  LidsOn({0, 1, 3});
  SavedWin(30);
  gAvPrize = 120;
  RandSeed = 99;
  Enter(15);
  for (int i = 0; i < 3000 && gState != 6; ++i) {
    if (gState == 4201 && gStateTicks == 4) Press('4');
    Tick();
  }
  std::vector<std::string> events;
  // Drops what happened during state 15's ticks and keeps its entry line, which has no @ in it.
  for (const std::string& l : log)
    if (l.find("15@") == std::string::npos) events.push_back(l);
  // The picked reel 3 pays the largest prize 120 can pay, 10 total bets; the others only show.
  const std::vector<std::string> expected = {
      "state 15", "state 4200", "4200@0 sound 27", "state 4201", "4201@0 sound 30", "4201@4 sound 29",
      "state 4202", "state 4203", "4203@50 sound 28", "4203@50 prize 130 pool 20", "4203@50 saved 130",
      "state 4204", "4204@0 sound 29", "state 4205", "state 11"};
  EXPECT_EQ(events, expected);
  // The shown prizes are cleared at the end, so the next bonus does not start with old numbers.
  EXPECT_EQ(gMorsettSymbolPrize[3], 0);
}

TEST_F(MorsettBonusTest, TheSecondBonusScreenAndTheFirstFramesAfterItsDirectWrites) {
  LidsOn({0, 2});
  gMorsettSymbolFrame[0] = 1;
  gMorsettSymbolFrame[2] = kMorsettLidOpen;
  gMorsettSymbolPrize[2] = 15;
  gMorsettSymbolPrize[0] = 10;  // not shown while closed
  gState = 4204;
  gTick = 0;
  DrawMorsettBonusB();
  // Lid pictures are 310 plus the frame: frame 1 is 311 and the open lid 316.
  EXPECT_EQ(PictureAt(ReelX(0) + 1, RowY(2)), 311);
  EXPECT_EQ(PictureAt(ReelX(2) + 1, RowY(2)), 316);
  // Digits are pictures from 317 on, so 1 is 318 and 5 is 322, set to the left and right of the
  // lid's middle.
  EXPECT_EQ(PictureAt(ReelX(2) + 58 - 19, RowY(2) + 31), 318) << "the 1 of 15";
  EXPECT_EQ(PictureAt(ReelX(2) + 58 + 1, RowY(2) + 31), 322) << "the 5 of 15";
  EXPECT_NE(PictureAt(ReelX(0) + 58 - 19, RowY(2) + 31), 318) << "a closed lid hides its number";

  // A whole bonus, then the next one entered from state 15: its first frame shows no old lid.
  gAvPrize = 1000;
  Enter(4201);
  Press('3');
  Tick();
  while (gState >= 4202 && gState <= 4205) Tick();
  for (int32_t r = 0; r < 5; ++r) EXPECT_EQ(gMorsettSymbolFrame[r], -1);
  Enter(15);
  Tick();
  ASSERT_EQ(gState, 4200);
  for (const int32_t r : {0, 2}) {
    const int p = PictureAt(ReelX(r) + 1, RowY(2));
    // Pictures 310 to 316 are the lid's frames; anything outside them means that no lid was drawn,
    // although the reels still show the symbol.
    EXPECT_TRUE(p < 310 || p > 316) << "reel " << r << ": " << p;
  }
}

// --- The double-up ---

TEST_F(MorsettBonusTest, TheDoubleUpShowsTheSideStripsOfTheLineModePlayed) {
  for (int32_t mode = 0; mode < 3; ++mode) {
    gGameLinesIndex = mode;
    gState = 52;
    DrawMorsettDouble();
    // Each line mode has a pair of strips, left and right: 104 and 105 for mode 0, up to 108 and
    // 109 for mode 2.
    EXPECT_EQ(PictureAt(1, 1), 104 + 2 * mode) << "mode " << mode;
    EXPECT_EQ(PictureAt(613, 1), 105 + 2 * mode) << "mode " << mode;
  }
  gGameLinesIndex = 0;
}

// --- Pictures and sounds ---

class MorsettPackTest : public PackProbe {
 protected:
  void SetUp() override { Load(4); }
};

TEST_F(MorsettPackTest, EveryPictureAndSoundOfTheBonusScreensIsInThePack) {
  gMorsettSecondChance.available = false;
  for (int32_t o = 0; o < 7; ++o) {
    for (int32_t f = 0; f < MorsettOutcomes[o].frames; ++f) {
      // Each picture of the animation is put in as an animation of one frame, so it can be drawn
      // at once without running the ticks that lead to it.
      gMorsettAnim.emplace(MorsettOutcomes[o].first + f, 1, 100, 100, 1);
      gState = 4104;
      gStateTicks = 0;
      // The loss, the super outcome and the second chance have no prize caption, so they borrow
      // outcome 1 to keep the caption index in range.
      gMorsettOutcome = o >= 1 && o <= 4 ? o : 1;
      // One step for each of the 32 phases of the walking figure, which changes every 8 ticks.
      for (uint32_t tick = 0; tick < 32 * 8; tick += 8) {
        gTick = tick;
        EXPECT_EQ(MissingIn(DrawMorsettBonusA), -1) << "outcome " << o << " frame " << f;
      }
    }
  }
  for (int32_t f = 0; f < 14; ++f) {
    gMorsettAnim.emplace(200 + f, 1, 100, 100, 1);
    EXPECT_EQ(MissingIn(DrawMorsettBonusA), -1) << "opening frame " << f;
  }
  gMorsettAnim.reset();
  for (const uint16_t s : {4151, 4153, 4160})
    for (uint32_t t = 0; t < 300; t += 2)
      for (const int32_t side : {0, 1}) {
        gState = s;
        gStateTicks = t;
        gMorsettSide = side;
        gMorsettSuperAnim.reset();
        EXPECT_EQ(MissingIn(DrawMorsettSuperBonus), -1) << s << "@" << t;
      }
  for (int32_t f = 0; f < 26; ++f) {
    gMorsettSuperAnim.emplace(341 + f, 1, 100, 100, 1);
    EXPECT_EQ(MissingIn(DrawMorsettSuperBonus), -1);
  }
  for (int32_t f = 0; f < 14; ++f) {
    gMorsettSuperAnim.emplace(440 + f, 1, 100, 100, 1);
    EXPECT_EQ(MissingIn(DrawMorsettSuperBonus), -1);
  }
  gMorsettSuperAnim.reset();
  gMorsettAnim.reset();
  for (int32_t r = 0; r < 5; ++r) gReelStrips[r][1] = kMorsettLidSymbol;
  gState = 4203;
  for (int32_t frame = 0; frame <= 6; ++frame) {
    // A prize of 15 makes the open lid show two digits.
    for (int32_t r = 0; r < 5; ++r) gMorsettSymbolFrame[r] = frame, gMorsettSymbolPrize[r] = 15;
    EXPECT_EQ(MissingIn(DrawMorsettBonusB), -1) << "lid frame " << frame;
  }
  for (int32_t r = 0; r < 5; ++r) gMorsettSymbolFrame[r] = -1, gMorsettSymbolPrize[r] = 0;
  for (const int sound : {17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 33, 34, 35})
    EXPECT_TRUE(HasSound(sound)) << sound;
  // Puts the state back to 0, as the drawing checks wrote it directly and it is shared with the
  // tests that follow.
  gState = 0;
}

}  // namespace
