// LUMO's double-up on the real tick: the throw decided by the double-up permission alone, the
// saves of a catch and of a miss, the multiplier in the game history, the untouched pool, the
// timing of the states and their sounds, the touch areas, and the screen's pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cycle/double_up.h"
#include "cycle/replay.h"
#include "games/lumo/lumo_double.h"
#include "kernel/touch.h"
#include "money/bonus.h"
#include "platform/mixer.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "tests/cycle_support.h"
#include "tests/picture_probe.h"

namespace {

using cycle_support::ReadStore;

constexpr uint16_t kEnter = 13;

// A seed whose first draw below 100 wins (or loses) a throw of the default strategy.
uint32_t SeedWhoseThrow(bool wins) {
  for (uint32_t seed = 1;; ++seed) {
    RandSeed = seed;
    if ((Random(100) < uint32_t(DoubleWinChances[gDoubleStrategy])) == wins) return seed;
  }
}

class LumoDoubleTest : public cycle_support::DrawnCabinetTest {
 protected:
  void SetUp() override {
    DrawnCabinetTest::SetUp();
    gIn = 1000000000;
    gCredit = 1000;
    gPrize = 40;
    gAvPrize = 12345;
    gBet = 1;
    gLines = 1;
    ReplayNewGame();
    gState = gPrevState = 30;
    gStateTicks = 0;
  }

  struct Heard {
    uint32_t tick;  // ticks since the double-up began
    int32_t sound;
    bool operator==(const Heard&) const = default;
  };
  // One tick, noting the sounds it started (the mixer is emptied after every tick).
  void Step() {
    ASSERT_EQ(Tick(), "");
    for (int32_t s = 0; s < 40; ++s)
      if (plat::TheMixer().PlayingCopies(s) > 0) heard.push_back({ticks, s});
    StopAllSounds();
    ++ticks;
  }
  void StepUntil(uint16_t state, int limit = 400) {
    for (int i = 0; i < limit && gState != state; ++i) Step();
    ASSERT_EQ(gState, state);
  }
  // From state 1150 waiting: BET, and the throw decided by a draw that wins or loses.
  void Throw(bool wins) {
    StepUntil(1150);
    Step();
    Press('B');
    Step();
    ASSERT_EQ(gState, 1151);
    RandSeed = SeedWhoseThrow(wins);
    Step();
  }

  uint32_t ticks = 0;
  std::vector<Heard> heard;
};

// The edges of the permission: the MAX DOUBLE limit on the doubled win and the percentage the
// machine may pay out. The pool is never touched, whatever the outcome.
TEST_F(LumoDoubleTest, TheThrowIsTheDoubleUpPermissionAtItsLimits) {
  struct Row {
    const char* what;
    uint32_t prize, in;
    int32_t maxDoubleIndex;
    bool drawWins, caught;
  };
  const Row rows[] = {
      {"a winning draw", 40, 1000000000, 0, true, true},
      {"a losing draw", 40, 1000000000, 0, false, false},
      {"doubled win at MAX DOUBLE 10000", 50000, 1000000000, 1, true, true},
      {"doubled win above MAX DOUBLE 10000", 50001, 1000000000, 1, true, false},
      {"paid out at the percent limit", 48000, 100000, 0, true, true},
      {"paid out above the percent limit", 48001, 100000, 0, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    gPrize = r.prize;
    gIn = r.in;
    gOut = 0;
    gMaxDoubleIndex = r.maxDoubleIndex;
    gState = gPrevState = 30;
    gStateTicks = 0;
    StoreSaveCounters();
    Throw(r.drawWins);
    EXPECT_EQ(gLumoWon, r.caught);
    EXPECT_EQ(ReadStore().prize, r.caught ? r.prize : 0u) << "a miss is saved as lost at once";
    StepUntil(r.caught ? 1155 : 1153);
    EXPECT_EQ(gAvPrize, 12345u);
    StepUntil(r.caught ? 1150 : 7);
    EXPECT_EQ(gPrize, r.caught ? 2 * r.prize : 0u);
    EXPECT_EQ(gAvPrize, 12345u);
    if (r.caught) {
      Step();
      Press(kEnter);
      StepUntil(7);
    }
  }
}

// A miss saves the win as 0 on the throw's first tick while the screen still shows it, clears it
// at tick 20 of state 1153 and leaves through state 7 at its tick 61; the frames of the fruit
// are 1 to 10 in flight and 16 to 18 as it falls, and the multiplier written is 0.
TEST_F(LumoDoubleTest, AMissSavesTheLossAtOnceAndClearsTheWinLater) {
  StepUntil(1150);
  StoreSaveCounters();
  ASSERT_EQ(ReadStore().prize, 40u);
  Throw(false);
  EXPECT_EQ(gPrize, 40u) << "still shown";
  EXPECT_EQ(ReadStore().prize, 0u) << "saved as lost";
  std::vector<int32_t> frames;
  while (gState == 1151 || gState == 1152) {
    if (frames.empty() || frames.back() != gLumoFrame) frames.push_back(gLumoFrame);
    Step();
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 18}));
  ASSERT_EQ(gState, 1153);
  EXPECT_EQ(gLumoFrame, 0);
  uint32_t cleared = 0;
  for (uint32_t t = 0; gState == 1153; ++t) {
    Step();
    if (gPrize == 40) cleared = t + 1;
  }
  EXPECT_EQ(cleared, 20u) << "the win shown until tick 20";
  EXPECT_EQ(gGameHistory[gHistoryIndex].DoubleMultiplier, 0);
  EXPECT_FALSE(gWinLinesReady);
}

