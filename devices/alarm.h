// The alarm: beeps while the cabinet's alarm input is raised, silent on the service pages.
#pragma once
#include <cstdint>

extern uint8_t gAlarmLock;  // ticks until the alarm may beep again

void AlarmTick();
void AlarmBeep();
