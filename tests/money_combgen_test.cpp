// The parallel generator against a literal single-threaded run of the generator loop.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <chrono>
#include <vector>

#include "money/comb_table.h"
#include "money/lines.h"
#include "money/screen.h"
#include "tools/combgen/combgen.h"

namespace {

using PrizeOf = std::function<uint32_t(uint32_t seed, int variant)>;

// The generator window's loop and refresh, step by step, with its own work arrays: a seed at a
// time, the prize list sorted by selection sort and the class table rebuilt every 256 seeds.
class SequentialRun {
 public:
  SequentialRun(uint32_t seedsPerLine, int lineCounts)
      : seedsPerLine_(seedsPerLine), lineCounts_(lineCounts),
        countByPrize_(combgen::kMaxPrize + 1), seedsByPrize_((combgen::kMaxPrize + 1) * 512),
        list_(combgen::kMaxPrize + 1), prizeIndex_(combgen::kMaxPrize + 1) {}

  // Serves one call per object: seed_ and variant_ are members that Run does not reset, so a
  // second call would zero the table and find the loop already finished. The seed runs on across
  // line counts, which gives line count L the seeds from L * seedsPerLine_ onwards.
  void Run(TCombTable& t, const PrizeOf& prizeOf) {
    std::memset(&t, 0, sizeof t);
    while (variant_ < lineCounts_) {
      const uint32_t prize = prizeOf(seed_, variant_);
      if (prize <= uint32_t(combgen::kMaxPrize)) {
        if (countByPrize_[prize] == 0) {
          list_[prizeCount_] = {prize, 0};
          prizeIndex_[prize] = prizeCount_;
          ++prizeCount_;
        }
        uint32_t c = countByPrize_[prize];
        // The seed is stored before the limit is tested. From the 512th seed of a prize on, c
        // stays at 511 and slot 511 is overwritten each time; the count stops at 511 as well, so
        // BuildClassTable, which reads slots below the count, does not reach that slot.
        seedsByPrize_[prize * 512 + c] = seed_;
        if (c < 511) {
          ++countByPrize_[prize];
          ++list_[prizeIndex_[prize]].count;
        }
      }
      ++seed_;
      // The refresh comes before the change of line count, so one that falls on the boundary still
      // belongs to the old line count: with 1280 seeds per line, the refresh at 1280 fills line
      // count 0. With 3000, the last refresh of line count 0 is at 2816 and the 184 seeds after it
      // never reach the table.
      if (seed_ % 256 == 0) Refresh(t);
      if (seed_ % seedsPerLine_ == 0) {
        ++variant_;
        // Clearing the counts and the list length is enough. Old seeds and list positions stay in
        // their arrays, but a count of 0 makes the next seed of a prize start a new entry and
        // overwrite them before they are read.
        std::fill(countByPrize_.begin(), countByPrize_.end(), 0);
        prizeCount_ = 0;
      }
    }
  }

 private:
  struct Entry {
    uint32_t prize, count;
  };

  void Refresh(TCombTable& t) {
    for (int i = 0; i < prizeCount_; ++i) {
      int smallest = i;
      for (int j = i + 1; j < prizeCount_; ++j)
        if (list_[j].prize < list_[smallest].prize) smallest = j;
      std::swap(list_[i], list_[smallest]);
    }
    // Sorting has moved the entries, so the positions are rebuilt. Run needs them to raise the
    // right entry's count, and BuildClassTable needs them to turn a class bound into a range of
    // the list.
    for (int i = 0; i < prizeCount_; ++i) prizeIndex_[list_[i].prize] = i;
    BuildClassTable(t);
  }

