// Drawing helpers, drum pictures, the fade's scaling, the count-up and the frame animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "kernel/fade.h"
#include "kernel/main_loop.h"
#include "money/counters.h"
#include "money/screen.h"
#include "platform/canvas.h"
#include "platform/mixer.h"
#include "platform/pictures.h"
#include "presentation/anim.h"
#include "presentation/countup.h"
#include "presentation/draw.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "kernel/settings.h"
#include "tests/test_support.h"

namespace {

using testing_support::HeadlessScope;

TEST(PresentationBlit, ClipsOnEverySideAtAnyOffset) {
  HeadlessScope scope;
  plat::Surface& s = scope.backend.Back();
  const plat::Picture p = plat::Picture::Filled(100, 80, 0x1111);
  const int offsets[][2] = {{-50, -40}, {600, 450}, {-99, 0},       {639, 479},  {-100, 0},
                            {640, 0},   {0, -80},   {0, 480},       {-2147483647, 5},
                            {2147483600, 5}, {5, -2147483647}, {300, 2147483000}};
  for (auto& o : offsets) {
    std::fill(std::begin(s.px), std::end(s.px), uint16_t(0));
    plat::Blit(s, p, o[0], o[1]);
    plat::BlitStretched(s, p, o[0], o[1], 300, 200);
    long n = 0;
    for (uint16_t v : s.px) n += v != 0;
    const long x0 = std::max<long>(o[0], 0), x1 = std::min<long>(long(o[0]) + 300, 640);
    const long y0 = std::max<long>(o[1], 0), y1 = std::min<long>(long(o[1]) + 200, 480);
    EXPECT_EQ(n, std::max(0L, x1 - x0) * std::max(0L, y1 - y0)) << o[0] << "," << o[1];
  }
}

TEST(PresentationBlit, KeyedPixelsLeaveTheScreenAndPatternZeroIsDrawn) {
  HeadlessScope scope;
  plat::Surface& s = scope.backend.Back();
  std::fill(std::begin(s.px), std::end(s.px), uint16_t(7));
  plat::Picture p = plat::Picture::Filled(4, 1, 0xF81F);
  p.At(1, 0) = 0x0001;
  p.At(3, 0) = 0x0003;
  p.transparent = true;
  p.key = 0xF81F;
  p.patternWidth = 2;
  plat::Blit(s, p, 10, 10);
  EXPECT_EQ(s.Row(10)[10], 7);
  EXPECT_EQ(s.Row(10)[11], 1);
  EXPECT_EQ(s.Row(10)[12], 7);  // the second pattern is not drawn
  EXPECT_EQ(s.Row(10)[13], 7);
}

// A digit font of 20-pixel pictures 100..110 whose pixels name their index.
void LoadDigits(int width) {
  DXImageList.assign(111, plat::Picture());
  for (int d = 0; d <= 10; ++d) DXImageList[size_t(100 + d)] = plat::Picture::Filled(width, 1, uint16_t(100 + d));
}

std::vector<std::pair<int, int>> Runs(const plat::Surface& s, int y) {
  std::vector<std::pair<int, int>> runs;  // (x, picture) where a picture starts
  for (int x = 0; x < 640; ++x)
    if (s.Row(y)[x] != 0 && (x == 0 || s.Row(y)[x - 1] != s.Row(y)[x])) runs.push_back({x, s.Row(y)[x]});
  return runs;
}

// The blit and the fill against the pixel-at-a-time forms they replaced, on random pictures,
// keys, sizes and places (off every edge included) over a screen of noise.
namespace blit_reference {

void Blit(plat::Surface& s, const plat::Picture& p, int x, int y) {
  const int w = std::min(p.Width(), p.width), h = std::min(p.Height(), p.height);
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      const long sx = long(x) + col, sy = long(y) + row;
      if (sx < 0 || sx >= plat::kScreenW || sy < 0 || sy >= plat::kScreenH) continue;
      const uint16_t v = p.At(col, row);
      if (!p.transparent || v != p.key) s.px[sy * plat::kScreenW + sx] = v;
    }
}

void FillRect(plat::Surface& s, int left, int top, int right, int bottom, uint32_t colour) {
  for (long y = std::max(top, 0); y < std::min(bottom, plat::kScreenH); ++y)
    for (long x = std::max(left, 0); x < std::min(right, plat::kScreenW); ++x)
      s.px[y * plat::kScreenW + x] = plat::Rgb565FromBgr(colour);
}

}  // namespace blit_reference

