// The generator and prize-checker windows driven headless, a frame per state, and the class
// building of the generator core they show.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "money/comb_table.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/random.h"
#include "money/screen.h"
#include "platform/tool_window.h"
#include "tests/test_support.h"
#include "tools/combgen/combgen.h"
#include "tools/combgenwin/generator_window.h"
#include "tools/prizecheck/prizecheck.h"
#include "tools/prizecheckwin/check_window.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;

// Prize values in the order they first appear, each with its number of seeds; every other seed
// of the line count wins nothing. levels: the prize values each level holds.
struct ClassCase {
  const char* name;
  std::vector<std::pair<uint16_t, int>> wins;
  std::vector<std::vector<uint16_t>> levels;
};

TEST(GeneratorClasses, LevelsAndTheirSeedsFollowTheFivePercentSteps) {
  const ClassCase cases[] = {
      {"102 and 104 join the class of 106",
       {{2, 3}, {4, 2}, {5, 1}, {100, 4}, {102, 5}, {104, 2}, {106, 3}},
       {{0}, {2}, {4}, {5}, {100}, {102, 104, 106}}},
      {"103 never reaches a step: its seeds stay out",
       {{2, 2}, {100, 3}, {103, 7}},
       {{0}, {2}, {100}}},
      {"300, 10 and 1 seeds taken round-robin up to 256",
       {{2, 1}, {100, 1}, {103, 300}, {104, 10}, {106, 1}},
       {{0}, {2}, {100}, {103, 104, 106}}},
      {"a win above 12,000 line bets is not collected",
       {{2, 1}, {12001, 5}, {40, 2}},
       {{0}, {2}, {40}}},
  };
  constexpr uint32_t kPerLine = 2048;  // a multiple of 256: the last refresh sees every seed
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint16_t> wins(kPerLine, 0);
    std::vector<std::vector<uint32_t>> seedsOf(12002);
    uint32_t at = 300;  // the zeros come first
    for (const auto& [prize, n] : c.wins) {
      for (int k = 0; k < n; ++k, ++at) {
        wins[at] = prize > combgen::kMaxPrize ? combgen::kNoPrize : prize;
        seedsOf[prize].push_back(at);
      }
    }
    for (uint32_t s = 0; s < kPerLine; ++s)
      if (wins[s] == 0) seedsOf[0].push_back(s);

    auto t = std::make_unique<TCombTable>();
    combgen::LineList list;
    combgen::BuildLineTable(0, 0, wins.data(), kPerLine, *t, &list);
    ASSERT_EQ(t->Levels[0], int(c.levels.size()));
    for (size_t level = 0; level < c.levels.size(); ++level) {
      SCOPED_TRACE(level);
      std::vector<uint32_t> expected;
      for (size_t r = 0; expected.size() < 256; ++r) {
        bool took = false;
        for (uint16_t prize : c.levels[level])
          if (r < seedsOf[prize].size() && expected.size() < 256)
            expected.push_back(seedsOf[prize][r]), took = true;
        if (!took) break;
      }
      EXPECT_EQ(t->Prize[0][level], c.levels[level].back());
      ASSERT_EQ(t->Count[0][level], int(expected.size()));
      for (size_t e = 0; e < expected.size(); ++e)
        ASSERT_EQ(uint32_t(t->Seeds[0][level][e]), expected[e]) << e;
    }
    // The prize list holds every collected value, ascending, with its seeds in the order found.
    size_t values = 1;
    for (const auto& [prize, n] : c.wins) values += prize <= combgen::kMaxPrize;
    ASSERT_EQ(list.prizes.size(), values);
    for (size_t i = 1; i < list.prizes.size(); ++i)
      EXPECT_LT(list.prizes[i - 1].prize, list.prizes[i].prize);
    for (const combgen::PrizeSeeds& p : list.prizes) {
      std::vector<uint32_t> first(seedsOf[p.prize].begin(),
                                  seedsOf[p.prize].begin() +
                                      std::min<size_t>(511, seedsOf[p.prize].size()));
      EXPECT_EQ(p.seeds, first) << p.prize;
    }
  }
}

