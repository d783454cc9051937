// VINTOR's meter step and its two bonus games on the real tick: the meter's sounds, levels and
// end ticks, what each box pays and keeps in its pot, the stages against the pool, the pass, the
// final that pays out the pool, and what the screens show.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/vintor/vintor_bonus.h"
#include "kernel/game_catalogue.h"
#include "presentation/draw.h"
#include "tests/quendar_support.h"

namespace {

using quendar_support::kBlockTag;
using quendar_support::PackProbe;
using quendar_support::QuendarTest;

constexpr uint16_t kEnter = 13;

// Shared start for the tick-driven tests: kVintor selected, the meter at zero, the boxes closed
// and the pots empty. Pool, win, stage and random seed are not set here, so a test that depends on
// one sets it before Enter.
class VintorTest : public QuendarTest {
 protected:
  void SetUp() override {
    QuendarTest::SetUp();
    gGame = kVintor;
    DXImageList.resize(530);
    // A pixel's colour carries the picture's number, which is how PictureAt can name what was
    // drawn. The loop starts at 400, so the checks for 314 and 332 rely on entries made by
    // QuendarTest::SetUp, which has to run first.
    for (int i = 400; i < 530; ++i) DXImageList[size_t(i)] = plat::Picture::Filled(20, 20, uint16_t(kBlockTag | i));
    gVintorMeter = gVintorMeterLevel = 0;
    // Closed is -1, not 0: class 0 is a box opened and found empty, and 1 to 8 are the paying
    // classes.
    std::fill(std::begin(gBoxClass), std::end(gBoxClass), -1);
    std::fill(std::begin(gBoxShown), std::end(gBoxShown), 0);
    std::fill(std::begin(gPotHits), std::end(gPotHits), 0);
    std::fill(std::begin(gPots), std::end(gPots), 0u);
    gBoxPicked = -1;
    gBoxFrame = 0;
    for (auto& reel : gCellImages) std::fill(std::begin(reel), std::end(reel), 0);
  }
  // A state entered by a direct write: drawn once before it first runs.
  void Enter(uint16_t state) {
    gState = state;
    gPrevState = state;
    gStateTicks = 0;
    // Clearing the log last limits Logged and Saves to what happens after this entry, so a loop
    // over rows cannot match a line from an earlier row.
    log.clear();
  }
  // Ticks while the state stays `state`; the state tick of its last call.
  uint32_t RunWhile(uint16_t state, int limit = 3000) {
    // The tick is read before Tick() runs, so the result is the number of the call that left the
    // state: 161 means 162 calls, 0 to 161. Reaching the limit is not reported, and 0 also comes
    // back if the state was never `state`.
    uint32_t last = 0;
    for (int i = 0; i < limit && gState == state; ++i) {
      last = gStateTicks;
      Tick();
    }
    return last;
  }
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  int Saves() const {
    return int(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find(" saved ") != std::string::npos; }));
  }
};

// --- The meter ---

TEST_F(VintorTest, TheMeterStepsWithItsSoundAndEndsOnItsTick) {
  struct Row {
    const char* what;
    int32_t before, sound, after;
    uint32_t lastTick;
    int32_t levelBefore, levelAfter;
  };
  // The meter stops at 10 but the level at 9, so the tenth step and a full meter leave the level
  // alone, play sound 31 and end at tick 33 instead of 161.
  const Row rows[] = {
      {"the first pair", 0, 23, 1, 161, 0, 1},
      {"the eighth pair", 7, 23, 8, 161, 7, 8},
      {"the ninth pair", 8, 39, 9, 161, 8, 9},
      {"the tenth pair fills the meter", 9, 31, 10, 33, 9, 9},
      {"a full meter stays full", 10, 31, 10, 33, 9, 9},
  };
  for (const Row& r : rows) {
    gVintorMeter = r.before;
    gVintorMeterLevel = r.levelBefore;
    Enter(8500);
    EXPECT_EQ(RunWhile(8500), r.lastTick) << r.what;
    EXPECT_LT(gState, 8000) << r.what << ": the bonus has ended";
    EXPECT_TRUE(Logged("8500@0 sound " + std::to_string(r.sound))) << r.what;
    EXPECT_EQ(gVintorMeter, r.after) << r.what;
    EXPECT_EQ(gVintorMeterLevel, r.levelAfter) << r.what;
  }
}