TEST(PresentationBlit, KeyedAndPlainBlitsEqualThePixelByPixelCopy) {
  std::mt19937 rng(2512);
  auto below = [&](int n) { return int(rng() % uint32_t(n)); };
  auto got = std::make_unique<plat::Surface>(), want = std::make_unique<plat::Surface>();
  for (uint16_t& v : got->px) v = uint16_t(rng());
  *want = *got;
  const int sides[] = {1, 2, 7, 15, 16, 17, 31, 32, 33, 98, 250, 640, 700};
  for (int round = 0; round < 2000; ++round) {
    plat::Picture p = plat::Picture::Filled(sides[below(13)], sides[below(10)], 0);
    if (below(3) == 0) p.patternWidth = below(p.width) + 1;
    if (below(3) == 0) p.patternHeight = below(p.height) + 1;
    p.transparent = below(4) != 0;
    p.key = uint16_t(below(3) == 0 ? 0 : rng());
    // Runs of the key, single key pixels and pixels one bit off it.
    for (uint16_t& v : p.px) {
      const int k = below(8);
      v = k < 3 ? p.key : k == 3 ? uint16_t(p.key ^ (1u << below(16))) : uint16_t(rng());
    }
    const int x = below(900) - 300, y = below(700) - 250;
    plat::Blit(*got, p, x, y);
    blit_reference::Blit(*want, p, x, y);
    // The rows around the picture every round, the whole screen now and then.
    const int from = round % 250 == 0 ? 0 : std::clamp(y - 1, 0, plat::kScreenH);
    const int to = round % 250 == 0 ? plat::kScreenH : std::clamp(y + p.height + 1, 0, plat::kScreenH);
    ASSERT_TRUE(std::equal(got->Row(from), got->Row(from) + (to - from) * plat::kScreenW, want->Row(from)))
        << "round " << round << ": " << p.width << "x" << p.height << " at " << x << "," << y;
  }
  EXPECT_TRUE(std::equal(got->px, got->px + plat::kScreenW * plat::kScreenH, want->px));
}

TEST(PresentationFill, FillEqualsThePixelByPixelFill) {
  std::mt19937 rng(25);
  auto below = [&](int n) { return int(rng() % uint32_t(n)); };
  auto got = std::make_unique<plat::Surface>(), want = std::make_unique<plat::Surface>();
  for (uint16_t& v : got->px) v = uint16_t(rng());
  *want = *got;
  const int cases[][4] = {{0, 0, 640, 480}, {-5, -5, 1000, 1000}, {10, 10, 10, 50},
                          {30, 20, 10, 40},  {639, 479, 640, 480}, {0, 0, 15, 1},
                          {0, 0, 16, 1},     {0, 0, 17, 1},       {700, 0, 800, 10}};
  for (auto& c : cases) {
    plat::FillRect(*got, c[0], c[1], c[2], c[3], 0x123456);
    blit_reference::FillRect(*want, c[0], c[1], c[2], c[3], 0x123456);
  }
  for (int round = 0; round < 3000; ++round) {
    const int l = below(800) - 80, t = below(600) - 60;
    const int r = l + below(80) - 4 + (below(4) == 0 ? below(700) : 0), b = t + below(60) - 4;
    const uint32_t colour = rng() & 0xFFFFFF;
    plat::FillRect(*got, l, t, r, b, colour);
    blit_reference::FillRect(*want, l, t, r, b, colour);
  }
  EXPECT_TRUE(std::equal(got->px, got->px + plat::kScreenW * plat::kScreenH, want->px));
}

