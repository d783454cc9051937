// QUENDAR's two bonus games: what each object and each turn pays against the pool, on which
// tick, how the choices and the waits behave, a seeded run from the trigger to state 11, and
// what the screens show.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cycle/game_round_vars.h"
#include "cycle/reel_draw.h"
#include "games/quendar/quendar_bonus.h"
#include "money/screen.h"
#include "presentation/draw.h"
#include "tests/quendar_support.h"

// Declared by hand with C linkage; the start-button test hands it to StartWithSeed as the function
// to run for state 6601.
extern "C" void v6601();

namespace {

using quendar_support::PackProbe;
using quendar_support::QuendarTest;

// The tests drive the machine tick by tick and read what it did from the globals and the log. The
// first bonus goes 6600, 6601 (choice), 6602 (opening), then 6604 for an empty object or 6603 for
// a prize, and back to 6601 or, after the fifth prize, on to 6605. The second goes 6700, 6701
// (choice), 6702 (rising), 6703 (end of the turn), then 6700 again or out of the bonus when the
// turn was lost.
class QuendarBonusTest : public QuendarTest {
 protected:
  void SetUp() override {
    QuendarTest::SetUp();
    gPrize = 0;
    StoreSaveCounters();
    // Both amounts start at zero along with gPrize, so a "saved" line in the log belongs to the
    // test itself.
    saved = Committed() = 0;
  }
  // Enters the first bonus as the trigger hook does.
  void EnterBonusA() {
    gState = gPrevState = 6600;
    gStateTicks = 0;
    // Cleared before the tick, so the log keeps what the entry itself does.
    log.clear();
    Tick();
    ASSERT_EQ(gState, 6601);
  }
  // Opens object i and runs until the next choice or the end (6601, 6604 or 6605).
  void Open(int32_t i) {
    // One tick passes in the choice before the key goes down, and the next tick takes it. Keys '1'
    // to '5' stand for objects 0 to 4. The loop is capped at 40 ticks, so a stuck state ends in a
    // failed check in the caller and not in a hang.
    Tick();
    Press(uint16_t('1' + i));
    Tick();
    ASSERT_EQ(gState, 6602);
    for (int n = 0; n < 40 && gState >= 6602 && gState <= 6603; ++n) Tick();
  }
  // Enters the second bonus and plays one turn on the left up to the turn's end.
  void PlayTurn() {
    // Coming from 6700 or from the first bonus's end, the machine is first run on to the choice.
    // The turn is over once the state is neither 6702 nor 6703: it is then 6700 for another turn,
    // or outside the bonus.
    if (gState != 6701) { ASSERT_TRUE(TickUntil(6701, 200)); }
    Tick();
    Press('1');
    Tick();
    ASSERT_EQ(gState, 6702);
    for (int n = 0; n < 200 && (gState == 6702 || gState == 6703); ++n) Tick();
  }
  // Keeps the log lines about the prize and the save in their order, so a comparison also proves
  // that nothing else was paid.
  std::vector<std::string> Money() const {
    std::vector<std::string> out;
    for (const std::string& l : log)
      if (l.find("prize") != std::string::npos || l.find("saved") != std::string::npos) out.push_back(l);
    return out;
  }
};

TEST_F(QuendarBonusTest, EachObjectPaysWhatThePoolCanPay) {
  struct Row {
    const char* what;
    uint32_t pool;
    // Left empty where the draw may go more than one way; the loop then checks just the sums, and
    // for the pool of 50 the first prize.
    std::vector<int32_t> prizes;  // of the objects opened left to right until one is empty
    uint16_t end;
  };
  // One total bet is 10 money units.
  const Row rows[] = {
      {"a pool of 2 total bets pays 2, then the next object is empty", 20, {2, 0}, 6604},
      {"a pool of 19 pays nothing", 19, {0}, 6604},
      {"an empty pool pays nothing", 0, {0}, 6604},
      {"25 pays 2, the smallest, and leaves 5", 25, {2, 0}, 6604},
      {"50 affords 2 and 5", 50, {}, 6604},
  };
  for (const Row& r : rows) {
    gPrize = 0;
    gAvPrize = r.pool;
    EnterBonusA();
    uint32_t paid = 0;
    // Stops at the first empty object, since the state is then 6604. With 50 in the pool a 5 takes
    // everything, while a 2 leaves 30, which affords another 2 but no 5.
    for (int32_t i = 0; i < 5 && gState == 6601; ++i) {
      const uint32_t before = gPrize;
      Open(i);
      const int32_t m = gQuendarObjectPrize[i];
      EXPECT_EQ(gPrize - before, uint32_t(m) * 10) << r.what << ", object " << i;
      if (!r.prizes.empty() && size_t(i) < r.prizes.size()) { EXPECT_EQ(m, r.prizes[size_t(i)]) << r.what; }
      if (r.pool == 50 && i == 0) { EXPECT_TRUE(m == 2 || m == 5) << r.what << ": " << m; }
      paid += uint32_t(m) * 10;
    }
    EXPECT_EQ(gState, r.end) << r.what;
    EXPECT_EQ(gPrize, paid) << r.what;
    // Whatever was drawn, the win and the pool must still add up to the starting pool; 25 with a
    // prize of 2 ends as 20 won and 5 left.
    EXPECT_EQ(gAvPrize, r.pool - paid) << r.what << ": the pool pays exactly the win";
  }
}

TEST_F(QuendarBonusTest, AnObjectPaysOnceOnTheTickItComesOpenAndIsSaved) {
  gAvPrize = 1000;
  EnterBonusA();
  Open(2);
  const int32_t m = gQuendarObjectPrize[2];
  ASSERT_GT(m, 0);
  const std::string amount = std::to_string(m * 10);
  // The log gives state@tick, then the event. The new prize and the reduced pool come before the
  // save on the same tick, and two lines in total mean that 6603 pays nothing more.
  const std::vector<std::string> expected = {"6602@10 prize " + amount + " pool " + std::to_string(1000 - m * 10),
                                             "6602@10 saved " + amount};
  EXPECT_EQ(Money(), expected);
  EXPECT_EQ(gQuendarObjectFrame[2], kQuendarObjectOpen);
  EXPECT_EQ(gState, 6601) << "a prize: the next choice";
}

TEST_F(QuendarBonusTest, AnEmptyObjectDecidesOnceAndEndsTheBonusAfter121Ticks) {
  // Half a total bet, below the 20 units that the smallest prize costs.
  gAvPrize = 5;
  gPrize = 70;  // the win of the spin that triggered
  EnterBonusA();
  // An unchanged seed shows that no random number was drawn; an extra draw here would shift every
  // later result of a seeded game.
  const uint32_t seed = RandSeed;
  Open(0);
  EXPECT_EQ(RandSeed, seed) << "an empty object makes no draw (the pool cannot pay the smallest)";
  ASSERT_EQ(gState, 6604);
  EXPECT_EQ(gQuendarObjectPrize[0], 0);
  int ticks = 0;
  while (gState == 6604 && ticks < 500) {
    Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 122) << "ticks 0 to 121";
  EXPECT_EQ(gPrize, 70u);
  EXPECT_EQ(gAvPrize, 5u);
  EXPECT_TRUE(Money().empty());
}

TEST_F(QuendarBonusTest, TheChoiceTakesOnlyClosedObjectsAndWaitsWithItsLamps) {
  // A pool this large keeps the opened object from being empty, so the bonus returns to the
  // choice.
  gAvPrize = 100000;
  EnterBonusA();
  Open(1);
  ASSERT_EQ(gState, 6601);
  Tick();
  Press('2');  // object 1 is open already
  Tick();
  EXPECT_EQ(gState, 6601);
  for (int i = 0; i < 64; ++i) {
    // Read before the tick, so it is the phase that tick begins with. The lamps change every 16
    // ticks, and 64 ticks cover two full on and off periods.
    const bool lit = (gTick / 16) % 2 == 0;
    Tick();
    ASSERT_EQ(gState, 6601) << "no time-out";
    EXPECT_EQ(gLampStart, lit);
    EXPECT_EQ(gLampLine1 && gLampLine3 && gLampLine4 && gLampLine5, lit);
    EXPECT_FALSE(gLampLine2) << "an open object's lamp stays off";
    EXPECT_FALSE(gLampBet || gLampHelp || gLampPay);
  }
}

TEST_F(QuendarBonusTest, StartDrawsAnObjectAndOneAlreadyOpenChoosesNothing) {
  for (uint32_t seed = 1; seed < 30; ++seed) {
    // Set again for each seed, because the round before may have begun to open an object. Object 3
    // alone is open: when the draw hits it the state stays 6601, and for the other four numbers it
    // moves to 6602 with that pick.
    for (int32_t i = 0; i < 5; ++i) gQuendarObjectFrame[i] = i == 3 ? kQuendarObjectOpen : 0;
    const int32_t drawn = StartWithSeed(seed, 6601, 5, v6601);
    EXPECT_EQ(gState, drawn == 3 ? 6601 : 6602) << "seed " << seed;
    if (drawn != 3) { EXPECT_EQ(gQuendarPick, drawn); }
  }
}

TEST_F(QuendarBonusTest, FivePrizesLeadToTheSecondBonusAfter61Ticks) {
  gAvPrize = 100000;
  EnterBonusA();
  // Opened from right to left, so the end cannot depend on object 4 being the last one chosen.
  for (int32_t i = 4; i >= 0; --i) Open(i);
  ASSERT_EQ(gState, 6605);
  int32_t sum = 0;
  for (const int32_t m : gQuendarObjectPrize) sum += m;
  EXPECT_EQ(gPrize, uint32_t(sum) * 10);
  // The log is matched by whole lines, so the sound must come on tick 6 of 6603 in each of the
  // five rounds.
  EXPECT_EQ(std::count(log.begin(), log.end(), "6603@6 sound 21"), 5) << "the fifth prize sounds too";
  int ticks = 0;
  while (gState == 6605 && ticks < 200) {
    Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 62) << "ticks 0 to 61";
  EXPECT_EQ(gState, 6701) << "state 6700 ran in the same tick and began a turn";
}

TEST_F(QuendarBonusTest, EachTurnPaysWhatThePoolCanPayAndALostTurnEndsTheBonus) {
  struct Row {
    const char* what;
    uint32_t pool;
    std::set<int32_t> first;  // what the first turn can pay
    // The most turns the pool could pay if each paid the smallest amount, 25 total bets or 250
    // units: 600 gives two with 100 left over, 750 gives three.
    int32_t turnsPaid;        // at most, before a lost turn
  };
  const Row rows[] = {
      {"exactly 25 total bets: 25, then the next turn is lost", 250, {25}, 1},
      {"24.9 total bets: the first turn is lost", 249, {0}, 0},
      {"50 to 74 total bets: 25 or 50", 600, {25, 50}, 2},
      {"75 total bets or more: 25, 50 or 75", 750, {25, 50, 75}, 3},
  };
  for (const Row& r : rows) {
    // Several seeds, because the larger pools leave the amount to the draw; the checks hold for
    // each outcome the pool permits.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
      RandSeed = seed;
      gPrize = 0;
      gAvPrize = r.pool;
      gState = gPrevState = 6700;
      gStateTicks = 0;
      log.clear();
      Tick();
      int turns = 0;
      std::vector<int32_t> won;
      while ((gState == 6700 || gState == 6701) && turns < 10) {
        PlayTurn();
        // A lost turn counts as 0 whatever the multiplier holds, so the sum below matches the
        // money paid. The list therefore ends with the lost turn, and its size less one is the
        // number of paid turns.
        won.push_back(gQuendarLost ? 0 : gQuendarMultiplier);
        ++turns;
      }
      ASSERT_FALSE(won.empty());
      EXPECT_TRUE(r.first.count(won[0])) << r.what << ", seed " << seed << ": " << won[0];
      EXPECT_EQ(won.back(), 0) << r.what << ": the bonus ends with a lost turn";
      EXPECT_LE(int32_t(won.size()) - 1, r.turnsPaid) << r.what;
      int32_t sum = 0;
      for (const int32_t m : won) sum += m;
      EXPECT_EQ(gPrize, uint32_t(sum) * 10) << r.what;
      EXPECT_EQ(gAvPrize, r.pool - uint32_t(sum) * 10) << r.what;
      EXPECT_LT(gState, 30) << r.what << ": state 11 returned to the game";
    }
  }
}

