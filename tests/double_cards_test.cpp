// The cards of the double-up: the dealer card's distribution and draw order, the card the
// player turns when a win is allowed or refused, the save of a losing choice and the three
// other cards.
#include <gtest/gtest.h>

#include <set>

#include "cycle/double_up.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "money/random.h"
#include "kernel/settings.h"
#include "test_support.h"

namespace {

// Sets the dealer card, the win and the generator state, lets the double-up code draw, and checks
// the card numbers it leaves in gDoubleCards. A card is rank * 4 + suit, 0 to 51, with the joker
// above them; position 0 is the dealer's and 1 to 4 are the player's. The fixture opens a store
// and sets the counters so that a win is not refused by the payout limit; a test then forces a
// refusal with RefuseWins or a permitted win with SeedAllowing. Tests of the save change gPrize in
// memory and restore it from the store to see what was written.
class DoubleCardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StoreOpen();
    SettingsDefaults();
    gIn = 100000000;  // far from the payout limit
    gOut = 0;
    gCredit = 0;
    gPrize = 100;
    for (int32_t i = 0; i < 5; ++i) gDoubleCards[i] = gDoubleCardPhase[i] = 0;
    gDoubleChoice = 0;
  }
  void TearDown() override { StoreClose(); }

  // A win is refused whatever the draw: the doubled win would pass MAX DOUBLE (10000 roubles).
  void RefuseWins() {
    // A rouble is 10 units of gPrize, so the limit is 100000 and the doubled win 100002. Tests
    // that need another win set gPrize after this call.
    gMaxDoubleIndex = 1;
    gPrize = 50001;
  }
  // A generator state whose next draw below 100 allows the win (below 49 in 100).
  static uint32_t SeedAllowing(uint32_t from) {
    // Repeats one step of the generator on a copy and returns the state before that step, because
    // Random steps first and then scales. State 1 steps to 134775814, which scales to 3 of 100 and
    // is allowed. It relies on ChooseDoubleCard making the win decision with its first draw; an
    // earlier draw there would break the tests that use it. Callers pass the last seed plus one to
    // get a new state each time.
    for (uint32_t s = from;; ++s) {
      uint32_t probe = s;
      probe = probe * 134775813u + 1u;
      if (uint32_t((uint64_t(probe) * 100u) >> 32) < 49) return s;
    }
  }
  testing_support::TempDir dir;
};

TEST(DoubleRanks, EveryDrawOfOneTo80HasTheRankOfTheTable) {
  struct Row {
    int32_t from, to, rank;
  };
  // The ranges join without a gap from 1 to 80, so an edge moved by one fails at that number.
  const Row rows[] = {{1, 1, 0},   {2, 3, 1},   {4, 6, 2},   {7, 11, 3},  {12, 18, 4},
                      {19, 26, 5}, {27, 35, 6}, {36, 45, 7}, {46, 54, 8}, {55, 62, 9},
                      {63, 69, 10}, {70, 75, 11}, {76, 80, 12}};
  for (const Row& row : rows)
    for (int32_t r = row.from; r <= row.to; ++r) EXPECT_EQ(DoubleRankOf(r), row.rank) << "r=" << r;
}

TEST(DoubleRanks, TheWeightsAddUpTo80) {
  // The number of draws out of 80 for each rank: rank 7 has 36 to 45, ten of them, and rank 0 just
  // one.
  const int32_t weights[13] = {1, 2, 3, 5, 7, 8, 9, 10, 9, 8, 7, 6, 5};
  int32_t counted[13] = {};
  for (int32_t r = 1; r <= 80; ++r) ++counted[DoubleRankOf(r)];
  for (int32_t k = 0; k < 13; ++k) EXPECT_EQ(counted[k], weights[k]) << "rank " << k;
}

TEST(DoubleRanks, TheDealerCardDrawsTheRankBeforeTheSuit) {
  for (uint32_t seed : {1u, 77u, 123456789u, 4000000000u}) {
    RandSeed = seed;
    // Rank and suit are drawn in separate statements because C++ leaves the order of two calls
    // within one sum open, and the order is what is tested.
    const int32_t rank = DoubleRankOf(int32_t(Random(80)) + 1);
    const int32_t suit = int32_t(Random(4));
    const uint32_t after = RandSeed;
    RandSeed = seed;
    DealDealerCard();
    EXPECT_EQ(gDoubleCards[0], rank * 4 + suit) << "seed " << seed;
    // Equal states after both runs mean equally many draws; one more would shift every later
    // result of the generator.
    EXPECT_EQ(RandSeed, after) << "two draws, no more";
  }
}

