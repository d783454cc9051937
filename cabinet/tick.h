// The tick: every 12 ms the devices are read and money taken in, the state procedures run, the
// frame is drawn and the lamps are shown.
#pragma once

// One whole tick, steps 1 to 14.
void MainTick();
