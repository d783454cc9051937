// The combination table: its check value, the range checks a damaged file must fail, the seed
// lookup and the start-up load.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "kernel/settings.h"
#include "kernel/fatal.h"
#include "kernel/log.h"
#include "cabinet/main_window.h"
#include "kernel/store.h"
#include "money/comb_table.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/random.h"
#include "money/screen.h"
#include "test_support.h"
#include "tools/combgen/combgen.h"

namespace {

using testing_support::HeadlessScope;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Every line count with prizes 0, 2, 4, 5 and counts 3, 1, 256, 2.
std::unique_ptr<TCombTable> SmallTable() {
  // make_unique value-initialises the table before the loops fill the first 4 levels. The counts
  // include both ends of the accepted range, 1 and 256, so the intact table also tests the limits.
  auto t = std::make_unique<TCombTable>();
  const int32_t prizes[4] = {0, 2, 4, 5}, counts[4] = {3, 1, 256, 2};
  for (int L = 0; L < kCombLines; ++L) {
    t->Levels[L] = 4;
    for (int v = 0; v < 4; ++v) {
      t->Prize[L][v] = prizes[v];
      t->Count[L][v] = counts[v];
      // Each seed spells its own place: line index * 1000000 + level * 1000 + entry, so 12001000
      // is line index 12, level 1, entry 0. The Seek tests decode it this way. Entries past the
      // level's count are filled too, so a draw beyond the count shows up as an entry number that
      // is too high.
      for (int e = 0; e < kCombEntries; ++e) t->Seeds[L][v][e] = L * 1000000 + v * 1000 + e;
    }
  }
  return t;
}

// The file is the raw memory image of the struct, so these bytes are what a table file holds. That
// works only while the struct has no padding, which the format test below pins by offsets and
// total size.
std::string Bytes(const TCombTable& t) {
  return std::string(reinterpret_cast<const char*>(&t), sizeof t);
}

// Byte position of one seed in the file, by row-major order: 256 four-byte seeds to a level, 128
// levels to a line count. SeedOffset(3, 7, 100) is (391 * 256 + 100) * 4 = 400784.
constexpr size_t SeedOffset(int L, int v, int e) {
  return offsetof(TCombTable, Seeds) + ((size_t(L) * 128 + v) * 256 + e) * 4;
}
// The lowest byte of the count on a little-endian machine; adding 3 reaches its highest byte, as
// the damage cases do.
constexpr size_t CountOffset(int L, int v) {
  return offsetof(TCombTable, Count) + (size_t(L) * 128 + v) * 4;
}
constexpr size_t LevelsOffset(int L) { return offsetof(TCombTable, Levels) + size_t(L) * 4; }

// The expected numbers are written out, not computed from the struct, so a reordered, resized or
// padded field fails here. One line count of seeds takes 128 * 256 * 4 = 131072 bytes, and the
// levels end the record: 3302400 + 25 * 4 = 3302500.
TEST(CombTableFormat, FieldsLieWhereTheFileHasThem) {
  EXPECT_EQ(SeedOffset(1, 0, 0), 131072u);
  EXPECT_EQ(offsetof(TCombTable, Prize), 3276800u);
  EXPECT_EQ(offsetof(TCombTable, Count), 3289600u);
  EXPECT_EQ(offsetof(TCombTable, Levels), 3302400u);
  EXPECT_EQ(sizeof(TCombTable), 3302500u);
}

// Any change of the lower 16 bits of a seed, used or not, changes the check value; the upper
// 16 bits are not checked.
TEST(CombTableCheck, SeesTheLowerSixteenBitsOfEveryField) {
  auto t = SmallTable();
  const uint16_t h = CombTableCheckValue(*t);
  // The very first and very last seed, one inside a used level, and one in level 100, which this
  // table does not use.
  const struct {
    int L, v, e;
  } seeds[] = {{0, 0, 0}, {24, 127, 255}, {3, 2, 17}, {7, 100, 3}};
  for (const auto& s : seeds) {
    int32_t& seed = t->Seeds[s.L][s.v][s.e];
    const int32_t kept = seed;
    for (int bit = 0; bit < 32; ++bit) {
      // The shift is done on an unsigned 1 because bit 31 does not fit a signed int.
      seed = kept ^ int32_t(1u << bit);
      EXPECT_EQ(CombTableCheckValue(*t) != h, bit < 16) << s.L << " " << s.v << " " << s.e << " bit " << bit;
    }
    seed = kept;
  }
  // Level 9 lies past the 4 used ones, yet its prize still counts. The same XOR a second time
  // restores the value, so each field is tested alone, and the last check shows that the table is
  // back to its start.
  t->Prize[5][9] ^= 1;
  EXPECT_NE(CombTableCheckValue(*t), h);
  t->Prize[5][9] ^= 1;
  t->Levels[24] ^= 0x100;
  EXPECT_NE(CombTableCheckValue(*t), h);
  t->Levels[24] ^= 0x100;
  EXPECT_EQ(CombTableCheckValue(*t), h);
}

// Accepted are 1 to 128 levels, 1 to 256 seeds in every used level, and prizes that start at 0 and
// rise strictly. What stands in levels past the used ones does not matter.
TEST(CombTableRange, RejectsFieldsOutOfRange) {
  const struct {
    const char* what;
    void (*damage)(TCombTable&);
    bool accepted;
  } cases[] = {
      {"intact", [](TCombTable&) {}, true},
      {"no levels", [](TCombTable& t) { t.Levels[3] = 0; }, false},
      {"129 levels", [](TCombTable& t) { t.Levels[3] = 129; }, false},
      {"negative levels", [](TCombTable& t) { t.Levels[0] = -1; }, false},
      {"128 levels of rising prizes",
       [](TCombTable& t) {
         // All 128 levels become used here, so each needs a rising prize and at least one seed;
         // raising Levels alone would fail for other reasons.
         t.Levels[3] = 128;
         for (int v = 0; v < 128; ++v) t.Prize[3][v] = v * 3, t.Count[3][v] = 1;
       },
       true},
      {"empty used level", [](TCombTable& t) { t.Count[4][3] = 0; }, false},
      {"257 seeds", [](TCombTable& t) { t.Count[4][2] = 257; }, false},
      {"negative count", [](TCombTable& t) { t.Count[4][1] = -5; }, false},
      {"empty unused level", [](TCombTable& t) { t.Count[4][4] = 0; }, true},
      {"huge unused level", [](TCombTable& t) { t.Count[4][90] = 1 << 24; }, true},
      {"level 0 pays", [](TCombTable& t) { t.Prize[6][0] = 1; }, false},
      {"equal prizes", [](TCombTable& t) { t.Prize[6][2] = 2; }, false},
      {"falling prizes", [](TCombTable& t) { t.Prize[6][3] = 3; }, false},
  };
  for (const auto& c : cases) {
    // A fresh table for each case, so that one damage does not carry over to the next.
    auto t = SmallTable();
    c.damage(*t);
    EXPECT_EQ(CombTableInRange(*t), c.accepted) << c.what;
  }
}

// A damaged file is rejected and leaves the image as it was; a longer one is read no further
// than its first record.
TEST(CombTableFile, DamagedFilesAreRejected) {
  TempDir dir;
  const auto good = SmallTable();
  const uint16_t check = CombTableCheckValue(*good);
  const std::string intact = Bytes(*good);
  // Works on a copy, so every case differs from the intact file in one byte only.
  auto flip = [&](size_t at, unsigned char mask) {
    std::string b = intact;
    b[at] = char(b[at] ^ mask);
    return b;
  };
  // Count[2][1] is 1. Mask 0x04 makes it 5, still in range, so only the check value can object.
  // Setting bit 0 of its top byte makes it 16777217, whose low 16 bits are still 1, so only the
  // range check can.
  const struct {
    const char* what;
    std::string bytes;
    CombLoad result;
  } cases[] = {
      {"intact", intact, CombLoad::Ok},
      {"longer than one record", intact + "tail", CombLoad::Ok},
      {"one wrong low byte of a seed", flip(SeedOffset(3, 7, 100), 0x01), CombLoad::BadCheck},
      {"one wrong low byte of a count", flip(CountOffset(2, 1), 0x04), CombLoad::BadCheck},
      // The check reads only the low 16 bits: only the range check catches these.
      {"one wrong high byte of a count", flip(CountOffset(2, 1) + 3, 0x01), CombLoad::BadRange},
      {"one wrong high byte of the levels", flip(LevelsOffset(9) + 2, 0x80), CombLoad::BadRange},
      {"truncated", intact.substr(0, kCombTableSize - 1), CombLoad::Unreadable},
      {"half a file", intact.substr(0, kCombTableSize / 2), CombLoad::Unreadable},
      {"empty", "", CombLoad::Unreadable},
  };
  for (const auto& c : cases) {
    WriteFile("table.res", c.bytes);
    auto out = std::make_unique<TCombTable>();
    out->Levels[0] = 77;  // a sentinel that only an accepted read replaces
    const CombLoad r = ReadCombinationTable("table.res", check, *out);
    EXPECT_EQ(int(r), int(c.result)) << c.what;
    if (r == CombLoad::Ok) EXPECT_EQ(Bytes(*out), intact) << c.what;
    else EXPECT_EQ(out->Levels[0], 77) << c.what;
  }
  {
    std::string b = flip(CountOffset(2, 1) + 3, 0x01);
    TCombTable* damaged = reinterpret_cast<TCombTable*>(b.data());
    EXPECT_EQ(CombTableCheckValue(*damaged), check);  // passes the check as the file format allows
  }
  auto out = std::make_unique<TCombTable>();
  EXPECT_EQ(int(ReadCombinationTable("no-such-table.res", check, *out)), int(CombLoad::Missing));
  std::filesystem::create_directory("a-directory.res");
  EXPECT_EQ(int(ReadCombinationTable("a-directory.res", check, *out)), int(CombLoad::NotRegular));
}

class Seek : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table takes over 3 MB, so the copy is kept on the heap. These tests overwrite the global
    // one, and TearDown must put it back for the tests that follow.
    saved_ = std::make_unique<TCombTable>(gCombTable);
    gCombTable = *SmallTable();
  }
  void TearDown() override {
    gCombTable = *saved_;
    gFatalStopped = false;
  }
  std::unique_ptr<TCombTable> saved_;
  HeadlessScope headless_;
};