TEST_F(QuendarBonusTest, ATurnIsDecidedAtTheChoiceAndPaidAtTick30OfItsEnd) {
  // Exactly one smallest win, which fixes the amount at 250 whatever the seed and empties the
  // pool.
  gAvPrize = 250;
  gState = gPrevState = 6700;
  Tick();
  PlayTurn();
  const std::vector<std::string> expected = {"6703@30 prize 250 pool 0", "6703@30 saved 250"};
  EXPECT_EQ(Money(), expected);
  EXPECT_NE(std::find(log.begin(), log.end(), "6701@1 sound 14"), log.end()) << "the choice's sound";
  EXPECT_NE(std::find(log.begin(), log.end(), "6703@10 sound 21"), log.end());
  const auto risen = std::find(log.begin(), log.end(), "state 6703");
  const auto rising = std::find(log.begin(), log.end(), "state 6702");
  ASSERT_NE(risen, log.end());
  // The two state entries stand next to each other in the log, so neither a sound nor a payment
  // came between them.
  EXPECT_EQ(risen - rising, 1) << "nothing happens while the object rises";
}

TEST_F(QuendarBonusTest, ALostTurnKeepsTheLampsOffAndIsSilent) {
  // 100 units cannot pay the 250 of the smallest win, so the turn is lost as soon as the side is
  // chosen, before anything rises.
  gAvPrize = 100;
  gState = gPrevState = 6700;
  Tick();
  ASSERT_TRUE(TickUntil(6701, 5));
  Tick();
  // Key '5' takes the right side, which gQuendarSide holds as 1; PlayTurn uses '1' for the left.
  Press('5');
  Tick();
  ASSERT_TRUE(gQuendarLost);
  EXPECT_EQ(gQuendarSide, 1);
  ASSERT_TRUE(TickUntil(6703, 60));
  log.clear();
  int ticks = 0;
  while (gState == 6703 && ticks < 300) {
    Tick();
    ++ticks;
    // Checked only while the state is still 6703, since the last tick of the loop has already
    // moved on and the lamps then belong to another state.
    if (gState == 6703) { EXPECT_FALSE(gLampStart || gLampLine1 || gLampLine5 || gLampBet); }
  }
  EXPECT_EQ(ticks, 102) << "ticks 0 to 101";
  for (const std::string& l : log) EXPECT_EQ(l.find("6703@"), std::string::npos) << l;
}

