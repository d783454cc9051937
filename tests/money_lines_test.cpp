// Screen generation from a seed, bonus-symbol placement and the 25-line evaluation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cycle/game_round_vars.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/random.h"
#include "money/screen.h"

namespace {

// The visible rows as "r0c0 r0c1 ... / r1c0 ... / r2c0 ...", row by row from the top.
std::string Rows() {
  // The strips are indexed by reel first and row second, while the text goes along the rows, so
  // the loops run the other way round from the storage.
  std::string s;
  for (int row = 0; row < 3; ++row) {
    if (row) s += " / ";
    for (int reel = 0; reel < 5; ++reel) {
      if (reel) s += ' ';
      s += std::to_string(gReelStrips[reel][row]);
    }
  }
  return s;
}

TEST(ScreenGeneration, SeedsGiveTheirScreens) {
  const struct {
    int32_t seed;
    const char* rows;
  } cases[] = {
      {0, "0 2 3 0 8 / 7 6 0 7 3 / 1 1 4 2 6"},
      {1, "0 2 3 0 8 / 7 6 0 7 3 / 1 1 4 2 6"},
      {12345, "3 4 3 8 4 / 2 5 0 2 3 / 0 3 8 7 7"},
  };
  for (const auto& c : cases) {
    RandSeed = 0xDEADBEEF;
    GenerateScreen(c.seed);
    EXPECT_EQ(Rows(), c.rows) << c.seed;
    EXPECT_EQ(RandSeed, 0xDEADBEEFu);  // the program's sequence is not shifted
  }
}

TEST(ScreenGeneration, EveryReelShowsThreeDifferentLineSymbols) {
  // Negative seeds are covered as well. Symbols 9 to 12 are put on the screen later by
  // PlaceBonusSymbols, so a freshly generated screen may hold just 0 to 8.
  for (int32_t seed = -5000; seed < 5000; ++seed) {
    GenerateScreen(seed);
    for (int reel = 0; reel < 5; ++reel) {
      const uint8_t* r = gReelStrips[reel];
      ASSERT_LT(r[0], 9);
      ASSERT_LT(r[1], 9);
      ASSERT_LT(r[2], 9);
      ASSERT_TRUE(r[0] != r[1] && r[0] != r[2] && r[1] != r[2]) << seed;
    }
  }
}

TEST(ScreenQueries, CountNextReelAndRow) {
  // The screen of seed 0 has three 0s, at the top of reels 0 and 3 and in the middle of reel 2,
  // and no 9. The two cells overwritten below held 7 and 2.
  GenerateScreen(0);
  EXPECT_EQ(CountSymbol(9), 0);
  EXPECT_EQ(CountSymbol(0), 3);
  gReelStrips[0][1] = 9;
  gReelStrips[3][2] = 9;
  EXPECT_EQ(CountSymbol(9), 2);
  // The search includes the reel it starts from, and 255 means that no reel was found. A start of
  // 5, past the last reel, must give 255 even for symbol 0, which is on the screen.
  EXPECT_EQ(NextReelWithSymbol(0, 9), 0);
  EXPECT_EQ(NextReelWithSymbol(1, 9), 3);
  EXPECT_EQ(NextReelWithSymbol(2, 9), 3);
  EXPECT_EQ(NextReelWithSymbol(4, 9), 255);
  EXPECT_EQ(NextReelWithSymbol(5, 9), 255);
  EXPECT_EQ(NextReelWithSymbol(5, 0), 255);
  EXPECT_EQ(RowOfSymbol(0, 9), 1);
  EXPECT_EQ(RowOfSymbol(3, 9), 2);
  EXPECT_EQ(RowOfSymbol(1, 9), 255);
  gReelStrips[3][0] = 9;  // rows 0 and 2: the bottom one is named
  EXPECT_EQ(RowOfSymbol(3, 9), 2);
}

class Placement : public ::testing::Test {
 protected:
  void SetUp() override {
    gSymbol9ToPlace = gSymbol10ToPlace = gSymbol11ToPlace = gSymbol12ToPlace = 0;
    gLines = 25;
  }
  // These globals are shared by all tests of the program, so they are put back to zero for
  // whichever test runs next.
  void TearDown() override {
    gSymbol9ToPlace = gSymbol10ToPlace = gSymbol11ToPlace = gSymbol12ToPlace = 0;
    gLines = 0;
  }
};

TEST_F(Placement, DecidedScattersAvoidPayingRunsOneReelEach) {
  for (uint32_t seed = 0; seed < 3000; ++seed) {
    GenerateScreen(int32_t(seed));
    EvaluateLines(gLines - 1);
    // A copy of the paying cells is taken before PlaceBonusSymbols runs, so that the check below
    // uses the map as the evaluation left it, whatever the placement does to it.
    bool paying[5][3];
    for (int r = 0; r < 5; ++r)
      for (int w = 0; w < 3; ++w) paying[r][w] = gCellUsed[r][w];
    gSymbol9ToPlace = 5;
    RandSeed = seed * 7919u;
    PlaceBonusSymbols();
    ASSERT_EQ(CountSymbol(9), 5) << seed;
    for (int r = 0; r < 5; ++r) {
      // Reel r is itself the first reel from r on that shows a 9. Together with the count of 5
      // this proves exactly one scatter on each reel.
      ASSERT_EQ(NextReelWithSymbol(r, 9), r) << seed;
      // A forced scatter takes a paying cell only when its reel had no other cell left.
      if (paying[r][RowOfSymbol(r, 9)]) {
        EXPECT_TRUE(paying[r][0] && paying[r][1] && paying[r][2]) << seed << " reel " << r;
      }
    }
  }
}

TEST_F(Placement, FewSymbolsAreShownOnlyOnFreeCells) {
  for (uint32_t seed = 0; seed < 2000; ++seed) {
    GenerateScreen(int32_t(seed));
    gSymbol10ToPlace = 2;
    gSymbol11ToPlace = 1;
    RandSeed = seed;
    PlaceBonusSymbols();
    // These are upper limits and not exact counts, because a symbol that is not forced may be left
    // out. Symbol 12 was not asked for and must not appear.
    EXPECT_LE(CountSymbol(10), 2);
    EXPECT_LE(CountSymbol(11), 1);
    EXPECT_EQ(CountSymbol(12), 0);
  }
}

// Every cell marked: a symbol that is not forced is not shown after 101 fitting picks; a
// forced one takes the 101st pick's cell.
TEST_F(Placement, FullCellMapEndsAfterOneHundredAndOneFittingPicks) {
  for (bool force : {false, true}) {
    GenerateScreen(0);
    for (auto& reel : gCellUsed)
      for (bool& c : reel) c = true;
    RandSeed = 4242;
    uint32_t reel = 0, row = 0;
    // Repeats the picks of PlaceSymbol with the same seed, reel drawn before row. After the loop,
    // reel and row hold the 101st pick, the cell that a forced symbol must take.
    for (int pick = 0; pick < 101; ++pick) {
      reel = Random(5);
      row = Random(3);
    }
    const uint32_t after = RandSeed;
    RandSeed = 4242;
    const uint8_t before = gReelStrips[reel][row];
    PlaceSymbol(9, force);
    EXPECT_EQ(RandSeed, after);  // 202 draws, every pick fits on a screen without 9
    EXPECT_EQ(gReelStrips[reel][row], force ? 9 : before);
    EXPECT_EQ(CountSymbol(9), force ? 1 : 0);
  }
}

TEST_F(Placement, SymbolOnEveryReelPlacesNothingAndDrawsNothing) {
  GenerateScreen(0);
  for (int r = 0; r < 5; ++r) gReelStrips[r][0] = 9;
  RandSeed = 77;
  // With a 9 on each reel no pick could fit, so the call has to return before its first draw, even
  // when the symbol is forced.
  PlaceSymbol(9, true);
  EXPECT_EQ(RandSeed, 77u);
  EXPECT_EQ(CountSymbol(9), 5);
}

// One line (line 0, the middle row) with the others left out.
TEST(LineEvaluation, SingleLineCases) {
  struct Rec {
    int symbol, start, length, pay;
  };
  // One cell can serve several records. In 8 1 1 3 6 the two 1s extend both the 3 (reels 1 to 3,
  // pay 20) and the 8 (reels 0 to 2, pay 2), which makes 22. Records are listed by rising symbol,
  // so the 3 comes before the 8.
  const struct {
    std::vector<int> row;
    std::vector<Rec> records;
    int total;
  } cases[] = {
      {{0, 0, 7, 3, 5}, {{0, 0, 2, 10}}, 10},
      {{0, 0, 1, 1, 1}, {{1, 2, 3, 100}}, 100},
      {{1, 1, 1, 2, 2}, {{1, 0, 3, 100}}, 100},
      {{1, 1, 5, 2, 6}, {{5, 0, 3, 10}}, 10},
      {{1, 1, 0, 4, 5}, {}, 0},
      {{7, 0, 7, 1, 2}, {{2, 3, 2, 5}}, 5},
      {{2, 2, 4, 2, 2}, {{2, 0, 2, 5}, {2, 3, 2, 5}}, 10},
      {{1, 1, 3, 1, 1}, {{2, 0, 2, 5}, {2, 3, 2, 5}, {3, 0, 5, 100}}, 110},
      {{8, 1, 1, 3, 6}, {{3, 1, 3, 20}, {8, 0, 3, 2}}, 22},
      {{0, 0, 0, 0, 0}, {{0, 0, 5, 10000}}, 10000},
      {{1, 1, 1, 1, 1}, {{1, 0, 5, 2500}}, 2500},
      {{0, 0, 9, 1, 1}, {{0, 0, 2, 10}}, 10},  // a bonus symbol matches nothing
      {{0, 1, 0, 1, 0}, {}, 0},                // the wild never stands in for 0
  };
  for (const auto& c : cases) {
    GenerateScreen(0);
    int reel = 0;
    for (int s : c.row) gReelStrips[reel++][1] = uint8_t(s);
    EvaluateLines(0);
    std::string where = "row";
    for (int s : c.row) where += " " + std::to_string(s);
    ASSERT_EQ(gWinCount, int32_t(c.records.size())) << where;
    for (size_t i = 0; i < c.records.size(); ++i) {
      EXPECT_EQ(gWins[i].Line, 0) << where;
      EXPECT_EQ(gWins[i].Symbol, c.records[i].symbol) << where;
      EXPECT_EQ(gWins[i].StartReel, c.records[i].start) << where;
      EXPECT_EQ(gWins[i].Length, c.records[i].length) << where;
      EXPECT_EQ(gWins[i].Pay, c.records[i].pay) << where;
    }
    EXPECT_EQ(gTotalWin, c.total) << where;
    EXPECT_EQ(gLineWon[0], c.total > 0) << where;
    // A line counts once, however many records it has: 2 2 4 2 2 gives two records but one winning
    // line.
    EXPECT_EQ(gWinLineCount, c.total > 0 ? 1 : 0) << where;
    // The cell map holds exactly the cells of the records' runs.
    bool expected[5] = {};
    for (const Rec& r : c.records)
      for (int k = r.start; k < r.start + r.length; ++k) expected[k] = true;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(gCellUsed[k][1], expected[k]) << where << " reel " << k;
  }
}

TEST(LineEvaluation, ScreenOfSeedZeroOnTwentyFiveLines) {
  GenerateScreen(0);
  EvaluateLines(24);
  const TWinRecord expected[] = {{2, 4, 0, 3, 10}, {5, 0, 2, 2, 10},  {10, 0, 2, 2, 10},
                                 {18, 4, 0, 3, 10}, {20, 2, 0, 2, 5}, {22, 3, 0, 3, 20},
                                 {24, 2, 0, 2, 5}};
  ASSERT_EQ(gWinCount, 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(gWins[i].Line, expected[i].Line) << i;
    EXPECT_EQ(gWins[i].Symbol, expected[i].Symbol) << i;
    EXPECT_EQ(gWins[i].StartReel, expected[i].StartReel) << i;
    EXPECT_EQ(gWins[i].Length, expected[i].Length) << i;
    EXPECT_EQ(gWins[i].Pay, expected[i].Pay) << i;
  }
  EXPECT_EQ(gTotalWin, 70);
  EXPECT_EQ(gWinLineCount, 7);
  const int lines[] = {2, 5, 10, 18, 20, 22, 24};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(gWinLines[i], lines[i]);
  for (int l = 0; l < 25; ++l)
    EXPECT_EQ(gLineWon[l], std::find(std::begin(lines), std::end(lines), l) != std::end(lines));
}

TEST(LineEvaluation, NoLinesLeaveAnEmptyResult) {
  GenerateScreen(0);
  // Fills the results first, so that the call with -1 has something to clear.
  EvaluateLines(24);
  ASSERT_GT(gWinCount, 0);
  RandSeed = 99;
  EvaluateLines(-1);
  EXPECT_EQ(RandSeed, 99u);
  EXPECT_EQ(gWinCount, 0);
  EXPECT_EQ(gTotalWin, 0);
  EXPECT_EQ(gWinLineCount, 0);
  for (int l = 0; l < 25; ++l) EXPECT_FALSE(gLineWon[l]);
  for (auto& reel : gCellUsed)
    for (bool c : reel) EXPECT_FALSE(c);
}

// Records come by line, by symbol within a line, and sum to the total, on many screens.
TEST(LineEvaluation, RecordsAreOrderedAndSumToTheTotal) {
  for (int32_t seed = 0; seed < 20000; ++seed) {
    GenerateScreen(seed);
    EvaluateLines(seed % 25);
    int32_t sum = 0;
    for (int i = 0; i < gWinCount; ++i) {
      const TWinRecord& w = gWins[i];
      sum += w.Pay;
      ASSERT_LE(w.Line, seed % 25);
      // The shortest paying run is two reels, so column 0 of the pay table belongs to length 2 and
      // column 3 to length 5.
      ASSERT_EQ(w.Pay, SymbolPays[w.Symbol][w.Length - 2]);
      if (i > 0) {
        const TWinRecord& p = gWins[i - 1];
        // Equal symbols are allowed on one line, because a symbol can have two separate runs
        // there, as 2 has in the row 2 2 4 2 2.
        ASSERT_TRUE(p.Line < w.Line || (p.Line == w.Line && p.Symbol <= w.Symbol)) << seed;
      }
    }
    ASSERT_EQ(sum, gTotalWin);
  }
}

}  // namespace