TEST_F(Seek, LargestLevelNotAboveTheWantedWin) {
  // A wanted win between two prizes falls to the lower level: 3 gives level 1, which pays 2,
  // because level 2 already pays 4. A win above the top prize stays on the last level.
  const struct {
    int32_t wanted;
    int level;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 3}, {1000000, 3}};
  for (int lines : {1, 13, 25}) {
    for (const auto& c : cases) {
      // The seed within a level is drawn at random, so one call would prove little about the entry
      // bound.
      for (int k = 0; k < 50; ++k) {
        const int32_t seed = SeekSeed(lines, c.wanted);
        const int L = (seed / 1000000), v = (seed / 1000) % 1000, e = seed % 1000;
        ASSERT_EQ(L, lines - 1);
        ASSERT_EQ(v, c.level) << "wanted " << c.wanted;
        ASSERT_LT(e, gCombTable.Count[L][v]);
      }
    }
  }
}

// A level with a single seed leaves nothing to choose, but the generator must still advance by
// exactly one draw. A shortcut here would shift all later random numbers.
TEST_F(Seek, OneSeedLevelStillDraws) {
  RandSeed = 1234;
  EXPECT_EQ(SeekSeed(4, 3), 3 * 1000000 + 1000);
  EXPECT_NE(RandSeed, 1234u);
  RandSeed = 1234;
  Random(1);
  const uint32_t afterOneDraw = RandSeed;
  RandSeed = 1234;
  SeekSeed(4, 2);
  EXPECT_EQ(RandSeed, afterOneDraw);
}