  // Nothing written by an earlier refresh is cleared here. With prizes 1000 and 1060 the class
  // above 1000 ends at 1060; once 1051 turns up, the class ends at 1051, Count falls to the seeds
  // of 1051, and seeds of 1060 stay in the slots past Count. The parallel generator has to leave
  // the same remains, because the tests compare the tables byte by byte.
  void BuildClassTable(TCombTable& t) {
    const int L = variant_;
    if (prizeCount_ < 2) return;  // the generator's choice: such a refresh builds nothing
    std::vector<uint32_t> bound(prizeCount_ + 1);
    // The two smallest prizes bound the first two classes, however close they are. The list is
    // sorted and has no duplicates, so last starts above 0 and p - last is above 0 in the loop:
    // neither division there has a zero divisor.
    bound[0] = list_[0].prize;
    bound[1] = list_[1].prize;
    int classes = 2;
    uint32_t last = list_[1].prize;
    for (int j = 2; j < prizeCount_; ++j) {
      const uint32_t p = list_[j].prize;
      // The candidate is overwritten until a prize lies more than 5 % above last. With last = 100,
      // prizes 102 and 104 are 2 % and 4 % above and 106 is 6 %, so one class ends at 106 and
      // takes all three. A candidate still open at the end is not counted in classes, and its
      // prize gets no level.
      bound[classes] = p;
      if (100.0 / (double(last) / double(p - last)) > 5) {
        ++classes;
        last = p;
      }
    }
    const int levels = std::min(classes, kCombLevels);
    t.Prize[L][0] = 0;
    // Level 0 reads prize 0 itself, not bound[0]. The slots of prize 0 are the first 512 of the
    // array, hence the plain index e. If no seed won 0, the level gets a count of 0.
    const uint32_t zeros = std::min<uint32_t>(256, countByPrize_[0]);
    for (uint32_t e = 0; e < zeros; ++e) t.Seeds[L][0][e] = int32_t(seedsByPrize_[e]);
    t.Count[L][0] = int32_t(zeros);
    for (int c = 1; c < levels; ++c) {
      const int from = prizeIndex_[bound[c - 1]] + 1, to = prizeIndex_[bound[c]];
      t.Prize[L][c] = int32_t(bound[c]);
      uint32_t taken = 0;
      // Round r takes seed number r from each prize of the class that has so many. Once the level
      // holds 256 seeds the inner test fails for all entries, so a full level ends the loop in the
      // same way as exhausted prizes do.
      for (uint32_t r = 0;; ++r) {
        bool took = false;
        for (int k = from; k <= to; ++k) {
          if (list_[k].count > r && taken < 256) {
            t.Seeds[L][c][taken++] = int32_t(seedsByPrize_[list_[k].prize * 512 + r]);
            took = true;
          }
        }
        if (!took) break;
      }
      t.Count[L][c] = int32_t(taken);
    }
    t.Levels[L] = levels;
  }

