// The registry's reset: every registered global, scalar, array or text, back at its start-up value.
#include <gtest/gtest.h>

#include <string>

#include "kernel/date_time.h"
#include "kernel/registry.h"

namespace {

// Names are given as text, so the cases also cover one array element and a serial written in
// hexadecimal. Start-up is not zero for every global: gDenom returns to 1 and gWinShowTicks to
// 60000.
TEST(RegistryReset, EveryKindOfGlobalGoesBackToItsStartUpValue) {
  const struct {
    const char* name;
    const char* changed;
    const char* startUp;
  } cases[] = {
      {"gRunAgain", "1", "0"},            {"gState", "601", "0"},
      {"gWinShowTicks", "12", "60000"},   {"gDenom", "50", "1"},
      {"gBet", "7", "1"},                 {"gCredit", "123456", "0"},
      {"gReelStrips[5]", "8", "0"},       {"gBuildDate", "Dec 19 2026", "not defined"},
      {"gKeySerial", "0x1234", "0"},
  };
  // A change that failed unnoticed would leave gState at 0, and the check after the reset would
  // pass without proving anything.
  for (const auto& c : cases) ASSERT_TRUE(reg::Set(c.name, c.changed)) << c.name;
  reg::ResetAll();
  for (const auto& c : cases) {
    std::string value;
    ASSERT_TRUE(reg::Get(c.name, value)) << c.name;
    EXPECT_EQ(value, c.startUp) << c.name;
  }
}

}  // namespace
