// The free-games award of state 12 and the bonus trigger of state 14 on the real tick: when
// each free game is counted in, when the state ends, the pictures the hooks leave, and the jumps
// of the state's tick count that the reel-by-reel hooks make (and must read back at once).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "cycle/game_round_vars.h"
#include "cycle/reel_draw.h"
#include "devices/keyboard.h"
#include "games/common/free_games.h"
#include "kernel/fatal.h"
#include "cabinet/tick.h"
#include "kernel/main_loop.h"
#include "cabinet/main_window.h"
#include "kernel/store.h"
#include "platform/mixer.h"
#include "money/counters.h"
#include "money/screen.h"
#include "presentation/pack_format.h"
#include "presentation/draw.h"
#include "presentation/sound.h"
#include "kernel/settings.h"
#include "test_support.h"
#include "cycle/game_dispatch.h"

namespace {

// What one call of the hook did.
struct Call {
  uint32_t t;      // the state's tick count at the call
  uint32_t tEnd;   // the count the call left (its jumps included)
  bool counted;    // one more free game
  uint16_t state;  // the state after the call
};

class AwardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hs.backend.canDraw = false;
    StoreOpen();
    SettingsDefaults();
    gTestMode = true;
    gAlarmVolume = 0;
    gTouchType = 0;
    gFatalStopped = false;
    gFadeNext = false;  // a fade left over from another test would run on every tick
    gLastKey = 0;
    ClearButtons();
    gCredit = 0;
    gFreeGames = 0;
    for (int32_t i = 0; i < 5; ++i) gReelHighlight[i] = -1;
  }
  void TearDown() override { StoreClose(); }

  // A screen of plain symbols with `symbol` in the middle row of the given reels.
  static void Screen(uint8_t symbol, std::initializer_list<int32_t> reels) {
    for (int32_t r = 0; r < 5; ++r)
      for (int32_t row = 0; row < 3; ++row) gReelStrips[r][row] = uint8_t((r + row * 2) % 8);
    for (int32_t r : reels) gReelStrips[r][1] = symbol;
  }
  void Enter(int32_t game, uint16_t state) {
    gGame = game;
    gState = gPrevState = state;
    gStateTicks = 0;
    gFadeNext = false;  // the fade of the last row's SetState
  }
  // Runs the state until it is left or a fatal stop; the fatal message is kept.
  std::vector<Call> Run(int limit = 2000) {
    std::vector<Call> calls;
    const uint16_t state = gState;
    for (int i = 0; i < limit && gState == state; ++i) {
      const uint32_t t = gStateTicks;
      const uint32_t before = gFreeGames;
      try {
        MainTick();
      } catch (const FatalStop& f) {
        fatal = f.message;
        calls.push_back({t, t, false, gState});
        break;
      }
      const uint32_t tEnd = gState == state ? gStateTicks - 1 : t;
      calls.push_back({t, tEnd, gFreeGames > before, gState});
    }
    return calls;
  }
  static std::vector<uint32_t> CountTicks(const std::vector<Call>& calls) {
    std::vector<uint32_t> out;
    for (const Call& c : calls)
      if (c.counted) out.push_back(c.t);
    return out;
  }
  std::string fatal;
  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
};


std::vector<uint32_t> Every8(uint32_t from, uint32_t to) {
  std::vector<uint32_t> v;
  for (uint32_t t = from; t <= to; t += 8) v.push_back(t);
  return v;
}

TEST_F(AwardTest, CellAnimationAwardsCountOneGamePer8TicksAndEndWhenBothAreDone) {
  struct Row {
    const char* what;
    int32_t game;
    std::initializer_list<int32_t> scatters;
    uint32_t freeGamesBefore;
    std::vector<uint32_t> counts;
    uint32_t lastCall;  // the call that writes state 7
  };
  const Row rows[] = {
      {"QUENDAR, three: 17 frames of 24 ticks", kQuendar, {0, 2, 4}, 0, Every8(248, 280), 409},
      {"NUBRA, five: the count outlasts the animation", kNubra, {0, 1, 2, 3, 4}, 0,
       Every8(248, 400), 401},
      {"PELLARIN, three: never before tick 221", kPellarin, {1, 2, 3}, 0, Every8(48, 80), 221},
      {"KESTO, four: never before tick 221", kKesto, {0, 1, 3, 4}, 2, Every8(48, 120), 221},
      {"VINTOR, three: free games left are kept", kVintor, {0, 1, 2}, 4, Every8(248, 280), 281},
  };
  for (const Row& r : rows) {
    Screen(9, r.scatters);
    gFreeGames = r.freeGamesBefore;
    Enter(r.game, 12);
    const std::vector<Call> calls = Run();
    EXPECT_EQ(CountTicks(calls), r.counts) << r.what;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().t, r.lastCall) << r.what;
    EXPECT_EQ(calls.back().state, 7) << r.what;
    EXPECT_EQ(gFreeGames, r.freeGamesBefore + r.counts.size()) << r.what;
    EXPECT_EQ(gFreeGamesTarget, gFreeGames) << r.what;
    for (auto& reel : gCellImages)
      for (int32_t cell : reel) EXPECT_EQ(cell, 0) << r.what << ": the award clears its pictures";
  }
}

