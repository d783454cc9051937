// The key reader: iButton serials from a folder standing for the 1-Wire bus, the access levels
// against the programmed keys, the runner's key, and the two device threads.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "devices/key_reader.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "platform/onewire.h"
#include "devices_support.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Follows a key from the bus to its access level: folder entries stand for keys, KeyReaderPoll
// puts a serial into gKeySerial, and KeyLevel compares it with the serials programmed in the
// store. The runner's ikey command takes over as the source until the driver is reset. The fixture
// points the bus at a temporary folder, and its teardown closes the reader first, so that no
// reader thread is polling while the folder, serial and store are put back. The pulse thread is
// tested separately, without the fixture.
constexpr uint64_t kWork1 = 0x01000001A2B3C4ull;
// Differs from kWork1 in the last digit only, so a comparison that lost the low bits would mix up
// the two.
constexpr uint64_t kWork2 = 0x01000001A2B3C5ull;
constexpr uint64_t kMaster = 0x010000DEADBEEFull;
constexpr uint64_t kStranger = 0x01000000000777ull;

// The top byte is the family and the low 48 bits are the twelve digits after the dash: kWork1
// becomes 01-000001a2b3c4.
std::string EntryName(uint64_t serial) {
  char name[32];
  std::snprintf(name, sizeof name, "%02x-%012llx", unsigned(serial >> 48),
                static_cast<unsigned long long>(serial & 0xFFFFFFFFFFFFull));
  return name;
}

class KeyReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bus = dir.path() + "/w1";
    fs::create_directories(bus + "/w1_bus_master1");
    fs::create_directories(bus + "/28-000005e2fdc3");  // a thermometer on the same bus
    plat::SetOneWireFolder(bus);
    SetKeyReaderDriver(nullptr);
  }
  void TearDown() override {
    KeyReaderClose();
    SetKeyReaderDriver(nullptr);
    plat::SetOneWireFolder(plat::kOneWireFolder);
    gKeySerial = 0;
    StoreClose();
  }
  void Hold(uint64_t serial) { fs::create_directories(bus + "/" + EntryName(serial)); }
  void Lift(uint64_t serial) { fs::remove_all(bus + "/" + EntryName(serial)); }
  std::string Ikey(const std::vector<std::string>& args, bool& ok) {
    return devices_support::RunCommand("ikey", args, ok);
  }
  testing_support::TempDir dir;
  std::string bus;
};

TEST(OneWireNames, OnlyFamilyOneEntriesAreKeys) {
  struct Case {
    const char* name;
    bool key;
    uint64_t serial;
  };
  // The family stays in the serial's top byte, so even a key whose digits are all zero differs
  // from 0, which means no key. The refused names have another family, a digit too few or too
  // many, a letter that is not hexadecimal, a wrong separator, or a plus sign that a lenient
  // number parser would accept.
  const Case cases[] = {
      {"01-0000012345ab", true, 0x010000012345abull},
      {"01-0000012345AB", true, 0x010000012345abull},
      {"01-000000000000", true, 0x01000000000000ull},
      {"28-000005e2fdc3", false, 0},
      {"w1_bus_master1", false, 0},
      {"01-0000012345a", false, 0},
      {"01-0000012345abc", false, 0},
      {"01-00000123456g", false, 0},
      {"01_0000012345ab", false, 0},
      {"01-+00001234567", false, 0},
  };
  for (const Case& c : cases) {
    uint64_t serial = 0;
    EXPECT_EQ(plat::ParseIButtonName(c.name, serial), c.key) << c.name;
    // For a refused name only the return value is checked, not what is left in serial.
    if (c.key) {
      EXPECT_EQ(serial, c.serial) << c.name;
    }
  }
}

TEST_F(KeyReaderTest, ThePollReadsTheKeyOnTheBus) {
  KeyReaderOpen();
  EXPECT_EQ(gKeyReaderSession, 1);
  KeyReaderPoll();
  EXPECT_EQ(gKeySerial, 0u);
  // The master key goes on first although its serial is the higher one, so the result cannot come
  // from the order of arrival.
  Hold(kMaster);
  Hold(kWork1);
  KeyReaderPoll();
  EXPECT_EQ(gKeySerial, kWork1) << "of two keys the lower serial";
  Lift(kWork1);
  KeyReaderPoll();
  EXPECT_EQ(gKeySerial, kMaster);
  Lift(kMaster);
  KeyReaderPoll();
  EXPECT_EQ(gKeySerial, 0u);

  plat::SetOneWireFolder(dir.path() + "/no-bus");  // no bus master: no session, no key
  KeyReaderOpen();
  EXPECT_EQ(gKeyReaderSession, 0);
  KeyReaderPoll();
  EXPECT_EQ(gKeySerial, 0u);
}

