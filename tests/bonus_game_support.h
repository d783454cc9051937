// A bonus game on the real tick: a cabinet on the headless backend whose pictures are 20 x 20
// blocks, each of a colour that names its index (so a test can tell which picture a screen drew
// at a point), long sounds, and a transcript of each tick: the states, the sounds started and
// stopped, the win, the pool and the saves.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cabinet/main_window.h"
#include "cabinet/tick.h"
#include "cycle/game_round_vars.h"
#include "cycle/replay.h"
#include "devices/keyboard.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/settings.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "money/random.h"
#include "money/screen.h"
#include "platform/mixer.h"
#include "platform/pictures.h"
#include "presentation/countup.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "tests/picture_probe.h"
#include "tests/test_support.h"

namespace bonus_game_support {

inline constexpr uint16_t kBlockTag = 0x8000;  // RGB565 0x8000 | index: a block picture
inline constexpr int kSounds = 24;             // each 20 seconds long: no tune ends by itself

class BonusGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hs.backend.canDraw = true;
    StoreOpen();
    SettingsDefaults();
    gTestMode = true;
    gAlarmVolume = 0;
    gTouchType = 0;
    gFatalStopped = false;
    gFadeNext = false;
    gBonusBetIndex = 7;
    gIn = 100000000;
    gOut = 0;
    gCredit = 1000;
    gPrize = 0;
    gLastWin = 0;
    gAvPrize = 0;
    gDenom = 1;
    gBet = 1;
    gLines = 10;  // one total bet: 10 credits, 10 money units
    gTotalBet = 10;
    gGame = 0;
    gFreeGames = 0;
    gCountingUp = false;
    gLastKey = 0;
    ClearButtons();
    gState = gPrevState = 0;
    gStateTicks = gTick = gTick2 = 0;
    gCountDigit = 1;  // the count-up of state 7 starts as on a fresh cabinet
    RandSeed = 12345;
    plat::WaveList waves(kSounds);
    for (auto& w : waves) w.samples.assign(22000 * 20, 1000);
    SetWaveList(std::move(waves));
    gVolume = 7;
    DXImageList.assign(1024, plat::Picture());
    for (int i = 0; i < 1024; ++i)
      DXImageList[size_t(i)] = plat::Picture::Filled(20, 20, uint16_t(kBlockTag | i));
    StoreWatchCounterCommits(Watch);
    StoreSaveCounters();
    Committed() = saved = gPrize;
  }
  void TearDown() override {
    StopAllSounds();
    SetWaveList({});
    DXImageList.clear();
    StoreWatchCounterCommits(nullptr);
    StoreClose();
    gState = gPrevState = 0;
    gStateTicks = 0;
    gFadeNext = false;
    gGame = 0;
  }

  // The win of the last commit of the counters that reached the store.
  static uint32_t& Committed() {
    static uint32_t prize;
    return prize;
  }
  static void Watch(const uint32_t (&committed)[4]) { Committed() = committed[3]; }
  static uint32_t StoredPrize() { return Committed(); }

  // The picture the last frame shows at (x, y); -1 for none of the blocks.
  int PictureAt(int x, int y) {
    const uint16_t v = hs.backend.Back().px[size_t(y) * 640 + size_t(x)];
    return (v & 0xF000) == kBlockTag ? int(v & 0x0FFF) : -1;
  }
  // Whether the last frame shows any picture from first to last.
  bool Shows(int first, int last) {
    for (const uint16_t v : hs.backend.Back().px)
      if ((v & 0xF000) == kBlockTag && int(v & 0x0FFF) >= first && int(v & 0x0FFF) <= last) return true;
    return false;
  }

  // One tick with its transcript lines: the state on entry, then what changed.
  void Tick() {
    const uint16_t s = gState;
    const uint32_t t = gStateTicks, prize = gPrize, pool = gAvPrize;
    if (t == 0 || s != lastState) log.push_back("state " + std::to_string(s));
    lastState = s;
    const std::string at = std::to_string(s) + "@" + std::to_string(t) + " ";
    const int sounds = int(DXWaveList.size());
    std::vector<int> before(DXWaveList.size());
    for (int i = 0; i < sounds; ++i) before[size_t(i)] = plat::TheMixer().PlayingCopies(i);
    try {
      MainTick();
    } catch (const FatalStop& f) {
      log.push_back(at + "fatal " + f.message);
    }
    for (int i = 0; i < sounds; ++i) {
      const int now = plat::TheMixer().PlayingCopies(i);
      if (soundsEachTick ? now > 0 : now > before[size_t(i)]) log.push_back(at + "sound " + std::to_string(i));
      if (!soundsEachTick && now < before[size_t(i)]) log.push_back(at + "stop " + std::to_string(i));
    }
    if (soundsEachTick) StopAllSounds();
    if (gPrize != prize || gAvPrize != pool)
      log.push_back(at + "prize " + std::to_string(gPrize) + " pool " + std::to_string(gAvPrize));
    const uint32_t now = StoredPrize();
    if (now != saved) log.push_back(at + "saved " + std::to_string(now));
    saved = now;
  }
  // Short sounds, every one stopped after each tick and logged on every tick it played.
  void SoundsEachTick(int count) {
    plat::WaveList waves(static_cast<size_t>(count));
    for (auto& w : waves) w.samples.assign(22000, 1000);
    SetWaveList(std::move(waves));
    soundsEachTick = true;
  }
  // Ticks until the state is `state`; false after `limit` ticks.
  bool TickUntil(uint16_t state, int limit = 3000) {
    for (int i = 0; i < limit && gState != state; ++i) Tick();
    return gState == state;
  }
  // Ticks while the state is `state`; the number of ticks it ran.
  int TickWhile(uint16_t state, int limit = 3000) {
    int n = 0;
    while (gState == state && n < limit) {
      Tick();
      ++n;
    }
    return n;
  }
  // A key press read by the next tick.
  void Press(uint16_t key) { gLastKey = key; }
  // START pressed in a choice state with the generator at `seed`: runs the state's procedure at
  // tick t and returns the item 0..4 that START's draw gave.
  int32_t StartWithSeed(uint32_t seed, uint16_t state, uint32_t t, void (*proc)()) {
    RandSeed = seed;
    const int32_t drawn = int32_t(Random(5));
    RandSeed = seed;
    ClearButtons();
    gBtnStart = true;
    gState = state;
    gStateTicks = t;
    proc();
    return drawn;
  }
  // A screen without bonus symbols but `symbol` on the given reels in the given row.
  static void SymbolOn(uint8_t symbol, std::initializer_list<int32_t> reels, int32_t row) {
    for (int32_t r = 0; r < 5; ++r)
      for (int32_t k = 0; k < 3; ++k) gReelStrips[r][k] = uint8_t((r + k * 2) % 8);
    for (const int32_t r : reels) gReelStrips[r][row] = symbol;
  }
  // The win of the spin that triggered, already saved.
  void SavedWin(uint32_t prize) {
    gPrize = prize;
    StoreSaveCounters();
    saved = Committed() = prize;
  }
  // From the bonus trigger (state 14) on until state 6: on tick 2 of each choice state, the key
  // that `key` gives for that state and the number of choices made before. Returns the
  // transcript without the trigger's own lines, but for those that `keep` names.
  template <typename Key>
  std::vector<std::string> PlayFromTrigger(std::initializer_list<uint16_t> choiceStates, Key key,
                                           const std::string& keep = "", int limit = 20000) {
    gState = gPrevState = 14;
    int presses = 0;
    for (int i = 0; i < limit && gState != 6 && !gFatalStopped; ++i) {
      if (gStateTicks == 2 && std::find(choiceStates.begin(), choiceStates.end(), gState) != choiceStates.end())
        Press(key(gState, presses++));
      Tick();
    }
    std::vector<std::string> events;
    for (const std::string& l : log) {
      const bool trigger = l.rfind("state 14", 0) == 0 || l.find("14@") != std::string::npos;
      if (!trigger || (!keep.empty() && l.find(keep) != std::string::npos)) events.push_back(l);
    }
    return events;
  }
  // The transcript lines holding `what`.
  std::vector<std::string> Lines(const std::string& what) const {
    std::vector<std::string> out;
    for (const std::string& l : log)
      if (l.find(what) != std::string::npos) out.push_back(l);
    return out;
  }
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

  std::vector<std::string> log;
  bool soundsEachTick = false;
  uint16_t lastState = 0xFFFF;
  uint32_t saved = 0;
  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
};

