// The buttons: the test-mode key table, the latched START of key A, one stored key per tick,
// the button functions, and the cabinet inputs that only a driver raises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/settings.h"
#include "devices/cabinet_io.h"
#include "devices/keyboard.h"
#include "kernel/main_loop.h"
#include "cabinet/main_window.h"
#include "kernel/registry.h"
#include "kernel/touch.h"
#include "money/random.h"
#include "devices_support.h"
#include "test_support.h"

namespace {

struct Flag {
  const char* name;
  bool* flag;
};
const Flag kFlags[] = {
    {"TESTCREDIT", &gBtnTestCredit}, {"ALARM", &gAlarmInput}, {"LINE1", &gBtnLine1},
    {"LINE2", &gBtnLine2},           {"LINE3", &gBtnLine3},   {"LINE4", &gBtnLine4},
    {"LINE5", &gBtnLine5},           {"BET", &gBtnBet},       {"START", &gBtnStart},
    {"HELP", &gBtnHelp},             {"PAY", &gBtnPay},       {"SERVICE", &gBtnService},
};

// The raised flags as text, "LINE1 START", for readable failures.
std::string Pressed() {
  std::string s;
  for (const Flag& f : kFlags)
    if (*f.flag) s += std::string(s.empty() ? "" : " ") + f.name;
  return s;
}

using devices_support::RunCommand;

class ButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gTestMode = true;
    gLastKey = 0;
    SetCabinetIoDriver(nullptr);
    SimulatedCabinet().service = SimulatedCabinet().alarm = false;
    ClearButtons();
  }
  void TearDown() override {
    SimulatedCabinet().service = SimulatedCabinet().alarm = false;
    gLastKey = 0;
  }
  // A key stored by the window between two ticks.
  void Key(uint16_t key) {
    form.FormKeyDown(key, 0);
  }
  testing_support::HeadlessScope hs;
  TForm1 form;
};

