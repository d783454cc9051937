// A cabinet on the headless backend for the game-cycle tests: a small combination table, a
// store in a temporary directory, and a tick that also does what every reel screen's drawing
// does for the cycle (the spin tick of the game's style, the win pulse, the count-up step), so
// the states run exactly as in the cabinet without any pictures.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/reel_draw.h"
#include "cycle/replay.h"
#include "cycle/spin.h"
#include "devices/cabinet_io.h"
#include "devices/keyboard.h"
#include "kernel/fatal.h"
#include "cabinet/tick.h"
#include "kernel/main_loop.h"
#include "cabinet/main_window.h"
#include "kernel/store.h"
#include "money/comb_table.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/random.h"
#include "money/screen.h"
#include "platform/db.h"
#include "presentation/countup.h"
#include "kernel/settings.h"
#include "kernel/touch.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "test_support.h"
#include "tools/combgen/combgen.h"

namespace cycle_support {

// A table from the first 50,000 seeds of every line count, built once per test run.
inline const TCombTable& SmallTable() {
  static std::unique_ptr<TCombTable> table = [] {
    auto t = std::make_unique<TCombTable>();
    combgen::Config config;
    config.seedsPerLine = 50000;
    combgen::Generator gen(config);
    gen.Run(*t);
    return t;
  }();
  return *table;
}

struct StoredCounters {
  uint32_t in = 0, out = 0, credit = 0, prize = 0;
  bool operator==(const StoredCounters&) const = default;
};

// The counters as the store holds them now, read through a second connection.
inline StoredCounters ReadStore() {
  std::string error;
  auto db = plat::Db::Open("selvaris.db", error);
  StoredCounters c;
  if (!db) return c;
  std::vector<std::vector<int64_t>> rows;
  db->Query("SELECT money_in, money_out, credit, prize FROM counter_set", {}, rows, error);
  if (rows.size() == 1 && rows[0].size() == 4)
    c = {uint32_t(rows[0][0]), uint32_t(rows[0][1]), uint32_t(rows[0][2]), uint32_t(rows[0][3])};
  return c;
}

inline StoredCounters LiveCounters() { return {gIn, gOut, gCredit, gPrize}; }

// A feature state whose game unit is not linked in yet: a bonus returns to state 11 with
// nothing won, a double-up or TERBIN's extra bonus to state 7.
inline bool IsFeatureState(int32_t s) { return s == 30 || (s >= 50 && s <= 58) || s >= 1100; }
inline uint16_t FeatureReturn(int32_t s) {
  const bool toTake = s == 30 || (s >= 50 && s <= 58) || (s >= 1150 && s <= 1169) ||
                      (s >= 6450 && s <= 6459) || (s >= 2200 && s <= 2249);
  return toTake ? 7 : 11;
}

class CabinetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hs.backend.canDraw = false;
    SettingsDefaults();
    gTestMode = true;
    gAlarmVolume = 0;
    gTouchType = 0;
    gFatalStopped = false;
    StoreOpen();
    std::memcpy(&gCombTable, &SmallTable(), sizeof gCombTable);
    gIn = gOut = gCredit = gPrize = gKeyIn = gAvPrize = gAllowedWin = 0;
    gSaleAvPrize = 0.0;
    gLastWin = 0;
    gDenom = 1;
    gBet = 1;
    gLines = 0;
    gTotalBet = 0;
    gGame = 1;
    gFreeGames = 0;
    gFreeGamesEnded = false;
    gCountingUp = false;
    gWinShowTicks = 60000;
    gWinLinesReady = false;
    gBillCountdown = 0;
    gFlushCounters = false;
    gLastKey = 0;
    SimulatedCabinet().service = false;
    RandSeed = 20240601;
    GenerateScreen(0);
    for (int32_t& s : gReelScroll) s = 0;
    ReplayInit();
    ResetReelEffects();
    KeyboardInit();
    gState = gPrevState = 0;
    gStateTicks = gTick = gTick2 = gTick4 = 0;
  }
  void TearDown() override {
    SimulatedCabinet().service = false;
    StoreClose();
  }

  // What a reel screen's drawing does for the game cycle in states 0 to 30; the drawing step
  // also ends a pending fade.
  static void ReelScreenLogic() {
    gFadeNext = false;
    if (gState > 30 || gState == 21) return;
    switch (kGames[CurrentGame()].spinStyle) {
      case kSpinStyleA:
        SpinTickA();
        MarkWinCells();
        StepWinCells();
        break;
      case kSpinStyleB: SpinTickB(); break;
      case kSpinStyleC: SpinTickC(); break;
    }
    StepCountUp();
  }

  // One tick; the fatal stop's message, empty when the tick ran through. A missing feature
  // state is stood in for when standIn is set.
  std::string Tick(bool standIn = false) {
    try {
      MainTick();
      ReelScreenLogic();
    } catch (const FatalStop& f) {
      const std::string prefix = "Not found procedure v";
      if (!standIn || f.message.rfind(prefix, 0) != 0 || !IsFeatureState(gState)) return f.message;
      ++featuresStoodIn;
      gFatalStopped = false;
      gState = gPrevState = FeatureReturn(gState);
      gStateTicks = 0;
      gRunAgain = false;
      gFadeNext = false;
    }
    return "";
  }
  // Ticks until the state is `state` (true) or `limit` ticks have passed.
  bool TickUntil(uint16_t state, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (gState == state) return true;
      EXPECT_EQ(Tick(), "");
      if (gFatalStopped) return false;
    }
    return gState == state;
  }
  void Press(uint16_t key) { gLastKey = key; }

  int featuresStoodIn = 0;
  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
};

// A cabinet whose screens draw every tick, as the cabinet's do (some draw from the generator),
// and whose sounds play from a wave list of 40 samples of a second each.
class DrawnCabinetTest : public CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    hs.backend.canDraw = true;
    plat::WaveList w(40);
    for (auto& s : w) s.samples.assign(22000, 1000);
    SetWaveList(std::move(w));
    gVolume = 7;
  }
  void TearDown() override {
    StopAllSounds();
    SetWaveList({});
    DXImageList.clear();
    gTouchRaw = false;
    CabinetTest::TearDown();
  }
};

}  // namespace cycle_support
