/*
 * Connects an SDL output device to TheMixer(): once the device plays, SDL calls Pull whenever it
 * needs samples. Opening and closing also tell the mixer whether a device is pulling from it.
 */
#include <SDL.h>

#include "platform/audio.h"
#include "platform/mixer.h"

namespace plat {
namespace {

SDL_AudioDeviceID gDevice = 0;

void Pull(void*, Uint8* stream, int len) {
  // len counts bytes, and a stereo frame of two 16-bit samples takes 4: 2048 bytes are 512 frames.
  TheMixer().Render(reinterpret_cast<int16_t*>(stream), len / 4);
}

}  // namespace

bool OpenAudioDevice() {
  if (gDevice) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = Pull;
  gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!gDevice) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The device may run at another rate than 44100. It opens paused, so the mixer knows the rate
  // before the first Pull.
  TheMixer().SetOutputRate(have.freq);
  TheMixer().SetDevicePulled(true);
  SDL_PauseAudioDevice(gDevice, 0);
  return true;
}

bool AudioDeviceOpen() { return gDevice != 0; }

void CloseAudioDevice() {
  if (!gDevice) return;
  SDL_CloseAudioDevice(gDevice);  // waits for the callback to finish
  gDevice = 0;
  TheMixer().SetDevicePulled(false);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace plat
