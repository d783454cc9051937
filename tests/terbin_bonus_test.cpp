// TERBIN's bonus: what each opening pays against the pool and on which tick, the second openings
// that change only the win, the choices and the end, a seeded run from the start to state 11,
// and what the screen shows.
#include <gtest/gtest.h>

#include <set>

#include "devices/lamps.h"
#include "games/terbin/terbin_bonus.h"
#include "kernel/game_catalogue.h"
#include "money/bonus.h"
#include "tests/bonus_game_support.h"
#include "tests/picture_probe.h"

// Drives TERBIN's bonus by ticks and key presses and compares the state, the win, the pool, the
// stored prize and the log. Control goes from the entrance (2100, 2101) to the first choices
// (2102) and their openings (2103), then to the second choices (2104) and theirs (2105 to 2107),
// and ends through state 11. The fixture's helpers each carry the bonus from one choice to the
// next, so they must be called in that order. Some tests call v2104 or DrawTerbinBonus directly on
// prepared globals, and the last one checks the game's pack.
extern "C" void v2104();

namespace {

using bonus_game_support::BonusGameTest;

// The game is chosen after the base's SetUp, so nothing prepared there can replace it. An ASSERT
// that fails inside one of the helpers leaves that helper alone; the test that called it goes on.
class TerbinBonusTest : public BonusGameTest {
 protected:
  void SetUp() override {
    BonusGameTest::SetUp();
    gGame = kTerbin;
  }
  // Enters the bonus as the trigger hook does and runs to the first choice.
  void Enter() {
    gState = gPrevState = 2100;
    gStateTicks = 0;
    log.clear();
    Tick();
    ASSERT_EQ(gState, 2101);
    // The limit of 200 ticks turns an entrance that hangs into a failure instead of an endless
    // loop.
    ASSERT_TRUE(TickUntil(2102, 200));
  }
  // Opens item i in stage 1 and runs until the next choice or the end.
  void Open(int32_t i) {
    // Keys '1' to '5' stand for items 0 to 4. One tick reads the key and moves to 2103, and the
    // opening then runs by itself to 2102, to 2104 after the fifth item, or out of the bonus after
    // an empty one.
    Press(uint16_t('1' + i));
    Tick();
    ASSERT_EQ(gState, 2103);
    TickWhile(2103);
  }
  // Opens item i a second time and runs until the next choice.
  void Reopen(int32_t i) {
    Press(uint16_t('1' + i));
    Tick();
    ASSERT_EQ(gState, 2105) << "item " << i;
    // Covers all three states of a second opening, because the win and the loss take different
    // ones. It stops on the return to 2104, or after 100 ticks.
    for (int n = 0; n < 100 && gState >= 2105 && gState <= 2107; ++n) Tick();
  }
  // Stage 2 as five opened items of stage-1 multiplier k, resting on variant 0.
  void StageTwo(int32_t k) {
    // A prize is k total bets of 10, and the factor -1 marks an item that has not been opened a
    // second time. The win and the pool are left alone, so a caller that checks them sets them
    // itself.
    for (int32_t i = 0; i < 5; ++i) {
      gTerbinItemFrame[i] = TerbinVariants[0].opened;
      gTerbinItemPrize[i] = 10 * k;
      gTerbinItemFactor[i] = -1;
    }
    gState = gPrevState = 2104;
    gStateTicks = 5;
    ClearButtons();
  }
};

// Predicts each result from the same seed and then lets v2104 draw it. With multiplier 2 the draws
// 1, 2, 3, 5 and 10 become 0, 1, 1, 2 and 5, and a 0 is raised to 1 when the next draw is 6 to 9.
// The prediction has to use up the random numbers in the same order as the game, or the two drift
// apart.
TEST_F(TerbinBonusTest, TheSecondOpeningDividesAFreshDrawByTheItemsMultiplierAndChangesOnlyTheWin) {
  struct Row {
    const char* what;
    int32_t k;      // the item's stage-1 multiplier
    uint32_t pool;  // money units; one total bet is 10
    std::set<int32_t> factors;
  };
  const Row rows[] = {
      {"multiplier 10: 1 only on a draw of 10, else 0 raised to 1 in 4 of 10", 10, 100000, {0, 1}},
      {"multiplier 1: the draw itself", 1, 100000, {1, 2, 3, 5, 10}},
      {"multiplier 2: 1, 2 and 3 halve to 0, 1 and 1", 2, 100000, {0, 1, 2, 5}},
      {"a pool of 0 draws 0, raised to 1 in 4 of 10", 1, 0, {0, 1}},
      {"a pool of 3 total bets lowers every draw to 3 at most", 5, 30, {0, 1}},
  };
  for (const Row& r : rows) {
    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      // Set before the prediction, because the affordable multiplier depends on what the pool can
      // pay.
      gAvPrize = r.pool;
      // The rule, draw by draw: an affordable ladder value up to 10, divided by the item's
      // multiplier; a 0 becomes 1 when the next draw of 10 is above 5.
      RandSeed = seed;
      const int32_t m = AffordableMultiplier(10);
      int32_t expected = m / r.k;
      // The second number is drawn for a 0 and for nothing else; the short circuit keeps that
      // rule.
      if (expected == 0 && Random(10) > 5) expected = 1;
      // The prediction has moved the generator on, so the seed is set again for v2104 to see the
      // same numbers.
      RandSeed = seed;
      gPrize = 500;
      StoreSaveCounters();
      StageTwo(r.k);
      // Line button 3 stands for item 2, whose factor is read below.
      gBtnLine3 = true;
      v2104();
      ASSERT_EQ(gState, 2105) << r.what;
      const int32_t f = gTerbinItemFactor[2];
      EXPECT_EQ(f, expected) << r.what << ", seed " << seed;
      const int32_t prize = 10 * r.k;
      // The item's prize is already part of the win, so a factor f adds prize * (f - 1). From 500,
      // a prize of 10 with factor 5 gives 540, and a prize of 100 with factor 0 gives 400.
      const uint32_t win = f == 0 ? 500 - prize : f == 1 ? 500 : 500 + prize * (f - 1);
      EXPECT_EQ(gPrize, win) << r.what << ", factor " << f;
      EXPECT_EQ(gAvPrize, r.pool) << r.what << ": the pool is not touched";
      EXPECT_EQ(StoredPrize(), win) << r.what << ": saved in every case";
      seen.insert(f);
    }
    // Equality works both ways: over the 300 seeds each listed factor must turn up, and no other
    // may.
    EXPECT_EQ(seen, r.factors) << r.what;
  }
}