// The text cache gives up its least recently drawn texts one by one when it is full: texts drawn
// all along, texts dropped and rendered again and the warming of a surface leave the same pixels.
TEST(PresentationText, TextsDrawTheSameWhenTheCacheIsFullAndTheSurfaceWarmed) {
  struct Case {
    const char* text;
    plat::Font font;
  };
  const Case cases[] = {
      {"CREDIT 12345", {"Arial", 12, true, 0x00FFFF}},
      {"0123456789", {"Times New Roman", 20, false, 0xFFFFFF}},
      {"WIN 500", {"Tahoma", 9, false, 0x0000FF}},
      {"BET", {"Courier New", 14, true, 0x00FF00}},
  };
  auto draw = [](const Case& c) {
    auto s = std::make_unique<plat::Surface>();
    std::fill(std::begin(s->px), std::end(s->px), uint16_t(0x1234));
    plat::TextOut(*s, 3, 5, c.text, c.font);
    return s;
  };
  std::vector<std::unique_ptr<plat::Surface>> first;
  for (const Case& c : cases) first.push_back(draw(c));
  ASSERT_NE(std::count(std::begin(first[0]->px), std::end(first[0]->px), uint16_t(0x1234)),
            plat::kScreenW * plat::kScreenH)
      << "no text was drawn";
  auto scratch = std::make_unique<plat::Surface>();
  for (int i = 0; i < 5000; ++i) {
    plat::TextOut(*scratch, 0, 0, "filler " + std::to_string(i), plat::Font{});
    // The first case stays in use the whole time; the others drop out of the cache.
    if (i % 100 == 0) EXPECT_TRUE(std::equal(std::begin(first[0]->px), std::end(first[0]->px),
                                             std::begin(draw(cases[0])->px)));
  }
  for (size_t k = 0; k < std::size(cases); ++k) {
    auto again = draw(cases[k]);
    plat::WarmSurface(*again);
    EXPECT_TRUE(std::equal(std::begin(first[k]->px), std::end(first[k]->px), std::begin(again->px)))
        << cases[k].text;
  }
}

TEST(PresentationNumbers, CentredOnTheDigitZeroWidth) {
  HeadlessScope scope;
  plat::Surface& s = scope.backend.Back();
  LoadDigits(20);
  struct Case {
    int value;
    std::vector<std::pair<int, int>> runs;
  } cases[] = {
      {1205, {{280, 101}, {300, 102}, {320, 100}, {340, 105}}},
      {0, {{310, 100}}},
      {7, {{310, 107}}},
  };
  for (const Case& c : cases) {
    std::fill(std::begin(s.px), std::end(s.px), uint16_t(0));
    DrawNumber(c.value, 100, 320, 5);
    EXPECT_EQ(Runs(s, 5), c.runs) << c.value;
  }
  std::fill(std::begin(s.px), std::end(s.px), uint16_t(0));
  DrawNumberIfPositive(0, 100, 320, 5);
  EXPECT_TRUE(Runs(s, 5).empty());
  DXImageList.assign(1, plat::Picture::Filled(45, 1, 9));
  DrawImageCentred(0, 6, 100);
  EXPECT_EQ(Runs(s, 6), (std::vector<std::pair<int, int>>{{78, 9}}));
  DrawImage(5000, 0, 0);  // an index the pack lacks draws nothing
  DrawImage(-1, 0, 0);
}

TEST(PresentationNumbers, MoneyText) {
  char buf[32];
  EXPECT_STREQ(MoneyText(12345, buf), " 1234.50 ");
  EXPECT_STREQ(MoneyText(5, buf), " 0.50 ");
  EXPECT_STREQ(MoneyText(0, buf), " 0.00 ");
  EXPECT_STREQ(MoneyText(-15, buf), " -1.50 ");
}

// A 6 x h symbol whose rows are distinct greys.
plat::Picture Rows(int h) {
  plat::Picture p = plat::Picture::Filled(6, h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < 6; ++x) p.At(x, y) = plat::Rgb565(uint8_t(y * 2), uint8_t(255 - y), 200);
  return p;
}

uint16_t Dark(uint16_t px, int d) {
  uint8_t c[3];
  plat::Rgb565ToRgb(px, c[0], c[1], c[2]);
  for (uint8_t& b : c) b = uint8_t(std::lround(b / (d * d / 2200.0 + 1)));
  return plat::Rgb565(c[0], c[1], c[2]);
}

