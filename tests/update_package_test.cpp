// The software update: drives, the package check, the targets, the choice of the package, the
// update states, the progress frames of the copy and an install cut off by a kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devices/keyboard.h"
#include "kernel/fatal.h"
#include "kernel/log.h"
#include "kernel/main_loop.h"
#include "platform/canvas.h"
#include "platform/drives.h"
#include "service/update.h"
#include "test_support.h"
#include "tools/mkpackage/mkpackage.h"

// The handlers of the update states, called here directly, one call per tick, with the test moving
// gStateTicks itself. v290 picks a package and sets gState to 293, or to 251 when there is none;
// v293 waits for a button and goes to 294 or 296; v294 copies until 295; v296 waits and returns to
// 251.
extern "C" void v290();
extern "C" void v293();
extern "C" void v294();
extern "C" void v296();

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

// Repeatable contents that differ by seed: Bytes(700, 1) starts 1, 8, 15. The pattern repeats
// after 251 bytes, which does not divide 1024, so a lost or shifted block of that size shows up in
// a comparison.
std::string Bytes(size_t n, char seed) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = char(seed + i * 7 % 251);
  return s;
}

// The sizes add up to 5700. The package check counts on that sum and on the order 700, 5000 for
// its offsets, and the drive choice expects it as the total.
const std::vector<mkpackage::Entry> kGoodEntries = {{"NEWPROG.EXE", Bytes(700, 1)},
                                                    {"TABLE.BIN", Bytes(5000, 2)}};

// Every test gets its own folder, which serves as drive C:, with the lettered drives below it in
// drives. The update code keeps its state in globals, so SetUp resets what an earlier test in the
// same process may have left.
class UpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetDrivesRoot("drives");
    fs::create_directories("drives");
    ClearButtons();
    gFatalStopped = false;
    // 251 is the page an update starts from and falls back to when no package is found.
    gState = 251;
    gStateTicks = 0;
  }
  void TearDown() override {
    // A test may end with its package still open, for example in state 293, so it is closed here,
    // while the temporary folder still exists.
    ClosePackage();
    plat::SetDrivesRoot(plat::kDefaultDrivesRoot);
    LogClose();  // the log was opened in this test's folder
  }
  // A package file on a drive, the drive's folder made when missing.
  static void PutPackage(char drive, const std::string& file, const std::string& bytes) {
    const std::string folder = std::string("drives/") + drive;
    fs::create_directories(folder);
    WriteFile(folder + "/" + file, bytes);
  }
  // The states from the START on page 9 to the end of the copy.
  static void RunUpdate() {
    // Expects one usable package on the drives and leaves gState at 295. The ASSERTs leave this
    // helper and not the calling test, which then goes on to its own checks.
    gStateTicks = 0;
    v290();
    ASSERT_EQ(gState, 293);
    // START is down for the one v293 call and released again, so the copy runs with no button
    // held.
    gBtnStart = true;
    v293();
    gBtnStart = false;
    ASSERT_EQ(gState, 294);
    // The counter grows after each call, so v294 sees tick 0 first, as on entering the state.
    for (gStateTicks = 0; gState == 294; ++gStateTicks) v294();
  }

  // The order matters: dir is built first and destroyed last, so the relative drives root and the
  // backend live entirely inside the temporary folder's lifetime.
  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
};

TEST_F(UpdateTest, DrivesAreTheLetteredFoldersOfTheRootAndTheRunFolder) {
  fs::create_directories("drives/D");
  fs::create_directories("drives/f");
  WriteFile("drives/G", "a file is no drive");
  fs::create_directories("drives/AB");
  // Bit n stands for the letter 'A' + n. C: is there without a folder of its own, since it is the
  // run folder; a lower-case folder counts, while a plain file and a two-letter folder do not.
  EXPECT_EQ(plat::LogicalDrives(), 1u << 2 | 1u << 3 | 1u << 5);  // C:, D:, F:
  EXPECT_EQ(plat::DriveFolder('C'), ".");
  EXPECT_EQ(plat::DriveFolder('f'), "drives/f");
  EXPECT_EQ(plat::DriveFolder('E'), "");

  struct Case {
    const char* cabinet;
    const char* local;
  };
  // Backslashes become slashes and C: falls away, since its files lie in the working directory. E:
  // has no folder here, and the last name has no drive letter at all.
  const Case cases[] = {{"C:\\UPDATE\\NEWPROG.EXE", "UPDATE/NEWPROG.EXE"},
                        {"C:\\TABLE.BIN", "TABLE.BIN"},
                        {"D:\\x.vp", "drives/D/x.vp"},
                        {"E:\\x.vp", ""},
                        {"TABLE.BIN", ""}};
  for (const Case& c : cases) EXPECT_EQ(plat::LocalPath(c.cabinet), c.local) << c.cabinet;
}