// The total bet is 10, so a pool of 70 affords multipliers up to 7, which leaves 1, 2, 3 and 5 of
// the ladder. Whatever the seed, the prizes added up must equal both the growth of the win and the
// loss of the pool.
TEST_F(TerbinBonusTest, EachOpeningPaysWhatThePoolCanPayAndAnEmptyItemEndsTheBonus) {
  struct Row {
    const char* what;
    uint32_t pool;
    std::set<int32_t> first;  // what the first item can pay; 0 for empty
  };
  const Row rows[] = {
      {"below one total bet: the first item is empty", 9, {0}},
      {"an empty pool: the first item is empty", 0, {0}},
      {"exactly one total bet pays 1, then the next item is empty", 10, {1}},
      {"7 total bets: 1, 2, 3 or 5", 70, {1, 2, 3, 5}},
  };
  for (const Row& r : rows) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
      RandSeed = seed;
      gPrize = 0;
      gAvPrize = r.pool;
      Enter();
      uint32_t paid = 0;
      std::vector<int32_t> won;
      // Ends after five items, or earlier when an empty one has taken the state away from 2102.
      for (int32_t i = 0; i < 5 && gState == 2102; ++i) {
        Open(i);
        won.push_back(gTerbinItemPrize[i] / 10);
        paid += uint32_t(gTerbinItemPrize[i]);
      }
      ASSERT_FALSE(won.empty());
      EXPECT_TRUE(r.first.count(won[0])) << r.what << ", seed " << seed << ": " << won[0];
      EXPECT_EQ(gPrize, paid) << r.what;
      EXPECT_EQ(gAvPrize, r.pool - paid) << r.what;
      if (won.back() == 0) {
        // The items are opened in order from 0, so the last entry of won belongs to item
        // won.size() - 1.
        EXPECT_EQ(gTerbinItemFrame[won.size() - 1], kTerbinItemEmptyRest) << r.what;
        EXPECT_LT(gState, 30) << r.what << ": state 11 returned to the game";
      }
    }
  }
}