TEST(PresentationDrum, RowsBendTowardsTheEdgesOverTheGameBackground) {
  const int h = 86;
  const plat::Picture src = Rows(h);
  struct Case {
    bool top;
    int srcRow, dstRow;
  } cases[] = {
      {true, 3, 6},    // rows 0 to 3 all land on 6 (round(t x t / 190) + 2); the last one stays
      {true, 11, 9},   // t = 37: 7.2 -> 7
      {true, 69, 50},  // t = 95: 47.5 rounds to the even 48
      {true, 59, 40},  // t = 85: 38.03 -> 38
      {false, 85, 81}, // t = 22: 85 - (round(2.55) + 1)
      {false, 0, 24},  // t = 107: 85 - (round(60.26) + 1)
  };
  const plat::Picture top = DrumTopView(src, 0xFFFFFF);
  const plat::Picture bottom = DrumBottomView(src, 0x95F8FE);
  for (const Case& c : cases) {
    const plat::Picture& v = c.top ? top : bottom;
    const int d = c.top ? (h - 1) - c.dstRow : c.dstRow;
    EXPECT_EQ(v.At(3, c.dstRow), Dark(src.At(3, c.srcRow), d)) << c.srcRow << "->" << c.dstRow;
  }
  // Row 0 of the top view is never written: the background, darkened most.
  EXPECT_EQ(top.At(0, 0), Dark(plat::Rgb565FromBgr(0xFFFFFF), h - 1));
  EXPECT_EQ(bottom.At(0, h - 1), Dark(plat::Rgb565FromBgr(0x95F8FE), h - 1));
  EXPECT_EQ(DrumBackground(7), 0x95F8FEu);
  EXPECT_EQ(DrumBackground(1), 0xFFFFFFu);
  EXPECT_EQ(DrumBackground(2), 0xFFFFFFu);
}

// Runs AnimateSymbol of symbol 9 (pictures 200.., sound 2) over the state's ticks 0..last and
// notes at which ticks its sound started and when it first reported the end.
struct Trigger {
  std::vector<uint32_t> sounds;
  uint32_t over = 0;
  int32_t cells[5][3] = {};  // the grid after the last tick
};

Trigger RunTrigger(const std::vector<std::pair<int, int>>& at, int32_t frames, int32_t perFrame,
                   int32_t delay, uint32_t last) {
  for (auto& reel : gReelStrips)
    for (uint8_t& sym : reel) sym = 0;
  for (auto [reel, row] : at) gReelStrips[reel][row] = 9;
  plat::WaveList w(3);
  for (auto& v : w) v.samples.assign(220000, 1000);  // long enough to outlast the run
  SetWaveList(std::move(w));
  gVolume = 7;
  gState = 0;
  gTick = 0;
  Trigger r;
  bool over = false;
  for (gStateTicks = 0; gStateTicks <= last; ++gStateTicks) {
    const int before = plat::TheMixer().PlayingCopies(2);
    const bool done = AnimateSymbol(9, 200, frames, perFrame, delay, 2);
    if (plat::TheMixer().PlayingCopies(2) > before) r.sounds.push_back(gStateTicks);
    if (done && !over) r.over = gStateTicks;
    over = over || done;
  }
  std::copy(&gCellImages[0][0], &gCellImages[0][0] + 15, &r.cells[0][0]);
  StopAllSounds();
  return r;
}