TEST_F(UpdateTest, SearchFindsRegularFilesIgnoringCaseSmallestNameFirst) {
  fs::create_directories("drives/D/folder.vp");
  WriteFile("drives/D/b.VP", "x");
  WriteFile("drives/D/a.vp", "x");
  WriteFile("drives/D/C.Vp", "x");
  WriteFile("drives/D/d.vpk", "x");
  WriteFile("drives/D/e.vp.txt", "x");
  fs::create_symlink("a.vp", "drives/D/link.vp");
  // The pattern ignores case but the order does not: 'C' sorts before 'a' by byte value. The
  // folder is left out although its name matches, and the link counts because it leads to a
  // regular file.
  EXPECT_EQ(plat::FindFiles('D', "*.vp"),
            (std::vector<std::string>{"C.Vp", "a.vp", "b.VP", "link.vp"}));
  EXPECT_TRUE(plat::FindFiles('E', "*.vp").empty());
}

TEST_F(UpdateTest, PackageCheckRefusesEveryDamageBeforeAnythingIsWritten) {
  const std::string good = mkpackage::Build("GOOD", kGoodEntries);
  // The bad name comes second, behind a valid entry, so a check that stopped after the first entry
  // would let it through.
  auto withName = [](const std::string& name) {
    return mkpackage::Build("BAD", {{"A.BIN", "abc"}, {name, "xyz"}});
  };
  std::string wrongMagic = good;
  wrongMagic[7] = 'X';
  // The layout is a 52-byte header, then for each entry a 32-byte name, a 4-byte size and the
  // data. This gives 5824, where the EOF name begins; keeping 32 bytes more keeps just that name.
  const size_t dataEnd = 52 + 36 + 700 + 36 + 5000;
  struct Case {
    const char* what;
    std::string bytes;
    bool ok;
    const char* reason;
  };
  // The third argument of Build sets the total in the header, so 5699 is one short of the real
  // 5700. The patched size is passed with its length of 4 because its zero bytes would otherwise
  // end the string early.
  const std::vector<Case> cases = {
      {"a good package", good, true, ""},
      {"an empty list", mkpackage::Build("EMPTY", {}), true, ""},
      {"a last block cut short after EOF", good.substr(0, dataEnd + 32), true, ""},
      {"Total 0 with an empty entry", mkpackage::Build("Z", {{"EMPTY.TXT", ""}}, 0), true, ""},
      {"a wrong magic byte", wrongMagic, false, "magic"},
      {"shorter than its header", good.substr(0, 40), false, "header"},
      {"a name with ../", withName("../stndres.res"), false, "plain"},
      {"a name with a backslash", withName("UPDATE\\X.EXE"), false, "plain"},
      {"a name with a drive letter", withName("D:X.EXE"), false, "plain"},
      {"a name that is ..", withName(".."), false, "plain"},
      {"an empty name", withName(""), false, "plain"},
      {"a name with a control character", withName("A\tB"), false, "plain"},
      {"a name with a wildcard", withName("*.vpk"), false, "plain"},
      {"a name outside the code page", withName("\x98.BIN"), false, "plain"},
      {"a truncated entry", good.substr(0, 52 + 36 + 300), false, "past the end"},
      {"an entry without its size", good.substr(0, 52 + 34), false, "no size"},
      {"a missing EOF", good.substr(0, dataEnd), false, "EOF"},
      {"a size past the end", mkpackage::Build("BIG", {{"A.BIN", "abc"}}).replace(52 + 32, 4, "\x00\x00\x01\x00", 4),
       false, "past the end"},
      {"Total 0 with data", mkpackage::Build("Z", kGoodEntries, 0), false, "header says 0"},
      {"a Total short of the sum", mkpackage::Build("Z", kGoodEntries, 5699), false, "header says 5699"},
  };
  for (const Case& c : cases) {
    WriteFile("p.vp", c.bytes);
    std::string error;
    EXPECT_EQ(CheckPackage("p.vp", error), c.ok) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST_F(UpdateTest, TargetsFollowTheExtension) {
  struct Case {
    const char* name;
    const char* target;
  };
  // Only the last extension decides, in either case: old.exe.bak goes to the root, and so does
  // EXE, which has no dot. The name keeps its spelling.
  const Case cases[] = {{"NEWPROG.EXE", "C:\\UPDATE\\NEWPROG.EXE"}, {"AUDIO.DLL", "C:\\UPDATE\\AUDIO.DLL"},
                        {"TABLE.BIN", "C:\\TABLE.BIN"},           {"tool.exe", "C:\\UPDATE\\tool.exe"},
                        {"lib.Dll", "C:\\UPDATE\\lib.Dll"},       {"EXE", "C:\\EXE"},
                        {"old.exe.bak", "C:\\old.exe.bak"},       {"Quendar.vpk", "C:\\Quendar.vpk"}};
  for (const Case& c : cases) EXPECT_EQ(PackageTarget(c.name), c.target) << c.name;
}

TEST_F(UpdateTest, TheHighestDriveWithAPackageIsChosen) {
  v290();
  EXPECT_EQ(gState, 251) << "no package: back to the page";

  PutPackage('D', "upd.vp", mkpackage::Build("ON D", kGoodEntries));
  PutPackage('F', "b.vp", mkpackage::Build("ON F SECOND", kGoodEntries));
  PutPackage('F', "a.vp", mkpackage::Build("ON F FIRST", kGoodEntries));
  // G: is the highest drive but holds no package, so the search has to go on down to F:. There
  // a.vp wins by name although b.vp was written first.
  fs::create_directories("drives/G");
  gState = 251;
  v290();
  EXPECT_EQ(gState, 293);
  // The name comes from the package header and not from the file name.
  EXPECT_EQ(gPackageName, "ON F FIRST");
  EXPECT_EQ(gPackageTotal, 5700u);
}

TEST_F(UpdateTest, ABadPackageStopsTheMachineAndWritesNothing) {
  WriteFile("TABLE.BIN", "old");
  // The first entry is valid and would replace TABLE.BIN. The old contents survive only if the
  // whole list is checked before the first write.
  PutPackage('D', "u.vp", mkpackage::Build("BAD", {{"TABLE.BIN", "new"}, {"../x", "y"}}));
  // Caught by hand and not with EXPECT_THROW, so that the message can be checked too.
  try {
    v290();
    FAIL() << "no fatal error";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.message, "invalid file!");
  }
  EXPECT_TRUE(gFatalStopped);
  EXPECT_EQ(ReadFile("TABLE.BIN"), "old");
  // The shared folder above may hold a file of that name already; the entry's bytes never land.
  EXPECT_FALSE(fs::exists("../x") && ReadFile("../x") == "y");
}

TEST_F(UpdateTest, InstallPutsEveryEntryInPlaceReplacingNamesThatDifferInCase) {
  fs::create_directories("UPDATE");
  WriteFile("UPDATE/NEWPROG.EXE", "old program");
  WriteFile("quendar.VPK", "old pack");
  WriteFile("keep.txt", "untouched");
  const std::vector<mkpackage::Entry> entries = {{"NEWPROG.EXE", Bytes(3000, 3)},
                                                 {"AUDIO.DLL", Bytes(10, 4)},
                                                 {"QUENDAR.VPK", Bytes(70000, 5)},
                                                 {"tool.exe", "t"}};
  PutPackage('E', "x.vp", mkpackage::Build("FULL", entries));
  RunUpdate();
  EXPECT_EQ(gState, 295);
  // 3000 + 10 + 70000 + 1 bytes, summed over all entries.
  EXPECT_EQ(gPackageWritten, 73011u);
  EXPECT_EQ(gPackageStream, nullptr);
  EXPECT_EQ(ReadFile("UPDATE/NEWPROG.EXE"), entries[0].data);
  EXPECT_EQ(ReadFile("UPDATE/AUDIO.DLL"), entries[1].data);
  EXPECT_EQ(ReadFile("quendar.VPK"), entries[2].data) << "the name on the disk keeps its spelling";
  // On a file system that tells case apart, a second file here would mean the old pack was left
  // beside the new one.
  EXPECT_FALSE(fs::exists("QUENDAR.VPK"));
  EXPECT_EQ(ReadFile("UPDATE/tool.exe"), "t");
  EXPECT_EQ(ReadFile("keep.txt"), "untouched");
  // Entries are written under a temporary name ending in .part, and none may remain after a
  // finished install. The message below reads front() only on failure, when the list has an
  // element.
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator("."))
    if (e.path().filename().string().ends_with(".part")) names.push_back(e.path().string());
  EXPECT_TRUE(names.empty()) << names.front();
}