TEST_F(ButtonsTest, EveryKeyOfTheTableRaisesItsFlagAndIsConsumed) {
  struct Case {
    uint16_t key;
    const char* pressed;
  };
  const Case cases[] = {
      {13, "START"}, {32, "START"},  {49, "LINE1"}, {50, "LINE2"},      {51, "LINE3"},
      {52, "LINE4"}, {53, "LINE5"},  {66, "BET"},   {67, "TESTCREDIT"}, {72, "HELP"},
      {80, "PAY"},   {48, ""},       {54, ""},      {97, ""},           {101, ""},
      {16, ""},      {68, ""},       {27, ""},      {112, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Key(c.key);
    ReadButtons();
    EXPECT_EQ(Pressed(), c.pressed);
    EXPECT_EQ(gLastKey, 0) << "a key other than A is consumed by the read";
    ReadButtons();
    EXPECT_EQ(Pressed(), "") << "the key counts in one read only";
  }
}

TEST_F(ButtonsTest, NoKeyRaisesTheServiceKeyOrTheAlarmInput) {
  for (uint32_t key = 1; key <= 0xFFFF; ++key) {
    gLastKey = uint16_t(key);
    ReadButtons();
    ASSERT_FALSE(gBtnService) << key;
    ASSERT_FALSE(gAlarmInput) << key;
  }
  gLastKey = 0;
}

TEST_F(ButtonsTest, KeyALatchesStartUntilAnotherKey) {
  Key(65);
  for (int tick = 0; tick < 3; ++tick) {
    ReadButtons();  // the first pass of the tick
    EXPECT_EQ(Pressed(), "START");
    SetState(gState);  // a state change within the tick clears the flags ...
    EXPECT_EQ(Pressed(), "");
    ReadButtons();  // ... and the read of the next pass finds START again
    EXPECT_EQ(Pressed(), "START");
  }
  Key(16);  // Shift: no flag of its own, but it ends the latch
  ReadButtons();
  EXPECT_EQ(Pressed(), "");
  ReadButtons();
  EXPECT_EQ(Pressed(), "");

  Key(65);
  ReadButtons();
  EXPECT_EQ(Pressed(), "START");
  Key(49);  // another key's own button counts in the next read, and the latch ends
  ReadButtons();
  EXPECT_EQ(Pressed(), "LINE1");
  ReadButtons();
  EXPECT_EQ(Pressed(), "");
}

TEST_F(ButtonsTest, OneKeyPerTickAndOneStateSeesIt) {
  Key(66);
  Key(72);  // of two keys between ticks only the last counts
  ReadButtons();
  EXPECT_EQ(Pressed(), "HELP");

  Key(49);
  ReadButtons();
  EXPECT_TRUE(gBtnLine1);
  SetState(gState);
  ReadButtons();  // the state run again in the same tick sees no button
  EXPECT_EQ(Pressed(), "");
}

TEST_F(ButtonsTest, ClearButtonsDelaysTheTouchButTheReadDoesNot) {
  gTouchRepeat = 3;
  ReadButtons();
  EXPECT_EQ(gTouchRepeat, 3);
  ClearButtons();
  EXPECT_EQ(gTouchRepeat, 20);
}

TEST_F(ButtonsTest, AnyButtonCountsOnlyThePlayersNineButtons) {
  for (const Flag& f : kFlags) {
    SCOPED_TRACE(f.name);
    ClearButtons();
    *f.flag = true;
    const std::string n = f.name;
    EXPECT_EQ(AnyButton(), n != "TESTCREDIT" && n != "ALARM" && n != "SERVICE");
  }
  ClearButtons();
  EXPECT_FALSE(AnyButton());
}

TEST_F(ButtonsTest, LineButtonAndTheChoicesPickAsTheRulesSay) {
  struct Case {
    std::vector<bool*> pressed;
    uint8_t line, of5, of2;  // 100 + n: a draw below n from the generator; 255: none
  };
  const Case cases[] = {
      {{}, 255, 255, 255},
      {{&gBtnLine2, &gBtnLine4}, 3, 3, 255},
      {{&gBtnLine1}, 0, 0, 0},
      {{&gBtnLine5}, 4, 4, 1},
      {{&gBtnLine1, &gBtnLine5}, 4, 4, 1},
      {{&gBtnStart}, 255, 105, 102},
      {{&gBtnStart, &gBtnLine2}, 1, 1, 102},
      {{&gBtnStart, &gBtnLine1}, 0, 0, 102},
      {{&gBtnStart, &gBtnLine5}, 4, 4, 102},
      {{&gBtnBet, &gBtnPay}, 255, 255, 255},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    ClearButtons();
    for (bool* f : c.pressed) *f = true;
    EXPECT_EQ(LineButton(), c.line);
    using Choice = uint8_t (*)();
    for (auto [fn, want] : {std::pair<Choice, uint8_t>{ChoiceOf5, c.of5}, {ChoiceOf2, c.of2}}) {
      const uint32_t seed = 12345 + uint32_t(i);
      RandSeed = seed;
      uint32_t expected = want;
      if (want >= 100 && want < 110) expected = Random(want - 100);  // the draw START makes
      const uint32_t seedAfter = gBtnStart ? seed * 134775813u + 1u : seed;
      RandSeed = seed;
      EXPECT_EQ(fn(), expected);
      EXPECT_EQ(RandSeed, seedAfter) << "one draw exactly when START is pressed, line or not";
    }
  }
}

TEST_F(ButtonsTest, CabinetInputsAreHeldThroughEveryReadOfTheirDriver) {
  bool ok = false;
  RunCommand("service", {"on"}, ok);
  ASSERT_TRUE(ok);
  ReadButtons();
  EXPECT_EQ(Pressed(), "SERVICE");
  SetState(gState);
  EXPECT_FALSE(gBtnService);
  ReadButtons();
  EXPECT_EQ(Pressed(), "SERVICE") << "a held key switch is seen after a state change too";
  Key(72);
  ReadButtons();
  EXPECT_EQ(Pressed(), "HELP SERVICE");

  RunCommand("alarm", {"on"}, ok);
  ASSERT_TRUE(ok);
  RunCommand("service", {"off"}, ok);
  ReadButtons();
  EXPECT_EQ(Pressed(), "ALARM");
  RunCommand("alarm", {"off"}, ok);
  ReadButtons();
  EXPECT_EQ(Pressed(), "");

  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{}, {"yes"}, {"on", "off"}}) {
    RunCommand("alarm", bad, ok);
    EXPECT_FALSE(ok);
  }
}

TEST_F(ButtonsTest, AnInstalledDriverTakesThePlaceOfTheSimulatedCabinet) {
  struct Doors : CabinetIoDriver {
    bool ServiceKey() override { return false; }
    bool AlarmInput() override { return true; }
  } doors;
  SimulatedCabinet().service = true;
  SetCabinetIoDriver(&doors);
  ReadButtons();
  EXPECT_EQ(Pressed(), "ALARM");
  SetCabinetIoDriver(nullptr);
  ReadButtons();
  EXPECT_EQ(Pressed(), "SERVICE");
}

}  // namespace
