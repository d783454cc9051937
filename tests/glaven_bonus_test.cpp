// GLAVEN's bonus and its ladder on the real tick: what the pool lets an item and a climb pay, the
// spare item of the second chance, the fall that gives the ladder's prizes back, the steps and end
// ticks of each opening, the sounds on their ticks, the saves, the first frame of every state
// entered by a direct write, and every picture and sound of both screens in GLAVEN's pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "devices/keyboard.h"
#include "games/glaven/glaven_bonus.h"
#include "games/glaven/glaven_super_bonus.h"
#include "kernel/game_catalogue.h"
#include "money/bonus.h"
#include "platform/mixer.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "tests/cycle_support.h"
#include "tests/picture_probe.h"

extern "C" void v3151();

namespace {

using cycle_support::LiveCounters;
using cycle_support::ReadStore;

constexpr uint16_t kEnter = 13;
constexpr uint32_t kOneBet = 10;  // gBet 2 x gLines 5 credits, at a denomination of 1

// A seed whose next draw below 10 keeps (or makes) the spare item of the second chance.
uint32_t SeedWhoseSpareDraw(bool spare) {
  for (uint32_t seed = 1;; ++seed) {
    RandSeed = seed;
    if ((Random(10) > 7) == spare) return seed;
  }
}

// The ladder's pile and bag move in the drawing step, so the screens draw as the cabinet's do.
class GlavenBonusTest : public cycle_support::DrawnCabinetTest {
 protected:
  void SetUp() override {
    DrawnCabinetTest::SetUp();
    gGame = kGlaven;
    gIn = 1000000000;
    gCredit = 1000;
    gBet = 2;
    gLines = 5;
    gTotalBet = 10;
    gPrize = 40;
    gAvPrize = 100000;
    gBonusBetIndex = 7;  // "NO": nobody has the second chance unless a test says so
    StoreSaveCounters();
  }
  // The trigger's SetState(3100): the bonus runs from the next tick.
  void Begin() {
    gState = gPrevState = 3100;
    gStateTicks = 0;
    ticks = 0;
    heard.clear();
    entered.clear();
  }

  struct Heard {
    uint32_t tick;  // ticks since the bonus began
    int32_t sound;
    bool operator==(const Heard&) const = default;
  };
  struct Entered {
    uint32_t tick;
    uint16_t state;
    bool operator==(const Entered&) const = default;
  };
  // One tick, noting the sounds it started (the mixer is emptied after every tick), the state
  // it left and whether the live counters are the stored ones.
  void Step() {
    const uint16_t before = gState;
    ASSERT_EQ(Tick(), "");
    for (int32_t s = 0; s < 40; ++s)
      if (plat::TheMixer().PlayingCopies(s) > 0) heard.push_back({ticks, s});
    StopAllSounds();
    if (gState != before) entered.push_back({ticks, gState});
    if (checkFrames && gStateTicks % 2 == 0) {  // every picture stands at least two ticks
      const int missing = picture_probe::MissingOnScreen(hs.backend.Back());
      if (missing >= 0 && !missingPictures.count(missing))
        missingPictures[missing] = "state " + std::to_string(gState) + " tick " + std::to_string(gStateTicks);
      std::fill(std::begin(hs.backend.Back().px), std::end(hs.backend.Back().px), uint16_t(0));
    }
    ++ticks;
  }
  void StepUntil(uint16_t state, int limit = 600) {
    for (int i = 0; i < limit && gState != state; ++i) Step();
    ASSERT_EQ(gState, state);
  }
  static bool InBonus() { return gState >= 3100 && gState <= 3199; }
  // Runs the bonus out: its last state hands over to state 11, which goes on in the same tick.
  void LeaveBonus(int limit = 600) {
    for (int i = 0; i < limit && InBonus(); ++i) Step();
    ASSERT_FALSE(InBonus());
  }
  // Opens item i (0..4) from the waiting state and runs its opening to its end.
  void Open(int32_t i) {
    StepUntil(3101);
    Press(uint16_t('1' + i));
    Step();
    ASSERT_NE(gState, 3101) << "item " << i << " was not opened";
    for (int k = 0; k < 200 && gState != 3101 && gState != 3105; ++k) Step();
  }
  // Opens every item still closed and waits for the ladder.
  void OpenAll() {
    StepUntil(3101);
    for (int32_t i = 0; i < 5; ++i)
      if (gGlavenItemPrize[i] == 0) Open(i);
    StepUntil(3151, 800);
  }
  // From the ladder's waiting state: BET, and the climb to its end.
  void Climb() {
    StepUntil(3151);
    while (gStateTicks < 11) Step();
    Press('B');
    Step();
    ASSERT_EQ(gState, 3153);
    while (gState == 3153) Step();
  }