TEST(DoubleRanks, TheDealerCardIsNeverTheJoker) {
  RandSeed = 99;
  for (int i = 0; i < 5000; ++i) {
    DealDealerCard();
    EXPECT_GE(gDoubleCards[0], 0);
    EXPECT_LE(gDoubleCards[0], 51);
  }
}

TEST_F(DoubleCardsTest, AnAllowedWinGivesAHigherRankTheJokerOrAnEqualRank) {
  uint32_t seed = 1;
  for (int32_t d = 0; d < 52; ++d)
    for (int n = 0; n < 40; ++n) {
      // A new permitted state for each of the 40 tries per dealer card, as the win decision uses
      // up the first draw.
      seed = SeedAllowing(seed + 1);
      RandSeed = seed;
      gDoubleCards[0] = d;
      ChooseDoubleCard(3);
      const int32_t c = gDoubleCards[3];
      EXPECT_EQ(gDoubleChoice, 3);
      EXPECT_GE(CardRank(c), CardRank(d)) << "dealer " << d;
      EXPECT_NE(c, d) << "never the dealer's own card";
      EXPECT_LE(c, kJoker);
    }
}

TEST_F(DoubleCardsTest, ARefusedWinGivesALowerOrAnEqualRankAndNeverCardZero) {
  RefuseWins();
  // One seed is enough here: RefuseWins makes the decision independent of the draw, so the
  // generator may simply run on.
  RandSeed = 5;
  for (int32_t d = 0; d < 52; ++d)
    for (int n = 0; n < 40; ++n) {
      gDoubleCards[0] = d;
      ChooseDoubleCard(1);
      const int32_t c = gDoubleCards[1];
      EXPECT_LE(CardRank(c), CardRank(d)) << "dealer " << d;
      EXPECT_GE(c, 1) << "a draw of 0 shows card 2";
      EXPECT_LT(c, kJoker);
    }
}

TEST_F(DoubleCardsTest, TheEdgesOfTheChoice) {
  struct Row {
    const char* what;
    bool allowed;
    int32_t dealer;
    std::set<int32_t> possible;  // every card the choice may give
  };
  // Card 48 is in the set although dealer 48 cannot meet itself; the test of the allowed win
  // checks that.
  std::set<int32_t> rank12OrJoker = {48, 49, 50, 51, kJoker};
  const Row rows[] = {
      {"dealer 51, win allowed: always the joker", true, 51, {kJoker}},
      {"dealer 0, win refused: always card 2", false, 0, {2}},
      {"dealer 1, win refused: card 2, an equal rank", false, 1, {2}},
      {"dealer 3, win refused: cards 1, 2 (from 0) of rank 0", false, 3, {1, 2}},
      {"dealer 48, win allowed: rank 12 or the joker", true, 48, rank12OrJoker},
  };
  for (const Row& row : rows) {
    std::set<int32_t> seen;
    uint32_t seed = 1000;
    for (int n = 0; n < 400; ++n) {
      // RefuseWins of an earlier row leaves its win and limit behind; without this reset the row
      // for dealer 48 would run with wins refused.
      gPrize = 100;
      gMaxDoubleIndex = 0;
      if (!row.allowed) RefuseWins();
      seed = row.allowed ? SeedAllowing(seed + 1) : seed + 7919;
      RandSeed = seed;
      gDoubleCards[0] = row.dealer;
      ChooseDoubleCard(2);
      seen.insert(gDoubleCards[2]);
    }
    // Each card seen must be a possible one, but a larger set need not turn up complete in 400
    // draws. A set of one card is compared exactly.
    for (int32_t c : seen) EXPECT_TRUE(row.possible.count(c)) << row.what << ": card " << c;
    if (row.possible.size() == 1) { EXPECT_EQ(seen, row.possible) << row.what; }
  }
}

TEST_F(DoubleCardsTest, DealerCardsOf48To50MeetTheJokerOnceInTen) {
  int jokers = 0, draws = 0;
  uint32_t seed = 1;
  for (int n = 0; n < 3000; ++n) {
    seed = SeedAllowing(seed + 1);
    RandSeed = seed;
    // Dealer 51 is left out, since it gives the joker every time and would raise the share.
    gDoubleCards[0] = 48 + n % 3;
    ChooseDoubleCard(4);
    ++draws;
    if (gDoubleCards[4] == kJoker) ++jokers;
    else EXPECT_EQ(CardRank(gDoubleCards[4]), 12);
  }
  // Over 3000 draws the share scatters by about 0.0055, so 0.03 leaves ample room yet still tells
  // one in ten from one in seven.
  EXPECT_NEAR(double(jokers) / draws, 0.1, 0.03);
}

