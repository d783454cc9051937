// Sound playback: the level and rate arithmetic, the silent attract mode, copies of one sample,
// stopping, and AnySoundPlaying from the tick a sound starts until its end.
#include <gtest/gtest.h>

#include "kernel/main_loop.h"
#include "platform/mixer.h"
#include "presentation/sound.h"
#include "kernel/settings.h"

namespace {

void Load(int count, size_t samples) {
  plat::WaveList w(static_cast<size_t>(count));
  for (auto& v : w) v.samples.assign(samples, 10000);
  SetWaveList(std::move(w));
}

TEST(PresentationSound, LevelAndRateArithmetic) {
  EXPECT_EQ(SoundLevel(63, 7), -169);
  EXPECT_EQ(SoundLevel(63, 1), -2167);
  EXPECT_EQ(SoundLevel(0, 7), -2500);
  EXPECT_EQ(SoundLevel(50, 7), 50 * 37 - 2500);
  EXPECT_EQ(SoundFrequency(0), 22000);
  EXPECT_EQ(SoundFrequency(8), 27000);
  EXPECT_EQ(SoundFrequency(-8), 17000);
  EXPECT_NEAR(plat::Mixer::GainFromLevel(0), 1.0, 1e-12);
  EXPECT_NEAR(plat::Mixer::GainFromLevel(-2000), 0.1, 1e-12);
  EXPECT_NEAR(plat::Mixer::GainFromLevel(500), 1.0, 1e-12);  // never louder than full
  double l, r;
  plat::Mixer::PanGains(-2000, l, r);
  EXPECT_DOUBLE_EQ(l, 1.0);
  EXPECT_NEAR(r, 0.1, 1e-12);
  plat::Mixer::PanGains(10000, l, r);
  EXPECT_NEAR(l, 1e-5, 1e-12);
  EXPECT_DOUBLE_EQ(r, 1.0);
}

TEST(PresentationSound, PanReversedAndSilentInTheAttractMode) {
  Load(8, 22000);
  gVolume = 7;
  gReverseAudio = true;
  gState = 200;
  PlaySound(3, 10, 0, 63);
  EXPECT_FALSE(AnySoundPlaying());
  EXPECT_EQ(DXWaveList[3].pan, -2000);  // the pan set stays on the item
  gState = 0;
  gVolume = 0;
  PlaySound(3, 10, 0, 63);
  EXPECT_FALSE(AnySoundPlaying());
  gVolume = 7;
  PlaySound(3, 10, 4, 63);
  EXPECT_TRUE(AnySoundPlaying());
  EXPECT_EQ(DXWaveList[3].volume, -169);
  EXPECT_EQ(DXWaveList[3].frequency, 22000);  // put back after the start
  EXPECT_EQ(DXWaveList[3].pan, -2000);         // the pan the call found
  gReverseAudio = false;
  StopAllSounds();
  PlaySound(99, 0, 0, 63);  // an index the list lacks plays nothing
  EXPECT_FALSE(AnySoundPlaying());
}

TEST(PresentationSound, CopiesStopAndEndOnTime) {
  plat::Mixer& m = plat::TheMixer();
  Load(4, 2200);  // a tenth of a second at 22,000 Hz
  gVolume = 7;
  gState = 0;
  gTick = 1000;
  for (int i = 0; i < 3; ++i) PlaySound(1, 0, 0, 63);
  PlaySound(2, 0, 0, 63);
  EXPECT_EQ(m.PlayingCopies(1), 3);
  StopSound(1);
  EXPECT_EQ(m.PlayingCopies(1), 0);
  EXPECT_TRUE(AnySoundPlaying());
  gTick = 1008;  // 96 ms later: still playing
  EXPECT_TRUE(AnySoundPlaying());
  gTick = 1009;  // 108 ms: over
  EXPECT_FALSE(AnySoundPlaying());
  // A busy mixer gives the oldest voice away.
  for (int i = 0; i < plat::Mixer::kVoices + 5; ++i) PlaySound(i % 4, 0, 0, 63);
  int total = 0;
  for (int i = 0; i < 4; ++i) total += m.PlayingCopies(i);
  EXPECT_EQ(total, plat::Mixer::kVoices);
  StopAllSounds();
}

TEST(PresentationSound, MixesLevelPanAndRate) {
  plat::Mixer m;
  m.SetOutputRate(22000);
  plat::WaveList w(1);
  w[0].samples.assign(100, 20000);
  m.SetWaves(std::move(w));
  ASSERT_TRUE(m.Start(0, -2000, 11000, -2000));  // left full, right -20 dB; level -20 dB; half rate
  int16_t out[2 * 250] = {};
  m.Render(out, 250);
  EXPECT_EQ(out[0], 2000);
  EXPECT_EQ(out[1], 200);
  EXPECT_EQ(out[2 * 150], 2000);  // half rate: 100 samples last 200 frames
  EXPECT_EQ(out[2 * 220], 0);
  EXPECT_FALSE(m.AnyPlaying());
}

TEST(PresentationSound, DoubleUpCuesByStateAndTick) {
  Load(10, 22000);
  gVolume = 7;
  struct Case {
    uint16_t state;
    uint32_t tick;
    int sound;  // -1 none
  } cases[] = {{50, 0, 1}, {6450, 0, 1}, {51, 11, 2}, {54, 5, 3}, {6454, 40, 2},
               {56, 50, 2}, {57, 1, 2},  {51, 12, -1}, {58, 0, -1}, {55, 21, -1}};
  for (const Case& c : cases) {
    StopAllSounds();
    gState = c.state;
    gStateTicks = c.tick;
    PlayDoubleUpCues(1, 2, 3);
    for (int s = 1; s <= 3; ++s)
      EXPECT_EQ(plat::TheMixer().PlayingCopies(s), s == c.sound ? 1 : 0) << c.state << "/" << c.tick;
  }
  StopAllSounds();
  gState = 0;
}

}  // namespace