TEST_F(VintorTest, TheNewStepBlinksThenStandsAndTheNinthRunsThroughEveryLevel) {
  Enter(8500);
  std::vector<int32_t> levels;
  while (gState == 8500) {
    Tick();
    // Stored after the tick, so levels[n] is what the call with state tick n left behind; 162
    // entries match the last tick of 161 in the table above.
    levels.push_back(gVintorMeterLevel);
  }
  ASSERT_EQ(levels.size(), 162u);
  EXPECT_EQ(levels[90], 0) << "nothing shown before tick 91";
  EXPECT_EQ(levels[91], 0) << "tick 91: the step blinks off (11th period of 8)";
  // The blink follows the parity of tick / 8: 91 / 8 = 11 is odd and off, 96 / 8 = 12 is even and
  // on, 104 / 8 = 13 is odd and off again.
  EXPECT_EQ(levels[96], 1) << "tick 96: on";
  EXPECT_EQ(levels[104], 0) << "tick 104: off";
  EXPECT_EQ(levels[135], 1) << "from tick 135 the step stands";
  EXPECT_EQ(levels[160], 1);

  // Eight steps make this the ninth pair. The set drops repeats, so a size of ten means ten
  // different levels were seen, however long the light rested on each.
  gVintorMeter = 8;
  Enter(8500);
  std::set<int32_t> seen;
  while (gState == 8500) {
    Tick();
    seen.insert(gVintorMeterLevel);
  }
  EXPECT_EQ(seen.size(), 10u) << "the running light passes every level 0..9";
  EXPECT_EQ(gVintorMeterLevel, 9);
}

TEST_F(VintorTest, TheMeterPicturesStandOnTheReelScreenOfItsStateOnly) {
  gVintorMeter = 9;
  gVintorMeterLevel = 4;
  Enter(8500);
  Tick();
  EXPECT_EQ(PictureAt(448, 415), 415) << "the meter";
  EXPECT_EQ(PictureAt(560, 419), 416) << "the pass mark from nine steps on";
  EXPECT_EQ(PictureAt(465, 445), 416 + gVintorMeterLevel) << "the level";
}

// --- The first bonus ---

TEST_F(VintorTest, EachClassPaysTakesAndFillsItsPotAsItsRowSays) {
  // meter is the pot that receives money, or -1 for a class that fills none. In each row paid +
  // pot = taken: class 2 pays 20, puts 30 into pot 1 and takes 50 from the pool.
  struct Row {
    int32_t cls;
    uint32_t paid, taken;
    int32_t meter;
    uint32_t pot;
  };
  // Bet 1, 10 lines, denomination 1: one total bet is 10 money units.
  const Row rows[] = {{1, 10, 50, 2, 40}, {2, 20, 50, 1, 30}, {3, 30, 50, 0, 20}, {4, 50, 50, -1, 0},
                      {5, 100, 100, -1, 0}, {6, 150, 150, -1, 0}, {7, 200, 200, -1, 0}, {8, 250, 250, -1, 0}};
  for (const Row& r : rows) {
    // Hits and pots survive from one bonus to the next, so they are cleared per row; otherwise
    // class 1's hit on meter 2 would still be counted when class 2 expects 0 there.
    std::fill(std::begin(gPotHits), std::end(gPotHits), 0);
    std::fill(std::begin(gPots), std::end(gPots), 0u);
    gPrize = 0;
    gAvPrize = 1000;
    gBoxClass[0] = r.cls;
    // A box left closed makes the bonus return to 8101 after the payment instead of ending, which
    // the TickUntil below depends on.
    gBoxClass[1] = -1;
    gBoxPicked = 0;
    Enter(8102);
    EXPECT_EQ(RunWhile(8102), 41u) << "class " << r.cls;
    EXPECT_TRUE(Logged("8102@41 prize " + std::to_string(r.paid) + " pool " + std::to_string(1000 - r.taken)))
        << "class " << r.cls;
    EXPECT_TRUE(Logged("8102@41 saved " + std::to_string(r.paid))) << "class " << r.cls;
    EXPECT_EQ(gBoxShown[0], r.cls);
    ASSERT_TRUE(TickUntil(8101, 5)) << "class " << r.cls << ": a box is still closed";
    for (int32_t m = 0; m < 3; ++m) {
      EXPECT_EQ(gPotHits[m], m == r.meter ? 1 : 0) << "class " << r.cls << " meter " << m;
      EXPECT_EQ(gPots[m], m == r.meter ? r.pot : 0u) << "class " << r.cls << " meter " << m;
    }
    EXPECT_EQ(gPrize + gPots[0] + gPots[1] + gPots[2], r.taken) << "what left the pool is in the win or a pot";
  }
}

