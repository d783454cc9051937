// The operator's inputs at a desk: the four stand-in keys, nothing without the option, and a
// whole visit of the service mode in the running cabinet with the settings kept over a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "devices/cabinet_io.h"
#include "devices/desk_inputs.h"
#include "devices/key_reader.h"
#include "devices/keyboard.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "cabinet/main_window.h"
#include "service/service.h"
#include "kernel/settings.h"
#include "test_support.h"

namespace {

// Tries the four desk keys, first directly through DeskInputKey and then as key presses in a whole
// TForm1 on the headless backend. An accepted key flips an input of the simulated cabinet or
// changes the held serial in gKeySerial. The second test walks through the service mode, changes a
// setting, and starts a second form in the same directory to see the setting return. These inputs
// are global, so the teardown releases them.
class DeskInputsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EnableDeskInputs(false);
    SimulatedCabinet().service = SimulatedCabinet().alarm = false;
    gKeySerial.store(0);
  }
};

TEST_F(DeskInputsTest, TheFourKeysToggleTheirInputsOnlyWithTheOption) {
  struct Case {
    uint16_t key;
    bool service, alarm;
    uint64_t serial;
  } cases[] = {
      {kDeskServiceKey, true, false, 0},
      {kDeskAlarmKey, true, true, 0},
      {kDeskWorkKey, true, true, kDeskWorkSerial},
      {kDeskMasterKey, true, true, kDeskMasterSerial},  // the master key replaces the work key
      {kDeskMasterKey, true, true, 0},
      {kDeskServiceKey, false, true, 0},
      {kDeskAlarmKey, false, false, 0},
  };
  EXPECT_FALSE(DeskInputKey(kDeskServiceKey)) << "without the option the key is no stand-in";
  EXPECT_FALSE(SimulatedCabinet().service);
  EnableDeskInputs();
  // The rows build on one another with no reset between them: the service input raised by the
  // first row stays on until its key comes again in the sixth.
  for (const Case& c : cases) {
    EXPECT_TRUE(DeskInputKey(c.key)) << c.key;
    EXPECT_EQ(SimulatedCabinet().service, c.service) << c.key;
    EXPECT_EQ(SimulatedCabinet().alarm, c.alarm) << c.key;
    EXPECT_EQ(gKeySerial.load(), c.serial) << c.key << ": the reader sees the held key at once";
  }
  for (uint16_t key : {uint16_t('H'), uint16_t('1'), uint16_t(13), uint16_t(115), uint16_t(120)})
    EXPECT_FALSE(DeskInputKey(key)) << key << " is no stand-in key";
}

TEST_F(DeskInputsTest, AServiceVisitInTheRunningCabinetAndItsSettingsAfterARestart) {
  if (!std::filesystem::exists(testing_support::RunDir() + "/stndres.res"))
    GTEST_SKIP() << "no combination table built";
  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
  // The copies get bare file names and so land in the current directory, leaving the run
  // directory's own files out of the visit.
  for (const auto& e : std::filesystem::directory_iterator(testing_support::RunDir())) {
    const std::string ext = e.path().extension();
    if (ext == ".res" || ext == ".dat" || ext == ".vpk") std::filesystem::copy_file(e.path(), e.path().filename());
  }
  EnableDeskInputs();
  gFatalStopped = false;
  {
    TForm1 form;
    form.FormCreate();
    ASSERT_FALSE(gFatalStopped);
    auto press = [&](uint16_t key, int ticks = 2) {
      form.FormKeyDown(key, 0);
      for (int i = 0; i < ticks; ++i) form.Tick();
    };
    press(kDeskServiceKey);
    EXPECT_EQ(gLastKey, 0) << "a stand-in key is no button";
    press('H');
    ASSERT_EQ(gState, 251) << "the switch and HELP enter the service mode";
    // Turns the switch off again: it is needed to enter the service mode, not to stay there.
    press(kDeskServiceKey);
    press('P');  // the cursor to ADMINISTRATOR MODE
    press(13);
    ASSERT_EQ(gState, 280);
    // One tick per digit, because gLastKey holds a single key and a second press before the tick
    // would replace the first.
    for (char c : std::string("32412314")) press(uint16_t(c), 1);
    press('H', 3);
    EXPECT_TRUE(gAdminMode);
    EXPECT_EQ(gState, 251);
    press('2');
    press('2');
    EXPECT_EQ(gServicePage, 2);
    press(13);  // PERCENT 90 -> 92
    EXPECT_EQ(gPercentIndex, 5);
    press('B');
    EXPECT_EQ(gState, 0) << "BET leaves for the idle state";
    form.FormClose();
  }
  // Without this the global would still hold 5 from the first form, and the check below would pass
  // with nothing read back.
  SettingsDefaults();
  {
    TForm1 form;
    form.FormCreate();
    ASSERT_FALSE(gFatalStopped);
    EXPECT_EQ(gPercentIndex, 5) << "the changed setting is read back at start-up";
    form.FormClose();
  }
}

}  // namespace