TEST_F(QuendarBonusTest, ASeededBonusFromTheTriggerToStateEleven) {
  SymbolOn(10, {0, 2, 4}, 1);
  // The win before the bonus. The log shows running totals, so the first prize of 15 total bets
  // reads 30 + 150 = 180.
  SavedWin(30);
  gAvPrize = 2000;  // the pool as payout control left it for the bonus
  // The expected amounts depend on the exact sequence of random draws. A draw added, dropped or
  // moved between trigger and end changes this list even when each payment is still correct.
  RandSeed = 777;
  // The callback supplies the key at each choice: the objects from left to right in 6601, and left
  // and right in turn in 6701.
  const std::vector<std::string> events = PlayFromTrigger({6601, 6701}, [](uint16_t state, int n) {
    return state == 6601 ? uint16_t('1' + n % 5) : uint16_t(n % 2 ? '5' : '1');
  }, "", 5000);
  // Five objects pay 15, 25, 5, 50 and 2 total bets; three turns pay 50, 25 and 25; the fourth
  // finds 3 total bets in the pool and is lost.
  const std::vector<std::string> expected = {
      "state 6601",
      "6601@2 sound 22",
      "state 6602",
      "6602@10 prize 180 pool 1850",
      "6602@10 saved 180",
      "state 6603",
      "6603@6 sound 21",
      "state 6601",
      "6601@2 sound 22",
      "state 6602",
      "6602@10 prize 430 pool 1600",
      "6602@10 saved 430",
      "state 6603",
      "6603@6 sound 21",
      "state 6601",
      "6601@2 sound 22",
      "state 6602",
      "6602@10 prize 480 pool 1550",
      "6602@10 saved 480",
      "state 6603",
      "6603@6 sound 21",
      "state 6601",
      "6601@2 sound 22",
      "state 6602",
      "6602@10 prize 980 pool 1050",
      "6602@10 saved 980",
      "state 6603",
      "6603@6 sound 21",
      "state 6601",
      "6601@2 sound 22",
      "state 6602",
      "6602@10 prize 1000 pool 1030",
      "6602@10 saved 1000",
      "state 6603",
      "6603@6 sound 21",
      "state 6605",
      "state 6701",
      "6701@2 sound 14",
      "state 6702",
      "state 6703",
      "6703@10 sound 21",
      "6703@30 prize 1500 pool 530",
      "6703@30 saved 1500",
      "state 6700",
      "state 6701",
      "6701@2 sound 14",
      "state 6702",
      "state 6703",
      "6703@10 sound 21",
      "6703@30 prize 1750 pool 280",
      "6703@30 saved 1750",
      "state 6700",
      "state 6701",
      "6701@2 sound 14",
      "state 6702",
      "state 6703",
      "6703@10 sound 21",
      "6703@30 prize 2000 pool 30",
      "6703@30 saved 2000",
      "state 6700",
      "state 6701",
      "6701@2 sound 14",
      "state 6702",
      "state 6703"};
  EXPECT_EQ(events, expected);
  // 1970 units went from the pool to the win: 2000 - 1970 = 30 remain, and 30 + 1970 = 2000 is the
  // prize.
  EXPECT_EQ(gPrize, 2000u);
  EXPECT_EQ(gAvPrize, 30u);
  EXPECT_EQ(gState, 6);
}

