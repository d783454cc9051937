// The lamp patterns as one table of cases, the lamps handed to the backend and the lamp strip.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/counters.h"
#include "money/screen.h"
#include "platform/lamp_strip.h"
#include "kernel/settings.h"
#include "test_support.h"

namespace {

// Puts the lamp flags and the globals the patterns read into a known state, runs a pattern and
// compares the lit lamps as one line of text. kPanel and kNames share one index per lamp, which
// Lit uses to turn the flags into names. The table test sets the lamps and both tick counters
// before it calls a row's function, so no row depends on the one before. The other tests follow
// the same flags through the chase cycle and the reel symbols, and out to the backend and the
// "lamps" command; the strip test draws from arrays of its own.
bool* const kPanel[9] = {&gLampLine1, &gLampLine2, &gLampLine3, &gLampLine4, &gLampLine5,
                         &gLampBet,   &gLampStart, &gLampHelp,  &gLampPay};
const char* const kNames[9] = {"LINE1", "LINE2", "LINE3", "LINE4", "LINE5",
                               "BET",   "START", "HELP",  "PAY"};

// The lit lamps as text in panel order, "LINE1 START".
std::string Lit() {
  // The blank goes in front of every name but the first, so the text compares exactly with the
  // literals of the table, and no lit lamp gives "".
  std::string s;
  for (int i = 0; i < 9; ++i)
    if (*kPanel[i]) s += std::string(s.empty() ? "" : " ") + kNames[i];
  return s;
}
const char* const kAll = "LINE1 LINE2 LINE3 LINE4 LINE5 BET START HELP PAY";

// Patterns such as LineLampOn change a single lamp, so the state of the other eight has to be
// known beforehand.
void SetAll(bool on) {
  for (bool* l : kPanel) *l = on;
}

// The betting lamps for credits (whole), bet, lines and line mode.
std::function<void()> Betting(uint32_t money, int32_t bet, int32_t lines, int32_t mode) {
  // The values are captured by copy because the function is stored in kCases and runs long after
  // Betting has returned. The globals are written when the row runs, not when the table is built.
  return [=] {
    // With 10 units to a credit, money 9 is no whole credit and leaves HELP alone, while 10 is one
    // credit and lights START and PAY too. Money 90 is 9 credits, fewer than 2 x 5 lines, so BET
    // stays dark at bet 1.
    gDenom = 10;
    gCredit = money;
    // The last row of the table uses bet 2000000000: twice that is 4000000000, past the int32_t
    // maximum of 2147483647.
    gBet = bet;
    gLines = lines;
    gGameLinesIndex = mode;
    LampsForBetting();
  };
}

struct Case {
  const char* what;
  bool before;              // every lamp's state before the pattern runs
  // Blink, spin flash and start-or-bet count from gStateTicks, code entry and chase from gTick. A
  // timed row sets the counter its pattern reads and leaves the other at 0.
  uint32_t stateTicks, tick;
  std::function<void()> pattern;
  const char* lit;
};

const Case kCases[] = {
    {"off", true, 0, 0, LampsOff, ""},
    {"on", false, 0, 0, LampsOn, kAll},
    {"service", true, 0, 0, LampsService, "LINE1 LINE2 BET START HELP PAY"},
    {"code entry, START on", true, 0, 15, LampsCodeEntry, "LINE1 LINE2 LINE3 LINE4 START"},
    {"code entry, START off", true, 0, 16, LampsCodeEntry, "LINE1 LINE2 LINE3 LINE4"},
    {"code entry, START on again", false, 0, 32, LampsCodeEntry, "LINE1 LINE2 LINE3 LINE4 START"},
    {"blink on", false, 7, 0, LampsBlink, kAll},
    {"blink off", true, 8, 0, LampsBlink, ""},
    {"blink on again", false, 16, 0, LampsBlink, kAll},
    {"spin flash on", false, 3, 0, LampsSpinFlash, kAll},
    {"spin flash off", true, 4, 0, LampsSpinFlash, ""},
    {"spin flash on again", false, 8, 0, LampsSpinFlash, kAll},
    {"spin flash off again", true, 15, 0, LampsSpinFlash, ""},
    {"spin flash over: unchanged", true, 16, 0, LampsSpinFlash, kAll},
    {"spin flash over: still off", false, 16, 0, LampsSpinFlash, ""},
    {"start or bet: START", true, 15, 0, [] { LampsStartOrBet(false); }, "START"},
    {"start or bet: BET", true, 16, 0, [] { LampsStartOrBet(false); }, "BET"},
    {"running line 1", false, 0, 0, [] { LampsStartOrBet(true); }, "LINE1 START"},
    {"running line 2", false, 8, 0, [] { LampsStartOrBet(true); }, "LINE2 START"},
    {"running line 5", false, 39, 0, [] { LampsStartOrBet(true); }, "LINE5 START"},
    {"running line back to 4", false, 40, 0, [] { LampsStartOrBet(true); }, "LINE4 START"},
    {"running line back to 2", false, 56, 0, [] { LampsStartOrBet(true); }, "LINE2 BET"},
    {"running line again 1", false, 64, 0, [] { LampsStartOrBet(true); }, "LINE1 START"},
    {"chase step 0", true, 0, 0, LampsChase, "BET"},
    {"chase step 1", true, 0, 15, LampsChase, "LINE5"},
    {"chase step 6", true, 0, 48, LampsChase, "PAY"},
    {"chase step 7", true, 0, 56, LampsChase, "HELP"},
    {"chase step 8", true, 0, 64, LampsChase, "LINE1"},
    {"chase step 12", true, 0, 96, LampsChase, "LINE5"},
    {"chase step 13", true, 0, 104, LampsChase, "START"},
    {"chase step 14", true, 0, 112, LampsChase, ""},
    {"chase step 15", false, 0, 120, LampsChase, kAll},
    {"chase step 20", true, 0, 160, LampsChase, ""},
    {"chase step 21", true, 0, 168, LampsChase, "START"},
    {"chase repeats", true, 0, 176, LampsChase, "BET"},
    {"line lamp on", false, 0, 0, [] { LineLampOn(2); }, "LINE3"},
    {"line lamp on 5: nothing", false, 0, 0, [] { LineLampOn(5); }, ""},
    {"line lamp on -1: nothing", false, 0, 0, [] { LineLampOn(-1); }, ""},
    {"line lamp off", true, 0, 0, [] { LineLampOff(4); }, "LINE1 LINE2 LINE3 LINE4 BET START HELP PAY"},
    {"line lamp off 5: nothing", true, 0, 0, [] { LineLampOff(5); }, kAll},
    {"betting: no credit", true, 0, 0, Betting(0, 1, 1, 0), "HELP"},
    {"betting: less than a credit", true, 0, 0, Betting(9, 1, 1, 0), "HELP"},
    {"betting: 1 credit, bet 1, line 1", true, 0, 0, Betting(10, 1, 1, 0), "START HELP PAY"},
    {"betting: 1 credit, bet 2", true, 0, 0, Betting(10, 2, 1, 0), "BET START HELP PAY"},
    {"betting: 2 credits, bet 1", true, 0, 0, Betting(20, 1, 1, 0), "LINE5 BET START HELP PAY"},
    {"betting: 3 credits, bet 1, 3 lines", true, 0, 0, Betting(30, 1, 3, 0),
     "LINE1 LINE5 START HELP PAY"},
    {"betting: 9 lines played of 9", true, 0, 0, Betting(10000, 1, 9, 0),
     "LINE1 LINE2 LINE3 LINE5 BET START HELP PAY"},
    {"betting: bet 1 with fewer credits than 2 x lines", true, 0, 0, Betting(90, 1, 5, 0),
     "LINE1 LINE2 LINE4 LINE5 START HELP PAY"},
    {"betting: 15-line mode", true, 0, 0, Betting(400, 2, 10, 1),
     "LINE1 LINE2 LINE4 LINE5 BET START HELP PAY"},
    {"betting: 25-line mode", true, 0, 0, Betting(400, 2, 15, 2), "LINE1 LINE2 LINE5 BET START HELP PAY"},
    {"betting: 25-line mode, all lines affordable", true, 0, 0, Betting(500, 2, 7, 2), kAll},
    {"betting: huge bet needs 64 bits", true, 0, 0, Betting(4000000000u, 2000000000, 1, 2),
     "BET START HELP PAY"},
};

TEST(LampPatterns, EveryPatternLightsItsLamps) {
  // The betting rows overwrite these five globals, which other tests of the same program share.
  const uint32_t credit = gCredit;
  const int32_t denom = gDenom, bet = gBet, lines = gLines, mode = gGameLinesIndex;
  for (const Case& c : kCases) {
    // Adds the row's name to a failure message, which would otherwise show only two lamp texts.
    SCOPED_TRACE(c.what);
    SetAll(c.before);
    gStateTicks = c.stateTicks;
    gTick = c.tick;
    c.pattern();
    EXPECT_EQ(Lit(), c.lit);
  }
  // Reached after a mismatch as well, since EXPECT_EQ records a failure and goes on.
  gCredit = credit;
  gDenom = denom;
  gBet = bet;
  gLines = lines;
  gGameLinesIndex = mode;
}

TEST(LampPatterns, ChaseRunsItsFullCycleEvery176Ticks) {
  std::vector<std::string> first;
  for (uint32_t t = 0; t < 176; ++t) {
    gTick = t;
    // The lamps are not cleared between ticks, so a step that left an old lamp lit would show up
    // here.
    LampsChase();
    first.push_back(Lit());
  }
  for (uint32_t t = 176; t < 352; ++t) {
    gTick = t;
    LampsChase();
    // ASSERT stops at the first tick that differs; a shifted cycle would otherwise report up to
    // 176 failures.
    ASSERT_EQ(Lit(), first[t - 176]) << t;
  }
  // The comparison above would also hold for a pattern that stands still. These two ticks fix the
  // start of the cycle and the step length: 7 / 8 is step 0, 8 / 8 is step 1.
  EXPECT_EQ(first[7], "BET");
  EXPECT_EQ(first[8], "LINE5");
}

TEST(LampPatterns, SymbolLampsLightTheReelsThatShowTheSymbol) {
  uint8_t saved[kReels][kRows];
  for (int r = 0; r < kReels; ++r)
    for (int row = 0; row < kRows; ++row) saved[r][row] = gReelStrips[r][row];
  // One row of three symbols per reel. Symbol 9 is on the second, fourth and fifth reels, hence
  // LINE2, LINE4 and LINE5; symbol 12 is on none, and symbol 0 counts like any other.
  const uint8_t screen[kReels][kRows] = {{2, 3, 4}, {9, 3, 4}, {2, 5, 6}, {7, 8, 9}, {9, 0, 1}};
  for (int r = 0; r < kReels; ++r)
    for (int row = 0; row < kRows; ++row) gReelStrips[r][row] = screen[r][row];
  struct Case {
    uint8_t symbol;
    const char* lit;
  };
  for (const Case& c : {Case{9, "LINE2 LINE4 LINE5 PAY"}, Case{3, "LINE1 LINE2 PAY"},
                        Case{12, "PAY"}, Case{0, "LINE5 PAY"}}) {
    SetAll(false);
    gLampPay = true;  // lamps other than those of the reels showing the symbol stay as they were
    LampsOfSymbol(c.symbol);
    EXPECT_EQ(Lit(), c.lit) << int(c.symbol);
  }
  for (int r = 0; r < kReels; ++r)
    for (int row = 0; row < kRows; ++row) gReelStrips[r][row] = saved[r][row];
}

TEST(LampPatterns, TheBackendAndTheRunnerSeeTheLampsInPanelOrder) {
  testing_support::HeadlessScope hs;
  SetAll(false);
  gLampLine2 = gLampStart = gLampPay = true;
  ShowLamps();
  // Ones at 1, 6 and 8, the panel positions of LINE2, START and PAY.
  const uint8_t expected[9] = {0, 1, 0, 0, 0, 0, 1, 0, 1};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(hs.backend.lamps[i], expected[i]) << kNames[i];

  const reg::Command* lamps = reg::FindCommand("lamps");
  ASSERT_NE(lamps, nullptr);
  // Starts false, so the check below passes only if the command itself reports success.
  bool ok = false;
  EXPECT_EQ((*lamps)({}, ok), "LINE1=0 LINE2=1 LINE3=0 LINE4=0 LINE5=0 BET=0 START=1 HELP=0 PAY=1");
  EXPECT_TRUE(ok);
  (*lamps)({"x"}, ok);
  EXPECT_FALSE(ok);
}

TEST(LampStrip, DrawsEveryPixelOfTheStripAndNothingElse) {
  constexpr int w = 640, h = plat::kLampStripH;
  // The 64 pixels behind the strip catch writing past its end. The fill has 0x12 in its top byte,
  // so a pixel that was not drawn fails the 0xFF check.
  std::vector<uint32_t> px(w * h + 64, 0x12345678u);
  const uint8_t lamps[9] = {1, 0, 1, 0, 1, 0, 1, 0, 1};
  plat::DrawLampStrip(px.data(), w, h, lamps);
  for (int i = 0; i < w * h; ++i) ASSERT_EQ(px[i] >> 24, 0xFFu) << i;
  for (int i = w * h; i < int(px.size()); ++i) ASSERT_EQ(px[i], 0x12345678u) << i;

  // Every lamp is brighter lit than dark, at its glass beside the label.
  auto brightness = [&](const uint8_t* set, int lamp) {
    plat::DrawLampStrip(px.data(), w, h, set);
    // Samples the middle row, 10 pixels into the lamp's ninth of the width: lamp 1 is read at x =
    // 640 / 9 + 10 = 81. Moving the glass in the drawing means moving this point.
    const uint32_t p = px[size_t(h / 2) * w + (w * lamp / 9) + 10];
    return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
  };
  const uint8_t lit[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1}, dark[9] = {};
  // The sum of three colour bytes reaches 765 at most; the margin of 100 asks for a difference
  // that can be seen.
  for (int lamp = 0; lamp < 9; ++lamp)
    EXPECT_GT(brightness(lit, lamp), brightness(dark, lamp) + 100) << kNames[lamp];
  plat::DrawLampStrip(px.data(), 900, 20, lamps);  // other sizes draw too
  plat::DrawLampStrip(nullptr, w, h, lamps);
}

}  // namespace