  uint32_t seedsPerLine_;
  int lineCounts_;
  uint32_t seed_ = 0;
  int variant_ = 0;
  std::vector<uint32_t> countByPrize_;
  std::vector<uint32_t> seedsByPrize_;
  std::vector<Entry> list_;
  std::vector<int> prizeIndex_;
  int prizeCount_ = 0;
};

// The game's own generation and evaluation, through the machine's globals.
uint32_t GamePrize(uint32_t seed, int variant) {
  // EvaluateLines works on the screen that GenerateScreen has just put into the globals, so the
  // order is fixed. variant is the index of the last line played: 24 means 25 lines.
  GenerateScreen(int32_t(seed));
  EvaluateLines(variant);
  return uint32_t(gTotalWin);
}

// First differing byte of two images, or -1.
long FirstDifference(const TCombTable& a, const TCombTable& b) {
  const auto* pa = reinterpret_cast<const unsigned char*>(&a);
  const auto* pb = reinterpret_cast<const unsigned char*>(&b);
  for (long i = 0; i < long(sizeof a); ++i)
    if (pa[i] != pb[i]) return i;
  return -1;
}

TEST(CombGen, SeedPrizeIsTheGameEvaluation) {
  for (uint32_t seed = 0; seed < 200000; seed += 7) {
    const int lastLine = int(seed % 25);
    ASSERT_EQ(combgen::SeedPrize(seed, lastLine), int32_t(GamePrize(seed, lastLine))) << seed;
  }
}

// The generator's blocks of seeds against the game's own evaluation, seed by seed, over every
// line count: ranges of any length and offset (the wrap of the seed at 2^32 among them), and
// enough seeds that some screens need many redraws of a row (about 2 in 100 seeds).
TEST(CombGen, SeedBlocksGiveTheGameEvaluation) {
  struct Range {
    uint32_t first, begin, end;
  };
  // Among these are a single seed (offsets 3 to 4), an empty range (7 to 7) that must write
  // nothing, and a start 16 below 2^32, where offset 16 is seed 0 again.
  const Range ranges[] = {{0, 0, 4000},          {12345, 3, 4},        {777, 5, 20},
                          {98765, 16, 32},       {5000000, 1, 34},     {0xFFFFFFF0u, 0, 40},
                          {2000000000u, 7, 7},   {3141592653u, 0, 1999}};
  std::vector<uint16_t> out;
  for (int lastLine = -1; lastLine <= 25; ++lastLine)
    for (const Range& r : ranges) {
      // The marker fills the slots before begin and three more from end on, so a block that writes
      // outside its range is caught by the loop below.
      out.assign(r.end + 3, 0xBEEF);
      combgen::EvaluateSeeds(r.first, r.begin, r.end, lastLine, out.data());
      for (uint32_t k = 0; k < r.end + 3; ++k) {
        if (k < r.begin || k >= r.end) {
          ASSERT_EQ(out[k], 0xBEEF) << "outside the range: " << k;
          continue;
        }
        const uint32_t seed = r.first + k;
        const uint32_t want = lastLine < 0 ? 0 : GamePrize(seed, std::min(lastLine, 24));
        ASSERT_EQ(out[k], want > uint32_t(combgen::kMaxPrize) ? combgen::kNoPrize : uint16_t(want))
            << "seed " << seed << " lines " << lastLine + 1;
      }
    }
  out.assign(200000, 0);
  for (int lastLine : {0, 12, 24}) {
    const uint32_t first = 40000000u * uint32_t(lastLine + 1);
    combgen::EvaluateSeeds(first, 0, uint32_t(out.size()), lastLine, out.data());
    for (uint32_t k = 0; k < out.size(); ++k) {
      const uint32_t want = GamePrize(first + k, lastLine);
      ASSERT_EQ(out[k], want > uint32_t(combgen::kMaxPrize) ? combgen::kNoPrize : uint16_t(want))
          << "seed " << first + k;
    }
  }
}

TEST(CombGen, CommandLine) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
    const char* path;
    unsigned threads;
    bool help;
    const char* error;
  };
  // A thread count of 0 stands for an option that was not given. In the rows that must fail, path,
  // threads and help are fillers: the loop checks the error text and then moves on.
  const Case cases[] = {
      {{}, true, "stndres.res", 0, false, ""},
      {{"out.res"}, true, "out.res", 0, false, ""},
      {{"--threads", "3", "t.res"}, true, "t.res", 3, false, ""},
      {{"--threads=8"}, true, "stndres.res", 8, false, ""},
      {{"--help"}, true, "stndres.res", 0, true, ""},
      {{"-h", "x.res"}, true, "x.res", 0, true, ""},
      {{"--threads"}, false, "", 0, false, "--threads needs a number"},
      {{"--threads", "0"}, false, "", 0, false, "--threads takes a whole number from 1 to 1024, not \"0\""},
      {{"--threads", "-2"}, false, "", 0, false, "--threads takes a whole number from 1 to 1024, not \"-2\""},
      {{"--threads", "4x"}, false, "", 0, false, "--threads takes a whole number from 1 to 1024, not \"4x\""},
      {{"--threads=1025"}, false, "", 0, false, "--threads takes a whole number from 1 to 1024, not \"1025\""},
      {{"--thread", "2"}, false, "", 0, false, "unknown option --thread"},
      {{"-x"}, false, "", 0, false, "unknown option -x"},
      {{"a.res", "b.res"}, false, "", 0, false, "only one output file may be given"},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"combgen"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    combgen::Options options;
    std::string error;
    const std::string shown = ::testing::PrintToString(c.args);
    ASSERT_EQ(combgen::ParseOptions(int(argv.size()), argv.data(), options, error), c.ok) << shown;
    EXPECT_EQ(error, c.error) << shown;
    if (!c.ok) continue;
    EXPECT_EQ(options.path, c.path) << shown;
    EXPECT_EQ(options.threads, c.threads) << shown;
    EXPECT_EQ(options.help, c.help) << shown;
  }
}

// Seeds per line count that leave different tails after the last refresh, and one run long
// enough for 511-seed prizes and full levels.
struct RunCase {
  uint32_t seedsPerLine;
  int lineCounts;
  unsigned threads;
};
class CombGenMatchesSequentialRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(CombGenMatchesSequentialRun, ByteForByte) {
  const RunCase rc = GetParam();
  auto expected = std::make_unique<TCombTable>();
  SequentialRun(rc.seedsPerLine, rc.lineCounts).Run(*expected, GamePrize);
  auto actual = std::make_unique<TCombTable>();
  std::memset(actual.get(), 0x5A, sizeof *actual);  // the run must start from zero itself
  combgen::Generator generator({rc.seedsPerLine, rc.lineCounts, rc.threads});
  ASSERT_TRUE(generator.Run(*actual));
  EXPECT_EQ(generator.SeedsDone(), uint64_t(rc.seedsPerLine) * rc.lineCounts);
  EXPECT_EQ(FirstDifference(*expected, *actual), -1);
}