TEST_F(QuendarBonusTest, TheFirstObjectsScreenShowsFramesPlatesAndEmptyObjects) {
  gState = 6603;
  // Closed, half open and three fully open objects, of which just the middle one has a prize.
  // Picture 248 is the closed frame and the opening frames follow it, so frame 3 must show 251.
  const int32_t frames[5] = {0, 3, 6, 6, 6};
  const int32_t prizes[5] = {0, 0, 15, 0, 0};
  for (int32_t i = 0; i < 5; ++i) {
    gQuendarObjectFrame[i] = frames[i];
    gQuendarObjectPrize[i] = prizes[i];
  }
  DrawQuendarBonusA();
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(PictureAt(18 + 121 * i, 142), 248 + frames[i]) << "object " << i;
  // Objects stand 121 pixels apart, so 242 is the shift to object 2 and 363 the shift to object 3
  // on the next line.
  EXPECT_EQ(PictureAt(43 + 242, 205), 258) << "the plate of a prize";
  EXPECT_EQ(PictureAt(48 + 363, 183), 255) << "an open object without a prize";
}

TEST_F(QuendarBonusTest, TheFirstFrameAfterTheStartShowsEveryObjectClosed) {
  for (int32_t i = 0; i < 5; ++i) {
    // Stale frames and prizes are planted on purpose: the start has to clear them before its first
    // frame is drawn.
    gQuendarObjectFrame[i] = kQuendarObjectOpen;  // the last bonus left them open
    gQuendarObjectPrize[i] = 5;
  }
  gAvPrize = 100;
  EnterBonusA();  // the start writes 6601 directly; this tick's frame is the first of 6601
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(PictureAt(18 + 121 * i, 142), 248) << "object " << i;
  EXPECT_EQ(PictureAt(43, 191), -1) << "no plate of an old prize";
}

