// Every test starts on a machine just switched on: each registered global is back at its
// start-up value and the log is closed (it opens again in the test's own working directory),
// whatever the test before it (in any order) left behind.
#include <gtest/gtest.h>

#include "kernel/log.h"
#include "kernel/registry.h"

namespace {

class FreshMachine : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    reg::ResetAll();
    LogClose();
  }
};

const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshMachine);
  return true;
}();

}  // namespace
