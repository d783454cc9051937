// The persistent store: round trips, bit-exact key serials, a damaged file, and a process killed
// in the middle of a stream of saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "kernel/fatal.h"
#include "kernel/store.h"
#include "money/counters.h"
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
    ASSERT_EQ(OpenError("selvaris.db"), "") << round;
    StoreRestoreCounters();
    StoreClose();
    ASSERT_EQ(gOut, 2 * gIn) << round;
    ASSERT_EQ(gCredit, 3 * gIn) << round;
    ASSERT_EQ(gPrize, 4 * gIn) << round;
    ASSERT_GE(gIn, lastSeen) << "a committed save is never lost";
    lastSeen = gIn;
  }
  EXPECT_GT(lastSeen, 0u);
}

}  // namespace