TEST_F(QuendarBonusTest, TheSecondBonusScreenRaisesTheChosenSide) {
  struct Row {
    int32_t side;
    bool lost;
    int32_t rise;
    // Negative values are codes of this table: -3 accepts a picture of the highlight range tested
    // by isHighlight, and -2 in figure accepts 270 or 271, as no side is chosen yet. A lost turn
    // keeps the plain frame 273 on the chosen side too.
    int leftAt, rightAt;  // what the side frames' corners show
    int figure;
  };
  const Row rows[] = {
      {-1, true, 0, 273, 273, -2},
      {0, false, 10, -3, 273, 270},
      {0, true, 10, 273, 273, 270},
      {1, false, 5, 273, -3, 271},
  };
  for (const Row& r : rows) {
    // Wiped for each row, since PictureAt looks at the drawn screen and would otherwise find
    // pictures of the row before.
    std::fill(std::begin(hs.backend.Back().px), std::end(hs.backend.Back().px), uint16_t(0));
    gState = 6702;
    gQuendarSide = r.side;
    gQuendarLost = r.lost;
    gQuendarRise = r.rise;
    DrawQuendarBonusB();
    const auto isHighlight = [](int p) { return p >= 274 && p <= 297; };
    const int left = PictureAt(27, 116), right = PictureAt(402, 116);
    if (r.leftAt == -3) { EXPECT_TRUE(isHighlight(left)) << left; } else { EXPECT_EQ(left, r.leftAt); }
    if (r.rightAt == -3) { EXPECT_TRUE(isHighlight(right)) << right; } else { EXPECT_EQ(right, r.rightAt); }
    const int figure = PictureAt(260, 168);
    if (r.figure == -2) { EXPECT_TRUE(figure == 270 || figure == 271); } else { EXPECT_EQ(figure, r.figure); }
    // Each step of the rise lifts the chosen object 8 pixels: rise 10 puts the left one at 129 -
    // 80 = 49, rise 5 the right one at 89. The other side stays at 129.
    EXPECT_EQ(PictureAt(35, 129 - (r.side == 0 ? 8 * r.rise : 0)), 272) << "the left object";
    EXPECT_EQ(PictureAt(410, 129 - (r.side == 1 ? 8 * r.rise : 0)), 272) << "the right object";
  }
}

