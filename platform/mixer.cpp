/*
 * Mixes up to kVoices sounds from a shared wave list. Start fills a voice, and StepVoices moves
 * the voices on, either mixing for Render or silently for Advance. AdvanceToTick turns ticks into
 * frames for Advance while no device pulls the sound. One mutex guards all state; it is not
 * recursive, so a method holding it must not call another that locks.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat {

Mixer& TheMixer() {
  static Mixer m;
  return m;
}

double Mixer::GainFromLevel(int32_t level) {
  level = std::clamp<int32_t>(level, -10000, 0);
  // 2000 units are 20 dB, a factor of ten: 0 gives 1.0, -2000 gives 0.1 and the floor of -10000
  // gives 0.00001.
  return std::pow(10.0, level / 2000.0);
}

void Mixer::PanGains(int32_t pan, double& left, double& right) {
  pan = std::clamp<int32_t>(pan, -10000, 10000);
  // Only the side away from the pan is lowered: pan 2000 gives left 0.1 and right 1.0.
  left = pan > 0 ? GainFromLevel(-pan) : 1.0;
  right = pan < 0 ? GainFromLevel(pan) : 1.0;
}

void Mixer::SetWaves(WaveList waves) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Voices hold indexes into waves_, so they must stop before the list changes under them.
  for (Voice& v : voices_) v.active = false;
  waves_ = std::move(waves);
}

size_t Mixer::WaveCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return waves_.size();
}

bool Mixer::Start(int index, int32_t pan, int32_t frequency, int32_t level) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (index < 0 || size_t(index) >= waves_.size()) return false;
  Voice* slot = nullptr;
  for (Voice& v : voices_)
    if (!v.active) {
      slot = &v;
      break;
    }
  if (!slot) {
    // Serials only grow, so the lowest one marks the voice started longest ago.
    slot = &voices_[0];
    for (Voice& v : voices_)
      if (v.serial < slot->serial) slot = &v;
  }
  double l, r;
  PanGains(pan, l, r);
  const double g = GainFromLevel(level);
  frequency = std::clamp<int32_t>(frequency, 100, 200000);
  // An empty sample still counts as started and returns true, but its voice stays idle.
  slot->active = !waves_[size_t(index)].samples.empty();
  slot->wave = index;
  slot->pos = 0;
  // Wave samples per output frame: 22050 Hz at an output rate of 44100 gives 0.5, so each sample
  // spans two frames.
  slot->step = double(frequency) / rate_;
  slot->left = float(l * g);
  slot->right = float(r * g);
  slot->serial = ++serial_;
  return true;
}

void Mixer::Stop(int index) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& v : voices_)
    if (v.wave == index) v.active = false;
}

void Mixer::StopAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& v : voices_) v.active = false;
}

bool Mixer::AnyPlaying() const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const Voice& v : voices_)
    if (v.active) return true;
  return false;
}

int Mixer::PlayingCopies(int index) const {
  std::lock_guard<std::mutex> lock(mutex_);
  int n = 0;
  for (const Voice& v : voices_) n += v.active && v.wave == index;
  return n;
}

// The caller must hold mutex_. A null out moves the positions without mixing.
void Mixer::StepVoices(int frames, int16_t* out) {
  std::vector<float> mix;
  if (out) mix.assign(size_t(frames) * 2, 0.0f);
  for (Voice& v : voices_) {
    if (!v.active) continue;
    const std::vector<int16_t>& s = waves_[size_t(v.wave)].samples;
    const double n = double(s.size());
    if (!out) {
      v.pos += v.step * frames;
      if (v.pos >= n) v.active = false;
      continue;
    }
    for (int f = 0; f < frames; ++f) {
      if (v.pos >= n) {
        v.active = false;
        break;
      }
      const size_t i = size_t(v.pos);
      const float frac = float(v.pos - double(i));
      // Past the last sample the interpolation runs towards zero, so the sound ends without
      // reading beyond the data.
      const float a = s[i], b = i + 1 < s.size() ? s[i + 1] : 0.0f;
      const float x = a + (b - a) * frac;
      mix[2 * f] += x * v.left;
      mix[2 * f + 1] += x * v.right;
      v.pos += v.step;
    }
    if (v.pos >= n) v.active = false;
  }
  // Voices are summed in float and clamped once here, so loud voices of opposite sign can still
  // cancel.
  if (out)
    for (size_t k = 0; k < mix.size(); ++k)
      out[k] = int16_t(std::clamp(std::lround(mix[k]), -32768L, 32767L));
}

void Mixer::Render(int16_t* out, int frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  StepVoices(frames, out);
}

void Mixer::Advance(int frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  StepVoices(frames, nullptr);
}

void Mixer::AdvanceToTick(uint32_t tick) {
  int frames = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const uint32_t last = lastTick_;
    const bool known = tickKnown_;
    // Recorded even while the device pulls, so a later switch to ticks does not replay that time.
    lastTick_ = tick;
    tickKnown_ = true;
    if (pulled_ || !known) return;
    // A tick counter set back (a new run) moves nothing; long gaps are capped at a minute.
    const uint32_t ticks = std::min<uint32_t>(tick - last, 5000u);
    if (tick < last) return;
    // One tick at 44100 Hz gives 12 * 44100 / 1000 = 529 frames; the 64-bit product avoids
    // overflow.
    frames = int(uint64_t(ticks) * kTickMs * uint64_t(rate_) / 1000);
  }
  // The lock is released by now, because Advance takes it again.
  if (frames > 0) Advance(frames);
}

void Mixer::SetOutputRate(int hz) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (hz > 0) rate_ = hz;
}

int Mixer::OutputRate() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return rate_;
}

void Mixer::SetDevicePulled(bool pulled) {
  std::lock_guard<std::mutex> lock(mutex_);
  pulled_ = pulled;
}

bool Mixer::DevicePulled() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pulled_;
}

}  // namespace plat
