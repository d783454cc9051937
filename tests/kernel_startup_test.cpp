// The start-up and shut-down of the main window on the headless backend.
#include <gtest/gtest.h>

#include <filesystem>

#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/main_window.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "test_support.h"

namespace {

TEST(StartUp, AMissingTableStopsTheStartUpAndTheShutDownIsStillSafe) {
  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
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

TEST(StartUp, AWinPendingAtPowerOffIsPaidFirst) {
  const std::string table = testing_support::RunDir() + "/stndres.res";
  if (!std::filesystem::exists(table)) GTEST_SKIP() << "no combination table built";
  for (uint32_t prize : {0u, 150u}) {
    testing_support::TempDir dir;
    testing_support::HeadlessScope hs;
    for (const auto& e : std::filesystem::directory_iterator(testing_support::RunDir())) {
      const std::string ext = e.path().extension();
      if (ext == ".res" || ext == ".dat" || ext == ".vpk")
        std::filesystem::copy_file(e.path(), e.path().filename());
    }
    StoreOpen();
    gIn = 1000;
    gOut = 0;
    gCredit = 500;
    gPrize = prize;
    StoreSaveCounters();
    StoreClose();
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