TEST_F(TerbinBonusTest, AnOpeningStepsOnEvenTicksAndPaysAtTick21) {
  gAvPrize = 100000;
  Enter();
  Press('3');
  Tick();
  // The first entry is the closed frame 8 from before tick 0 of state 2103, which is why the list
  // has 23 entries for 22 ticks: entry n + 1 is the frame after tick n.
  std::vector<int32_t> frames = {gTerbinItemFrame[2]};
  while (gState == 2103) {
    Tick();
    frames.push_back(gTerbinItemFrame[2]);
  }
  // The variant is drawn at random, so it is recognised by the frame the item came to rest on; -1
  // means that the frame belongs to none of the five.
  const int32_t v = [] {
    for (int32_t i = 0; i < 5; ++i)
      if (TerbinVariants[size_t(i)].opened == gTerbinItemFrame[2]) return i;
    return -1;
  }();
  ASSERT_GE(v, 0);
  const int32_t o = TerbinVariants[size_t(v)].opening;
  // Frames after the ticks 0 to 21 of state 2103.
  const std::vector<int32_t> expected = {8, 9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14,
                                         14, o, o,  o + 1, o + 1, o + 2, o + 2, o + 2, o + 2, o + 2, o + 2};
  EXPECT_EQ(frames, expected);
  const int32_t m = gTerbinItemPrize[2] / 10;
  const std::vector<std::string> money = {"2103@21 prize " + std::to_string(m * 10) + " pool " + std::to_string(100000 - m * 10),
                                          "2103@21 saved " + std::to_string(m * 10)};
  // The amount, the pool and the stored copy must all change on this one tick. The blank after 21
  // keeps longer tick numbers that begin with 21 out of the match.
  EXPECT_EQ(Lines("@21 "), money);
  EXPECT_TRUE(Logged("2103@0 sound 12"));
  EXPECT_EQ(gState, 2102);
}

// The first item takes the whole pool of 10, so the second has to be empty. The win ends at 70 +
// 10 = 80: an empty item stops the bonus but takes nothing back.
TEST_F(TerbinBonusTest, AnEmptyItemSoundsAtTick30AndEndsAtTick121KeepingThePrizesPaid) {
  gAvPrize = 10;  // one item's prize
  gPrize = 70;    // the win of the triggering spin
  Enter();
  Open(0);
  ASSERT_EQ(gState, 2102);
  Press('2');
  Tick();
  EXPECT_EQ(TickWhile(2103), 122) << "ticks 0 to 121";
  EXPECT_TRUE(Logged("2103@30 sound 13"));
  EXPECT_TRUE(Logged("2103@30 stop 10"));
  EXPECT_EQ(gTerbinItemFrame[1], kTerbinItemEmptyRest);
  EXPECT_EQ(gPrize, 80u);
  EXPECT_EQ(gAvPrize, 0u);
  EXPECT_LT(gState, 30);
}

// The buttons are set as flags because v2104 is called without the tick that would turn key
// presses into them. The tune is started by hand so that there is a copy for START to stop.
TEST_F(TerbinBonusTest, StartTakesTheWinOverALineButtonAndStopsTheTune) {
  struct Row {
    const char* what;
    bool start, line;
    uint16_t next;
  };
  const Row rows[] = {
      {"START before any second opening takes the prizes unchanged", true, false, 11},
      {"START and a line button on the same tick: START wins", true, true, 11},
      {"a line button alone opens its item", false, true, 2105},
  };
  for (const Row& r : rows) {
    gAvPrize = 100000;
    gPrize = 250;
    StageTwo(1);
    PlaySound(10, 0, 0, 63);
    gBtnStart = r.start;
    gBtnLine5 = r.line;
    v2104();
    EXPECT_EQ(gState, r.next) << r.what;
    // A factor still at -1 shows that the line button was dropped, and not merely overtaken by the
    // change of state.
    EXPECT_EQ(gTerbinItemFactor[4] >= 0, r.next == 2105) << r.what;
    if (r.next == 11) {
      EXPECT_EQ(gPrize, 250u) << r.what;
      EXPECT_EQ(plat::TheMixer().PlayingCopies(10), 0) << r.what;
      EXPECT_TRUE(gFadeNext) << r.what << ": through SetState";
    }
    // A tune or a fade flag left from this row would falsify the checks of the next.
    StopAllSounds();
    gFadeNext = false;
  }
}