// Seeds left after the last refresh of line count 0: 184 of 3000, none of 1280, 224 of 300000 and
// 64 of 40000. With 200 seeds per line, line counts 0 and 4 get no refresh at all, as no multiple
// of 256 lies in 1 to 200 or 801 to 1000, and their part of the table must stay zero.
INSTANTIATE_TEST_SUITE_P(Runs, CombGenMatchesSequentialRun,
                         ::testing::Values(RunCase{3000, 25, 4}, RunCase{1280, 25, 3},
                                           RunCase{200, 5, 2}, RunCase{300000, 2, 8},
                                           RunCase{40000, 25, 8}));

// Synthetic wins: many distinct values, rare large ones, long stretches of one value, so that
// classes split and merge and more than 128 classes arise.
TEST(CombGen, LineTableMatchesSequentialRunOnSyntheticWins) {
  for (int trial = 0; trial < 12; ++trial) {
    std::mt19937 rng(1000 + trial);
    const uint32_t perLine = 2000 + 997 * trial;
    const int lines = 3;
    std::vector<uint16_t> wins(size_t(perLine) * lines);
    for (size_t i = 0; i < wins.size(); ++i) {
      const uint32_t roll = rng() % 1000;
      uint32_t w;
      // In trials 3, 7 and 11 the refreshes at seeds 256 and 512 see a single prize and so take
      // the path that builds nothing.
      if (trial % 4 == 3 && i % perLine < 600) w = 7;  // only one value at the start
      else if (roll < 600) w = 0;
      else if (roll < 900) w = 1 + rng() % 40;
      else if (roll < 995) w = 1 + rng() % 12000;
      else w = 12001 + rng() % 100;  // above the largest collected win
      wins[i] = uint16_t(w);
    }
    auto expected = std::make_unique<TCombTable>();
    // wins holds the line counts end to end, so the running seed indexes it directly and the line
    // count argument can be ignored.
    SequentialRun(perLine, lines).Run(*expected, [&](uint32_t seed, int) { return wins[seed]; });
    auto actual = std::make_unique<TCombTable>();
    for (int L = 0; L < lines; ++L) {
      std::vector<uint16_t> line(wins.begin() + L * perLine, wins.begin() + (L + 1) * perLine);
      for (uint16_t& w : line)
        if (w > combgen::kMaxPrize) w = combgen::kNoPrize;
      combgen::BuildLineTable(L, uint32_t(L) * perLine, line.data(), perLine, *actual);
    }
    EXPECT_EQ(FirstDifference(*expected, *actual), -1) << "trial " << trial;
  }
}

TEST(CombGen, ClassBoundsFollowFivePercentSteps) {
  struct Case {
    std::vector<uint32_t> prizes;
    std::vector<uint32_t> tops;
  };
  const Case cases[] = {
      {{0, 2, 4, 5, 100, 102, 104, 106}, {0, 2, 4, 5, 100, 106}},
      {{0, 2, 100, 103}, {0, 2, 100}},        // 103 never reaches a 5 % step: no class
      {{0, 20, 21, 22}, {0, 20, 22}},         // exactly 5 % above is not above 5 %
      {{0, 100, 105, 106}, {0, 100, 106}},
      {{0, 1}, {0, 1}},
      {{0}, {}},
  };
  for (const Case& c : cases) {
    // ClassBounds fills in positions in the prize list, not prizes, and returns how many. A single
    // prize gives none, in step with the early return in BuildClassTable.
    std::vector<int> bounds(c.prizes.size() + 1);
    int n = combgen::ClassBounds(c.prizes.data(), int(c.prizes.size()), bounds.data());
    std::vector<uint32_t> tops;
    for (int i = 0; i < n; ++i) tops.push_back(c.prizes[bounds[i]]);
    EXPECT_EQ(tops, c.tops);
  }
  // Each last is tried on both sides of the step. From 20 the loop tests 21 to 24: 21 is exactly 5
  // % above and opens no class, 22 is 10 % above and does.
  for (uint32_t last = 1; last < 3000; ++last)
    for (uint32_t p = last + 1; p < last + last / 10 + 3; ++p)
      ASSERT_EQ(combgen::NewClass(last, p), 100.0 / (double(last) / double(p - last)) > 5);
}

