// Pool contribution, bonus decisions, double-up permission and the affordable-prize rules:
// replayed seeds for the order of draws, fixed-seed statistics for the chances.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "cycle/game_round_vars.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/pool.h"
#include "money/random.h"
#include "kernel/settings.h"

namespace {

// The generator of the machine, on a state of its own, for finding seeds with wanted draws.
struct Draws {
  uint32_t s;
  uint32_t operator()(uint32_t n) {
    // The multiplication wraps at 2^32, and the upper half of s * n gives a number from 0 to n -
    // 1. For n = 0 the result is 0, but the state still moves on. Seed 0 steps to state 1, so its
    // first draw is 0 for any n.
    s = s * 134775813u + 1u;
    return uint32_t((uint64_t(s) * n) >> 32);
  }
};

// Draws made between two generator states.
int DrawsBetween(uint32_t from, uint32_t to) {
  for (int k = 0; k < 100000; ++k, from = from * 134775813u + 1u)
    if (from == to) return k;
  return -1;
}

// The first seed from 0 on whose draws satisfy wanted.
uint32_t FindSeed(const std::function<bool(Draws&)>& wanted) {
  // There is no upper end: a condition that no seed meets would loop forever. The condition gets a
  // fresh generator for each seed and has to make its draws in the order of the function under
  // test, or the seed found will not steer that function as intended.
  for (uint32_t seed = 0;; ++seed) {
    Draws d{seed};
    if (wanted(d)) return seed;
  }
}

// What the 80 weight draws of a contribution add up to, from seed.
double Accumulated(Draws& d, int row) {
  double acc = 0;
  // A weight w is hit once in 16 * w draws and then adds w, so each draw adds 1/16 on average,
  // whatever the weight. The 80 draws add up to 5 on average, and as the share is acc / 5 total
  // bets, the mean before the percent draw is one total bet for any row of weights.
  for (int pass = 0; pass < 5; ++pass)
    for (int w : PoolWeights[row])
      if (d(uint32_t(16 * w)) == 0) acc += w;
  return acc;
}

class Payout : public ::testing::Test {
 protected:
  void SetUp() override {
    SettingsDefaults();
    gIn = gOut = gPrize = gCredit = 0;
    gAvPrize = gAllowedWin = 0;
    gSaleAvPrize = 0;
    gDenom = 1;
    gBet = 1;
    gLines = 10;  // one total bet is 10 money units
    gGame = 0;
    gFreeGames = 0;
    gFreeGamesEnded = false;
    gBonusDecided = false;
    gExtraBonusDue = false;
    gSymbol9ToPlace = gSymbol10ToPlace = gSymbol11ToPlace = gSymbol12ToPlace = 0;
  }
  // The tests work on globals, so the starting values are restored for the tests that follow.
  void TearDown() override { SetUp(); }
  // A pool of n total bets, the allowed win as the spin start sets it.
  void Pool(uint32_t n) { gAvPrize = gAllowedWin = n * TotalBetMoney(); }
};

// --- pool contribution ---

TEST_F(Payout, ContributionDrawsEightyOneNumbers) {
  for (uint32_t seed : {0u, 1u, 777u, 0xFFFFFFFFu}) {
    RandSeed = seed;
    TPoolBook book{1000, 0, 0, 0.0};
    SaleToAvPrizeFor(book);
    EXPECT_EQ(DrawsBetween(seed, RandSeed), 81);
  }
}

TEST_F(Payout, ShareSurvivesOnlyBelowThePercentDraw) {
  gPercentIndex = 7;  // 95
  gLines = 25;
  // Looks for a seed where the weights did add something but the percent draw, from 0 to 99, is 95
  // or more. The share must then vanish. With an in of 1000000 and nothing paid out, the percent
  // limit cannot be the cause.
  const uint32_t lost = FindSeed([](Draws& d) {
    double acc = Accumulated(d, 0);
    uint32_t r = d(100);
    return acc > 0 && r >= 95;
  });
  RandSeed = lost;
  TPoolBook book{1000000, 0, 0, 0.25};
  EXPECT_EQ(SaleToAvPrizeFor(book), 0u);
  EXPECT_DOUBLE_EQ(book.carry, 0.25);  // x was only the carried fraction

  const uint32_t kept = FindSeed([](Draws& d) {
    double acc = Accumulated(d, 0);
    return acc >= 5 && d(100) < 95;
  });
  RandSeed = kept;
  Draws replay{kept};
  const double acc = Accumulated(replay, 0);
  book = {1000000, 0, 0, 0.0};
  EXPECT_EQ(SaleToAvPrizeFor(book), uint32_t(std::floor(acc * 25 / 5)));
}

TEST_F(Payout, FractionOfACreditIsCarried) {
  gLines = 1;  // a total bet of 1 credit
  auto fourAndKept = [](Draws& d) { return Accumulated(d, 0) == 4 && d(100) < 90; };
  const uint32_t first = FindSeed(fourAndKept);
  // The state still equals the seed when the condition starts, so d.s > first demands a later seed
  // than the first one. The comparison must stand before the draws, which change d.s.
  const uint32_t second = FindSeed([&](Draws& d) { return d.s > first && fourAndKept(d); });
  gIn = 1000000;
  RandSeed = first;
  // Weights of 4 make a share of 4 * 1 / 5 = 0.8 credits: nothing is paid and 0.8 is carried. The
  // second spin has 0.8 + 0.8 = 1.6, pays 1 and carries 0.6.
  EXPECT_EQ(SaleToAvPrize(), 0u);
  EXPECT_NEAR(gSaleAvPrize, 0.8, 1e-12);
  RandSeed = second;
  EXPECT_EQ(SaleToAvPrize(), 1u);
  EXPECT_NEAR(gSaleAvPrize, 0.6, 1e-12);
}

TEST_F(Payout, ShareThatWouldPassThePercentLimitIsWithheld) {
  gLines = 25;
  const uint32_t seed = FindSeed([](Draws& d) { return Accumulated(d, 0) >= 5 && d(100) < 90; });
  // The prize still to be paid counts like money already out: 900000 + 60000 of 1000000 is 96 %.
  // The seed gives a share of at least 25 credits, which would go past the limit in the first two
  // rows but not in the third.
  const struct {
    uint32_t in, out, prize;
    bool paid;
  } cases[] = {
      {1000000, 960000, 0, false},  // already at 96 %
      {1000000, 900000, 60000, false},
      {1000000, 900000, 0, true},
      {0, 0, 0, false},  // nothing bet: any share is above every ratio
  };
  for (const auto& c : cases) {
    RandSeed = seed;
    TPoolBook book{c.in, c.out, c.prize, 0.5};
    const uint32_t share = SaleToAvPrizeFor(book);
    EXPECT_EQ(share > 0, c.paid) << c.out << " of " << c.in;
    EXPECT_GT(book.carry, 0.0 - 1e-9);
  }
}

TEST_F(Payout, ShareAboveTwoHundredThousandMoneyUnitsIsDropped) {
  const uint32_t nothing = FindSeed([](Draws& d) { return Accumulated(d, 0) == 0; });
  // The seed adds nothing, so the share comes from the carry alone. The limit applies to whole
  // credits times gDenom: 200000.5 gives 200000 and passes, 200001.25 gives 200001 and is dropped.
  // At 100 money units a credit, 2000 credits just pass and 2001 do not.
  const struct {
    int32_t denom;
    double carry;
    uint32_t share;
  } cases[] = {{1, 200000.5, 200000}, {1, 200001.25, 0}, {100, 2000.0, 2000}, {100, 2001.0, 0}};
  for (const auto& c : cases) {
    gDenom = c.denom;
    RandSeed = nothing;
    TPoolBook book{4000000000u, 0, 0, c.carry};
    EXPECT_EQ(SaleToAvPrizeFor(book), c.share) << c.denom << " " << c.carry;
  }
}

// Averaged over many spins the contribution is PERCENT of the total bet, whatever the row.
TEST_F(Payout, ContributionTendsToThePercentOfTheBet) {
  gLines = 25;
  const struct {
    int row;
    int percentIndex;
    int spins;
    double tolerance;  // about five standard deviations of the mean, in total bets
  } cases[] = {{2, 4, 1000000, 0.02}, {0, 4, 400000, 0.035}, {1, 0, 400000, 0.035},
               {3, 7, 400000, 0.04}};
  for (const auto& c : cases) {
    gStrategyIndex = c.row;
    gPercentIndex = c.percentIndex;
    RandSeed = 20261218u + uint32_t(c.row);
    TPoolBook book{4000000000u, 0, 0, 0.0};
    double total = 0;
    for (int i = 0; i < c.spins; ++i) total += SaleToAvPrizeFor(book);
    // Shares are in credits and a total bet is 25 credits here, so dividing by 25 gives the share
    // in total bets.
    const double perBet = total / c.spins / 25;
    EXPECT_NEAR(perBet, PercentValues[c.percentIndex] / 100.0, c.tolerance) << "row " << c.row;
  }
}

// --- free games ---

TEST_F(Payout, FreeGamesTakeTheirReserveFromThePool) {
  const uint32_t pass = FindSeed([](Draws& d) { return d(100) + 1 <= 5; });
  // Three, four and five scatters cost 5, 10 and 20 total bets, and the largest step the pool can
  // pay is taken: 19 gives four scatters and leaves 9. Below 5, and from 30 on, nothing is
  // decided; -1 marks those rows.
  const struct {
    uint32_t pool;
    int32_t scatters;
    uint32_t reserve;
  } cases[] = {{4, -1, 0}, {5, 3, 5}, {9, 3, 5}, {10, 4, 10}, {19, 4, 10},
               {20, 5, 20}, {29, 5, 20}, {30, -1, 0}, {200, -1, 0}};
  for (const auto& c : cases) {
    SetUp();
    Pool(c.pool);
    RandSeed = pass;
    DecideBonus9();
    const uint32_t one = TotalBetMoney();
    if (c.scatters < 0) {
      EXPECT_LE(gSymbol9ToPlace, 1) << c.pool;
      EXPECT_FALSE(gBonusDecided) << c.pool;
      EXPECT_EQ(DrawsBetween(pass, RandSeed), 3) << c.pool;  // the chance, then Random(Random(3))
    } else {
      EXPECT_EQ(gSymbol9ToPlace, c.scatters) << c.pool;
      EXPECT_TRUE(gBonusDecided) << c.pool;
      EXPECT_EQ(DrawsBetween(pass, RandSeed), 1) << c.pool;
    }
    EXPECT_EQ(gAvPrize, (c.pool - c.reserve) * one) << c.pool;
    EXPECT_EQ(gAllowedWin, (c.pool - c.reserve) * one) << c.pool;
  }
}

TEST_F(Payout, FreeGamesAfterAFailedChanceOrWithManyLeft) {
  const uint32_t fail = FindSeed([](Draws& d) { return d(100) + 1 > 5; });
  Pool(29);
  RandSeed = fail;
  DecideBonus9();
  EXPECT_FALSE(gBonusDecided);
  EXPECT_EQ(gAvPrize, 29 * TotalBetMoney());

  // More than 3 free games left: only a first draw of at most 5 goes on.
  SetUp();
  gFreeGames = 4;
  Pool(29);
  const uint32_t stop = FindSeed([](Draws& d) { return d(100) > 5; });
  RandSeed = stop;
  DecideBonus9();
  EXPECT_EQ(DrawsBetween(stop, RandSeed), 1);
  EXPECT_EQ(gSymbol9ToPlace, 0);
  const uint32_t goOn = FindSeed([](Draws& d) { return d(100) <= 5 && d(100) + 1 <= 5; });
  // The stopped call left the pool at 29 and decided nothing, so the second call starts from the
  // same state. Its first draw lets it continue and its second passes the chance.
  RandSeed = goOn;
  DecideBonus9();
  EXPECT_EQ(gSymbol9ToPlace, 5);

  // Once a feature is decided nothing more is.
  SetUp();
  Pool(29);
  gBonusDecided = true;
  RandSeed = 5;
  DecideBonus9();
  DecideBonus10();
  DecideBonus11();
  EXPECT_EQ(RandSeed, 5u);
  EXPECT_EQ(gAvPrize, 29 * TotalBetMoney());
}

TEST_F(Payout, FreeGamesChances) {
  RandSeed = 31337;
  const int n = 200000;
  int decided = 0, single = 0;
  for (int i = 0; i < n; ++i) {
    gBonusDecided = false;
    gSymbol9ToPlace = 0;
    Pool(10);
    DecideBonus9();
    decided += gBonusDecided;
    single += !gBonusDecided && gSymbol9ToPlace == 1;
  }
  EXPECT_NEAR(double(decided) / n, 0.05, 0.003);                  // FREE GAMES STRATEGY: 5
  // Random(3) must give 2, one time in three, and Random(2) must then give 1, one time in two: 1/6
  // in all. Decided passes are taken out of the total because they place three or more.
  EXPECT_NEAR(double(single) / (n - decided), 1.0 / 6.0, 0.005);  // Random(Random(3))
}

// --- bonus game ---

TEST_F(Payout, BonusGameReservesFromTheAllowedWin) {
  // Budget the whole pool of 60 total bets, chance passed: m is held at 50.
  const uint32_t pool = 60 * TotalBetMoney();
  // Draws whose results are not needed must still be made, as they move the state; in d(d(pool))
  // the inner draw comes first. With m = 50 the chance is 30 + 45 * 45 / 65, about 61, so a last
  // draw below 61 passes. That makes five draws, and the sixth is for the symbols.
  const uint32_t seed = FindSeed([&](Draws& d) {
    d(3);
    d(d(pool));
    return d(100) > 40 && d(100) < 61;
  });
  Pool(60);
  RandSeed = seed;
  DecideBonus10();
  EXPECT_TRUE(gBonusDecided);
  EXPECT_GE(gSymbol10ToPlace, 3);
  EXPECT_LE(gSymbol10ToPlace, 5);
  EXPECT_EQ(gAvPrize, pool);  // the pool keeps the reserve
  EXPECT_EQ(gAllowedWin, pool - 50 * TotalBetMoney());
  EXPECT_EQ(DrawsBetween(seed, RandSeed), 6);

  // Below 5 total bets of budget there is no bonus.
  for (int i = 0; i < 2000; ++i) {
    SetUp();
    Pool(4);
    RandSeed = uint32_t(i);
    DecideBonus10();
    ASSERT_FALSE(gBonusDecided);
    ASSERT_LE(gSymbol10ToPlace, 2);
    ASSERT_EQ(gAllowedWin, 4 * TotalBetMoney());
  }
}

TEST_F(Payout, BonusWithoutBudget) {
  gEmptyBonus = 3;  // 5: a draw of 1 to 4 in 100
  RandSeed = 4711;
  const int n = 200000;
  int shown = 0;
  for (int i = 0; i < n; ++i) {
    gSymbol10ToPlace = 0;
    Pool(1);
    DecideBonus10();
    ASSERT_FALSE(gBonusDecided);
    // Three or more symbols can show here without a bonus: nothing is decided and nothing is
    // reserved from the allowed win.
    ASSERT_EQ(gAllowedWin, TotalBetMoney());
    shown += gSymbol10ToPlace >= 3;
  }
  EXPECT_NEAR(double(shown) / n, 0.04, 0.003);
  gEmptyBonus = 0;  // 0: never
  for (int i = 0; i < 20000; ++i) {
    Pool(1);
    DecideBonus10();
    ASSERT_LT(gSymbol10ToPlace, 3);
  }
}

TEST_F(Payout, BonusGameChanceRisesWithTheBudget) {
  // A pool of 1000 total bets: the budget nearly always gives m = 50, p = 30 + 45 x 45 / 65.
  RandSeed = 99;
  const int n = 100000;
  int decided = 0;
  for (int i = 0; i < n; ++i) {
    gBonusDecided = false;
    Pool(1000);
    DecideBonus10();
    decided += gBonusDecided;
  }
  EXPECT_NEAR(double(decided) / n, 0.6154, 0.01);
}

// --- TERBIN's extra bonus ---

TEST_F(Payout, ExtraBonusNeedsMoreThanTenTotalBets) {
  gGame = 2;
  const int n = 100000;
  for (uint32_t pool : {10u, 11u}) {
    RandSeed = 5150;
    int due = 0;
    for (int i = 0; i < n; ++i) {
      gBonusDecided = false;
      Pool(pool);
      // With a pool of 10 total bets this makes 109 money units, still 10 whole bets, so the extra
      // bonus must stay out of reach.
      gAvPrize += TotalBetMoney() - 1;  // a part of a total bet does not count
      const uint32_t before = RandSeed;
      DecideTerbinExtraBonus();
      ASSERT_EQ(DrawsBetween(before, RandSeed), 1);
      ASSERT_EQ(gBonusDecided, gExtraBonusDue);
      due += gExtraBonusDue;
    }
    if (pool == 10) EXPECT_EQ(due, 0);
    else EXPECT_NEAR(double(due) / n, 0.59, 0.01);
  }
}

TEST_F(Payout, ExtraBonusOnlyInTerbinOutsideFreeGames) {
  const struct {
    int game;
    uint32_t freeGames;
    bool lastFreeGame, decided;
  } cases[] = {{0, 0, false, false}, {8, 0, false, false}, {2, 3, false, false},
               {2, 0, true, false},  {2, 0, false, true}};
  for (const auto& c : cases) {
    SetUp();
    gGame = c.game;
    gFreeGames = c.freeGames;
    gFreeGamesEnded = c.lastFreeGame;
    gBonusDecided = c.decided;
    // Set beforehand, so that the test sees the flag being cleared and not merely left alone.
    gExtraBonusDue = true;
    Pool(1000);
    RandSeed = 1;
    DecideTerbinExtraBonus();
    EXPECT_FALSE(gExtraBonusDue) << c.game;
    EXPECT_EQ(RandSeed, 1u) << c.game;
  }
}

// --- second bonus ---

TEST_F(Payout, SecondBonusOnlyInItsGames) {
  for (int game = 0; game <= 8; ++game) {
    SetUp();
    gGame = game;
    Pool(0);
    RandSeed = 8;
    DecideBonus11();
    const bool own = game == 4 || game == 5 || game == 8;
    // An empty pool: budget (two draws and one), t (three), Random(100) in the second test
    // only, as n < t skips the first, then the symbols.
    EXPECT_EQ(DrawsBetween(8, RandSeed), own ? 8 : 0) << game;
    EXPECT_FALSE(gBonusDecided);
    EXPECT_LE(gSymbol11ToPlace, 2);
  }
}

TEST_F(Payout, SecondBonusChances) {
  gGame = 5;
  const int n = 100000;
  // The first test passes for 89 draws in 100, and the remaining 11 get a second test that passes
  // for 24 in 100: 0.89 + 0.0264 = 0.9164.
  const double tryBonus = 0.89 + 0.11 * 0.24;  // n >= t always with this pool
  for (int strategy = 0; strategy < 4; ++strategy) {
    gBonusStrategy = strategy;
    RandSeed = 2024u + uint32_t(strategy);
    int decided = 0;
    for (int i = 0; i < n; ++i) {
      gBonusDecided = false;
      Pool(5000);
      DecideBonus11();
      if (gBonusDecided) {
        ++decided;
        ASSERT_GE(gSymbol11ToPlace, 3);
        ASSERT_LE(gAllowedWin, gAvPrize);
      }
    }
    // The draw plus one must be below the table value, so a value of 70 passes for 69 draws in
    // 100. The max keeps a value of 0 from giving a negative chance.
    const double chance = std::max(0, Bonus11Chances[strategy] - 1) / 100.0;
    EXPECT_NEAR(double(decided) / n, tryBonus * chance, 0.01) << strategy;
  }
}

TEST_F(Payout, SecondBonusWithTheWholePoolAllowsNoLineWin) {
  gGame = 8;
  gBonusStrategy = 3;
  const uint32_t pool = 100 * TotalBetMoney();
  // Follows the order of draws in DecideBonus11: two for a part of the pool, one above 50 that
  // makes the budget the whole pool, three for t, one above 10 for the first test and one for the
  // chance. The ninth draw is for the symbols. t is at most 73, so a budget of 100 total bets
  // always reaches it.
  const uint32_t seed = FindSeed([&](Draws& d) {
    d(d(pool));
    if (d(100) <= 50) return false;
    const uint32_t t = d(d(d(75))) + 1;
    return 100 >= t && d(100) > 10 && d(100) + 1 < 70;
  });
  Pool(100);
  RandSeed = seed;
  DecideBonus11();
  EXPECT_TRUE(gBonusDecided);
  EXPECT_EQ(gAllowedWin, 0u);
  EXPECT_EQ(DrawsBetween(seed, RandSeed), 9);
}

// --- double-up ---

TEST_F(Payout, DoubleUpWonFortyNineInAHundred) {
  gIn = 1000000;
  RandSeed = 606;
  const int n = 200000;
  int won = 0;
  for (int i = 0; i < n; ++i) {
    gPrize = 100;
    const uint32_t before = RandSeed;
    won += DoubleWinAllowed();
    ASSERT_EQ(DrawsBetween(before, RandSeed), 1);
  }
  EXPECT_NEAR(double(won) / n, 0.49, 0.005);
}

TEST_F(Payout, DoubleUpLostPastItsLimits) {
  // The draw itself wins with this seed, so a refusal below can come only from one of the limits.
  const uint32_t wins = FindSeed([](Draws& d) { return d(100) < 49; });
  // The limits look at the doubled prize: 50001 becomes 100002 and is refused, 50000 becomes
  // exactly 100000 and is allowed. Against the percent limit, 900 + 62 of 1000 is 96.2 % and
  // fails, while 900 + 60 is exactly 96 % and passes.
  const struct {
    int maxDouble;
    uint32_t in, out, prize;
    bool allowed;
  } cases[] = {
      {1, 1000000000, 0, 50001, false},  // MAX DOUBLE 10000 roubles: 100,002 would pass it
      {1, 1000000000, 0, 50000, true},
      {0, 1000, 900, 31, false},  // 96.2 % would pass PERCENT LIMIT
      {0, 1000, 900, 30, true},   // exactly 96 %
  };
  for (const auto& c : cases) {
    gMaxDoubleIndex = c.maxDouble;
    gIn = c.in;
    gOut = c.out;
    gPrize = c.prize;
    RandSeed = wins;
    EXPECT_EQ(DoubleWinAllowed(), c.allowed) << c.prize;
  }
}

// --- affordable prizes ---

std::map<int32_t, double> Shares(int n, const std::function<int32_t()>& draw) {
  std::map<int32_t, double> shares;
  for (int i = 0; i < n; ++i) shares[draw()] += 1.0 / n;
  return shares;
}

void ExpectShares(const std::map<int32_t, double>& got, const std::map<int32_t, double>& want,
                  double tolerance) {
  // Checks both directions. A drawn value that is not in want fails however rare it is, and a
  // wanted value that was never drawn counts as a share of 0 in the second loop.
  for (const auto& [value, share] : got)
    EXPECT_TRUE(want.count(value)) << "unexpected value " << value;
  for (const auto& [value, share] : want) {
    auto it = got.find(value);
    EXPECT_NEAR(it == got.end() ? 0.0 : it->second, share, tolerance) << "value " << value;
  }
}

TEST_F(Payout, RandomMultiplierFollowsItsWeights) {
  RandSeed = 77;
  ExpectShares(Shares(1000000, [] { return RandomMultiplier(75); }),
               {{1, .15552}, {2, .15552}, {3, .15552}, {5, .15552}, {10, .15552}, {25, .0912},
                {50, .0912}, {75, .04}},
               0.003);
  // Restricted to the values not above the cap, and never below a cap of 5.
  ExpectShares(Shares(200000, [] { return RandomMultiplier(10); }),
               {{1, .2}, {2, .2}, {3, .2}, {5, .2}, {10, .2}}, 0.005);
  ExpectShares(Shares(200000, [] { return RandomMultiplier(1); }),
               {{1, .25}, {2, .25}, {3, .25}, {5, .25}}, 0.005);
}

TEST_F(Payout, LadderHelpers) {
  // Pairs of input and expected result. Values of 0 and below come back unchanged, a value between
  // two steps goes to the lower one, and anything above 75 gives 75.
  const int32_t rounds[][2] = {{-3, -3}, {0, 0}, {1, 1},   {4, 3},   {6, 5},   {9, 5},
                               {10, 10}, {11, 10}, {24, 10}, {25, 25}, {49, 25}, {50, 50},
                               {74, 50}, {75, 75}, {80, 75}, {100000, 75}};
  for (const auto& r : rounds) EXPECT_EQ(RoundDownMultiplier(r[0]), r[1]) << r[0];
  for (size_t i = 0; i < MultiplierLadder.size(); ++i)
    EXPECT_EQ(MultiplierIndex(MultiplierLadder[i]), i);
  for (int32_t other : {0, 4, 20, 100, -1}) EXPECT_EQ(MultiplierIndex(other), 255);
}

TEST_F(Payout, CanAffordCountsTotalBetsInMoney) {
  gDenom = 10;
  gBet = 2;
  gLines = 5;  // one total bet: 10 credits, 100 money units
  // One money unit short of five total bets: 499 covers four, and a partial bet does not count.
  gAvPrize = 499;
  EXPECT_TRUE(CanAffordMultiple(4));
  EXPECT_FALSE(CanAffordMultiple(5));
  gAvPrize = 500;
  EXPECT_TRUE(CanAffordMultiple(5));
  EXPECT_TRUE(CanAffordMultiple(0));
}

TEST_F(Payout, AffordableMultiplierFallsBackToWhatThePoolCanPay) {
  RandSeed = 321;
  // A cap of 10 allows 1, 2, 3, 5 and 10 with a share of 0.2 each. A pool of 7 cannot pay 10,
  // which falls back to 5, so 5 gets 0.4.
  Pool(7);
  ExpectShares(Shares(200000, [] { return AffordableMultiplier(10); }),
               {{1, .2}, {2, .2}, {3, .2}, {5, .4}}, 0.005);
  Pool(0);
  EXPECT_EQ(AffordableMultiplier(75), 0);
  EXPECT_EQ(PickAffordableMultiplier(75), 0);
}

TEST_F(Payout, PayMultiplierMovesPoolMoneyIntoTheWin) {
  for (uint32_t seed = 0; seed < 200; ++seed) {
    Pool(30);
    // Starts above 0 to show that the win is added to the prize and does not replace it.
    gPrize = 7;
    RandSeed = seed;
    const int32_t m = PayMultiplier(50);
    ASSERT_NE(MultiplierIndex(m), 255);
    // A pool of 30 cannot pay 50, and 25 is the largest step below 30. A result of 0 is ruled out
    // by the check before, as 0 is not on the ladder.
    ASSERT_LE(m, 25);
    EXPECT_EQ(gPrize, 7 + uint32_t(m) * TotalBetMoney());
    EXPECT_EQ(gAvPrize, (30 - uint32_t(m)) * TotalBetMoney());
  }
}

TEST_F(Payout, ListRules) {
  constexpr std::array<int32_t, 4> list = {2, 5, 10, 15};
  RandSeed = 11;
  Pool(7);
  ExpectShares(Shares(100000, [&] { return RandomAffordable(list); }), {{2, .5}, {5, .5}}, 0.01);
  Pool(1);
  RandSeed = 11;
  EXPECT_EQ(RandomAffordable(list), 0);
  EXPECT_EQ(RandSeed, 11u);
  // The two rules differ when nothing can be paid: RandomAffordable gives 0 without a draw, while
  // LargestAffordable still returns the first entry, 2, though the pool holds one total bet.
  EXPECT_EQ(LargestAffordable(list), 2);
  Pool(12);
  EXPECT_EQ(LargestAffordable(list), 10);
  Pool(100);
  EXPECT_EQ(LargestAffordable(list), 15);
}

TEST_F(Payout, BigMultiplierOnlyWhenThePoolCanPayIt) {
  RandSeed = 12;
  Pool(24);
  EXPECT_EQ(RandomBigMultiplier(), 0);
  // A pool of 60 can pay 25 and 50 but not 75, so the choice is between two equal shares; from 75
  // on all three take part.
  Pool(60);
  ExpectShares(Shares(60000, [] { return RandomBigMultiplier(); }), {{25, .5}, {50, .5}}, 0.01);
  Pool(75);
  ExpectShares(Shares(60000, [] { return RandomBigMultiplier(); }),
               {{25, 1 / 3.}, {50, 1 / 3.}, {75, 1 / 3.}}, 0.01);
}

}  // namespace