// With no item left to choose, the state waits out its own time. START is pressed on ticks 5, 15
// and so on up to 75; if one were accepted, the count would stop at 6 instead of 82.
TEST_F(TerbinBonusTest, OnceAllAreReopenedStartDoesNothingAndTheBonusEndsAtTick81) {
  RandSeed = 7;
  gAvPrize = 100000;
  gPrize = 250;
  StageTwo(1);
  PlaySound(10, 0, 0, 63);
  for (int32_t i = 0; i < 5; ++i) Reopen(i);
  ASSERT_EQ(gState, 2104);
  // Taken after the five second openings, since each of them may have changed the win.
  const uint32_t win = gPrize;
  log.clear();
  int ticks = 0;
  while (gState == 2104 && ticks < 300) {
    if (ticks % 10 == 5) Press(13);
    Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 82) << "ticks 0 to 81";
  EXPECT_TRUE(Logged("2104@81 stop 10"));
  EXPECT_EQ(gPrize, win);
  EXPECT_LT(gState, 30);
}

// Starts in 2105 with the factor already set, so no draw is involved. Factor 0 goes through 2107
// and rests on a lost frame; the others go through 2106. Factor 1 counts as a win here although it
// leaves the amount as it was.
TEST_F(TerbinBonusTest, ASecondOpeningRunsItsFramesToAWinOrALoss) {
  struct Row {
    int32_t variant, factor;
    std::vector<int32_t> states;  // after 2104
    int32_t rest;
  };
  const Row rows[] = {
      {0, 2, {2105, 2106}, 26}, {0, 0, {2105, 2107}, 27}, {1, 1, {2105, 2106}, 39},
      {2, 0, {2105, 2107}, 69}, {3, 3, {2105, 2106}, 76}, {4, 0, {2105, 2107}, 91},
  };
  for (const Row& r : rows) {
    StageTwo(1);
    gTerbinItemFrame[0] = TerbinVariants[size_t(r.variant)].opened;
    gTerbinItemFactor[0] = r.factor;
    gTerbinPick = 0;
    gState = gPrevState = 2105;
    gStateTicks = 0;
    log.clear();
    TickUntil(2104, 200);
    std::vector<int32_t> states;
    // Lines that begin with "state " carry the state number from the seventh character on.
    for (const std::string& l : log)
      if (l.rfind("state ", 0) == 0) states.push_back(std::stoi(l.substr(6)));
    EXPECT_EQ(states, r.states) << "variant " << r.variant << " factor " << r.factor;
    EXPECT_EQ(gTerbinItemFrame[0], r.rest) << "variant " << r.variant << " factor " << r.factor;
  }
}