TEST(PresentationTrigger, OccurrencesStartInTurnAndEndAfterTheLastFrame) {
  struct Case {
    std::vector<std::pair<int, int>> at;  // (reel, row) showing the symbol
    int32_t delay;
    uint32_t last;                        // the state tick the grid is looked at
    std::vector<uint32_t> sounds;
    uint32_t over;
    std::vector<std::pair<int, int>> shown;  // (reel, picture) drawn at the last tick
  } cases[] = {
      // Three together: one sound, frames 0..14 of 4 ticks, over on tick 61, last frame kept.
      {{{0, 1}, {2, 0}, {4, 2}}, 0, 80, {0}, 61, {{0, 214}, {2, 214}, {4, 214}}},
      {{{0, 1}, {2, 0}, {4, 2}}, 0, 59, {0}, 0, {{0, 214}, {2, 214}, {4, 214}}},
      {{{0, 1}, {2, 0}, {4, 2}}, 0, 4, {0}, 0, {{0, 201}, {2, 201}, {4, 201}}},
      // A start delay of 20: each occurrence starts with its own sound, 3 x 20 + 60 + 1.
      {{{1, 0}, {3, 1}, {4, 0}}, 20, 130, {0, 20, 40}, 121, {{1, 214}, {3, 214}, {4, 214}}},
      {{{1, 0}, {3, 1}, {4, 0}}, 20, 19, {0}, 0, {{1, 204}}},
      // The symbol twice on one reel counts twice: the third occurrence finds no reel left and
      // draws nothing, but its sound still comes on its tick.
      {{{0, 0}, {0, 2}, {3, 1}}, 20, 130, {0, 20, 40}, 121, {{0, 214}, {3, 214}}},
  };
  for (const Case& c : cases) {
    const Trigger r = RunTrigger(c.at, 15, 4, c.delay, c.last);
    EXPECT_EQ(r.sounds, c.sounds) << c.delay << " " << c.last;
    EXPECT_EQ(r.over, c.over) << c.delay << " " << c.last;
    std::vector<std::pair<int, int>> shown;
    for (int reel = 0; reel < 5; ++reel)
      for (int row = 0; row < 3; ++row)
        if (r.cells[reel][row] != 0) {
          shown.push_back({reel, r.cells[reel][row]});
          EXPECT_EQ(row, RowOfSymbol(reel, 9));
        }
    EXPECT_EQ(shown, c.shown) << c.delay << " " << c.last;
  }
}

TEST(PresentationFade, ScalingIsByteTimesLevelDiv32) {
  std::vector<uint16_t> src(kFadePixels, 0xFFFF), dst(kFadePixels);
  const int cases[][2] = {{28, 223}, {4, 31}, {1, 7}, {31, 247}, {32, 255}, {0, 0}};
  for (auto& c : cases) {
    ScaleBrightness(src.data(), dst.data(), c[0]);
    EXPECT_EQ(dst[0], plat::Rgb565(uint8_t(c[1]), uint8_t(c[1]), uint8_t(c[1]))) << c[0];
    EXPECT_EQ(dst[kFadePixels - 1], dst[0]);
  }
  // Components $84, $41, $21 halve to $42, $20, $10; a single row leaves the next one alone.
  src[0] = plat::Rgb565(0x80, 0x40, 0x20);
  dst.assign(kFadePixels, 0x1234);
  ScaleBrightness(src.data(), dst.data(), 16, 1);
  EXPECT_EQ(dst[0], plat::Rgb565(0x42, 0x20, 0x10));
  EXPECT_EQ(dst[plat::kScreenW - 1], plat::Rgb565(0x7F, 0x7F, 0x7F));
  EXPECT_EQ(dst[plat::kScreenW], 0x1234);
}

// The fade as it was first built: the frame widened to a 24-bit picture, scaled two bytes a
// multiplication on 32-bit words, and narrowed back to RGB565.
namespace fade_reference {

std::vector<uint32_t> ToTrueColour(const uint16_t* px) {
  std::vector<uint32_t> words(kFadePixels * 3 / 4);
  uint8_t* d = reinterpret_cast<uint8_t*>(words.data());
  for (int i = 0; i < kFadePixels; ++i, d += 3) plat::Rgb565ToRgb(px[i], d[2], d[1], d[0]);
  return words;
}

void Scale(const std::vector<uint32_t>& source, std::vector<uint32_t>& target, uint32_t level) {
  for (size_t i = 0; i < source.size(); ++i) {
    const uint32_t w = source[i];
    target[i] = ((((w & 0xFF00FF00u) >> 5) * level) & 0xFF00FF00u) |
                ((((w & 0x00FF00FFu) * level) >> 5) & 0x00FF00FFu);
  }
}

void ToSurface(const std::vector<uint32_t>& words, uint16_t* px) {
  const uint8_t* d = reinterpret_cast<const uint8_t*>(words.data());
  for (int i = 0; i < kFadePixels; ++i, d += 3) px[i] = plat::Rgb565(d[2], d[1], d[0]);
}

}  // namespace fade_reference