TEST_F(AwardTest, TheScatterCellsAnimateFromTheFirstTickAndHoldTheLastFrame) {
  Screen(9, {0, 2, 4});
  Enter(kQuendar, 12);
  for (uint32_t t = 0; t <= 408; ++t) {
    MainTick();
    const int32_t frame = int32_t(std::min<uint32_t>(t / 24, 16));
    for (int32_t r : {0, 2, 4}) EXPECT_EQ(gCellImages[r][1], 300 + frame) << "tick " << t;
    EXPECT_EQ(gCellImages[1][1], 0);
    EXPECT_EQ(gStatusMsg, kStatusFreeGames);
  }
}

TEST_F(AwardTest, ReelByReelAwardsMarkTheReelsAndJumpTheirTickCount) {
  constexpr uint32_t kNone = ~0u;
  struct Row {
    const char* what;
    int32_t game;
    std::initializer_list<int32_t> scatters;
    std::vector<uint32_t> marks;   // calls that mark a reel
    uint32_t jumpFrom;             // the call that finds no further reel and moves t to 800
    std::vector<uint32_t> counts;  // calls that count a free game in
    uint32_t countedFrom;          // the call after whose count t moves to 950
    int32_t marker;                // the marker of a marked reel before the last call
    int32_t highlightReel;         // the reel last marked, 255 after the search ran out
  };
  std::vector<uint32_t> glavenCounts = Every8(48, 136);
  for (uint32_t t : {144u, 808u, 816u, 824u, 832u, 840u, 848u, 856u}) glavenCounts.push_back(t);
  const Row rows[] = {
      // The Part's own case: marks at 16, 32, 48; the counts at 48, 56, 800, 808 and 816,
      // the one at 800 made by the call of tick 64 after its jump.
      {"LUMO on reels 0, 2, 4", kLumo, {0, 2, 4}, {16, 32, 48}, 64, {48, 56, 64, 808, 816}, 816, 9,
       255},
      // The jump at tick 14 lands on 800, which counts at once: without reading the tick count
      // again the counts would come at 808 to 840.
      {"MORSETT on reels 0, 2, 4", kMorsett, {0, 2, 4}, {11, 12, 13}, 14,
       {14, 808, 816, 824, 832}, 832, 16, 255},
      // The counter is full before the search runs out: t moves straight to 950.
      {"TERBIN on reels 1, 2, 3", kTerbin, {1, 2, 3}, {24, 48, 72}, kNone, Every8(48, 80), 80, 16, 3},
      // Twenty games: the markers and lamps go off at 850 while the counter still runs.
      {"GLAVEN on all reels", kGlaven, {0, 1, 2, 3, 4}, {24, 48, 72, 96, 120}, 144, glavenCounts,
       856, -1, 255},
  };
  for (const Row& r : rows) {
    Screen(9, r.scatters);
    gFreeGames = 1;
    Enter(r.game, 12);
    std::vector<uint32_t> marks;
    std::vector<int32_t> lastMarkers(5, -1);
    std::vector<Call> calls;
    const uint16_t state = gState;
    while (gState == state && calls.size() < 2000) {
      int32_t marked = 0;
      for (int32_t m : gReelHighlight) marked += m >= 0;
      const uint32_t t = gStateTicks, before = gFreeGames;
      MainTick();
      int32_t now = 0;
      for (int32_t m : gReelHighlight) now += m >= 0;
      if (now > marked) marks.push_back(t);
      if (gState == state) lastMarkers.assign(gReelHighlight, gReelHighlight + 5);
      calls.push_back({t, gState == state ? gStateTicks - 1 : t, gFreeGames > before, gState});
    }
    const uint32_t won = uint32_t(r.counts.size());
    EXPECT_EQ(marks, r.marks) << r.what;
    EXPECT_EQ(CountTicks(calls), r.counts) << r.what;
    for (const Call& c : calls) {
      if (c.t == r.jumpFrom) { EXPECT_EQ(c.tEnd, 800u) << r.what; }
      if (c.t == r.countedFrom) { EXPECT_EQ(c.tEnd, 950u) << r.what; }
    }
    EXPECT_EQ(calls.back().t, 1001u) << r.what;
    EXPECT_EQ(calls.back().state, 7) << r.what;
    EXPECT_EQ(gFreeGames, 1 + won) << r.what << ": the game left before the award is kept";
    for (int32_t reel : r.scatters) EXPECT_EQ(lastMarkers[size_t(reel)], r.marker) << r.what;
    for (int32_t m : gReelHighlight) EXPECT_EQ(m, -1) << r.what << ": markers cleared at the end";
    EXPECT_EQ(gHighlightReel, r.highlightReel) << r.what;
  }
}