TEST_F(DoubleCardsTest, ALosingChoiceIsSavedWithTheWinAtZeroAndTheScreenKeepsTheWin) {
  RefuseWins();
  gPrize = 60000;
  gDoubleCards[0] = 51;
  RandSeed = 3;
  // An equal rank saves nothing, so the choice is repeated until the card really loses; the dealer
  // card is set anew each time.
  do {  // a lower rank, not one of the three equal cards
    gDoubleCards[0] = 51;
    ChooseDoubleCard(1);
  } while (CardRank(gDoubleCards[1]) == 12);
  EXPECT_EQ(gPrize, 60000u) << "the win stays on the screen until the loss is shown";
  // 7 is neither the win nor zero, so the zero below can only come from the store.
  gPrize = 7;
  StoreRestoreCounters();
  EXPECT_EQ(gPrize, 0u) << "a power-off now finds the win gone";
}

TEST_F(DoubleCardsTest, AnEqualOrWinningChoiceSavesNothing) {
  gPrize = 300;
  // Saved before RefuseWins changes gPrize to 50001. A save during the choice would bring back
  // something other than 300.
  StoreSaveCounters();
  RefuseWins();
  gDoubleCards[0] = 0;  // refused on rank 0: always an equal rank
  ChooseDoubleCard(2);
  gPrize = 9;
  StoreRestoreCounters();
  EXPECT_EQ(gPrize, 300u);
}

TEST_F(DoubleCardsTest, TheOtherCardsDifferFromEveryCardStillOnTheTable) {
  RandSeed = 42;
  for (int n = 0; n < 2000; ++n) {
    // The previous deal's cards, the dealer card and the chosen one.
    const int32_t before[5] = {10, 20, 30, 40, 50};
    // The deal overwrites positions 1, 3 and 4, so the old cards are laid out again for each
    // round.
    for (int32_t i = 0; i < 5; ++i) gDoubleCards[i] = before[i];
    gDoubleChoice = 2;
    DealOtherCards();
    EXPECT_EQ(gDoubleCards[0], 10);
    EXPECT_EQ(gDoubleCards[2], 30) << "the chosen card stays";
    std::set<int32_t> all(gDoubleCards, gDoubleCards + 5);
    EXPECT_EQ(all.size(), 5u) << "five different cards, the joker at most once";
    // Position 1 is drawn while 40 and 50 still lie at positions 3 and 4.
    EXPECT_NE(gDoubleCards[1], 40);
    EXPECT_NE(gDoubleCards[1], 50);
    // By now position 1 has its new card, so the old 20 is free again and is not ruled out here.
    EXPECT_NE(gDoubleCards[3], 50);
    for (int32_t i : {1, 3, 4}) {
      EXPECT_GE(gDoubleCards[i], 0);
      EXPECT_LE(gDoubleCards[i], kJoker);
    }
  }
}

TEST_F(DoubleCardsTest, TheJokerTurnsUpAmongTheOtherCards) {
  RandSeed = 7;
  int jokers = 0;
  for (int n = 0; n < 2000; ++n) {
    for (int32_t i = 0; i < 5; ++i) gDoubleCards[i] = 0;
    gDoubleCards[0] = 17;
    gDoubleCards[1] = 5;
    gDoubleChoice = 1;
    DealOtherCards();
    int here = 0;
    for (int32_t i = 2; i <= 4; ++i) here += gDoubleCards[i] == kJoker;
    EXPECT_LE(here, 1);
    jokers += here;
    // Position 4 is drawn last, when the only 0 left is its own old card, so a position's old card
    // is barred too.
    for (int32_t i = 2; i <= 4; ++i) EXPECT_NE(gDoubleCards[i], 0) << "0 after a reset counts as taken";
  }
  // Without this, a deal that never draws the joker would pass every check above.
  EXPECT_GT(jokers, 0);
}

TEST_F(DoubleCardsTest, TheReDealIsOfferedFromTheBonusBetOnOncePerDoubleUp) {
  struct Row {
    int32_t bonusBetIndex, bet, lines;
    bool used, offered;
  };
  // The stake compared is bet times lines: 2 x 5 = 10 is enough at index 1, 3 x 3 = 9 is not. At
  // index 7 even 50 x 25 = 1250 gives no offer.
  const Row rows[] = {
      {0, 1, 1, false, true},    // "ANY": in every double-up
      {0, 1, 1, true, false},    // once only
      {1, 2, 5, false, true},    // 10 credits reached
      {1, 3, 3, false, false},   // 9 credits
      {7, 50, 25, false, false}, // "NO": never
  };
  for (const Row& r : rows) {
    gBonusBetIndex = r.bonusBetIndex;
    gBet = r.bet;
    gLines = r.lines;
    gDoubleRedealUsed = r.used;
    EXPECT_EQ(DoubleRedealOffered(), r.offered)
        << "index " << r.bonusBetIndex << " bet " << r.bet << "x" << r.lines;
  }
}

}  // namespace