// Two catches write the multipliers 2 and 4 to the game history, each saved with its doubled
// win on tick 40 of state 1155; a miss after them writes 0.
TEST_F(LumoDoubleTest, CatchesDoubleTheWinAndTheMultiplierAndAMissWritesZero) {
  EXPECT_EQ(gGameHistory[gHistoryIndex].DoubleMultiplier, -1);
  StoreSaveCounters();
  for (int32_t expected : {2, 4}) {
    Throw(true);
    StepUntil(1155);
    const uint32_t before = gPrize;
    for (int t = 0; t < 40; ++t) Step();
    EXPECT_EQ(gPrize, before) << "not doubled before tick 40";
    EXPECT_EQ(ReadStore().prize, before);
    Step();
    EXPECT_EQ(gPrize, 2 * before);
    EXPECT_EQ(ReadStore().prize, 2 * before);
    EXPECT_EQ(gDoubleMultiplier, expected);
    EXPECT_EQ(gGameHistory[gHistoryIndex].DoubleMultiplier, expected);
  }
  EXPECT_EQ(gPrize, 160u);
  Throw(false);
  StepUntil(7);
  EXPECT_EQ(gGameHistory[gHistoryIndex].DoubleMultiplier, 0);
  EXPECT_EQ(gAvPrize, 12345u);
}

// The transcript of a caught throw: states on their ticks, the sounds of the throw, the catch and
// the squeeze of the fruit, the save of the doubled win, and back to waiting.
TEST_F(LumoDoubleTest, ACaughtThrowRunsOnItsTicks) {
  Throw(true);  // BET on the second tick of state 1150; 1151 runs from the tick after
  const uint32_t thrown = ticks - 1;
  std::vector<std::pair<uint16_t, uint32_t>> entries;  // state, tick of its first call
  uint16_t last = 1151;
  entries.push_back({1151, thrown});
  while (ticks < thrown + 160) {
    Step();
    if (gState != last) entries.push_back({gState, ticks});
    last = gState;
  }
  // A direct write runs the new state from the next tick.
  EXPECT_EQ(entries, (std::vector<std::pair<uint16_t, uint32_t>>{
                         {1151, thrown}, {1154, thrown + 19}, {1155, thrown + 26}, {1150, thrown + 148}}));
  std::vector<Heard> cues;
  for (const Heard& h : heard)
    if (h.sound < 22 || h.sound > 24) cues.push_back(h);
  ASSERT_EQ(cues.size(), 4u);
  EXPECT_EQ(cues[0], (Heard{thrown, 25}));
  EXPECT_EQ(cues[1], (Heard{thrown + 26, 27}));
  EXPECT_EQ(cues[2], (Heard{thrown + 26 + 25, 28}));
  // The squeeze starts at tick 35 and plays its sound when the countdown, stepped on every
  // sixth free-running tick, reaches 3.
  EXPECT_EQ(cues[3].sound, 10);
  EXPECT_GE(cues[3].tick, thrown + 26 + 35 + 6);
  EXPECT_LE(cues[3].tick, thrown + 26 + 35 + 12);
  for (const Heard& h : heard) {
    if (h.sound >= 22 && h.sound <= 24) {
      EXPECT_TRUE(h.tick < thrown || h.tick >= thrown + 148) << "ambient only while waiting";
    }
  }
  EXPECT_EQ(gLumoFrame, 0);
  EXPECT_EQ(gPrize, 80u);
}