TEST_F(AwardTest, AnAwardCountedUpBeforeTick850LeavesTheReelLampsLit) {
  Screen(9, {0, 2, 4});
  Enter(kLumo, 12);
  Run();
  EXPECT_TRUE(gLampLine1 && gLampLine3 && gLampLine5);
  EXPECT_FALSE(gLampLine2 || gLampLine4);
}

TEST_F(AwardTest, ATriggerWithCellsEntersTheGamesBonusState) {
  struct Row {
    int32_t game;
    uint32_t lastCall;  // frames x ticks per frame + 1
    uint16_t bonus;
    int32_t lastFrame;
    uint16_t after;  // built: the state the bonus's first tick leaves it in; 0 not built yet
  };
  const Row rows[] = {{kQuendar, 337, 6600, 127, 6601}, {kPellarin, 101, 5100, 180, 5101},
                      {kNubra, 253, 6100, 215, 6100},   {kKesto, 297, 7100, 235, 7101},
                      {kVintor, 209, 8100, 473, 8101}};
  for (const Row& r : rows) {
    Screen(10, {0, 1, 3});
    Enter(r.game, 14);
    fatal.clear();
    const std::vector<Call> calls = Run();
    const std::string n = std::to_string(r.bonus);
    if (r.after != 0) {
      EXPECT_EQ(fatal, "") << "game " << r.game;
      EXPECT_EQ(gState, r.after) << "game " << r.game;
    } else {
      EXPECT_EQ(fatal, "Not found procedure v" + n + ";   Previous call from v" + n) << "game " << r.game;
    }
    EXPECT_EQ(calls.back().t, r.lastCall) << "game " << r.game;
    EXPECT_EQ(gStatusMsg, kStatusBonus);
    EXPECT_EQ(gCellImages[3][1], r.lastFrame) << "the trigger leaves its last frame for state 11";
  }
}

TEST_F(AwardTest, AReelByReelTriggerEnds21TicksAfterTheLastMark) {
  struct Row {
    int32_t game;
    std::initializer_list<int32_t> reels;
    std::vector<uint32_t> marks;
    uint32_t lastCall;
    uint16_t bonus;
    int32_t marker;  // the last frame a marker reaches
  };
  const Row rows[] = {
      {kLumo, {0, 2, 4}, {11, 43, 75}, 821, 1100, 10},
      {kTerbin, {1, 3, 4}, {11, 43, 75}, 821, 2100, 8},
      {kGlaven, {0, 1, 2}, {11, 67, 123}, 821, 3100, 7},
      {kMorsett, {2, 3, 4}, {61, 62, 63}, 921, 4100, 9},
  };
  for (const Row& r : rows) {
    Screen(10, r.reels);
    Enter(r.game, 14);
    fatal.clear();
    std::vector<uint32_t> marks;
    int32_t highest = -1;
    uint32_t lastT = 0;
    while (fatal.empty() && gState == 14 && lastT < 2000) {
      int32_t marked = 0;
      for (int32_t m : gReelHighlight) marked += m >= 0;
      lastT = gStateTicks;
      try {
        MainTick();
      } catch (const FatalStop& f) {
        fatal = f.message;
      }
      int32_t now = 0;
      for (int32_t m : gReelHighlight) {
        now += m >= 0;
        highest = std::max(highest, m);
      }
      if (now > marked) marks.push_back(lastT);
    }
    // The bonus runs from the trigger's last tick on, or stops the machine naming its state
    // while its game's unit is not linked in.
    const std::string n = std::to_string(r.bonus);
    if (fatal.empty()) {
      EXPECT_TRUE(gState >= r.bonus && gState < r.bonus + 30) << "game " << r.game << " state " << gState;
    } else {
      EXPECT_EQ(fatal, "Not found procedure v" + n + ";   Previous call from v" + n) << "game " << r.game;
    }
    EXPECT_EQ(marks, r.marks) << "game " << r.game;
    EXPECT_EQ(lastT, r.lastCall) << "game " << r.game;
    EXPECT_EQ(highest, r.marker) << "game " << r.game;
    for (int32_t m : gReelHighlight) EXPECT_EQ(m, -1) << "game " << r.game;
  }
}

