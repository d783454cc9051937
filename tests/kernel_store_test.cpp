// The persistent store: round trips, bit-exact key serials, damaged and foreign files, the
// counter check, the store of the former format, one program per store, file modes, a full disk,
// and a process killed in the middle of a stream of saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <random>

#include "kernel/fatal.h"
#include "kernel/log.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "platform/db.h"
#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

std::string OpenError(const std::string& path) {
  try {
    StoreOpen(path);
  } catch (const FatalStop& f) {
    return f.message;
  }
  return "";
}

// The sample settings words (0 and 55) and key serials (slots 0 and 2) as the open store has them.
void ExpectSampleWordsAndSerials() {
  uint16_t w = 0;
  ASSERT_TRUE(StoreReadSettingsWord(0, w));
  EXPECT_EQ(w, 0xFFFF);
  ASSERT_TRUE(StoreReadSettingsWord(55, w));
  EXPECT_EQ(w, 1234);
  EXPECT_FALSE(StoreReadSettingsWord(3, w));
  uint64_t serials[3];
  ASSERT_TRUE(StoreReadKeySerials(serials));
  EXPECT_EQ(serials[0], 0xFFFFFFFFFFFFFFFFull);
  EXPECT_EQ(serials[1], 0u);
  EXPECT_EQ(serials[2], 0x8000000000000001ull);
}

// Runs SQL on the store's file through a connection of its own, as another tool would.
void Sql(const std::string& sql) {
  std::string error;
  auto db = plat::Db::Open("selvaris.db", error);
  ASSERT_TRUE(db) << error;
  ASSERT_TRUE(db->Exec(sql, error)) << error;
}

struct StoredSet {
  int64_t in, out, credit, prize, seq;
};

// The stored counter set through a connection of its own.
StoredSet ReadSet() {
  std::string error;
  auto db = plat::Db::Open("selvaris.db", error);
  std::vector<std::vector<int64_t>> rows;
  if (!db || !db->Query("SELECT money_in, money_out, credit, prize, seq FROM counter_set", {}, rows,
                        error) ||
      rows.size() != 1)
    return {-1, -1, -1, -1, -1};
  return {rows[0][0], rows[0][1], rows[0][2], rows[0][3], rows[0][4]};
}

// The counters as a fresh opening restores them: in, out, credit, prize.
std::array<uint32_t, 4> Restored() {
  if (!OpenError("selvaris.db").empty()) return {~0u, ~0u, ~0u, ~0u};
  StoreRestoreCounters();
  StoreClose();
  return {gIn, gOut, gCredit, gPrize};
}