// A game's pack as the picture probe loads it (tests/picture_probe.h), with meters to show.
class PackProbe : public ::testing::Test {
 protected:
  void Load(int game) {
    ASSERT_TRUE(picture_probe::LoadProbe(game, pack, waves));
    gGame = game;
    gCredit = 5000;
    gPrize = 300;
    gBet = 1;
    gLines = 9;
    gTotalBet = 9;
  }
  void TearDown() override {
    DXImageList.clear();
    gState = 0;
    gTick = 0;
    gGame = 0;
  }
  // The missing picture a frame of the screen shows, -1 for none.
  int MissingIn(void (*draw)()) {
    std::fill(std::begin(scope.backend.Back().px), std::end(scope.backend.Back().px), uint16_t(0));
    draw();
    return picture_probe::MissingOnScreen(scope.backend.Back());
  }
  bool HasSound(int sound) const { return size_t(sound) < waves.size() && !waves[size_t(sound)].samples.empty(); }
  // How long a sound plays, in seconds.
  double Seconds(int sound) const {
    return HasSound(sound) ? double(waves[size_t(sound)].samples.size()) / waves[size_t(sound)].rate : 0;
  }
  testing_support::HeadlessScope scope;
  plat::PictureList pack;
  plat::WaveList waves;
};

}  // namespace bonus_game_support