// Pins the whole run to one seed, so an added, dropped or reordered random draw shows up as
// different amounts. The items pay 10, 30, 10, 100 and 10, which makes 160 and leaves 2000 - 160 =
// 1840 in the pool. Item 0 with factor 5 then adds 10 * 4, and the win is 200.
TEST_F(TerbinBonusTest, ASeededRunFromTheStartToState11) {
  RandSeed = 99;
  gAvPrize = 2000;
  gPrize = 0;
  StoreSaveCounters();
  saved = 0;
  Enter();
  // Opened from the last to the first, so an item's index and its place in the order of payment
  // differ.
  for (int32_t i = 0; i < 5; ++i) Open(4 - i);
  ASSERT_EQ(gState, 2104);
  Reopen(0);
  Reopen(1);
  Press(13);
  Tick();
  // Keeps the lines on money, stops and sounds whose number begins with 1, which drops the rest of
  // the log.
  std::vector<std::string> shown;
  for (const std::string& l : log)
    if (l.find("prize") != std::string::npos || l.find("saved") != std::string::npos ||
        l.find("sound 1") != std::string::npos || l.find("stop") != std::string::npos)
      shown.push_back(l);
  const std::vector<std::string> expected = {
      "2100@0 sound 10",
      "2101@56 sound 11",
      "2103@0 sound 12",  // item 4: 1 total bet
      "2103@21 prize 10 pool 1990",
      "2103@21 saved 10",
      "2103@0 sound 12",  // item 3: 3
      "2103@21 prize 40 pool 1960",
      "2103@21 saved 40",
      "2103@0 sound 12",  // item 2: 1
      "2103@21 prize 50 pool 1950",
      "2103@21 saved 50",
      "2103@0 sound 12",  // item 1: 10
      "2103@21 prize 150 pool 1850",
      "2103@21 saved 150",
      "2103@0 sound 12",  // item 0: 1
      "2103@21 prize 160 pool 1840",
      "2103@21 saved 160",
      "2104@0 prize 200 pool 1840",  // item 0 again: factor 5, the pool stays
      "2104@0 saved 200",
      "2105@0 sound 12",
      "2105@0 sound 12",  // item 1 again: factor 1, saved unchanged
      "2104@0 stop 10",   // START: the win taken, the bonus over
      "2104@0 stop 11",
      "2104@0 stop 12",
  };
  EXPECT_EQ(shown, expected);
  // The factors are listed by item, and the three items that START left unopened keep their -1.
  EXPECT_EQ(std::vector<int32_t>(std::begin(gTerbinItemFactor), std::end(gTerbinItemFactor)),
            (std::vector<int32_t>{5, 1, -1, -1, -1}));
  EXPECT_EQ(gPrize, 200u);
  EXPECT_EQ(gAvPrize, 1840u) << "stage 2 never touches the pool";
  EXPECT_LT(gState, 30);
}

// Fills the items with the remains of a finished bonus. An item's picture is 256 plus its frame,
// and 351 and 352 are the plates, so one of them within 262 to 352 would mean that the old items
// were drawn before being cleared.
TEST_F(TerbinBonusTest, TheFirstFrameOfTheEntranceShowsNoItemsOfTheLastBonus) {
  for (int32_t i = 0; i < 5; ++i) {
    gTerbinItemFrame[i] = TerbinVariants[1].won;
    gTerbinItemPrize[i] = 30;
    gTerbinItemFactor[i] = 2;
  }
  gAvPrize = 1000;
  gState = gPrevState = 2100;
  gStateTicks = 0;
  Tick();
  ASSERT_EQ(gState, 2101);
  EXPECT_FALSE(Shows(262, 352)) << "no item, plate or figure of the last bonus";
  EXPECT_TRUE(Shows(234, 234)) << "the figure's entrance";
  EXPECT_TRUE(Shows(163, 163));
}

// Each row adds the variant's offset and the movement to (60, 250). Variant 0 opened stands 14 to
// the left and bobs 4 down at angle 0, which gives (46, 254). The movement follows gTick, since
// gStateTicks stays at 3 in all rows.
TEST_F(TerbinBonusTest, ItemsStandAtTheirFramesOffsetsAndMoveAsTheyRest) {
  struct Row {
    const char* what;
    int32_t frame;
    uint32_t tick;
    int32_t picture, x, y;
  };
  // Item 0 at (60, 250); at tick 0 its angle is 0 (cos 1), at tick 45 it is 0 too (360).
  const Row rows[] = {
      {"closed sways by 3", 8, 0, 264, 63, 250},
      {"opening sways", 12, 0, 268, 63, 250},
      {"variant 0 opened bobs by 4", 17, 0, 273, 46, 254},
      {"variant 1 won bobs at its offset", 39, 0, 295, 30, 229},
      {"variant 0 lost stands still", 27, 0, 283, 46, 250},
      {"variant 2 lost rests on 68", 69, 0, 324, 80, 280},
      {"and on 69 six ticks later", 69, 6, 325, 80, 280},
      {"the empty item", 94, 0, 350, 68, 270},
      {"a hidden frame draws nothing", 5, 0, -1, 60, 250},
  };
  for (const Row& r : rows) {
    for (int32_t i = 0; i < 5; ++i) {
      gTerbinItemFrame[i] = 0;
      gTerbinItemPrize[i] = 0;
      gTerbinItemFactor[i] = -1;
    }
    gTerbinItemFrame[0] = r.frame;
    gState = 2102;
    gStateTicks = 3;
    gTick = r.tick;
    // Blanked for each row, so a picture left by the row before cannot answer the probe.
    std::fill(std::begin(hs.backend.Back().px), std::end(hs.backend.Back().px), uint16_t(0));
    DrawTerbinBonus();
    EXPECT_EQ(PictureAt(r.x, r.y), r.picture) << r.what;
  }
}

