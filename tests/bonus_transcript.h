// A drawn cabinet that notes what a bonus does tick by tick: the states it enters, the sounds it
// starts and the saves of the win, each with the tick it happened in.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mixer.h"
#include "presentation/sound.h"
#include "tests/cycle_support.h"

namespace cycle_support {

class BonusTranscriptTest : public DrawnCabinetTest {
 protected:
  // The sounds noted; the others (the spin sounds of the reel screen) are passed over.
  virtual bool Noted(int32_t sound) const = 0;

  // The state runs from this tick, as after the trigger's SetState.
  void Enter(uint16_t state, uint32_t pool) {
    gAvPrize = pool;
    gState = gPrevState = state;
    gStateTicks = 0;
  }

  struct Event {
    uint32_t tick;
    std::string what;
    bool operator==(const Event&) const = default;
  };
  // One tick, noting the state entered, the sounds started and the saves of the win.
  void Step() {
    const uint16_t before = gState;
    const uint32_t saved = ReadStore().prize;
    ASSERT_EQ(Tick(), "");
    for (int32_t s = 0; s < 40; ++s)
      if (Noted(s) && plat::TheMixer().PlayingCopies(s) > 0)
        events.push_back({ticks, "sound " + std::to_string(s)});
    StopAllSounds();
    if (ReadStore().prize != saved) events.push_back({ticks, "saved " + std::to_string(ReadStore().prize)});
    if (gState != before) events.push_back({ticks, "state " + std::to_string(gState)});
    ++ticks;
  }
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
};

}  // namespace cycle_support