TEST_F(VintorTest, AFifthHitMovesThePotIntoTheWinUnsavedAndEmptiesTheMeter) {
  // Four hits of 30 make the 120. Class 2 adds a fifth 30, so the pot pays 150 on top of the box's
  // own 20, while the pool drops only by the box's 50.
  gPotHits[1] = 4;
  gPots[1] = 120;
  gPrize = 0;
  gAvPrize = 1000;
  gBoxClass[0] = 2;
  gBoxPicked = 0;
  Enter(8102);
  RunWhile(8102);
  RunWhile(8103);
  ASSERT_EQ(gState, 8104);
  EXPECT_EQ(gFullPot, 1);
  // Read after the box's payment was stored and before the pot is paid, so an unchanged value
  // afterwards proves that state 8104 raised gPrize without saving it.
  const uint32_t saved = StoredPrize();
  EXPECT_EQ(RunWhile(8104), 121u);
  EXPECT_TRUE(Logged("8104@0 sound 38"));
  EXPECT_EQ(gPrize, 20u + 150u);
  EXPECT_EQ(gAvPrize, 950u) << "the pot left the pool when it was filled";
  EXPECT_EQ(StoredPrize(), saved) << "the pot's payment waits for the win to be taken";
  EXPECT_EQ(gPotHits[1], 0);
  EXPECT_EQ(gPots[1], 0u);
}

TEST_F(VintorTest, APoolBelowFiveTotalBetsMakesTheBoxEmpty) {
  gPrize = 70;
  // One unit short of five total bets of 10. The earlier win of 70 must come through untouched.
  gAvPrize = 49;
  Enter(8100);
  Tick();
  Tick();
  Press('3');
  Tick();
  ASSERT_EQ(gState, 8110);
  EXPECT_EQ(gBoxClass[2], 0);
  EXPECT_EQ(RunWhile(8110), 121u) << "the bonus ends 121 ticks after the pick";
  EXPECT_TRUE(Logged("state 11") || gState == 6) << "back to the game through state 11";
  EXPECT_EQ(gPrize, 70u);
  EXPECT_EQ(gAvPrize, 49u);
  EXPECT_EQ(Saves(), 0);
}

TEST_F(VintorTest, ASeededFirstBonusPaysEveryBoxAndKeepsItsPotsForTheNext) {
  gPrize = 0;
  // The dearest class takes 250, so five boxes take at most 1250 and the pool stays far above the
  // 50 below which a box is empty.
  gAvPrize = 100000;
  RandSeed = 777;
  Enter(8100);
  int opened = 0;
  for (int32_t b = 0; b < 5 && gState > 8000; ++b) {
    ASSERT_TRUE(TickUntil(8101, 400));
    Tick();
    Press(uint16_t('1' + b));
    Tick();
    ASSERT_NE(gState, 8101) << "box " << b;
    ++opened;
    // Runs through the payment, and a pot payout if one falls due, until the next pick or the end
    // of the bonus.
    for (int n = 0; n < 500 && gState != 8101 && gState > 8000; ++n) Tick();
  }
  ASSERT_LT(gState, 8000) << "the bonus has ended";
  EXPECT_EQ(opened, 5) << "a full pool never leaves a box empty";
  EXPECT_EQ(Saves(), 5) << "each box payment is saved";
  uint32_t kept = gPots[0] + gPots[1] + gPots[2];
  EXPECT_EQ(gPrize + kept, 100000u - gAvPrize) << "the pool paid the win and the pots";
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l == "state 8106"; }), 1);

  const int32_t hitsBefore[3] = {gPotHits[0], gPotHits[1], gPotHits[2]};
  Enter(8100);
  Tick();
  EXPECT_EQ(gState, 8101);
  for (int32_t m = 0; m < 3; ++m) EXPECT_EQ(gPotHits[m], hitsBefore[m]) << "the meters carry over";
  EXPECT_EQ(gPots[0] + gPots[1] + gPots[2], kept) << "the pots carry over";
  for (int32_t b = 0; b < 5; ++b) EXPECT_EQ(gBoxClass[b], -1) << "every box closed again";
}