TEST_F(KeyReaderTest, TheLevelComesFromTheProgrammedSerials) {
  struct Case {
    const char* what;
    uint64_t slots[3];  // 0: never programmed
    uint64_t held;
    int32_t level;
  };
  // Slots 0 and 1 give level 1, slot 2 gives level 2, and 6 means no access. As soon as any slot
  // is programmed, an unknown key drops from 1 to 6. An unprogrammed slot must not match the
  // serial 0 of an absent key.
  const Case cases[] = {
      {"no key held", {kWork1, kWork2, kMaster}, 0, 6},
      {"nothing programmed: any key is the operator's", {0, 0, 0}, kStranger, 1},
      {"nothing programmed, no key", {0, 0, 0}, 0, 6},
      {"master key", {kWork1, kWork2, kMaster}, kMaster, 2},
      {"work key 1", {kWork1, kWork2, kMaster}, kWork1, 1},
      {"work key 2", {kWork1, kWork2, kMaster}, kWork2, 1},
      {"unknown key", {kWork1, kWork2, kMaster}, kStranger, 6},
      {"only a master programmed: any other key is nobody's", {0, 0, kMaster}, kWork1, 6},
      {"only work key 2 programmed", {0, kWork2, 0}, kWork2, 1},
      {"one key in both slots counts as master", {kMaster, 0, kMaster}, kMaster, 2},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a store file of its own, so slots programmed by an earlier case cannot count.
    StoreOpen(dir.path() + "/keys" + std::to_string(n++) + ".db");
    for (uint32_t slot = 0; slot < 3; ++slot)
      if (c.slots[slot]) StoreKeySerial(slot, c.slots[slot]);
    // Removes the previous case's key. The folder comes back without its bus master entry, which
    // KeyReaderPoll does not need to find a key.
    fs::remove_all(bus);
    fs::create_directories(bus);
    if (c.held) Hold(c.held);
    KeyReaderPoll();
    EXPECT_EQ(KeyLevel(), c.level);
    StoreClose();
  }
}

// The same key gets level 1 from an open store with nothing programmed, so a closed store must be
// told apart from an empty one.
TEST_F(KeyReaderTest, WithoutTheStoreNoKeyIsTrusted) {
  StoreClose();
  Hold(kStranger);
  KeyReaderPoll();
  EXPECT_EQ(KeyLevel(), 6);
}

TEST_F(KeyReaderTest, TheRunnersKeyTakesThePlaceOfTheBus) {
  StoreOpen(dir.path() + "/selvaris.db");
  bool ok = false;
  // This key stays on the bus for the whole test, so any fall back to the bus would show up as
  // kWork2.
  Hold(kWork2);
  Ikey({"0x010000DEADBEEF"}, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(gKeySerial, kMaster) << "the key is there at once, before any poll";
  KeyReaderPoll();
  EXPECT_EQ(gKeySerial, kMaster) << "a poll reads the runner's key, not the bus";
  EXPECT_EQ(KeyLevel(), 1);
  StoreKeySerial(2, kMaster);
  // The level changes without a new poll, because KeyLevel consults the programmed serials when it
  // is called.
  EXPECT_EQ(KeyLevel(), 2);
  Ikey({"0" + std::to_string(kWork1)}, ok);  // decimal, a leading 0 included
  EXPECT_TRUE(ok);
  EXPECT_EQ(gKeySerial, kWork1);
  // Slot 2 is programmed by now, so a work key that is in no slot gets no access.
  EXPECT_EQ(KeyLevel(), 6);
  Ikey({"none"}, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(gKeySerial, 0u);
  EXPECT_EQ(KeyLevel(), 6);
  // Besides the plain errors, a bare 0x prefix has no digits and the last number does not fit in
  // 64 bits.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{}, {"-1"}, {"zz"}, {"12z"}, {"0x"}, {"1", "2"},
        {"99999999999999999999999"}}) {
    Ikey(bad, ok);
    EXPECT_FALSE(ok) << (bad.empty() ? "" : bad[0]);
  }
  SetKeyReaderDriver(nullptr);  // back to the bus
  // Resetting the driver reads the bus at once, with no poll in between.
  EXPECT_EQ(gKeySerial, kWork2);
}

TEST_F(KeyReaderTest, TheReaderThreadPollsUntilTheReaderIsClosed) {
  StartKeyReaderThread();
  Hold(kWork1);
  // The time limit turns a thread that never polls into a failed check instead of a test that
  // hangs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (gKeySerial != kWork1 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(gKeySerial, kWork1);
  EXPECT_EQ(gKeyReaderSession, 1);
  KeyReaderClose();  // wakes the sleeping thread and waits for it to end
  EXPECT_EQ(gKeyReaderSession, 0);
  Lift(kWork1);
  KeyReaderPoll();  // a poll after the close is harmless
  EXPECT_EQ(gKeySerial, 0u);
  // The reader is already closed, so this second close has no thread to wait for and must still
  // return.
  KeyReaderClose();
  StartKeyReaderThread();  // and the reader can be started again
  KeyReaderClose();
}

TEST(DeviceThreads, ThePulseThreadStopsAndCanStartAgain) {
  SuspendPulseThread();  // never started: nothing to stop
  EXPECT_FALSE(PulseThreadRunning());
  StartPulseThread();
  EXPECT_TRUE(PulseThreadRunning());
  StartPulseThread();  // already running: still one thread
  EXPECT_TRUE(PulseThreadRunning());
  // A single suspend is enough after the two starts above.
  SuspendPulseThread();
  EXPECT_FALSE(PulseThreadRunning()) << "the suspend waits for the thread to end";
  SuspendPulseThread();
  EXPECT_FALSE(PulseThreadRunning());
  StartPulseThread();  // left running: the thread is stopped and joined at exit
  EXPECT_TRUE(PulseThreadRunning());
}

}  // namespace
