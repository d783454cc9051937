// QUENDAR's double-up and bonuses on the real tick (tests/bonus_game_support.h), with the cans
// and objects as at power-on and a transcript that logs every sound of each tick.
#pragma once
#include "cycle/reel_draw.h"
#include "cycle/spin.h"
#include "games/quendar/quendar_bonus.h"
#include "games/quendar/quendar_double.h"
#include "tests/bonus_game_support.h"

namespace quendar_support {

using bonus_game_support::kBlockTag;

class QuendarTest : public bonus_game_support::BonusGameTest {
 protected:
  void SetUp() override {
    BonusGameTest::SetUp();
    gBonusBetIndex = 7;  // no re-deal unless a test asks for one
    gPrize = 40;
    // The cans and objects as at power-on: the other cans' draws avoid what the cans still hold.
    for (int32_t i = 0; i < 5; ++i) {
      gBankiFrames[i] = gBankiValues[i] = 0;
      gQuendarObjectFrame[i] = gQuendarObjectPrize[i] = 0;
    }
    gBankiChoice = 0;
    gBankiRedealUsed = false;
    gQuendarSide = -1;
    gQuendarRise = gQuendarMultiplier = 0;
    SoundsEachTick(40);
    StoreSaveCounters();
    Committed() = saved = gPrize;
  }
};

// QUENDAR's pack as the picture probe loads it.
class PackProbe : public bonus_game_support::PackProbe {
 protected:
  void SetUp() override { Load(0); }
};

}  // namespace quendar_support
