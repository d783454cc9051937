/*
 * Each tick lowers a countdown and, when it is 0 with the input raised outside states 250 to 279,
 * reloads it with 30 and beeps, so a held input beeps every 30 ticks.
 */
#include "devices/alarm.h"

#include "devices/keyboard.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "presentation/sound.h"
#include "kernel/settings.h"

uint8_t gAlarmLock;
REGISTER_VAR(gAlarmLock);

namespace {
constexpr uint8_t kBeepInterval = 30;
constexpr int32_t kAlarmSound = 6;
bool InServicePages() { return gState >= 250 && gState <= 279; }
}  // namespace

void AlarmTick() {
  if (gAlarmLock > 0) --gAlarmLock;
  if (gAlarmInput && gAlarmLock == 0 && !InServicePages()) {
    gAlarmLock = kBeepInterval;
    AlarmBeep();
  }
}

void AlarmBeep() {
  // A volume of 0 mutes the beep.
  if (gAlarmVolume == 0) return;
  // The beep plays at the alarm's own volume, whatever the game's volume is.
  const int32_t volume = gVolume;
  gVolume = gAlarmVolume;
  PlaySound(kAlarmSound, 0, 0, 63);
  gVolume = volume;
}