TEST_F(VintorTest, StartOnAnOpenBoxChangesNothing) {
  gAvPrize = 1000;
  // Class 4 serves as a marker: boxes 0 to 3 are open and must still hold 4 afterwards, which
  // leaves box 4 as the one START can open.
  for (int32_t b = 0; b < 4; ++b) gBoxClass[b] = 4;
  Enter(8101);
  for (int n = 0; n < 40 && gState == 8101; ++n) {
    Press(kEnter);
    Tick();
  }
  ASSERT_EQ(gState, 8102) << "START reached the closed box";
  EXPECT_EQ(gBoxPicked, 4);
  for (int32_t b = 0; b < 4; ++b) EXPECT_EQ(gBoxClass[b], 4);
}

// --- The second bonus ---

// The multiplier a side gets on a stage with a pool and meter; 0 a miss.
TEST_F(VintorTest, ASideMissesWhereThePoolCannotPayOrTheLateStagesWouldDrainIt) {
  struct Row {
    const char* what;
    int32_t stage, meter;
    uint32_t pool;
    bool miss;
  };
  // The total bet is 10. On stage 4 a pool of 269 is one unit short: paying even two total bets
  // leaves 249, under the 250 that must remain. Stage 3 keeps that reserve only when the meter
  // allows a pass.
  const Row rows[] = {
      {"less than two total bets", 0, 0, 19, true},
      {"two total bets on the first stage", 0, 0, 20, false},
      {"stage 4 leaving less than 25 total bets", 4, 0, 269, true},
      {"stage 4 with a deep pool", 4, 0, 100000, false},
      {"stage 3 without a pass leaves what it may", 3, 0, 269, false},
      {"stage 3 with a pass available", 3, 9, 269, true},
  };
  for (const Row& r : rows) {
    gStage = r.stage;
    gVintorMeter = r.meter;
    gAvPrize = r.pool;
    Enter(8202);
    Tick();
    Press('1');
    Tick();
    EXPECT_EQ(gState, r.miss ? 8208 : 8203) << r.what;
    EXPECT_TRUE(gStageLeft) << r.what;
    if (!r.miss) {
      EXPECT_GT(gStageMultiplier, 0) << r.what;
      EXPECT_LE(uint32_t(gStageMultiplier) * 10, r.pool) << r.what;
    }
  }
}

TEST_F(VintorTest, APassSkipsTheStageEmptiesTheMeterAndFromStageFourLeadsToTheFinal) {
  // Stage 1 stands for a pass that leads to another stage, and stage 4 for the last one, where
  // gStage becomes 5 and the final follows.
  for (const int32_t stage : {1, 4}) {
    gStage = stage;
    gVintorMeter = 9;
    gVintorMeterLevel = 9;
    gAvPrize = 1000;
    std::fill(std::begin(gStageResults), std::end(gStageResults), 0);
    Enter(8202);
    Tick();
    Press(kEnter);
    Tick();
    ASSERT_EQ(gState, 8206);
    EXPECT_EQ(RunWhile(8206), 61u);
    EXPECT_EQ(gStageResults[stage], kStagePassed);
    EXPECT_EQ(gVintorMeter, 0);
    EXPECT_EQ(gVintorMeterLevel, 0);
    EXPECT_EQ(gStage, stage + 1);
    EXPECT_EQ(gState, stage == 4 ? 8300 : 8202);
    EXPECT_EQ(gAvPrize, 1000u) << "a pass pays nothing";
  }
}