// Every RGB565 value at every level, and every frame of both fades, as the 24-bit form gave them.
TEST(PresentationFade, FramesEqualTheTrueColourFade) {
  std::vector<uint16_t> src(kFadePixels), dst(kFadePixels), want(kFadePixels);
  for (int i = 0; i < kFadePixels; ++i) src[i] = uint16_t(i * 40503u);  // odd: all 65,536 values
  const std::vector<uint32_t> wide = fade_reference::ToTrueColour(src.data());
  std::vector<uint32_t> scaled(wide.size());
  for (int level = 0; level <= 32; ++level) {
    fade_reference::Scale(wide, scaled, uint32_t(level));
    fade_reference::ToSurface(scaled, want.data());
    ScaleBrightness(src.data(), dst.data(), level);
    EXPECT_TRUE(dst == want) << "level " << level;
  }

  // A backend that keeps every frame it is asked to show.
  struct Recorder : plat::HeadlessBackend {
    std::vector<std::vector<uint16_t>> frames;
    void Flip() override {
      HeadlessBackend::Flip();
      frames.emplace_back(Back().px, Back().px + kFadePixels);
    }
  } recorder;
  plat::SetBackend(&recorder);
  EffectsInit();
  struct Screen {
    const char* name;
    uint16_t (*pixel)(int i);
  };
  const Screen screens[] = {
      {"all values", [](int i) { return uint16_t(i * 40503u); }},
      {"white", [](int) { return uint16_t(0xFFFF); }},
      {"gradient", [](int i) { return uint16_t((i % 640) * 102 + (i / 640)); }},
  };
  for (const Screen& screen : screens) {
    for (bool out : {true, false}) {
      for (int i = 0; i < kFadePixels; ++i) recorder.Back().px[i] = screen.pixel(i);
      const std::vector<uint32_t> start = fade_reference::ToTrueColour(recorder.Back().px);
      recorder.frames.clear();
      out ? FadeOut() : FadeIn();
      const std::vector<int> levels = out ? std::vector<int>{28, 22, 16, 10, 4}
                                          : std::vector<int>{1, 7, 13, 19, 25, 31};
      ASSERT_EQ(recorder.frames.size(), levels.size()) << screen.name;
      for (size_t f = 0; f < levels.size(); ++f) {
        fade_reference::Scale(start, scaled, uint32_t(levels[f]));
        fade_reference::ToSurface(scaled, want.data());
        EXPECT_TRUE(recorder.frames[f] == want) << screen.name << (out ? " out" : " in") << " frame " << f;
      }
    }
  }
  EffectsDone();
  plat::SetBackend(nullptr);
}

TEST(PresentationFade, FiveFramesOutSixIn) {
  HeadlessScope scope;
  EffectsInit();
  std::fill(std::begin(scope.backend.Back().px), std::end(scope.backend.Back().px), uint16_t(0xFFFF));
  FadeOut();
  EXPECT_EQ(scope.backend.flips, 5u);
  EXPECT_EQ(scope.backend.Back().px[0], plat::Rgb565(31, 31, 31));  // level 4 of white
  std::fill(std::begin(scope.backend.Back().px), std::end(scope.backend.Back().px), uint16_t(0xFFFF));
  FadeIn();
  EXPECT_EQ(scope.backend.flips, 11u);
  EXPECT_EQ(scope.backend.Back().px[0], plat::Rgb565(247, 247, 247));  // level 31
  EffectsDone();
}

// Starts the count-up of gPrize and runs it one tick at a time (the main loop advances gTick2)
// until it ends; the amounts of its steps.
std::vector<uint32_t> CountSteps() {
  gTick2 = 0;
  StartCountUp();
  std::vector<uint32_t> steps;
  for (int tick = 0; tick < 100000 && gCountingUp; ++tick) {
    const uint32_t before = gCountRest;
    StepCountUp();
    if (gCountRest != before) steps.push_back(before - gCountRest);
    ++gTick2;
  }
  EXPECT_FALSE(gCountingUp);
  return steps;
}

