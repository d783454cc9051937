#include "presentation/sound.h"

#include <cmath>

#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "platform/mixer.h"
#include "kernel/settings.h"

std::vector<TWaveItem> DXWaveList;

namespace {

// Without a sound device the voices move on with the ticks, so waits for a sound's end still end.
void SyncMixer() { plat::TheMixer().AdvanceToTick(gTick); }

struct Cue {
  uint16_t state;  // the card double-up's state; the cans double-up's is 6400 higher
  uint32_t tick;
  int which;       // 0 start, 1 step, 2 win
};

constexpr Cue kDoubleUpCues[] = {
    {50, 0, 0},  {51, 11, 1}, {53, 1, 1},  {54, 5, 2},  {54, 20, 1}, {54, 40, 1},
    {55, 20, 1}, {56, 20, 1}, {56, 50, 1}, {57, 1, 1},
};

}  // namespace

void SetWaveList(plat::WaveList waves) {
  std::vector<TWaveItem> items(waves.size());
  for (size_t i = 0; i < waves.size(); ++i) items[i].frequency = int32_t(waves[i].rate);
  plat::TheMixer().SetWaves(std::move(waves));
  DXWaveList = std::move(items);
}

int32_t SoundLevel(int32_t volume, int32_t masterVolume) {
  // Extended precision, as the cabinet always computed it: 63 / 7 x 7 must stay 63.
  const long double v = std::floor((long double)volume / 7 * masterVolume);
  return int32_t(v) * 37 - 2500;
}

int32_t SoundFrequency(int32_t pitch) { return 22000 + 625 * pitch; }

void PlaySound(int32_t sound, int32_t pan, int32_t pitch, int32_t volume) {
  if (sound < 0 || size_t(sound) >= DXWaveList.size()) return;
  SyncMixer();
  TWaveItem& item = DXWaveList[size_t(sound)];
  const int32_t oldPan = item.pan, oldFrequency = item.frequency;
  item.pan = (gReverseAudio ? -pan : pan) * 200;
  if (gVolume == 0 || gState == 200) return;  // the pan just set stays on the item
  item.volume = SoundLevel(volume, gVolume);
  item.frequency = SoundFrequency(pitch);
  plat::TheMixer().Start(sound, item.pan, item.frequency, item.volume);
  item.pan = oldPan;
  item.frequency = oldFrequency;
}

void StopSound(int32_t sound) {
  SyncMixer();
  plat::TheMixer().Stop(sound);
}

void StopAllSounds() {
  SyncMixer();
  plat::TheMixer().StopAll();
}

bool AnySoundPlaying() {
  SyncMixer();
  return plat::TheMixer().AnyPlaying();
}

void PlayDoubleUpCues(int32_t startSound, int32_t stepSound, int32_t winSound) {
  const int32_t sounds[3] = {startSound, stepSound, winSound};
  for (const Cue& c : kDoubleUpCues)
    if ((gState == c.state || gState == c.state + 6400) && gStateTicks == c.tick)
      PlaySound(sounds[c.which], 0, 0, 63);
}
