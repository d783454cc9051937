// The shared pieces of the bonus games: payments and their exceptions against the pool, the
// picks of one of five and one of two with their lamps, frame steps, timed ends and the second
// chance.
#include <gtest/gtest.h>

#include <array>

#include "devices/keyboard.h"
#include "games/common/bonus_kit.h"
#include "kernel/main_loop.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "money/random.h"
#include "kernel/settings.h"
#include "test_support.h"

namespace {

// Checks the bonus helpers by setting the global counters, buttons and state, calling a helper and
// reading the globals back. Fixture tests start from a win of 30, a pool of 1000 and a total bet
// of 100 money units, which the expected payments build on. The store is open throughout each of
// them, so a payment can be judged both live and as saved. Draws are made repeatable by setting
// RandSeed, and the circle offsets need none of this state and run without the fixture.
class BonusKitTest : public ::testing::Test {
 protected:
  // The counters and buttons are globals that outlast a test, so they are set afresh each time,
  // after the store is open.
  void SetUp() override {
    StoreOpen();
    SettingsDefaults();
    gIn = 100000;
    gOut = gCredit = 0;
    gDenom = 10;
    gBet = 2;
    gLines = 5;  // one total bet: 10 credits, 100 money units
    gPrize = 30;
    gAvPrize = 1000;
    ClearButtons();
  }
  void TearDown() override { StoreClose(); }
  // Constructed before SetUp opens the store and destroyed only after TearDown has closed it.
  testing_support::TempDir dir;
};

TEST_F(BonusKitTest, PaymentsMoveMoneyBetweenWinAndPoolAsEachRuleSays) {
  // paid is compared with what pay returns; where a lambda returns a constant, prize and pool are
  // what judge the row. saved tells whether the helper itself commits the new win to the store.
  struct Row {
    const char* what;
    uint32_t (*pay)();
    uint32_t paid, prize, pool;
    bool saved;
  };
  // Three total bets are 3 * 100 = 300, moved from pool to win. PayTotalBetsKeeping(2, 5) takes 5
  // * 100 from the pool but adds only 2 * 100 to the win, so the two amounts differ by 300.
  const Row rows[] = {
      {"m total bets, saved", [] { return PayTotalBets(3); }, 300, 330, 700, true},
      {"m total bets, left unsaved", [] { return PayTotalBetsUnsaved(3); }, 300, 330, 700, false},
      {"a prize that keeps part of what it takes, saved",
       [] { PayTotalBetsKeeping(2, 5); return 200u; }, 200, 230, 500, true},
      {"the win alone grows", [] { RaiseWinOnly(50); return 50u; }, 50, 80, 1000, false},
      {"a lost prize leaves the win alone", [] { LowerWinOnly(20); return 20u; }, 20, 10, 1000, false},
      {"a lost prize takes no more than the win", [] { LowerWinOnly(99); return 30u; }, 30, 0, 1000,
       false},
      {"a fall returns the amount", [] { ReturnWinToPool(20); return 20u; }, 20, 10, 1020, false},
      {"a fall returns no more than the win", [] { ReturnWinToPool(99); return 30u; }, 30, 0, 1030,
       false},
      {"the whole pool", [] { return PayWholePool(); }, 1000, 1030, 0, false},
  };
  for (const Row& r : rows) {
    gPrize = 30;
    gAvPrize = 1000;
    // Commits the starting win of 30, so that a later restore tells a helper that saved from one
    // that did not.
    StoreSaveCounters();
    EXPECT_EQ(r.pay(), r.paid) << r.what;
    EXPECT_EQ(gPrize, r.prize) << r.what;
    EXPECT_EQ(gAvPrize, r.pool) << r.what;
    const uint32_t live = gPrize;
    // A value that no row expects: after the restore the win is either the live one, saved by the
    // helper, or the 30 committed before it.
    gPrize = 1;
    StoreRestoreCounters();
    EXPECT_EQ(gPrize, r.saved ? live : 30u) << r.what;
    gPrize = live;
  }
}

// At 10 units a credit, 12345 holds 1234 whole credits: 12340 goes to the win and 5 stays behind.
TEST_F(BonusKitTest, ThePoolInWholeCreditsLeavesItsRestInThePool) {
  gAvPrize = 12345;
  gPrize = 0;
  EXPECT_EQ(PayPoolCredits(), 12340u);
  EXPECT_EQ(gPrize, 12340u);
  EXPECT_EQ(gAvPrize, 5u);
}

TEST_F(BonusKitTest, PickOfFiveTakesOnlyItemsStillOpen) {
  struct Row {
    const char* what;
    bool line[5], start;
    TItemMask open;
    int32_t pick;
  };
  // Bit i of the mask stands for item i and a set bit means still open to choice: 0x1F has all
  // five, 0x1B lacks bit 2, so LINE3 gives -1.
  const Row rows[] = {
      {"LINE3 on a closed item", {false, false, true, false, false}, false, 0x1F, 2},
      {"LINE3 on an opened item", {false, false, true, false, false}, false, 0x1B, -1},
      {"the highest line of several", {true, false, false, true, false}, false, 0x1F, 3},
      {"no button", {}, false, 0x1F, -1},
  };
  for (const Row& r : rows) {
    ClearButtons();
    bool* lines[5] = {&gBtnLine1, &gBtnLine2, &gBtnLine3, &gBtnLine4, &gBtnLine5};
    for (int i = 0; i < 5; ++i) *lines[i] = r.line[i];
    gBtnStart = r.start;
    EXPECT_EQ(PickOf5(r.open), r.pick) << r.what;
  }
}

TEST_F(BonusKitTest, StartDrawsAnItemAndADrawOnAnOpenedItemChoosesNothing) {
  RandSeed = 777;
  const uint32_t seed = RandSeed;
  // Draws once to learn what this seed yields; the seed is put back before each call, so PickOf5
  // makes the same draw.
  const int32_t drawn = int32_t(Random(5));
  for (const bool drawnOpen : {true, false}) {
    RandSeed = seed;
    ClearButtons();
    gBtnStart = true;
    // Either only the drawn item is open or the four others are. In the second case the result is
    // -1 even so: the draw is neither repeated nor moved to an open item.
    const TItemMask open = drawnOpen ? TItemMask(1u << drawn) : TItemMask(0x1F & ~(1u << drawn));
    EXPECT_EQ(PickOf5(open), drawnOpen ? drawn : -1);
    EXPECT_NE(RandSeed, seed) << "the draw is made in either case";
  }
}

// START decides over the lines here: the later line wins among lines, START over them all
// with its own draw; without START no draw is made.
TEST_F(BonusKitTest, PickWhereStartDecidesOverTheLines) {
  RandSeed = 4242;
  const uint32_t seed = RandSeed;
  const int32_t drawn = int32_t(Random(5));
  struct Row {
    const char* what;
    bool line[5], start;
    int32_t pick;
  };
  const Row rows[] = {
      {"no button", {}, false, -1},
      {"LINE2", {false, true, false, false, false}, false, 1},
      {"LINE1 and LINE4: the later", {true, false, false, true, false}, false, 3},
      {"START alone", {}, true, drawn},
      {"LINE2, LINE5 and START: START", {false, true, false, false, true}, true, drawn},
  };
  for (const Row& r : rows) {
    ClearButtons();
    bool* lines[5] = {&gBtnLine1, &gBtnLine2, &gBtnLine3, &gBtnLine4, &gBtnLine5};
    for (int i = 0; i < 5; ++i) *lines[i] = r.line[i];
    gBtnStart = r.start;
    // Every row starts from the same seed, so START must give the drawn item, and a changed seed
    // afterwards reveals a draw.
    RandSeed = seed;
    EXPECT_EQ(PickOf5StartFirst(), r.pick) << r.what;
    EXPECT_EQ(RandSeed != seed, r.start) << r.what << ": a draw only for START";
  }
}

TEST_F(BonusKitTest, ThePickLampsLightTheClosedItemsAndStart) {
  gLampBet = gLampPay = true;
  // ItemsWhere picks the entries equal to 0, items 0, 2 and 4, which light LINE1, LINE3 and LINE5.
  // BET and PAY were lit beforehand to show that the call puts them out.
  LampsForPick(ItemsWhere(std::array<int32_t, 5>{0, 6, 0, 6, 0}, 0), true);
  EXPECT_TRUE(gLampLine1 && gLampLine3 && gLampLine5 && gLampStart);
  EXPECT_FALSE(gLampLine2 || gLampLine4 || gLampBet || gLampPay);
  LampsForPick(0x02, false);
  EXPECT_TRUE(gLampLine2);
  EXPECT_FALSE(gLampLine1 || gLampStart);
}

TEST_F(BonusKitTest, PickOfTwoMapsTheSideButtons) {
  ClearButtons();
  EXPECT_EQ(PickOf2(), -1);
  gBtnLine1 = true;
  EXPECT_EQ(PickOf2(), 0);
  // LINE1 is still held here, so this also shows that LINE5 wins when both are pressed.
  gBtnLine5 = true;
  EXPECT_EQ(PickOf2(), 1);
}

TEST_F(BonusKitTest, FramesStopAtTheirEnds) {
  int32_t f = 4;
  EXPECT_TRUE(StepUp(f, 6));
  EXPECT_TRUE(StepUp(f, 6));
  // At the end the step reports false and leaves the frame at 6 instead of running past it.
  EXPECT_FALSE(StepUp(f, 6));
  EXPECT_EQ(f, 6);
  f = 1;
  EXPECT_TRUE(StepDown(f));
  EXPECT_FALSE(StepDown(f));
  EXPECT_EQ(f, 0);
  EXPECT_TRUE(StepTick(12, 6));
  EXPECT_FALSE(StepTick(13, 6));
  EXPECT_FALSE(StepTick(4, 2, 5)) << "nothing before the first step";
  // Steps are counted from the start tick: 9 - 5 = 4 is a multiple of 2, though 9 itself is odd.
  EXPECT_TRUE(StepTick(9, 2, 5));
}

TEST_F(BonusKitTest, TheTimedEndLeavesFromItsTickOn) {
  // 500 shows that the end is a threshold and not a match on tick 121 alone, so a late call still
  // leaves the bonus.
  for (const uint32_t t : {119u, 120u, 121u, 500u}) {
    gState = 6604;
    gRunAgain = false;
    EXPECT_EQ(EndBonusFrom(t, 121), t >= 121) << t;
    EXPECT_EQ(gState, t >= 121 ? 11 : 6604) << t;
    EXPECT_EQ(gRunAgain, t >= 121) << "through SetState";
  }
}

TEST_F(BonusKitTest, TheSecondChanceIsForABetThatReachesBonusBetAndIsUsedOnce) {
  struct Row {
    int32_t bonusBetIndex;
    bool granted;
  };
  // One total bet of 10 credits; BONUS BET 0 (any), 10, 15 and 999999 (no) credits.
  for (const Row r : {Row{0, true}, Row{1, true}, Row{2, false}, Row{7, false}}) {
    gBonusBetIndex = r.bonusBetIndex;
    TSecondChance chance;
    chance.Grant();
    EXPECT_EQ(chance.Use(), r.granted) << r.bonusBetIndex;
    // The first Use spends the chance, so a second one fails even where it was granted.
    EXPECT_FALSE(chance.Use());
  }
}

TEST_F(BonusKitTest, TheStartResetsAndGoesOnWithoutAFade) {
  // Static, so that the lambda can write it without a capture.
  static int32_t value;
  value = 9;
  gState = 6600;
  gRunAgain = false;
  gFadeNext = false;
  BonusStart([] { value = 0; }, 6601);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(gState, 6601);
  EXPECT_FALSE(gRunAgain || gFadeNext);
}

TEST(BonusKitCircle, OffsetsAreFloorsOfTheScaledCosineAndSineInDegrees) {
  struct Row {
    double r;
    int64_t degrees;
    int32_t cos, sin;
  };
  // Floor differs from truncation below zero: 16 * cos 225 is about -11.3 and gives -12, while 8 *
  // sin 135, about 5.7, gives 5.
  const Row rows[] = {
      {4, 0, 4, 0},    {4, 180, -4, 0},  {3, 45, 2, 2},  {16, 225, -12, -12},
      {8, 135, -6, 5}, {6, 300, 3, -6},  {4, 60, 2, 3},  {16, 90, 0, 16},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(FloorCos(r.r, r.degrees), r.cos) << r.r << " at " << r.degrees;
    EXPECT_EQ(FloorSin(r.r, r.degrees), r.sin) << r.r << " at " << r.degrees;
  }
}

}  // namespace