TEST_F(QuendarBonusTest, TheSecondBonusShowsTheWinOnlyAboveZeroButZeroInFreeGames) {
  for (const bool freeGames : {false, true}) {
    std::fill(std::begin(hs.backend.Back().px), std::end(hs.backend.Back().px), uint16_t(0));
    gPrize = 0;
    gFreeGames = freeGames ? 3 : 0;
    gState = 6701;
    gQuendarSide = -1;
    DrawQuendarBonusB();
    // Picture 131 at this spot is the zero of the win display; it must appear with free games
    // running and be absent without them.
    const int centre = PictureAt(537, 445);
    EXPECT_EQ(centre == 131, freeGames) << "free games " << freeGames << ": " << centre;
  }
  gFreeGames = 0;
}

TEST_F(PackProbe, EveryPictureAndSoundOfTheBonusScreensIsInThePack) {
  // Runs the drawing code through each object frame, with and without a prize plate, and lets
  // MissingIn report a picture the pack lacks; -1 means none was missing.
  for (int32_t frame = 0; frame <= kQuendarObjectOpen; ++frame) {
    for (const int32_t prize : {0, 75}) {
      for (int32_t i = 0; i < 5; ++i) {
        gQuendarObjectFrame[i] = frame;
        gQuendarObjectPrize[i] = prize;
      }
      gState = 6601;
      EXPECT_EQ(MissingIn(DrawQuendarBonusA), -1) << "frame " << frame;
    }
  }
  for (int32_t side = -1; side <= 1; ++side) {
    for (const bool lost : {false, true}) {
      // Highlight and figure may change with gTick, so each side and outcome is drawn at 30
      // moments, ticks 0 to 58.
      for (uint32_t tick = 0; tick < 60; tick += 2) {
        gTick = tick;
        gQuendarSide = side;
        gQuendarLost = lost;
        gQuendarRise = 3;
        gState = 6702;
        EXPECT_EQ(MissingIn(DrawQuendarBonusB), -1) << "side " << side;
      }
    }
  }
  // The same three sounds that the log checks above expect from the two bonuses.
  for (const int sound : {14, 21, 22}) EXPECT_TRUE(HasSound(sound)) << "sound " << sound;
  gQuendarSide = -1;
}

}  // namespace