TEST_F(UpdateTest, UpdateFolderIsMadeWhenMissingAndAnEmptyListCopiesNothing) {
  PutPackage('D', "x.vp", mkpackage::Build("ONE", {{"A.DLL", "lib"}}));
  RunUpdate();
  EXPECT_EQ(ReadFile("UPDATE/A.DLL"), "lib");

  fs::remove_all("drives/D");
  PutPackage('D', "y.vp", mkpackage::Build("NONE", {}));
  gState = 251;
  gStateTicks = 0;
  v290();
  gBtnStart = true;
  v293();
  gBtnStart = false;
  // With nothing to copy the state still lasts: ticks 0 to 4 stay in 294, and the call at tick 5
  // moves on to 295. RunUpdate would hide this, so the states are stepped by hand.
  for (gStateTicks = 0; gStateTicks < 5; ++gStateTicks) {
    v294();
    EXPECT_EQ(gState, 294) << "tick " << gStateTicks;
  }
  v294();
  EXPECT_EQ(gState, 295);
  EXPECT_EQ(gPackageWritten, 0u);
}

TEST_F(UpdateTest, ConfirmationWaitsForAButtonAndOtherButtonsTerminate) {
  PutPackage('D', "x.vp", mkpackage::Build("WAIT", kGoodEntries));
  v290();
  for (int t = 0; t < 1000; ++t) v293();
  EXPECT_EQ(gState, 293) << "no time-out";
  // With both buttons down START wins, because it is looked at last and overrides the choice of
  // the other.
  gBtnStart = gBtnBet = true;
  v293();
  EXPECT_EQ(gState, 294) << "START counts last";

  // Back to the question by hand. gBtnBet is still down from above, so this call takes the other
  // way out.
  gState = 293;
  gBtnStart = false;
  v293();
  EXPECT_EQ(gState, 296);
  gBtnBet = false;
  // Ticks 0 to 120 stay in 296; the call after the loop, at tick 121, returns to the page. The
  // package is already closed by then.
  for (gStateTicks = 0; gStateTicks <= 120; ++gStateTicks) {
    v296();
    ASSERT_EQ(gState, 296) << "tick " << gStateTicks;
  }
  EXPECT_EQ(gPackageStream, nullptr);
  v296();
  EXPECT_EQ(gState, 251);
}