TEST_F(Seek, NoQualifyingLevelStopsTheMachine) {
  // In turn: a win below level 0's prize of 0, a level 0 that pays more than the wanted win, and
  // line counts on either side of 1 to 25.
  const struct {
    int lines;
    int32_t wanted;
    bool levelZeroPays;
  } cases[] = {{5, -1, false}, {5, 0, true}, {0, 10, false}, {26, 10, false}};
  for (const auto& c : cases) {
    // The second case changes level 0 of the table, so it is rebuilt each time.
    gCombTable = *SmallTable();
    if (c.levelZeroPays) gCombTable.Prize[4][0] = 1;
    try {
      SeekSeed(c.lines, c.wanted);
      ADD_FAILURE() << "no stop for lines " << c.lines << " wanted " << c.wanted;
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.message, "Error found seek!");
    }
    gFatalStopped = false;
  }
}

// The cabinet's start-up step, in a working directory of its own.
class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<TCombTable>(gCombTable);
    gTestMode = true;
    LogClose();  // the log is opened again in this test's working directory
  }
  // TearDown runs before the members are destroyed, so the store and the log are closed while
  // their directory still exists.
  void TearDown() override {
    StoreClose();
    LogClose();
    gCombTable = *saved_;
    gFatalStopped = false;
  }
  std::unique_ptr<TCombTable> saved_;
  TempDir dir_;
  HeadlessScope headless_;
};

TEST_F(Startup, MissingFileShowsTheFatalScreen) {
  StoreOpen();
  // A running timer, so the check below can show that the fatal stop switches it off.
  headless_.backend.SetTimer(12, true);
  try {
    LoadCombinationTable();
    FAIL() << "the start-up went on";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.message, "Not found combination file!");
  }
  EXPECT_TRUE(gFatalStopped);
  EXPECT_FALSE(headless_.backend.TimerEnabled());
  EXPECT_EQ(headless_.backend.flips, 1u);  // the red screen
}