// A level whose prizes have 300, 10 and 1 seeds takes one of each, then one of the first two,
// and so on, up to 256.
TEST(CombGen, LevelSeedsAreTakenRoundRobin) {
  const uint32_t perLine = 2048;
  std::vector<uint16_t> wins(perLine, 0);
  // Prizes 2 and 100 make classes of their own; 103, 104 and 106 fall into the class of 106.
  size_t i = 10;
  wins[i++] = 2;
  wins[i++] = 100;
  std::vector<uint32_t> of103, of104, of106;
  for (int k = 0; k < 300; ++k) of103.push_back(uint32_t(i)), wins[i++] = 103;
  for (int k = 0; k < 10; ++k) of104.push_back(uint32_t(i)), wins[i++] = 104;
  of106.push_back(uint32_t(i)), wins[i++] = 106;
  auto t = std::make_unique<TCombTable>();
  combgen::BuildLineTable(0, 0, wins.data(), perLine, *t);
  ASSERT_EQ(t->Levels[0], 4);
  EXPECT_EQ(t->Prize[0][3], 106);
  ASSERT_EQ(t->Count[0][3], 256);
  std::vector<uint32_t> expected;
  // The order begins 12, 312, 322, 13, 313. Round 0 gives three seeds and rounds 1 to 9 give two
  // each, 21 in all; 235 more seeds of 103 then fill the level to 256.
  for (uint32_t r = 0; expected.size() < 256; ++r) {
    if (r < of103.size()) expected.push_back(of103[r]);
    if (r < of104.size() && expected.size() < 256) expected.push_back(of104[r]);
    if (r < of106.size() && expected.size() < 256) expected.push_back(of106[r]);
  }
  for (int e = 0; e < 256; ++e) ASSERT_EQ(uint32_t(t->Seeds[0][3][e]), expected[e]) << e;
}

TEST(CombGen, StoppedRunResumesToTheSameTable) {
  const combgen::Config config{20000, 25, 4};
  auto whole = std::make_unique<TCombTable>();
  ASSERT_TRUE(combgen::Generator(config).Run(*whole));

  auto resumed = std::make_unique<TCombTable>();
  combgen::Generator generator(config);
  generator.Stop();
  EXPECT_FALSE(generator.Run(*resumed));  // stopped before any work
  EXPECT_EQ(generator.SeedsDone(), 0u);
  // Each pass is stopped after about a millisecond, wherever the workers happen to be, and the
  // next Run goes on from there. It needs the same table again, since the finished part is kept in
  // it.
  while (!generator.Done()) {
    std::thread stopper([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      generator.Stop();
    });
    generator.Run(*resumed);
    stopper.join();
  }
  EXPECT_EQ(generator.LineCountsDone(), 25);
  EXPECT_EQ(FirstDifference(*whole, *resumed), -1);
}

// The table the build wrote into the run folder carries the check value the cabinet expects.
TEST(CombGen, GeneratedTableCarriesTheMachineCheckValue) {
  const std::string path = std::string(RUN_DIR) + "/" + kCombFileName;
  auto t = std::make_unique<TCombTable>();
  ASSERT_EQ(ReadCombinationTable(path, kCombTableCheck, *t), CombLoad::Ok) << path;
  EXPECT_EQ(CombTableCheckValue(*t), kCombTableCheck);
  EXPECT_TRUE(CombTableInRange(*t));
  // Every stored seed's screen wins no more than its level's prize on that many lines.
  for (int L = 0; L < kCombLines; ++L)
    for (int v = 0; v < t->Levels[L]; ++v)
      for (int e = 0; e < t->Count[L][v]; e += 17)
        ASSERT_LE(combgen::SeedPrize(uint32_t(t->Seeds[L][v][e]), L), t->Prize[L][v]);
}

TEST(CombGen, WritesOneRecordAndReplacesAnEarlierFile) {
  // mkdtemp writes the final name over the X characters, so this has to be a writable array and
  // not a pointer to a literal.
  char dir[] = "/tmp/combgen_write_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/stndres.res";
  auto t = std::make_unique<TCombTable>();
  t->Levels[3] = 42;
  std::string error;
  ASSERT_TRUE(combgen::WriteCombinationFile(*t, path, error)) << error;
  t->Levels[3] = 43;
  ASSERT_TRUE(combgen::WriteCombinationFile(*t, path, error)) << error;
  auto back = std::make_unique<TCombTable>();
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::fread(back.get(), 1, kCombTableSize + 1, f), kCombTableSize);
  std::fclose(f);
  EXPECT_EQ(back->Levels[3], 43);
  EXPECT_FALSE(combgen::WriteCombinationFile(*t, std::string(dir) + "/no/such/dir/x.res", error));
  EXPECT_FALSE(error.empty());
  std::remove(path.c_str());
  rmdir(dir);
}

}  // namespace