// Records what every flip of the copy shows in the bar's band.
class FrameRecorder : public plat::HeadlessBackend {
 public:
  struct Frame {
    uint32_t written;
    std::vector<uint16_t> band;
  };
  // The pixels are copied, since the next frame draws over the same surface. The band holds whole
  // screen rows one after another, from kBandTop up to but not including kBandBottom.
  void Flip() override {
    HeadlessBackend::Flip();
    Frame f{gPackageWritten, {}};
    for (int y = kBandTop; y < kBandBottom; ++y)
      for (int x = 0; x < plat::kScreenW; ++x) f.band.push_back(Back().Row(y)[x]);
    frames.push_back(std::move(f));
  }
  static constexpr int kBandTop = 342, kBandBottom = 358;
  std::vector<Frame> frames;
};

TEST_F(UpdateTest, ProgressOfA3000ByteEntryIsShownAfterItsBytes1And1025And2049) {
  FrameRecorder rec;
  plat::SetBackend(&rec);
  PutPackage('D', "x.vp", mkpackage::Build("PROGRESS", {{"DATA.BIN", Bytes(3000, 6)}}));
  RunUpdate();
  // rec dies at the end of this test, so the fixture's backend must be installed again before
  // that.
  plat::SetBackend(&hs.backend);

  struct Point {
    uint32_t written;
    int barRight;
    const char* text;
  };
  // The bar runs from 22 to 618, 596 pixels, rounded down: 1025 of 3000 bytes give 596 * 1025 /
  // 3000 = 203, so the edge is at 225, and 34 percent. The next frame would come at byte 3073,
  // past the end, hence three frames.
  const Point points[] = {{1, 22, "0 %"}, {1025, 225, "34 %"}, {2049, 429, "68 %"}};
  ASSERT_EQ(rec.frames.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const Point& p = points[i];
    EXPECT_EQ(rec.frames[i].written, p.written);
    // The band as it must look: black, dark green up to the bar's edge, the percentage in green.
    auto ref = std::make_unique<plat::Surface>();
    plat::FillRect(*ref, 0, 0, plat::kScreenW, plat::kScreenH, 0x000000);
    plat::FillRect(*ref, 22, 342, p.barRight, 358, 0x005000);
    plat::TextOut(*ref, 313, 341, p.text, plat::Font{"Arial", 12, true, 0x00FF00});
    int differing = 0;
    for (int y = FrameRecorder::kBandTop; y < FrameRecorder::kBandBottom; ++y)
      for (int x = 21; x < 619; ++x)  // inside the outline
        differing += rec.frames[i].band[size_t((y - FrameRecorder::kBandTop) * plat::kScreenW + x)] != ref->Row(y)[x];
    EXPECT_EQ(differing, 0) << "frame after byte " << p.written;
  }
}