std::vector<uint32_t> CountUp(uint32_t credits, int32_t denom) {
  gDenom = denom;
  gPrize = credits * uint32_t(denom);
  gCredit = 500;
  gLastWin = 0;
  const std::vector<uint32_t> steps = CountSteps();
  EXPECT_EQ(gShownCredit, 500 + gPrize);
  return steps;
}

TEST(PresentationCountUp, StepsFollowTheTrailingZeros) {
  gVolume = 0;  // the clicks are not needed here
  auto s120 = CountUp(120, 1);
  ASSERT_EQ(s120.size(), 12u);
  EXPECT_EQ(std::count(s120.begin(), s120.end(), 1u), 10);
  EXPECT_EQ(s120[10], 10u);
  EXPECT_EQ(s120[11], 100u);
  auto s100 = CountUp(100, 1);
  EXPECT_EQ(s100.size(), 19u);
  EXPECT_EQ(s100.back(), 10u);
  EXPECT_EQ(CountUp(1, 1).size(), 1u);
  auto s10 = CountUp(3, 10);
  EXPECT_EQ(s10, (std::vector<uint32_t>{10, 10, 10}));
}

// A pending win of part credits (the denomination changed under it) ends on its rest: the last
// step is never larger than what is left, so the meters show exactly the win.
TEST(PresentationCountUp, APartCreditRestEndsTheCountExactly) {
  gVolume = 0;
  const struct {
    int32_t denom;
    uint32_t prize;
    std::vector<uint32_t> steps;
  } cases[] = {
      {10, 15, {10, 5}},
      {10, 7, {7}},
      {5, 123, {5, 5, 5, 5, 50, 50, 3}},
  };
  for (const auto& c : cases) {
    gDenom = c.denom;
    gPrize = c.prize;
    gCredit = 500;
    gLastWin = 40;
    EXPECT_EQ(CountSteps(), c.steps) << c.prize;
    EXPECT_EQ(gCountRest, 0u) << c.prize;
    EXPECT_EQ(gShownCredit, 500 + c.prize) << c.prize;
    EXPECT_EQ(gShownWin, 40 + c.prize) << c.prize;
  }
}

TEST(PresentationCountUp, FirstStepComesOnTheThirdTickAndTensEverySixth) {
  gVolume = 0;
  gDenom = 1;
  gPrize = 11;
  gCredit = 0;
  gTick2 = 0;
  StartCountUp();
  std::vector<int> at;
  for (int tick = 0; tick < 40 && gCountingUp; ++tick) {
    const uint32_t before = gCountRest;
    StepCountUp();
    if (gCountRest != before) at.push_back(tick);
    ++gTick2;
  }
  // 11 -> 10 at tick 2; then the rest ends in a zero: gTick2 restarts, a step of 10 five ticks on.
  EXPECT_EQ(at, (std::vector<int>{2, 8}));
}

TEST(PresentationAnim, FramesAndRunningAcrossTheTickWrap) {
  for (uint32_t start : {100u, 0xFFFFFFF0u}) {
    gTick = start;
    TAnim a(50, 10, 0, 0, 3);
    gTick = start + 2;
    EXPECT_EQ(a.Frame(), 0);
    gTick = start + 27;
    EXPECT_EQ(a.Frame(), 9);
    gTick = start + 29;
    EXPECT_TRUE(a.Running());
    gTick = start + 30;
    EXPECT_FALSE(a.Running());
    EXPECT_EQ(a.Frame(), 9);
    gTick = start + 1000000;
    EXPECT_EQ(a.Frame(), 9);
  }
  gTick = 7;
  TAnim one(1, 1, 0, 0, 4);
  gTick = 10;
  EXPECT_TRUE(one.Running());
  gTick = 11;
  EXPECT_FALSE(one.Running());
  EXPECT_EQ(one.Frame(), 0);
}

}  // namespace