mode_t ModeOf(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// Runs body in a child process; its exit status, 0 when body returned true.
int InChild(const std::function<bool()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    bool ok = false;
    try {
      ok = body();
    } catch (...) {
    }
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(Store, CountersSettingsAndSerialsSurviveAReopen) {
  TempDir dir;
  testing_support::HeadlessScope hs;
  ASSERT_EQ(OpenError("selvaris.db"), "");
  gIn = 4000000000u;
  gOut = 123;
  gCredit = 0xFFFFFFFFu;
  gPrize = 7;
  StoreSaveCounters();
  StoreBeginSettings();
  StoreWriteSettingsWord(0, 0xFFFF);
  StoreWriteSettingsWord(55, 1234);
  StoreKeySerial(0, 0xFFFFFFFFFFFFFFFFull);
  StoreKeySerial(2, 0x8000000000000001ull);
  StoreClose();

  gIn = gOut = gCredit = gPrize = 0;
  ASSERT_EQ(OpenError("selvaris.db"), "");
  StoreRestoreCounters();
  EXPECT_EQ(gIn, 4000000000u);
  EXPECT_EQ(gOut, 123u);
  EXPECT_EQ(gCredit, 0xFFFFFFFFu);
  EXPECT_EQ(gPrize, 7u);
  ExpectSampleWordsAndSerials();
  StoreClose();

  struct stat st;
  ASSERT_EQ(stat("selvaris.db", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(Store, ANeverWrittenStoreGivesZeroes) {
  TempDir dir;
  ASSERT_EQ(OpenError("selvaris.db"), "");
  gIn = gOut = gCredit = gPrize = 9;
  StoreRestoreCounters();
  EXPECT_EQ(gIn + gOut + gCredit + gPrize, 0u);
  StoreClose();
}

TEST(Store, ADamagedOrUnreadableFileStopsAndIsKept) {
  TempDir dir;
  testing_support::HeadlessScope hs;
  const std::string garbage(4096, '\x5A');
  WriteFile("selvaris.db", garbage);
  std::string msg = OpenError("selvaris.db");
  EXPECT_NE(msg.find("Persistent store"), std::string::npos) << msg;
  EXPECT_EQ(ReadFile("selvaris.db"), garbage) << "the damaged file is never overwritten";
  StoreClose();

  mkdir("adir", 0700);
  msg = OpenError("adir");
  EXPECT_NE(msg.find("Persistent store cannot be opened"), std::string::npos) << msg;
}

TEST(Store, AKilledWriterLeavesTheOldOrTheNewSetNeverAMix) {
  TempDir dir;
  testing_support::HeadlessScope hs;
  std::mt19937 rng(20261218);
  uint32_t lastSeen = 0;
  int64_t lastSeq = 0;
  for (int round = 0; round < 300; ++round) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      try {
        StoreOpen("selvaris.db");
        StoreRestoreCounters();
        for (uint32_t i = gIn + 1;; ++i) {
          gIn = i;
          gOut = 2 * i;
          gCredit = 3 * i;
          gPrize = 4 * i;
          StoreSaveCounters();
        }
      } catch (...) {
      }
      _exit(1);
    }
    usleep(std::uniform_int_distribution<int>(500, 15000)(rng));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // The opening checks the counter set against its stored check; a set that failed it would be
    // refused as damaged.
    ASSERT_EQ(OpenError("selvaris.db"), "") << round;
    StoreRestoreCounters();
    StoreClose();
    const StoredSet stored = ReadSet();
    ASSERT_GE(stored.seq, lastSeq) << round;
    lastSeq = stored.seq;
    ASSERT_EQ(gOut, 2 * gIn) << round;
    ASSERT_EQ(gCredit, 3 * gIn) << round;
    ASSERT_EQ(gPrize, 4 * gIn) << round;
    ASSERT_GE(gIn, lastSeen) << "a committed save is never lost";
    lastSeen = gIn;
  }
  EXPECT_GT(lastSeen, 0u);
}

// Every kind of file that this program did not make itself and that holds no counter set is
// refused as damaged and left as it was.
TEST(Store, FilesWithoutACounterSetAreDamagedAndKept) {
  const struct {
    const char* what;
    std::function<void()> make;
    const char* message;
  } cases[] = {
      {"empty file", [] { WriteFile("selvaris.db", ""); }, "Persistent store is damaged"},
      {"one byte", [] { WriteFile("selvaris.db", "S"); }, "Persistent store is damaged"},
      {"a database of something else",
       [] { Sql("CREATE TABLE notes(id INTEGER PRIMARY KEY, text);"); },
       "Persistent store is damaged: it holds no counter set"},
      {"the counter set deleted",
       [] {
         StoreOpen("selvaris.db");
         StoreClose();
         Sql("DELETE FROM counter_set;");
       },
       "Persistent store is damaged: it holds no counter set"},
      {"the counter table dropped",
       [] {
         StoreOpen("selvaris.db");
         StoreClose();
         Sql("DROP TABLE counter_set;");
       },
       "Persistent store is damaged"},
      {"a format of a later program",
       [] {
         StoreOpen("selvaris.db");
         StoreClose();
         Sql("PRAGMA user_version = 7;");
       },
       "Persistent store is damaged: unknown format 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    testing_support::HeadlessScope hs;
    c.make();
    const std::string before = ReadFile("selvaris.db");
    const std::string msg = OpenError("selvaris.db");
    EXPECT_EQ(msg.rfind(c.message, 0), 0u) << msg;
    EXPECT_EQ(ReadFile("selvaris.db"), before) << "the damaged file is kept as it was";
    EXPECT_FALSE(std::filesystem::exists("selvaris.db-wal") &&
                 std::filesystem::file_size("selvaris.db-wal") > 0);
    StoreClose();
  }
}

// One flipped bit anywhere in a stored value is seen, never read back as another value.
TEST(Store, OneFlippedBitInAStoredValueIsRefused) {
  const struct {
    const char* table;
    const char* column;
    int bit;
    const char* why;
  } cases[] = {
      {"counter_set", "money_in", 0, "the money counters fail their check"},
      {"counter_set", "money_out", 31, "the money counters fail their check"},
      {"counter_set", "credit", 0, "the money counters fail their check"},
      {"counter_set", "credit", 20, "the money counters fail their check"},
      {"counter_set", "prize", 9, "the money counters fail their check"},
      {"counter_set", "seq", 1, "the money counters fail their check"},
      {"counter_set", "crc", 5, "the money counters fail their check"},
      {"settings", "value", 15, "a settings word fails its check"},
      {"settings", "word", 1, "a settings word fails its check"},
      {"key_serials", "serial", 63, "a key serial fails its check"},
      {"key_serials", "serial", 0, "a key serial fails its check"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.table << "." << c.column << " bit " << c.bit);
    TempDir dir;
    testing_support::HeadlessScope hs;
    ASSERT_EQ(OpenError("selvaris.db"), "");
    gIn = 5000;
    gOut = 4000;
    gCredit = 1000000;
    gPrize = 70;
    StoreSaveCounters();
    StoreWriteSettingsWord(4, 0x1234);
    StoreKeySerial(1, 0x0100000012345678ull);
    StoreClose();
    const std::string mask = c.bit == 63 ? "(-9223372036854775807 - 1)" : std::to_string(1ll << c.bit);
    Sql(std::string("UPDATE ") + c.table + " SET " + c.column + " = (" + c.column + " | " + mask +
        ") - (" + c.column + " & " + mask + ");");
    EXPECT_EQ(OpenError("selvaris.db"), std::string("Persistent store is damaged: ") + c.why);
    StoreClose();
  }
}

// A store written before the counters carried their check is moved over once, keeping every
// value; one that is incomplete is damaged and kept.
TEST(Store, AStoreOfTheFormerFormatIsMovedOverOnce) {
  const char* const kFormer =
      "CREATE TABLE counters(id INTEGER PRIMARY KEY, value INTEGER NOT NULL);"
      "CREATE TABLE settings(word INTEGER PRIMARY KEY, value INTEGER NOT NULL);"
      "CREATE TABLE key_serials(slot INTEGER PRIMARY KEY, serial INTEGER NOT NULL);"
      "PRAGMA journal_mode=WAL;";
  const struct {
    const char* what;
    const char* rows;
    uint32_t in, out, credit, prize;  // as restored
    const char* message;             // empty when it opens
  } cases[] = {
      {"a machine that has played",
       "INSERT INTO counters VALUES(0, 4000000000), (1, 123), (2, 4294967295), (3, 7);"
       "INSERT INTO settings VALUES(0, 65535), (55, 1234);"
       "INSERT INTO key_serials VALUES(0, -1), (2, -9223372036854775807);",
       4000000000u, 123, 0xFFFFFFFFu, 7, ""},
      {"a machine that never saved", "", 0, 0, 0, 0, ""},
      {"three counters of four", "INSERT INTO counters VALUES(0, 10), (1, 20), (2, 30);", 0, 0, 0, 0,
       "Persistent store is damaged: the counter set is incomplete"},
      {"a counter below zero",
       "INSERT INTO counters VALUES(0, 10), (1, 20), (2, -30), (3, 0);", 0, 0, 0, 0,
       "Persistent store is damaged: a money counter is out of range"},
      {"a settings word too wide",
       "INSERT INTO counters VALUES(0, 1), (1, 2), (2, 3), (3, 4); INSERT INTO settings VALUES(3, 65536);",
       0, 0, 0, 0, "Persistent store is damaged: a settings word is out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    testing_support::HeadlessScope hs;
    LogClose();
    Sql(std::string(kFormer) + c.rows);
    const std::string before = ReadFile("selvaris.db");
    gIn = gOut = gCredit = gPrize = 99;
    ASSERT_EQ(OpenError("selvaris.db"), c.message);
    if (*c.message) {
      EXPECT_EQ(ReadFile("selvaris.db"), before) << "the damaged file is kept as it was";
      continue;
    }
    StoreRestoreCounters();
    EXPECT_EQ(gIn, c.in);
    EXPECT_EQ(gOut, c.out);
    EXPECT_EQ(gCredit, c.credit);
    EXPECT_EQ(gPrize, c.prize);
    StoreClose();
    EXPECT_NE(ReadFile("selvaris.log").find("store: moved to the checked format"), std::string::npos);
    LogClose();
    std::filesystem::remove("selvaris.log");

    // Once moved it opens as a store of the checked format, with the same values.
    gIn = gOut = gCredit = gPrize = 99;
    ASSERT_EQ(OpenError("selvaris.db"), "");
    StoreRestoreCounters();
    EXPECT_EQ(gIn, c.in);
    EXPECT_EQ(gCredit, c.credit);
    EXPECT_EQ(gPrize, c.prize);
    if (c.in != 0) {
      ExpectSampleWordsAndSerials();
    }
    StoreClose();
    LogClose();
    EXPECT_FALSE(std::filesystem::exists("selvaris.log")) << "moved only once";
  }
}

// Two programs on one store would each write their own counters over the other's.
TEST(Store, ASecondProgramOnTheSameStoreIsRefused) {
  TempDir dir;
  testing_support::HeadlessScope hs;
  LogClose();
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    try {
      StoreOpen("selvaris.db");
      gCredit = 1000;
      StoreSaveCounters();
    } catch (...) {
      _exit(1);
    }
    char b = 'r';
    (void)!write(ready[1], &b, 1);
    (void)!read(release[0], &b, 1);
    _exit(0);
  }
  char b = 0;
  ASSERT_EQ(read(ready[0], &b, 1), 1);
  EXPECT_EQ(OpenError("selvaris.db"), "Persistent store is in use by another program");
  EXPECT_TRUE(gFatalStopped);
  StoreClose();
  LogClose();
  EXPECT_NE(ReadFile("selvaris.log").find("ERROR!!\nPersistent store is in use by another program"),
            std::string::npos);
  // The runner obeys the same lock.
  {
    WriteFile("commands.txt", "tick 5\nget gTick\nget gCredit\nquit\n");
    const std::string cmd =
        "'" + testing_support::RunDir() + "/cabsim' < commands.txt > out.txt 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_NE(ReadFile("out.txt").find("gTick=0"), std::string::npos) << ReadFile("out.txt");
    const std::string log = ReadFile("selvaris.log");
    const std::string line = "\nPersistent store is in use by another program\n";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    EXPECT_NE(log.find(line, log.find(line) + 1), std::string::npos) << "the runner's own stop\n" << log;
  }
  b = 'x';
  ASSERT_EQ(write(release[1], &b, 1), 1);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  gFatalStopped = false;
  EXPECT_EQ(Restored(), (std::array<uint32_t, 4>{0, 0, 1000, 0}))
      << "free again once the other program has ended";
}

// The store, its journal files and the log are the operator's alone, whatever they were.
TEST(Store, TheStoreItsJournalFilesAndTheLogAreNotReadableByOthers) {
  TempDir dir;
  testing_support::HeadlessScope hs;
  ASSERT_EQ(OpenError("selvaris.db"), "");
  StoreClose();
  WriteFile("selvaris.db-wal", "");
  WriteFile("selvaris.db-shm", "");
  for (const char* f : {"selvaris.db", "selvaris.db-wal", "selvaris.db-shm"}) ASSERT_EQ(chmod(f, 0644), 0);
  ASSERT_EQ(OpenError("selvaris.db"), "");
  gCredit = 10;
  StoreSaveCounters();
  for (const char* f : {"selvaris.db", "selvaris.db-wal", "selvaris.db-shm"})
    EXPECT_EQ(ModeOf(f), 0600u) << f;
  StoreClose();

  for (bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "an existing log of mode 0644" : "a new log");
    LogClose();
    std::filesystem::remove("selvaris.log");
    if (existing) {
      WriteFile("selvaris.log", "earlier\n");
      ASSERT_EQ(chmod("selvaris.log", 0644), 0);
    }
    LogAdd("a line");
    EXPECT_EQ(ModeOf("selvaris.log"), 0600u);
    LogClose();
    EXPECT_EQ(ReadFile("selvaris.log"), std::string(existing ? "earlier\n" : "") + "a line\n");
  }
}

// A full disk, here a size limit on the files this process writes: the failed save stops the
// machine on the red screen, a restart with the disk still full is refused, and once there is
// room again the last good save is all there.
TEST(Store, AFailedSaveStopsTheMachineAndARestartOnAFullDiskIsRefused) {
  TempDir dir;
  testing_support::HeadlessScope hs;
  ASSERT_EQ(OpenError("selvaris.db"), "");
  gIn = 100;
  gCredit = 900;
  StoreSaveCounters();
  StoreClose();

  auto fillTheDisk = [] {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {512, 512};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  };
  EXPECT_EQ(InChild([&] {
              StoreOpen("selvaris.db");
              StoreRestoreCounters();
              plat::TheBackend().SetTimer(12, true);
              if (!fillTheDisk()) return false;
              gCredit += 1000;  // a bill
              try {
                StoreSaveCounters();
              } catch (const FatalStop& stop) {
                return stop.message.rfind("Persistent store cannot be written: ", 0) == 0 &&
                       gFatalStopped && !plat::TheBackend().TimerEnabled() &&
                       hs.backend.flips == 1;
              }
              return false;
            }),
            0)
      << "the failed save ends on the fatal-error screen";
  EXPECT_EQ(InChild([&] {
              if (!fillTheDisk()) return false;
              try {
                StoreOpen("selvaris.db");
              } catch (const FatalStop& stop) {
                // Refused at the opening or at the first write, whichever meets the full disk.
                return stop.message.rfind("Persistent store cannot be ", 0) == 0;
              }
              return false;
            }),
            0)
      << "the restart on the full disk is refused";
  EXPECT_EQ(Restored(), (std::array<uint32_t, 4>{100, 0, 900, 0}));
}

// What a save leaves in the file is exactly the live counter set, one sequence step per change.
TEST(Store, EverySaveStoresExactlyTheLiveSet) {
  TempDir dir;
  testing_support::HeadlessScope hs;
  ASSERT_EQ(OpenError("selvaris.db"), "");
  StoreRestoreCounters();
  std::mt19937 rng(250);
  int64_t seq = ReadSet().seq;
  for (int i = 0; i < 300; ++i) {
    const uint32_t pick = rng() % 5;
    if (pick < 4) (pick == 0 ? gIn : pick == 1 ? gOut : pick == 2 ? gCredit : gPrize) = uint32_t(rng());
    StoreSaveCounters();
    if (pick < 4) ++seq;  // an unchanged set is not written again
    const StoredSet s = ReadSet();
    ASSERT_EQ(s.in, int64_t(gIn)) << i;
    ASSERT_EQ(s.out, int64_t(gOut)) << i;
    ASSERT_EQ(s.credit, int64_t(gCredit)) << i;
    ASSERT_EQ(s.prize, int64_t(gPrize)) << i;
    ASSERT_EQ(s.seq, seq) << i;
  }
  const std::array<uint32_t, 4> live = {gIn, gOut, gCredit, gPrize};
  StoreClose();
  gIn = gOut = gCredit = gPrize = 0;
  EXPECT_EQ(Restored(), live);
}

}  // namespace
