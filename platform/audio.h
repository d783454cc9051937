// The sound device: opened by the window backend at start, closed at the end. Without it (headless
// runs, a machine without sound) the mixer still runs, moved on by the tick.
#pragma once

namespace plat {

bool OpenAudioDevice();  // 16-bit stereo output pulling TheMixer(); false when there is none
void CloseAudioDevice();
bool AudioDeviceOpen();  // the device is open and playing

}  // namespace plat