  uint32_t ticks = 0;
  std::vector<Heard> heard;
  std::vector<Entered> entered;
  bool checkFrames = false;
  std::map<int, std::string> missingPictures;
};

// What the pool lets the items and the climbs pay, at its edges: one total bet, nothing, and the
// second chance of a player at the bonus bet. Every payment is saved when it is made.
TEST_F(GlavenBonusTest, ItemsPayWhatThePoolCanAndAnEmptyPoolEndsTheBonus) {
  struct Row {
    const char* what;
    int32_t bonusBetIndex;  // 0 "ANY": everybody has the second chance; 7 "NO": nobody
    uint32_t pool;
    std::vector<int32_t> prizes;  // the items 0, 1, ... after opening them in turn
    uint32_t win, left;           // gPrize and gAvPrize at the end
    bool ladder;                  // all five opened: the ladder follows
  };
  const Row rows[] = {
      {"one total bet: the first item pays 1, the next is empty", 7, kOneBet, {1, 0}, 50, 0, false},
      {"an empty pool without the second chance", 7, 0, {0}, 40, 0, false},
      {"an empty pool with it: the spare, then the empty item", 0, 0, {-1, 0}, 40, 0, false},
      {"one total bet with it: one prize, the spare, the end", 0, kOneBet, {1, -1, 0}, 50, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    gBonusBetIndex = r.bonusBetIndex;
    gPrize = 40;
    gAvPrize = r.pool;
    StoreSaveCounters();
    RandSeed = SeedWhoseSpareDraw(false);
    Begin();
    for (size_t i = 0; i < r.prizes.size(); ++i) {
      RandSeed = SeedWhoseSpareDraw(false);
      Open(int32_t(i));
      EXPECT_EQ(gGlavenItemPrize[i], r.prizes[i]) << "item " << i;
    }
    EXPECT_EQ(gState, 3105);
    EXPECT_EQ(gPrize, r.win);
    EXPECT_EQ(gAvPrize, r.left);
    EXPECT_EQ(ReadStore(), LiveCounters());
    const uint32_t from = ticks;
    LeaveBonus();
    EXPECT_EQ(ticks - from, 102u) << "state 3105 ends from its tick 101";
  }
}

// The ladder at the pool's edge: with one total bet left a climb pays 1 and the next falls, and
// the fall gives every climb's prize back to the pool, saved; the items' prizes stay in the win.
TEST_F(GlavenBonusTest, AFallGivesEveryClimbBackAndKeepsTheItemsPrizes) {
  struct Row {
    const char* what;
    uint32_t poolAtLadder;
    int climbs;  // before START, or until the fall
    bool falls;
    int32_t lastClimb;
  };
  const Row rows[] = {
      {"one total bet: a climb of 1, then the fall", kOneBet, 2, true, 1},
      {"an empty pool: the first climb falls", 0, 1, true, 0},
      {"a full pool: three climbs collected", 100000, 3, false, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    gPrize = 40;
    gAvPrize = 100000;
    StoreSaveCounters();
    Begin();
    RandSeed = 99;
    OpenAll();
    const uint32_t winAtLadder = gPrize;
    EXPECT_GT(winAtLadder, 40u) << "the items paid";
    gAvPrize = r.poolAtLadder;
    const uint32_t total = winAtLadder + gAvPrize;
    for (int c = 0; c < r.climbs; ++c) Climb();
    EXPECT_EQ(gPrize + gAvPrize, total) << "what the win gains the pool loses";
    if (r.falls) {
      ASSERT_EQ(gState, 3154);
      StepUntil(3155, 300);
      EXPECT_EQ(gPrize, winAtLadder) << "the win is back to its value at the ladder";
      EXPECT_EQ(gAvPrize, r.poolAtLadder);
      EXPECT_EQ(gGlavenLadderWin, 0);
      if (r.lastClimb > 0) {
        EXPECT_EQ(gGlavenLastClimb, r.lastClimb);
      }
    } else {
      ASSERT_EQ(gState, 3151);
      const uint32_t won = gPrize - winAtLadder;
      EXPECT_EQ(int32_t(won), gGlavenLadderWin) << "the ladder's meter holds every climb";
      while (gStateTicks < 11) Step();
      Press(kEnter);
      Step();
      ASSERT_EQ(gState, 3152);
      StepUntil(3155, 300);
      EXPECT_EQ(gPrize, winAtLadder + won) << "collecting keeps every climb";
      EXPECT_EQ(gAvPrize, r.poolAtLadder - won);
    }
    EXPECT_EQ(ReadStore(), LiveCounters());
    LeaveBonus();
  }
}

// START and BET on one tick climb, and START's sound is still played.
TEST_F(GlavenBonusTest, StartAndBetOnOneTickClimb) {
  gState = gPrevState = 3151;
  gStateTicks = 11;
  gBtnStart = gBtnBet = true;
  v3151();
  EXPECT_EQ(gState, 3153);
  EXPECT_EQ(plat::TheMixer().PlayingCopies(27), 1);
  gState = 3151;
  gStateTicks = 10;  // buttons count from tick 11
  v3151();
  EXPECT_EQ(gState, 3151);
}

// Each opening: the knight's first and last step, the tick it ends on, the tick the item leaves
// the top, its sounds, and where the step rests afterwards.
TEST_F(GlavenBonusTest, EachOpeningStepsToItsEndTick) {
  struct Row {
    const char* what;
    int32_t bonusBetIndex;
    uint32_t pool;
    bool spareDraw;
    uint16_t state;
    int32_t firstStep, lastStep;
    uint32_t endTick;
    std::vector<std::pair<uint32_t, int32_t>> sounds;  // (tick of the opening, sound)
    int32_t restStep;
  };
  const Row rows[] = {
      {"a prize", 7, 100000, false, 3102, 2, 14, 66, {{51, 22}, {66, 24}}, 2},
      {"a prize with the second chance", 0, 100000, false, 3102, 14, 28, 78, {{51, 22}, {78, 24}}, 14},
      {"the spare item by its draw", 0, 100000, true, 3103, 29, 44, 84, {{43, 23}}, 2},
      {"the spare item of an empty pool", 0, 0, false, 3103, 29, 44, 84, {{43, 23}}, 2},
      {"the empty item", 7, 0, false, 3104, 44, 61, 96, {{45, 23}, {52, 25}}, 61},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    gBonusBetIndex = r.bonusBetIndex;
    gAvPrize = r.pool;
    Begin();
    StepUntil(3101);
    Press('3');
    RandSeed = SeedWhoseSpareDraw(r.spareDraw);
    if (r.bonusBetIndex == 7) RandSeed = 7;  // without the second chance there is no spare draw
    const uint32_t seed = RandSeed;
    for (int k = r.bonusBetIndex == 7 ? 1 : 2; k > 0; --k) Random(10);
    const uint32_t afterDraws = RandSeed;  // the spare's draw while the chance is there, the drop's
    RandSeed = seed;
    Step();
    EXPECT_EQ(RandSeed, afterDraws) << "the draws of a choice";
    ASSERT_EQ(gState, r.state);
    EXPECT_EQ(gGlavenPick, 2);
    EXPECT_EQ(gGlavenStep, r.firstStep) << "the first frame of the opening";
    heard.clear();
    const uint32_t start = ticks;
    uint32_t gone = 0, end = 0;
    int32_t before = 0;  // the step before the last tick, which moves it onto its last
    while (gState == r.state) {
      const uint32_t t = gStateTicks;
      before = gGlavenStep;
      Step();
      if (!gGlavenItemShown[2] && gone == 0) gone = t;
      end = t;
    }
    EXPECT_EQ(end, r.endTick);
    EXPECT_EQ(gone, 37u);
    EXPECT_EQ(before + 1, r.lastStep);
    EXPECT_EQ(gGlavenStep, r.restStep);
    std::vector<std::pair<uint32_t, int32_t>> sounds;
    for (const Heard& h : heard) sounds.push_back({h.tick - start, h.sound});
    EXPECT_EQ(sounds, r.sounds);
    if (r.state == 3103) {
      EXPECT_EQ(gGlavenItemPrize[2], -1);
      EXPECT_FALSE(gGlavenBonusEligible) << "the second chance is used up";
    }
  }
}

// A whole bonus from the trigger to state 11 on a fixed seed: the states on their ticks, the
// sounds, and every payment saved as it is made; then the ladder from its start to a fall.
TEST_F(GlavenBonusTest, ASeededBonusAndLadderRunOnTheirTicks) {
  gBonusBetIndex = 0;
  RandSeed = 20261219;
  Begin();
  std::vector<uint32_t> payments;
  uint32_t lastPrize = gPrize;
  auto noteMoney = [&] {
    if (gPrize != lastPrize) {
      payments.push_back(gPrize - lastPrize);
      EXPECT_EQ(ReadStore(), LiveCounters()) << "saved at the payment, tick " << ticks;
      lastPrize = gPrize;
    }
  };
  const uint32_t total = gPrize + gAvPrize;
  for (int32_t i = 0; i < 5; ++i) {
    while (gState != 3101) { Step(); noteMoney(); }
    Press(uint16_t('1' + i));
    Step();
    while (gState != 3101 && gState != 3105) { Step(); noteMoney(); }
  }
  while (gState != 3151) { Step(); noteMoney(); }
  EXPECT_EQ(gPrize + gAvPrize, total);
  for (uint32_t p : payments) EXPECT_EQ(p % kOneBet, 0u) << "whole total bets";
  // The states in order, each with its length in ticks: the first item is the spare (its draw
  // on this seed), the other four pay without the second chance; the ladder from tick 131 of the
  // wait and its walk-in of 195 ticks.
  std::vector<std::pair<uint16_t, int32_t>> states;
  for (size_t k = 0; k < entered.size(); ++k)
    states.push_back({entered[k].state, k + 1 < entered.size() ? int32_t(entered[k + 1].tick - entered[k].tick) : -1});
  const std::vector<std::pair<uint16_t, int32_t>> expected = {
      {3101, 1},  {3103, 85}, {3101, 1}, {3102, 67}, {3101, 1},   {3102, 67}, {3101, 1},
      {3102, 67}, {3101, 1},  {3102, 67}, {3101, 132}, {3150, 196}, {3151, -1}};
  EXPECT_EQ(states, expected);
  EXPECT_EQ(gGlavenItemPrize[0], -1);
  std::vector<int32_t> sounds;
  for (const Heard& h : heard) sounds.push_back(h.sound);
  const std::vector<int32_t> expectedSounds = {21, 23, 22, 24, 22, 24, 22, 24, 22, 24, 26, 27};
  EXPECT_EQ(sounds, expectedSounds);
  for (int32_t i = 1; i < 5; ++i) {
    const int32_t m = gGlavenItemPrize[i];
    EXPECT_TRUE(m == 1 || m == 2 || m == 3 || m == 5 || m == 10) << m;
  }

  // The ladder: a climb, then a fall on a pool short of one total bet.
  heard.clear();
  entered.clear();
  const uint32_t winAtLadder = gPrize;
  Climb();
  EXPECT_EQ(gState, 3151);
  EXPECT_EQ(ReadStore(), LiveCounters());
  EXPECT_EQ(gGlavenPile, 3) << "a piece more on the pile at each climb";
  gAvPrize = kOneBet - 1;
  const uint32_t poolBefore = gAvPrize, climbed = gPrize - winAtLadder;
  Climb();
  StepUntil(3155, 400);
  EXPECT_EQ(gPrize, winAtLadder);
  EXPECT_EQ(gAvPrize, poolBefore + climbed);
  EXPECT_EQ(ReadStore(), LiveCounters());
  std::vector<std::pair<uint16_t, int32_t>> states2;  // the states and their lengths
  for (size_t k = 0; k < entered.size(); ++k)
    states2.push_back({entered[k].state, k + 1 < entered.size() ? int32_t(entered[k + 1].tick - entered[k].tick) : -1});
  const std::vector<std::pair<uint16_t, int32_t>> expected2 = {
      {3153, 152}, {3151, 12}, {3153, 152}, {3154, 202}, {3155, -1}};
  EXPECT_EQ(states2, expected2);
  Step();
  EXPECT_FALSE(InBonus()) << "3155 hands over at once";
  std::vector<int32_t> sounds2;
  for (const Heard& h : heard) sounds2.push_back(h.sound);
  EXPECT_EQ(sounds2, (std::vector<int32_t>{28, 24, 28, 29}));
}

// The climb's drawing moves the pile and the bag: a piece lands at tick 118 (the pile stops at
// 25), and the bag comes down 5 pixels a frame while the ladder sways, then goes back up one.
TEST_F(GlavenBonusTest, TheClimbsFramesGrowThePileAndSwingTheBag) {
  struct Row {
    int32_t pileBefore, pileAfter;
  };
  for (const Row& r : {Row{2, 3}, Row{24, 25}, Row{25, 25}}) {
    SCOPED_TRACE(r.pileBefore);
    gState = gPrevState = 3151;
    gStateTicks = 20;
    gGlavenPile = r.pileBefore;
    gGlavenSlide = 0;
    Press('B');
    Step();
    ASSERT_EQ(gState, 3153);
    std::vector<int32_t> slide;
    uint32_t grewAt = 0;
    while (gState == 3153) {
      const int32_t pile = gGlavenPile;
      Step();
      if (gState != 3153) break;
      slide.push_back(gGlavenSlide);
      if (gGlavenPile != pile) grewAt = gStateTicks;
    }
    EXPECT_EQ(gGlavenPile, r.pileAfter);
    if (r.pileAfter > r.pileBefore) {
      EXPECT_EQ(grewAt, 118u);
    }
    ASSERT_GE(slide.size(), 140u);  // slide[k] is the frame drawn at tick k + 1
    EXPECT_EQ(slide[28], 0) << "still up before tick 30";
    EXPECT_EQ(slide[29], 5) << "tick 30: 6 down, 1 back";
    EXPECT_EQ(*std::max_element(slide.begin(), slide.end()), 90);
    EXPECT_EQ(slide[46], 90) << "tick 47, the last of the sway";
    EXPECT_EQ(slide[47], 89) << "then one pixel back a frame";
    EXPECT_EQ(slide[136], 0) << "up again at tick 137";
  }
}

// The first frame of a state entered by a direct write is drawn before the state first runs:
// the ladder's values are set when it is written, so its path never lies at (0, 0).
TEST_F(GlavenBonusTest, TheLaddersFirstFrameShowsItsStartValues) {
  Begin();
  RandSeed = 5;
  OpenAll();
  // A ladder played before leaves its values behind.
  for (TScreenPoint& p : gGlavenPath) p = {0, 0};
  gGlavenPile = 17;
  gGlavenSlide = 40;
  gGlavenLadderWin = 300;
  gGlavenLastClimb = 25;
  gState = gPrevState = 3101;
  gStateTicks = 200;
  Step();  // 3101 writes 3150; this tick's frame is drawn in 3150 before it runs
  ASSERT_EQ(gState, 3150);
  for (size_t k = 0; k < 7; ++k) {
    EXPECT_EQ(gGlavenPath[k].x, GlavenPathPoints[k].x);
    EXPECT_EQ(gGlavenPath[k].y, GlavenPathPoints[k].y);
  }
  EXPECT_EQ(gGlavenPile, kGlavenPileStart);
  EXPECT_EQ(gGlavenSlide, 0);
  EXPECT_EQ(gGlavenLadderWin, 0);
  EXPECT_EQ(gGlavenLastClimb, 0);
}

// The first frame of the bonus and of each opening, drawn before their states run.
TEST_F(GlavenBonusTest, TheFirstFramesOfTheBonusShowSoundValues) {
  gGlavenPick = 3;
  gGlavenStep = 50;
  for (int32_t& m : gGlavenItemPrize) m = 7;
  Begin();
  Step();
  ASSERT_EQ(gState, 3101);
  EXPECT_EQ(gGlavenPick, -1) << "the knight stands at the door";
  EXPECT_EQ(gGlavenStep, 0);
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(gGlavenItemPrize[i], 0);
    EXPECT_TRUE(gGlavenItemShown[i]);
  }
  EXPECT_EQ(heard, (std::vector<Heard>{{0, 21}}));
}

// Every picture both screens draw is in GLAVEN's pack, over whole bonuses with every outcome
// and both drop variants, and the sounds of both are in its wave list.
TEST_F(GlavenBonusTest, EveryPictureAndSoundIsInThePack) {
  plat::PictureList pack;
  plat::WaveList waves;
  ASSERT_TRUE(picture_probe::LoadProbe(kGlaven, pack, waves));
  for (int32_t s = 21; s <= 29; ++s) {
    ASSERT_LT(size_t(s), waves.size());
    EXPECT_FALSE(waves[size_t(s)].samples.empty()) << "sound " << s;
  }
  EXPECT_GE(waves[27].samples.size(), size_t(22000 * 221 * 12 / 1000)) << "the walk's tune lasts";
  checkFrames = true;
  for (uint32_t seed : {1u, 2u}) {
    gBonusBetIndex = seed % 2 ? 0 : 7;
    gAvPrize = 100000;
    gPrize = 40;
    Begin();
    RandSeed = seed;
    OpenAll();
    Climb();
    Climb();
    if (seed % 2) {
      gAvPrize = 0;
      Climb();
    } else {
      while (gStateTicks < 11) Step();
      Press(kEnter);
      Step();
    }
    LeaveBonus();
  }
  for (bool variant : {false, true})
    for (int32_t bonusBet : {0, 7}) {  // the spare and the empty item with each drop
      gBonusBetIndex = bonusBet;
      gAvPrize = 0;
      Begin();
      Step();
      gGlavenDropVariant = variant;
      Press('5');
      for (uint32_t seed = 1;; ++seed) {
        RandSeed = seed;
        const bool spareDraw = bonusBet == 0 && Random(10) > 7;
        if ((Random(10) > 6) == variant) {
          RandSeed = seed;
          (void)spareDraw;
          break;
        }
      }
      Step();
      while (gState != 3101 && gState != 3105) Step();
      if (gState == 3101) Open(0);
      LeaveBonus();
    }
  for (const auto& [picture, where] : missingPictures) ADD_FAILURE() << "picture " << picture << " missing in " << where;
}

}  // namespace
