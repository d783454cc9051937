// Sound playback: samples of the current game's wave list started by index with a pan, a pitch
// and a volume scaled by the VOLUME setting, stopped, and waited for; the double-up cues.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/waves.h"

// One item of the wave list as playback sees it: the values it sets before it starts the item.
struct TWaveItem {
  int32_t pan = 0;           // -10000 (left) .. 10000 (right)
  int32_t frequency = 22000; // Hz
  int32_t volume = 0;        // hundredths of a decibel, 0 full level
};

extern std::vector<TWaveItem> DXWaveList;  // the current game's sounds (samples in the mixer)

// Replaces the current game's sounds; the mixer is locked while the list changes.
void SetWaveList(plat::WaveList waves);

void PlaySound(int32_t sound, int32_t pan, int32_t pitch, int32_t volume);
void StopSound(int32_t sound);
void StopAllSounds();
bool AnySoundPlaying();
void PlayDoubleUpCues(int32_t startSound, int32_t stepSound, int32_t winSound);

// The arithmetic of PlaySound: the level in hundredths of a decibel for a volume 0..63 at the
// VOLUME setting, and the playing rate for a pitch.
int32_t SoundLevel(int32_t volume, int32_t masterVolume);
int32_t SoundFrequency(int32_t pitch);