TEST(GeneratorClasses, FullCellsAreMarked) {
  struct Case {
    size_t seeds;
    const char* count;
  };
  for (const Case& c : {Case{1, "1"}, Case{510, "510"}, Case{511, " --FULL!--"}}) {
    std::string t[3];
    combgen::PrizeListCell(4, combgen::PrizeSeeds{77, std::vector<uint32_t>(c.seeds)}, t);
    EXPECT_EQ(t[0], "5");
    EXPECT_EQ(t[1], "77");
    EXPECT_EQ(t[2], c.count);
  }
  struct LevelCase {
    int32_t count;
    const char* text;
  };
  for (const LevelCase& c : {LevelCase{1, "1"}, LevelCase{255, "255"}, LevelCase{256, " -FULL- "}}) {
    std::string t[3];
    combgen::ClassCell(0, 0, c.count, t);
    EXPECT_EQ(t[0], "1");
    EXPECT_EQ(t[2], c.text);
  }
  // 600 seeds of one value: the list keeps 511 of them.
  std::vector<uint16_t> wins(2048, 0);
  for (int k = 0; k < 600; ++k) wins[1000 + k] = 9;
  wins[10] = 3;
  auto table = std::make_unique<TCombTable>();
  combgen::LineList list;
  combgen::BuildLineTable(0, 0, wins.data(), 2048, *table, &list);
  ASSERT_EQ(list.prizes.size(), 3u);
  EXPECT_EQ(list.prizes[2].seeds.size(), 511u);
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

void ExpectTexts(const std::string& frame, std::initializer_list<std::string> parts) {
  for (const std::string& p : parts) EXPECT_TRUE(Has(frame, p)) << "missing \"" << p << "\" in:\n" << frame;
}

template <class Pred>
bool WaitFor(Pred pred, int seconds = 60) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(GeneratorWindow, FramesOfEveryState) {
  TempDir dir;
  plat::HeadlessToolHost host(combgen::kGeneratorWidth, combgen::kGeneratorHeight);
  const combgen::Config config{5000000, 25, 1};
  combgen::GeneratorWindow window(config, "stndres.res");

  std::string idle = host.Frame(window);
  ExpectTexts(idle, {"PreSumList", "PreRatingTab", "Progress", "Total line:", "CurLine: 1",
                     "CurPreTab", "MaxComb:", "Find prize: 0", "Seek: 0", "MaxWin: 0",
                     "Total: 0", "PreView", "Test", "Cell: ", "Prize: ", "Var: ", "Comb: ",
                     "Variant", "Estimated time", "Current Line Calculate progress:",
                     "Total Progress:", "0%", "Save", "Start", "Close",
                     "    Combination Table Generator v1.0 ", "  Status:  Ready"});
  EXPECT_FALSE(Has(idle, "Stop"));

  window.StartStop();
  ASSERT_TRUE(window.Running());
  std::string running = host.Frame(window);
  ExpectTexts(running, {"Stop", "  Status:  Calculate..", "Save", "Close"});
  EXPECT_FALSE(Has(running, "Start"));

  window.StartStop();
  ASSERT_FALSE(window.Running());
  std::string stopped = host.Frame(window);
  ExpectTexts(stopped, {"Start", "  Status:  Stop.."});
  EXPECT_FALSE(std::ifstream("stndres.res").good());  // nothing is written before completion

  // Close stops a running generator and leaves it ready.
  window.StartStop();
  ASSERT_TRUE(window.Running());
  window.Close();
  EXPECT_FALSE(window.Running());
  EXPECT_TRUE(window.WantsClose());
  EXPECT_EQ(window.Status(), "  Status:  Ready");
  EXPECT_FALSE(std::ifstream("stndres.res").good());
}

// A short run from the window to its end: the table written equals the headless one, the grids
// show the line count built last, and a stored seed's screen can be previewed.
TEST(GeneratorWindow, CompletedRunWritesTheHeadlessTable) {
  TempDir dir;
  plat::HeadlessToolHost host(combgen::kGeneratorWidth, combgen::kGeneratorHeight);
  const combgen::Config config{40000, 25, 3};
  combgen::GeneratorWindow window(config, "stndres.res");
  window.StartStop();
  // Stopped and started again on the way: the run goes on where it stood.
  ASSERT_TRUE(WaitFor([&] { return window.Core().SeedsDone() > 0; }));
  window.StartStop();
  EXPECT_FALSE(window.Done());
  window.StartStop();
  ASSERT_TRUE(WaitFor([&] {
    window.Poll();
    return window.Done();
  }));
  const std::string done = host.Frame(window);
  ExpectTexts(done, {"Start", "  Status:  Ready", "100%", "Save", " min"});

  auto headless = std::make_unique<TCombTable>();
  ASSERT_TRUE(combgen::Generator(config).Run(*headless));
  std::string error;
  ASSERT_TRUE(combgen::WriteCombinationFile(*headless, "headless.res", error)) << error;
  const std::string written = ReadFile("stndres.res");
  ASSERT_EQ(written.size(), size_t(kCombTableSize));
  EXPECT_TRUE(written == ReadFile("headless.res"));

  // The grids of the line count built last.
  const int L = window.ShownLine();
  ASSERT_GE(L, 0);
  const TCombTable& t = window.Table();
  ExpectTexts(done, {"Total: " + std::to_string(t.Levels[L])});
  // Start stays disabled after completion.
  window.StartStop();
  EXPECT_FALSE(window.Running());

  // A prize-list entry: its first seed's screen; the selector picks another.
  window.SelectPrizeEntry(1);
  std::string preview = host.Frame(window);
  ExpectTexts(preview, {"Cell: 2"});
  window.ChoosePrizeSeed(1);
  // A level: its chosen seed's screen, win and records.
  const int level = t.Levels[L] - 1;
  window.SelectLevel(level);
  window.ChooseLevelSeed(t.Count[L][level] - 1);
  const uint32_t seed = uint32_t(t.Seeds[L][level][t.Count[L][level] - 1]);
  TScreen expected;
  ScreenFromSeed(seed, expected);
  EXPECT_EQ(std::memcmp(&expected, &window.Shown(), sizeof expected), 0);
  EXPECT_LE(gTotalWin, t.Prize[L][level]);
  std::string test = host.Frame(window);
  ExpectTexts(test, {("Cell: " + std::to_string(level + 1)),
                     ("Var: " + std::to_string(t.Count[L][level])),
                     ("Prize: " + std::to_string(gTotalWin)),
                     ("Comb: " + std::to_string(gWinCount)),
                     ("Seek: " + std::to_string(seed))});
  // Cells beyond the lists change nothing.
  window.SelectLevel(t.Levels[L]);
  window.SelectPrizeEntry(100000);
  EXPECT_EQ(std::memcmp(&expected, &window.Shown(), sizeof expected), 0);
}

// Clicks on the grids select the cell under the mouse, and only while the run stands still.
TEST(GeneratorWindow, ClicksOnTheGridsSelectTheirCells) {
  TempDir dir;
  plat::HeadlessToolHost host(combgen::kGeneratorWidth, combgen::kGeneratorHeight);
  // One thread builds the 25-line count first: stopped after it, the grids show its many prizes.
  combgen::GeneratorWindow window({200000, 25, 1}, "stndres.res");
  auto click = [&](int index) {
    const float x = window.GridLeft() + (index / combgen::kGridRows) * combgen::kGridGroupWidth + 20;
    const float y = window.GridTop() + (index % combgen::kGridRows + 0.5f) * combgen::kGridRowHeight;
    host.Frame(window, x, y, true);
    return host.Frame(window, x, y, false);
  };
  host.Frame(window);
  window.StartStop();
  ASSERT_TRUE(WaitFor([&] { return window.Core().LineCountsDone() > 0; }));
  host.Frame(window);
  EXPECT_FALSE(Has(click(4), "Cell: 5"));  // running: the preview stays off
  window.StartStop();
  ASSERT_FALSE(window.Running());
  host.Frame(window);
  const int L = window.ShownLine();
  ASSERT_GE(L, 20);  // one of the heaviest line counts, built first
  struct Case {
    int index;
    const char* cell;
  };
  for (const Case& c : {Case{0, "Cell: 1"}, Case{4, "Cell: 5"}, Case{33, "Cell: 34"}}) {
    ExpectTexts(click(c.index), {c.cell});
  }
  // The class page: its tab is the second one on the tab row.
  const float tabY = window.GridTop() - 16;
  std::string page;
  for (float x = 20; x < 400 && !Has(page, " -FULL- "); x += 20) {
    host.Frame(window, x, tabY, true);
    page = host.Frame(window, x, tabY, false);
  }
  const TCombTable& t = window.Table();
  ASSERT_GT(t.Levels[L], 40);
  for (int level : {5, 37}) {
    ExpectTexts(click(level), {"Cell: " + std::to_string(level + 1),
                               "Var: " + std::to_string(t.Count[L][level]),
                               "Seek: " + std::to_string(t.Seeds[L][level][0])});
  }
}

TEST(GeneratorWindow, AFailedWriteIsShown) {
  TempDir dir;
  combgen::GeneratorWindow window({300, 2, 1}, "no/such/dir/stndres.res");
  window.StartStop();
  ASSERT_TRUE(WaitFor([&] {
    window.Poll();
    return window.Done();
  }));
  EXPECT_TRUE(Has(window.Status(), "cannot create")) << window.Status();
}

TEST(CheckWindow, FramesOfEveryStateAndTheCoreFigures) {
  plat::HeadlessToolHost host(prizecheck::kCheckWidth, prizecheck::kCheckHeight);
  const uint32_t in = gIn, out = gOut, seed = 12345;
  const int32_t bet = gBet, lines = gLines;
  gBet = 2;
  gLines = 9;
  RandSeed = seed;
  prizecheck::CheckWindow window;

  std::string idle = host.Frame(window);
  ExpectTexts(idle, {"gIn", "gOut", "Lose Credit", "Total Win", "Percent", "Start"});
  const prizecheck::Figures none = window.Shown();
  for (const std::string* f : {&none.in, &none.out, &none.loseCredit, &none.totalWin, &none.percent})
    EXPECT_EQ(*f, "-");

  window.StartStop();
  ASSERT_TRUE(window.Running());
  ASSERT_TRUE(WaitFor([&] { return window.Passes() > 0; }));
  std::string running = host.Frame(window);
  ExpectTexts(running, {"Start"});
  // every figure a number now (the passes go on while the frame is read)
  for (const char* label : {"gIn ", "gOut ", "Lose Credit ", "Total Win ", "Percent "}) {
    const size_t at = running.find(label);
    ASSERT_NE(at, std::string::npos) << label;
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(running[at + std::strlen(label)])))
        << running;
  }

  window.StartStop();
  ASSERT_FALSE(window.Running());
  const prizecheck::Figures shown = window.Shown();
  const uint64_t passes = window.Passes();
  std::string stopped = host.Frame(window);
  ExpectTexts(stopped, {shown.in.c_str(), shown.out.c_str(), shown.percent});

  // The same passes on the headless core from the same start give the same figures, and the
  // machine's own counters are untouched.
  EXPECT_EQ(gIn, in);
  EXPECT_EQ(gOut, out);
  RandSeed = seed;
  prizecheck::Checker core;
  core.Run(passes);
  EXPECT_EQ(shown.in, core.InText());
  EXPECT_EQ(shown.out, core.OutText());
  EXPECT_EQ(shown.loseCredit, core.LoseCreditText());
  EXPECT_EQ(shown.totalWin, core.TotalWinText());
  EXPECT_EQ(shown.percent, core.PercentText());

  // Started again, the totals go on growing from where they stood.
  window.StartStop();
  ASSERT_TRUE(WaitFor([&] { return window.Passes() > passes; }));
  window.StartStop();
  EXPECT_GT(std::stoull(window.Shown().loseCredit), std::stoull(shown.loseCredit));
  gBet = bet;
  gLines = lines;
}

// Passes end by themselves before the money in would pass the 32-bit range, and Start then
// starts nothing more.
TEST(CheckWindow, PassesEndBeforeTheCountersOverflow) {
  const uint32_t in = gIn, out = gOut;
  const int32_t bet = gBet, lines = gLines;
  gIn = UINT32_MAX - 1000000;
  gOut = gIn / 10 * 9;
  gBet = 10;
  gLines = 25;
  prizecheck::CheckWindow window;
  window.StartStop();
  ASSERT_TRUE(WaitFor([&] {
    window.Poll();
    return !window.Running();
  }));
  EXPECT_TRUE(window.Full());
  const uint64_t passes = window.Passes();
  EXPECT_EQ(passes, 1000000u / 250u);
  EXPECT_EQ(std::stoull(window.Shown().in), uint64_t(UINT32_MAX) - 1000000 + passes * 250);
  window.StartStop();
  EXPECT_FALSE(window.Running());
  EXPECT_EQ(window.Passes(), passes);
  gIn = in;
  gOut = out;
  gBet = bet;
  gLines = lines;
}

}  // namespace