TEST_F(VintorTest, ASeededSecondBonusClimbsToTheFinalAndLeavesEverythingUnsaved) {
  gPrize = 0;
  gAvPrize = 1000000;
  RandSeed = 4242;
  Enter(8200);
  ASSERT_TRUE(TickUntil(8202, 400));
  EXPECT_TRUE(Logged("8200@0 sound 24"));
  uint32_t paid = 0;
  for (int32_t s = 0; s < 5; ++s) {
    ASSERT_EQ(gState, 8202) << "stage " << s;
    Tick();
    Press(s % 2 ? '5' : '1');
    Tick();
    ASSERT_EQ(gState, 8203) << "stage " << s;
    const int32_t m = gStageMultiplier;
    const uint32_t t = RunWhile(8203);
    EXPECT_EQ(gSideFrame, 17);
    EXPECT_GT(t, 90u);
    RunWhile(8204);
    ASSERT_EQ(gState, 8205);
    EXPECT_EQ(RunWhile(8205), 61u);
    paid += uint32_t(m) * 10;
    EXPECT_EQ(gStageResults[s], m);
    EXPECT_EQ(gPrize, paid);
  }
  ASSERT_EQ(gState, 8300);
  EXPECT_EQ(RunWhile(8300), 901u) << "no button: the final ends after tick 900";
  EXPECT_TRUE(Logged("8300@0 sound 36"));
  EXPECT_TRUE(Logged("8300@120 sound 35"));
  // The win is logged before the pool is emptied: this line shows the full 1000000 beside what the
  // pool still held, and gAvPrize is 0 by the time the state ends.
  EXPECT_TRUE(Logged("8300@250 prize 1000000 pool " + std::to_string(1000000 - paid)));
  EXPECT_EQ(gPrize, 1000000u);
  EXPECT_EQ(gAvPrize, 0u);
  EXPECT_EQ(Saves(), 0) << "the bonus's payments are saved when the win is taken";
}

TEST_F(VintorTest, TheFinalPaysTheWholePoolToTheLastUnitAndItCountsUpExactly) {
  struct Row {
    const char* what;
    int32_t buttonAt;  // -1 none
    uint32_t lastTick;
  };
  // Without a button the payment comes at tick 250. A button at 101 or 249 ends the state before
  // that, so the early exit has to pay the pool as well.
  const Row rows[] = {{"no button", -1, 901}, {"a button before tick 101 is ignored", 60, 901},
                      {"a button at tick 101", 101, 101}, {"a button at tick 249", 249, 249},
                      {"a button at tick 250", 250, 250}};
  for (const Row& r : rows) {
    // 1237 is not a multiple of 5: whole credits would give 247 x 5 = 1235 and lose 2 units.
    gDenom = 5;
    gPrize = 0;
    gAvPrize = 1237;
    gCredit = 5000;
    gCountingUp = false;
    Enter(8300);
    uint32_t last = 0;
    while (gState == 8300) {
      last = gStateTicks;
      if (r.buttonAt >= 0 && gStateTicks == uint32_t(r.buttonAt)) Press(kEnter);
      Tick();
    }
    EXPECT_EQ(last, r.lastTick) << r.what;
    EXPECT_EQ(gPrize, 1237u) << r.what << ": the pool to the last unit, not in whole credits";
    EXPECT_EQ(gAvPrize, 0u) << r.what;
    EXPECT_LT(gState, 8000) << r.what << ": the bonus has ended";
  }
  // The win taken: the count-up moves it into the credit to the last unit and ends.
  for (int n = 0; n < 20000 && !(gState == 0 || gState == 1) ; ++n) {
    if (gState == 6 && gStateTicks == 5) Press(kEnter);
    Tick();
  }
  // The count-up may still be running when the state reaches 0 or 1, so it gets its own loop.
  // Every row reset the credit to 5000, so only the last row's win is added.
  for (int n = 0; n < 20000 && gCountingUp; ++n) Tick();
  EXPECT_FALSE(gCountingUp);
  EXPECT_EQ(gCredit, 5000u + 1237u);
  EXPECT_EQ(gShownCredit, gCredit) << "the last, short step reaches the credit";
  EXPECT_EQ(gPrize, 0u);
  gCountingUp = false;
}

