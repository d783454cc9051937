// The start-up and shut-down of the main window on the headless backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "kernel/date_time.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "cabinet/main_window.h"
#include "kernel/store.h"
#include "money/comb_table.h"
#include "money/counters.h"
#include "test_support.h"
#include "tools/combgen/combgen.h"

namespace {

// FormCreate is called without a catch, so the fatal stop has to end inside it and show only
// through gFatalStopped.
TEST(StartUp, AMissingTableStopsTheStartUpAndTheShutDownIsStillSafe) {
  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
  // Starting from a disabled timer means that only FormCreate could have enabled it.
  hs.backend.SetTimer(1000, false);
  gFatalStopped = false;
  TForm1 form;
  form.FormCreate();
  EXPECT_TRUE(gFatalStopped);
  EXPECT_FALSE(hs.backend.TimerEnabled()) << "the timer is never enabled";
  EXPECT_EQ(gBuildDate, "not defined") << "no program file in this directory";
  form.FormClose();  // no thread was started; nothing to stop
  form.FormClose();
  EXPECT_TRUE(form.closed);
}

// A stored prize of 150 must start the machine in state 7, and a prize of 0 in state 0. The credit
// stays at 500 in both, as FormCreate itself pays nothing yet.
TEST(StartUp, AWinPendingAtPowerOffIsPaidFirst) {
  // The run folder's table when the build has written it; otherwise the test builds its own.
  std::unique_ptr<TCombTable> table;
  // The table is built once, outside the loop, and written into each pass's own directory. It
  // stays null when the run folder already has the file.
  if (!std::filesystem::exists(testing_support::RunDir() + "/" + kCombFileName)) {
    table = std::make_unique<TCombTable>();
    combgen::Generator generator;
    ASSERT_TRUE(generator.Run(*table));
  }
  for (uint32_t prize : {0u, 150u}) {
    testing_support::TempDir dir;
    testing_support::HeadlessScope hs;
    for (const auto& e : std::filesystem::directory_iterator(testing_support::RunDir())) {
      const std::string ext = e.path().extension();
      if (ext == ".res" || ext == ".dat" || ext == ".vpk")
        std::filesystem::copy_file(e.path(), e.path().filename());
    }
    if (table) {
      std::string error;
      ASSERT_TRUE(combgen::WriteCombinationFile(*table, kCombFileName, error)) << error;
    }
    StoreOpen();
    gIn = 1000;
    gOut = 0;
    gCredit = 500;
    gPrize = prize;
    StoreSaveCounters();
    // The store is closed so that FormCreate can open it itself.
    StoreClose();
    // With the live prize cleared, state 7 can only come from the value restored from the store.
    gPrize = 0;
    gFatalStopped = false;
    TForm1 form;
    form.FormCreate();
    ASSERT_FALSE(gFatalStopped);
    EXPECT_EQ(gState, prize > 0 ? 7 : 0);
    EXPECT_EQ(gPrevState, gState);
    EXPECT_EQ(gCredit, 500u);
    EXPECT_EQ(gAvPrize, 0u);
    EXPECT_TRUE(hs.backend.TimerEnabled());
    EXPECT_EQ(hs.backend.interval, 12);
    form.FormClose();
  }
}

}  // namespace
