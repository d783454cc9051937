// The software mixer: many voices over one wave list, each voice playing a sample at its own
// rate, level and pan, mixed into 16-bit stereo. The audio device's callback pulls it; without a
// device the cabinet's tick pushes it forward, so sounds still end on time in headless runs.
#pragma once
#include <cstdint>
#include <mutex>

#include "platform/waves.h"

namespace plat {

class Mixer {
 public:
  static constexpr int kVoices = 32;
  static constexpr int kTickMs = 12;

  // Replaces the wave list; every voice stops. Locked against the device callback.
  void SetWaves(WaveList waves);
  size_t WaveCount() const;

  // Starts a new copy of the sample: pan -10000 (left) .. 10000 (right) in hundredths of a
  // decibel of the opposite side, frequency in Hz, level in hundredths of a decibel (0 full).
  // A busy mixer gives the oldest voice to the new sound. False for an unknown index.
  bool Start(int index, int32_t pan, int32_t frequency, int32_t level);
  void Stop(int index);  // every playing copy of the sample
  void StopAll();
  bool AnyPlaying() const;
  int PlayingCopies(int index) const;

  // Mixes frames of interleaved stereo into out (the device callback).
  void Render(int16_t* out, int frames);
  // Moves every voice on by frames without producing sound.
  void Advance(int frames);
  // Without a device: moves the voices on by the ticks since the last call (12 ms each).
  void AdvanceToTick(uint32_t tick);

  void SetOutputRate(int hz);
  int OutputRate() const;
  void SetDevicePulled(bool pulled);
  bool DevicePulled() const;

  // The arithmetic of levels and pans, as linear gains.
  static double GainFromLevel(int32_t level);
  static void PanGains(int32_t pan, double& left, double& right);

 private:
  struct Voice {
    bool active = false;
    int wave = -1;
    double pos = 0, step = 0;
    float left = 0, right = 0;
    uint64_t serial = 0;
  };
  void StepVoices(int frames, int16_t* out);

  mutable std::mutex mutex_;
  WaveList waves_;
  Voice voices_[kVoices];
  uint64_t serial_ = 0;
  int rate_ = 44100;
  bool pulled_ = false;
  bool tickKnown_ = false;
  uint32_t lastTick_ = 0;
};

// The machine's one mixer.
Mixer& TheMixer();

}  // namespace plat