// START takes the win through state 7; a touch held on the caption takes it too, and a touch on
// the juggler throws, on the very first tick, whose buttons are cleared.
TEST_F(LumoDoubleTest, ButtonsAndTouchesOfTheWait) {
  struct Row {
    const char* what;
    uint16_t key;
    int32_t x, y;  // a held touch, x < 0 for none
    bool firstTick;
    uint16_t next;
  };
  const Row rows[] = {
      {"START", kEnter, -1, 0, false, 7},
      {"BET", 'B', -1, 0, false, 1151},
      {"START with a touch on the juggler", kEnter, 300, 250, false, 7},
      {"a touch on the win caption", 0, 400, 440, false, 7},
      {"a touch on the juggler", 0, 300, 250, false, 1151},
      {"a touch beside the juggler", 0, 150, 300, false, 1151},
      {"a touch on the sky", 0, 450, 100, false, 1150},
      {"BET on the first tick", 'B', -1, 0, true, 1150},
      {"a touch on the first tick", 0, 300, 250, true, 1151},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    gState = gPrevState = 30;
    gStateTicks = 0;
    gPrize = 40;
    Step();  // state 30 writes 1150
    ASSERT_EQ(gState, 1150);
    if (!r.firstTick) Step();
    if (r.key) Press(r.key);
    gTouchRaw = r.x >= 0;
    gTouchX = r.x;
    gTouchY = r.y;
    Step();
    gTouchRaw = false;
    EXPECT_EQ(gState, r.next);
    if (gState == 1151) {
      RandSeed = SeedWhoseThrow(true);
      StepUntil(1150);
    }
  }
}

// The first frame of state 1150 after a catch still shows the fruit held (state 1155 wrote
// 1150 directly); from the next frame, when 1150 has run, the fruit is gone.
TEST_F(LumoDoubleTest, TheFirstFrameAfterACatchStillHoldsTheFruit) {
  plat::PictureList pack;
  plat::WaveList waves;
  ASSERT_TRUE(picture_probe::LoadProbe(1, pack, waves));
  for (int32_t i = 253; i <= 257; ++i)  // the held fruit shows as a block
    DXImageList[size_t(i)] = plat::Picture::Filled(96, 64, uint16_t(picture_probe::kMissingTag | i));
  Throw(true);
  StepUntil(1155);
  while (gState == 1155) Step();
  const int held = picture_probe::MissingOnScreen(hs.backend.Back());
  EXPECT_GE(held, 253);
  EXPECT_LE(held, 257);
  std::fill(std::begin(hs.backend.Back().px), std::end(hs.backend.Back().px), uint16_t(0));
  Step();
  EXPECT_EQ(picture_probe::MissingOnScreen(hs.backend.Back()), -1);
  DXImageList.clear();
}

// Every picture the screen draws is in LUMO's pack: every state, every fruit frame, the catch
// and the blink, the fallers and both flyers over their whole crossing.
TEST(LumoDoubleScreen, EveryPictureIsInThePack) {
  testing_support::HeadlessScope scope;
  plat::PictureList pack;
  plat::WaveList waves;
  ASSERT_TRUE(picture_probe::LoadProbe(1, pack, waves));
  gGame = 1;
  gDenom = 1;
  std::map<int, std::string> failures;
  auto expect = [&](const std::string& what) {
    picture_probe::NoteMissing(scope.backend.Back(), DrawLumoDouble, what, failures);
  };
  for (uint16_t st = 1150; st <= 1155; ++st)
    for (int32_t frame = 0; frame <= 23; ++frame)
      for (int32_t c = 0; c <= 5; ++c) {
        gState = st;
        gLumoFrame = frame;
        gLumoCatch = c;
        gLumoDoubleBlink = c % 4;
        gPrize = c % 2 ? 100 : 0;
        gTick = uint32_t(st * 7 + frame * 13 + c);
        gTouchRaw = c == 2;
        gTouchX = 260;
        gTouchY = 220;
        expect("state " + std::to_string(st) + " frame " + std::to_string(frame));
      }
  gTouchRaw = false;
  gLumoCatch = 0;
  gLumoFrame = 0;
  for (auto& f : gLumoDoubleFallers) f = {300, 200};
  for (uint32_t tick = 0; tick < 700; tick += 3) {  // both flyers cross the screen in these
    gTick = tick;
    for (auto& f : gLumoDoubleFallers) f.y = int32_t(tick % 500);
    gLumoDoubleFlyerHeights[0] = gLumoDoubleFlyerHeights[1] = 200;
    expect("tick " + std::to_string(tick));
  }
  for (const auto& [index, what] : failures)
    ADD_FAILURE() << "picture " << index << " is not in the pack (" << what << ")";
  for (int32_t s : {10, 22, 23, 24, 25, 26, 27, 28})
    EXPECT_FALSE(size_t(s) >= waves.size() || waves[size_t(s)].samples.empty()) << "sound " << s;
  DXImageList.clear();
  gState = 0;
  gTick = 0;
}

}  // namespace