TEST_F(UpdateTest, ABarNeverRunsPastItsFrame) {
  struct Case {
    uint32_t written, total;
    int barRight;
  };
  // A total of 0 must not be divided by and gives an empty bar; 20 of 10 is held at the full
  // width. The last case needs more than 32 bits for the product of bytes and pixels.
  const Case cases[] = {{0, 0, 22}, {5, 0, 22}, {10, 10, 618}, {20, 10, 618}, {UINT32_MAX, UINT32_MAX, 618}};
  for (const Case& c : cases) {
    gPackageWritten = c.written;
    gPackageTotal = c.total;
    hs.backend.Back().Row(350)[0] = 0;
    ShowUpdateProgress();
    const uint16_t* row = hs.backend.Back().Row(350);
    int right = 22;
    while (right < plat::kScreenW && row[right] == plat::Rgb565(0, 0x50, 0)) ++right;
    // The percentage is drawn over the middle of the bar and can end the scan early. A short bar
    // is measured directly; for a long one the pixels on both sides of the right edge, 617 and
    // 618, decide.
    if (right < 300) EXPECT_EQ(right, c.barRight) << c.written << "/" << c.total;
    else EXPECT_EQ(row[617] == plat::Rgb565(0, 0x50, 0) && row[618] != plat::Rgb565(0, 0x50, 0), c.barRight == 618)
        << c.written << "/" << c.total;
  }
}

// A backend whose flip kills the process after a number of frames: the power cut in the middle
// of an entry.
class KillingBackend : public plat::HeadlessBackend {
 public:
  explicit KillingBackend(int frames) : left_(frames) {}
  void Flip() override {
    // SIGKILL cannot be caught, so no destructor runs and no buffer is flushed, as in a real power
    // cut. With 100 the first 99 flips return normally.
    if (--left_ == 0) ::kill(::getpid(), SIGKILL);
  }