// The sounds of the hooks, each on its tick: the opening sounds of MORSETT and VINTOR, the step
// sound of every marked reel (GLAVEN's last reel its own), the animation's sound once at the
// start and the count sound of every free game counted in. The hooks are called as the state
// dispatch calls them, the tick count carried on from what the call left.
TEST_F(AwardTest, EveryHookPlaysItsSoundsOnTheirTicks) {
  using Heard = std::vector<std::pair<uint32_t, int32_t>>;  // (t, sound)
  struct Row {
    const char* what;
    void (*hook)();
    uint8_t symbol;
    std::initializer_list<int32_t> reels;
    Heard heard;
  };
  const Row rows[] = {
      {"GLAVEN trigger", GlavenBonusTrigger, 10, {0, 2, 4}, {{11, 19}, {67, 19}, {123, 20}}},
      {"LUMO trigger", LumoBonusTrigger, 10, {1, 3}, {{11, 8}, {43, 8}}},
      {"TERBIN trigger", TerbinBonusTrigger, 10, {0, 4}, {{11, 9}, {43, 9}}},
      {"MORSETT trigger", MorsettBonusTrigger, 10, {1, 2}, {{0, 16}}},
      {"VINTOR trigger", VintorBonusTrigger, 10, {0, 1, 2}, {{0, 9}, {0, 13}}},
      {"QUENDAR trigger", QuendarBonusTrigger, 10, {0, 1, 2}, {{0, 13}}},
      {"GLAVEN award", GlavenFreeGamesAward, 9, {0, 1, 2},
       {{24, 18}, {48, 5}, {48, 18}, {56, 5}, {64, 5}, {72, 5}, {72, 18}, {80, 5}}},
      // The call at tick 14 finds no further reel, jumps to 800 and counts there at once.
      {"MORSETT award", MorsettFreeGamesAward, 9, {0, 1, 2},
       {{0, 18}, {14, 5}, {808, 5}, {816, 5}, {824, 5}, {832, 5}}},
      {"NUBRA award", NubraFreeGamesAward, 9, {0, 2, 4},
       {{0, 15}, {248, 14}, {256, 14}, {264, 14}, {272, 14}, {280, 14}}},
  };
  plat::WaveList waves(40);
  for (auto& w : waves) w.samples.assign(22000, 10000);
  SetWaveList(std::move(waves));
  gVolume = 7;
  gTick = 1000;  // the mixer's clock stands still: a sound plays until it is stopped
  for (const Row& r : rows) {
    Screen(r.symbol, r.reels);
    const uint16_t state = r.symbol == 9 ? 12 : 14;
    Enter(kGlaven, state);
    gFreeGames = 0;
    Heard heard;
    for (uint32_t t = 0; t < 1100 && gState == state; t = gStateTicks + 1) {
      gStateTicks = t;
      StopAllSounds();
      r.hook();
      for (int32_t s = 0; s < 40; ++s)
        if (plat::TheMixer().PlayingCopies(s) > 0) heard.push_back({t, s});
    }
    EXPECT_EQ(heard, r.heard) << r.what;
  }
  StopAllSounds();
  SetWaveList({});
  gFadeNext = false;
  gState = 0;
  gTick = 0;
}

TEST_F(AwardTest, EveryPictureTheCellHooksShowIsInTheGamesPack) {
  for (int32_t game : {kQuendar, kPellarin, kNubra, kKesto, kVintor}) {
    std::vector<uint8_t> file;
    plat::PictureList pack;
    plat::WaveList waves;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(testing_support::RunDir() + "/" + kGames[game].pack, kMaxPackFileSize, file, error))
        << error;
    ASSERT_TRUE(DecodePack(file, pack, waves, error)) << error;
    std::set<int32_t> shown;
    for (uint16_t state : {uint16_t(12), uint16_t(14)}) {
      Screen(uint8_t(state == 12 ? 9 : 10), {0, 2, 4});
      Enter(game, state);
      for (int i = 0; i < 1000 && gState == state && fatal.empty(); ++i) {
        try {
          MainTick();
        } catch (const FatalStop& f) {
          fatal = f.message;
        }
        for (auto& reel : gCellImages)
          for (int32_t cell : reel)
            if (cell > 0) shown.insert(cell);
      }
      fatal.clear();
    }
    EXPECT_GT(shown.size(), 20u);
    for (int32_t p : shown)
      EXPECT_TRUE(size_t(p) < pack.size() && !pack[size_t(p)].Empty())
          << kGames[game].title << ": picture " << p << " is not in the pack";
  }
}

}  // namespace