TEST_F(VintorTest, TheFirstFrameOfEveryDirectlyWrittenStateShowsSoundValues) {
  // The first bonus's first frame: every box closed, the pots as they stand.
  gPots[0] = 70;
  Enter(8100);
  Tick();
  EXPECT_EQ(PictureAt(41 + 106 * 2 + 5, 280), -1) << "a closed box draws nothing of its own";
  // The stage screen's first frame after the start: no side, miss or reveal shown.
  gAvPrize = 1000;
  Enter(8200);
  Tick();
  // Frame 0 is a real picture, so -1 is what means nothing shown; a leftover frame would appear on
  // the first draw.
  EXPECT_EQ(gSideFrame, -1);
  EXPECT_EQ(gMissFrame, -1);
  EXPECT_EQ(gRevealFrame, -1);
  ASSERT_TRUE(TickUntil(8202, 400));
  for (int n = 0; n < 60; ++n) Tick();  // past the fade
  EXPECT_EQ(PictureAt(112, VintorStageY[0].sides + 2), 314) << "the left side of stage 0, closed";
  EXPECT_EQ(PictureAt(363, VintorStageY[0].sides + 2), 332) << "the right side of stage 0, closed";
  // The final's first frame: closing pictures at frame 0.
  Enter(8300);
  gFinalFrame = 0;
  Tick();
  EXPECT_EQ(PictureAt(1, 48), 401);
}

// Calls the drawing functions directly against the loaded pack, without ticks, so each test writes
// the state and frames it wants drawn. A failed load is fatal in SetUp, and the test body is then
// skipped.
class VintorPackTest : public PackProbe {
 protected:
  void SetUp() override {
    ASSERT_TRUE(picture_probe::LoadProbe(kVintor, pack, waves));
    gGame = kVintor;
    gCredit = 5000;
    gPrize = 300;
    gBet = 1;
    gLines = 9;
    gTotalBet = 9;
  }
};

TEST_F(VintorPackTest, EveryPictureAndSoundOfTheScreensIsInThePack) {
  // The meter step on the reel screen, at every level.
  for (int32_t level = 0; level <= 9; ++level) {
    gState = 8500;
    gVintorMeter = 9;
    gVintorMeterLevel = level;
    EXPECT_EQ(MissingIn(DrawVintorMeterPictures), -1) << "level " << level;
  }
  // The first bonus in each of its states, with every class, mark and caption shown.
  for (int32_t c = 1; c <= 8; ++c) {
    for (int32_t b = 0; b < 5; ++b) gBoxClass[b] = gBoxShown[b] = c;
    for (int32_t m = 0; m < 3; ++m) gPotHits[m] = 5;
    gBoxPicked = 2;
    for (const uint16_t s : {8101, 8102, 8110}) {
      gState = s;
      for (int32_t f = 0; f < 12; ++f) {
        gBoxFrame = f;
        EXPECT_EQ(MissingIn(DrawVintorBonusA), -1) << "state " << s << " class " << c << " frame " << f;
      }
    }
  }
  // The second bonus: the stage screen with every frame on every stage, and the final.
  for (int32_t s = 0; s < 5; ++s)
    for (const bool left : {true, false})
      for (int32_t f = 0; f <= 17; ++f) {
        gState = 8202;
        gStage = s;
        gStageLeft = left;
        // One index drives all three animations, so 18 frames on 5 stages and 2 sides cover them
        // in 180 draws.
        gSideFrame = gMissFrame = gRevealFrame = f;
        gVintorMeter = 9;
        // Mixes a passed stage with paid ones so that both kinds of result mark are drawn.
        for (int32_t r = 0; r < 5; ++r) gStageResults[r] = r == 1 ? kStagePassed : 25;
        EXPECT_EQ(MissingIn(DrawVintorBonusB), -1) << "stage " << s << " frame " << f;
      }
  for (int32_t f = 0; f <= 2; ++f) {
    gState = 8300;
    gFinalFrame = f;
    gFinalDecor = true;
    gAvPrize = 1234567;
    EXPECT_EQ(MissingIn(DrawVintorBonusB), -1) << "final frame " << f;
  }
  for (const int sound : {9, 23, 24, 25, 26, 27, 28, 29, 30, 31, 35, 36, 37, 38, 39})
    EXPECT_TRUE(HasSound(sound)) << "sound " << sound;
  // These globals outlive the test, so the values left by the loops are put back to rest.
  gState = 0;
  gSideFrame = gMissFrame = gRevealFrame = -1;
  gStage = 0;
  gAvPrize = 0;
}

}  // namespace