 private:
  int left_;
};

TEST_F(UpdateTest, AnInstallKilledInsideAnEntryLeavesEveryOldFileWhole) {
  fs::create_directories("UPDATE");
  const std::string oldProgram = "old program", oldTable = Bytes(90000, 7), oldPack = "old pack";
  WriteFile("UPDATE/NEWPROG.EXE", oldProgram);
  WriteFile("stndres.res", oldTable);
  WriteFile("Quendar.vpk", oldPack);
  // One entry finished before the cut, one cut off about a quarter of the way through, and one
  // never reached.
  const std::vector<mkpackage::Entry> entries = {{"NEWPROG.EXE", Bytes(2000, 8)},
                                                 {"stndres.res", Bytes(400000, 9)},
                                                 {"QUENDAR.VPK", Bytes(3000, 10)}};
  PutPackage('D', "x.vp", mkpackage::Build("CUT", entries));
  // Frames 1 and 2 belong to NEWPROG.EXE; frame 100 lies inside the table's 400,000 bytes.
  EXPECT_EXIT(
      {
        KillingBackend killer(100);
        plat::SetBackend(&killer);
        RunUpdate();
        std::exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  // The killed update ran in a child process: its files are visible here, but this process still
  // has gState and the buttons from SetUp, so RunUpdate can simply be called again below.
  EXPECT_EQ(ReadFile("UPDATE/NEWPROG.EXE"), entries[0].data) << "the entry before the cut is whole";
  EXPECT_EQ(ReadFile("stndres.res"), oldTable) << "the entry cut off keeps its old file";
  EXPECT_EQ(ReadFile("Quendar.vpk"), oldPack);

  RunUpdate();  // the update run again after the restart completes
  EXPECT_EQ(ReadFile("stndres.res"), entries[1].data);
  EXPECT_EQ(ReadFile("Quendar.vpk"), entries[2].data);
  // The kill can leave a partly written temporary file; the second run must use it up or clear it.
  EXPECT_FALSE(fs::exists(plat::ReplacingFile::TemporaryFor("stndres.res")));
}

TEST_F(UpdateTest, MkpackageWritesWhatTheReaderAccepts) {
  WriteFile("NEWPROG.EXE", Bytes(1234, 11));
  WriteFile("Таблица.bin", "cyr");
  std::string error;
  fs::create_directories("drives/D");
  ASSERT_TRUE(mkpackage::WritePackage("drives/D/new.vp", "Обновление 2", {"NEWPROG.EXE", "Таблица.bin"}, error))
      << error;
  EXPECT_EQ(fs::file_size("drives/D/new.vp") % 65536, 0u);
  EXPECT_TRUE(CheckPackage("drives/D/new.vp", error)) << error;
  // The source file is also the install target, so it is changed first; otherwise the check for
  // "cyr" would pass without any copy.
  WriteFile("Таблица.bin", "old");
  RunUpdate();
  EXPECT_EQ(gPackageName, "Обновление 2");
  EXPECT_EQ(ReadFile("UPDATE/NEWPROG.EXE"), ReadFile("NEWPROG.EXE"));
  EXPECT_EQ(ReadFile("Таблица.bin"), "cyr");

  struct Refused {
    const char* what;
    std::string name;
    std::vector<std::string> files;
  };
  // These two files exist, so their rows are refused for the name and not because the file is
  // missing.
  WriteFile("EOF", "x");
  WriteFile(std::string(33, 'a'), "x");
  const Refused refused[] = {{"a name past 32 bytes", "N", {std::string(33, 'a')}},
                             {"an entry named EOF", "N", {"EOF"}},
                             {"a missing file", "N", {"nothing.bin"}},
                             {"a package name past 32 bytes", std::string(33, 'n'), {"EOF"}}};
  for (const Refused& r : refused) {
    // error is shared by the rows, and text left from the row before would satisfy the check
    // below.
    error.clear();
    EXPECT_FALSE(mkpackage::WritePackage("bad.vp", r.name, r.files, error)) << r.what;
    EXPECT_FALSE(error.empty()) << r.what;
  }
}

}  // namespace