TEST_F(Startup, DamagedFileStopsWithoutAMessageOnTheScreen) {
  StoreOpen();
  std::string bytes = ReadFile(testing_support::RunDir() + "/" + kCombFileName);
  // The damage cases index into these bytes, so a missing or short table must end the test here.
  ASSERT_EQ(bytes.size(), kCombTableSize) << "the build writes the table into the run folder";
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"wrong low byte", [&] { std::string b = bytes; b[SeedOffset(0, 0, 0)] ^= 1; return b; }()},
      {"wrong high byte of a count",
       [&] { std::string b = bytes; b[CountOffset(11, 0) + 3] ^= 1; return b; }()},
      {"truncated", bytes.substr(0, 1000)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    WriteFile(kCombFileName, c.bytes);
    // A successful load sets gAvPrize to 0, as the last test shows, so a surviving 555 means the
    // stop came first.
    gAvPrize = 555;
    headless_.backend.flips = 0;
    bool stopped = false;
    try {
      LoadCombinationTable();
    } catch (const FatalStop&) {
      stopped = true;
    }
    EXPECT_TRUE(stopped) << c.what;
    EXPECT_EQ(headless_.backend.flips, 0u) << c.what;  // nothing drawn
    EXPECT_EQ(gAvPrize, 555u) << c.what;               // the start-up did not go on
    gFatalStopped = false;
  }
  EXPECT_NE(ReadFile("selvaris.log").find("combination file"), std::string::npos);
}

// A FIFO would block the start-up until a writer came; a device could be read for ever.
TEST_F(Startup, SpecialFilesInPlaceOfTheTableAreRefusedAtOnce) {
  StoreOpen();
  alarm(30);  // a hang ends the test run instead of waiting for ever
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"FIFO", [] { ASSERT_EQ(mkfifo(kCombFileName, 0600), 0); }},
      {"directory", [] { std::filesystem::create_directory(kCombFileName); }},
      {"device", [] { std::filesystem::create_symlink("/dev/zero", kCombFileName); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the object of the previous case. For the symlink this removes the link itself, not
    // the device it points to.
    std::filesystem::remove_all(kCombFileName);
    c.make();
    auto out = std::make_unique<TCombTable>();
    EXPECT_EQ(int(ReadCombinationTable(kCombFileName, kCombTableCheck, *out)), int(CombLoad::NotRegular));
    gAvPrize = 555;
    EXPECT_THROW(LoadCombinationTable(), FatalStop);
    EXPECT_EQ(gAvPrize, 555u) << "the start-up did not go on";
    gFatalStopped = false;
  }
  // Cancels the pending alarm, which would otherwise end the process during a later test.
  alarm(0);
  EXPECT_NE(ReadFile("selvaris.log").find("combination file rejected: not a regular file"),
            std::string::npos);
}

TEST_F(Startup, GeneratedTableLoadsAndPreparesTheFirstScreen) {
  StoreOpen();
  gIn = 500;
  gOut = 400;
  StoreSaveCounters();
  std::filesystem::copy_file(testing_support::RunDir() + "/" + kCombFileName, kCombFileName);
  // Spoils the counters after saving them, so the values 500 and 400 below can only have come from
  // the store.
  gIn = gOut = 1;
  gAvPrize = 1234;
  gCellUsed[2][2] = true;
  LoadCombinationTable();
  EXPECT_EQ(gIn, 500u);
  EXPECT_EQ(gOut, 400u);
  EXPECT_EQ(gAvPrize, 0u);
  EXPECT_FALSE(gCellUsed[2][2]);
  const uint8_t firstRow[5] = {0, 2, 3, 0, 8};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(gReelStrips[r][0], firstRow[r]);

  // Every sought seed's screen pays at most the wanted win, from the largest possible level.
  RandSeed = 99;
  for (int lines = 1; lines <= 25; ++lines) {
    const int L = lines - 1;
    for (int32_t wanted : {0, 1, 2, 7, 33, 100, 999, 5000, 12000, 1 << 30}) {
      const int32_t seed = SeekSeed(lines, wanted);
      // Works the prize out from the seed itself, so the seeds are checked against the table's
      // prizes, not the table against itself.
      const int32_t prize = combgen::SeedPrize(uint32_t(seed), L);
      ASSERT_LE(prize, wanted) << lines << " lines, wanted " << wanted;
      // Finds the expected level independently of SeekSeed: the last used one whose prize does not
      // exceed the wanted win.
      int top = 0;
      while (top + 1 < gCombTable.Levels[L] && gCombTable.Prize[L][top + 1] <= wanted) ++top;
      // The prize must beat that of the level below; it need not equal its own level's. With level
      // prizes 2 and 4 and a wanted win of 4, both 3 and 4 pass. At level 0 the bound is -1, so a
      // prize of 0 passes.
      ASSERT_GT(prize, top > 0 ? gCombTable.Prize[L][top - 1] : -1) << lines << " " << wanted;
    }
  }
}

}  // namespace
