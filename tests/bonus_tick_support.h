// A bonus game on the drawn cabinet's real tick: the player's money and bet of a spin that
// triggered it, and a transcript of the sounds each tick starts, the saves of the win and the
// states entered.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/mixer.h"
#include "presentation/sound.h"
#include "tests/cycle_support.h"

namespace bonus_tick_support {

inline constexpr uint32_t kTotalBet = 10;  // money units: 2 credits a line on 5 lines, 1 a credit

class BonusTickTest : public cycle_support::DrawnCabinetTest {
 protected:
  // The game played and the sounds its bonus starts that the transcript notes.
  BonusTickTest(int32_t game, std::vector<int32_t> sounds) : game_(game), sounds_(std::move(sounds)) {}
  void SetUp() override {
    DrawnCabinetTest::SetUp();
    gGame = game_;
    gIn = 1000000;
    gCredit = 500;
    gPrize = 30;  // the spin's win before the bonus
    gBet = 2;
    gLines = 5;
    gTotalBet = 10;
    StoreSaveCounters();
  }
  // The trigger's SetState(first): the bonus runs from this tick on a pool.
  static void EnterState(uint16_t first, uint32_t pool) {
    gAvPrize = pool;
    gState = gPrevState = first;
    gStateTicks = 0;
  }
  struct Event {
    uint32_t tick;
    std::string what;
    bool operator==(const Event&) const = default;
  };
  // One tick, noting the sounds started (then silenced, so the next start shows), the saves of
  // the win and the state entered.
  void Step() {
    const uint16_t before = gState;
    const uint32_t saved = cycle_support::ReadStore().prize;
    ASSERT_EQ(Tick(), "");
    for (int32_t s : sounds_)
      if (plat::TheMixer().PlayingCopies(s) > 0) events.push_back({ticks, "sound " + std::to_string(s)});
    StopAllSounds();
    const uint32_t now = cycle_support::ReadStore().prize;
    if (now != saved) events.push_back({ticks, "saved " + std::to_string(now)});
    if (gState != before) events.push_back({ticks, "state " + std::to_string(gState)});
    ++ticks;
  }
  bool Noted(const Event& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
  void StepUntil(uint16_t state, int limit = 3000) {
    for (int i = 0; i < limit && gState != state; ++i) Step();
    ASSERT_EQ(gState, state);
  }
  // The tick of the nth event `what`, -1 when there is none.
  int64_t At(const std::string& what, size_t nth = 0) const {
    for (const Event& e : events)
      if (e.what == what && nth-- == 0) return int64_t(e.tick);
    return -1;
  }
  std::vector<uint16_t> StatesEntered() const {
    std::vector<uint16_t> s;
    for (const Event& e : events)
      if (e.what.rfind("state ", 0) == 0) s.push_back(uint16_t(std::stoi(e.what.substr(6))));
    return s;
  }

  uint32_t ticks = 0;
  std::vector<Event> events;

 private:
  int32_t game_;
  std::vector<int32_t> sounds_;
};

}  // namespace bonus_tick_support