// The item itself is hidden by frame 0, yet its plates must appear. A factor of 0 is a result and
// gets its plate, unlike the -1 of an item not opened again. Single figures are used so that one
// picture number tells which font drew each.
TEST_F(TerbinBonusTest, PlatesShowThePrizeAndTheFactorBesideIt) {
  for (int32_t i = 0; i < 5; ++i) {
    gTerbinItemFrame[i] = 0;
    gTerbinItemPrize[i] = 0;
    gTerbinItemFactor[i] = -1;
  }
  gTerbinItemPrize[1] = 7;
  gTerbinItemFactor[1] = 0;
  gState = 2104;
  gTick = 0;  // item 1's angle 45: Floor(3 cos) = 2, Floor(3 sin) = 2
  DrawTerbinBonus();
  EXPECT_EQ(PictureAt(177, 332), 351) << "the prize plate at (100 + 77, 332)";
  EXPECT_EQ(PictureAt(154, 326), 352) << "the factor plate at (100 + 54, 332 - 6)";
  EXPECT_TRUE(Shows(360, 360)) << "the prize 7 in its font";
  EXPECT_TRUE(Shows(363, 363)) << "the factor 0 in its font";
}

TEST_F(TerbinBonusTest, TheLampsOfTheChoices) {
  gAvPrize = 100000;
  Enter();
  Open(1);
  // One more tick in 2102 lets that state set the lamps after the opening.
  Tick();
  EXPECT_TRUE(gLampLine1 && gLampLine3 && gLampLine4 && gLampLine5);
  EXPECT_FALSE(gLampLine2 || gLampStart) << "an opened item's lamp is off; no START in stage 1";
  StageTwo(1);
  Reopen(3);
  Tick();
  for (int n = 0; n < 32; ++n) {
    // Worked out before the tick, because the lamp follows the count with which the tick begins.
    // START is on for 8 ticks and off for 8, so 32 ticks cover two full rounds.
    const bool start = (gStateTicks / 8) % 2 == 0;
    Tick();
    ASSERT_EQ(gState, 2104);
    EXPECT_EQ(gLampStart, start);
    EXPECT_TRUE(gLampLine1 && gLampLine2 && gLampLine3 && gLampLine5);
    EXPECT_FALSE(gLampLine4);
  }
}

// Works on the pack loaded for TERBIN, without the ticking fixture: the test sets the globals,
// draws, and asks which picture is missing.
class TerbinBonusPack : public bonus_game_support::PackProbe {
 protected:
  void SetUp() override { Load(kTerbin); }
};

// Every picture the bonus screen draws is in TERBIN's pack, and the tune lasts the bonus.
TEST_F(TerbinBonusPack, EveryPictureAndSoundIsThere) {
  gDenom = 10;
  for (const uint16_t state : {2101, 2102, 2104}) {
    for (int32_t frame = 0; frame < kTerbinItemFrames; ++frame) {
      if (frame == 92) continue;  // between the last variant and the empty item: never shown
      for (int32_t i = 0; i < 5; ++i) {
        gTerbinItemFrame[i] = frame;
        // Long prizes, different for each item, bring many figures of the prize font into one
        // drawing.
        gTerbinItemPrize[i] = 1234567890 / (i + 1);
        gTerbinItemFactor[i] = i * 2;
      }
      gState = state;
      // Several ticks are tried because some pictures change with time; gTick runs seven times as
      // fast, so the two counts do not move in step.
      for (uint32_t t : {0u, 7u, 16u}) {
        gStateTicks = t;
        gTick = t * 7;
        EXPECT_EQ(MissingIn(DrawTerbinBonus), -1) << "state " << state << " frame " << frame;
      }
    }
  }
  for (const int s : {10, 11, 12, 13}) EXPECT_TRUE(HasSound(s)) << s;
  EXPECT_GE(Seconds(10), 40) << "the tune lasts a leisurely bonus";
  // Put back by hand, as this test changed it itself.
  gDenom = 1;
}

}  // namespace
