// The scenery that moves on its own on the reel screens: which picture stands where at given
// ticks, the countdowns and relaunches it keeps, pictures far off the screen clipped, and every
// frame of each game's scenery present in its pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "cycle/game_dispatch.h"
#include "games/reel_screens.h"
#include "games/scenery.h"
#include "kernel/main_loop.h"
#include "kernel/settings.h"
#include "kernel/touch.h"
#include "money/counters.h"
#include "money/random.h"
#include "platform/pictures.h"
#include "presentation/resources.h"
#include "tests/picture_probe.h"
#include "tests/test_support.h"

namespace {

using testing_support::HeadlessScope;

constexpr int kPictures = 700;

void ResetSceneryState() {
  gLumoBlink = 0;
  for (TLumoFaller& f : gLumoFallers) f = {};
  gLumoFlyerAY = 0;
  gLumoFlyerBY = 0;
  gNubraFlourish = -1;
}

// Sets the generator so that its next draws of Random(100) are above 97 (a relaunch or a
// blink) or at most 97, in that order.
void SeedDrawings(std::initializer_list<bool> highs) {
  for (uint32_t s = 1;; ++s) {
    RandSeed = s;
    if (std::all_of(highs.begin(), highs.end(), [](bool high) { return (Random(100) > 97) == high; })) {
      RandSeed = s;
      return;
    }
  }
}
void SeedDrawing(bool high) { SeedDrawings({high}); }

// Picture i is a 4 x 4 square whose pixels say i + 1.
class SceneryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DXImageList.assign(kPictures, plat::Picture());
    for (int i = 0; i < kPictures; ++i) DXImageList[size_t(i)] = plat::Picture::Filled(4, 4, uint16_t(i + 1));
    gState = 0;
    gStateTicks = 0;
    gTick = 0;
    gBet = 1;
    gLines = 1;
    gBonusBetIndex = 0;
    gTouchRaw = false;
    ResetSceneryState();
    Clear();
  }
  void TearDown() override {
    DXImageList.clear();
    gState = 0;
    gStateTicks = 0;
    gTick = 0;
    gBonusBetIndex = 0;
    ResetSceneryState();
  }
  void Clear() { std::fill(std::begin(Screen().px), std::end(Screen().px), uint16_t(0)); }
  plat::Surface& Screen() { return scope.backend.Back(); }
  int PictureAt(int x, int y) { return int(Screen().Row(y)[x]) - 1; }
  bool Shows(int first, int last) {
    return std::any_of(std::begin(Screen().px), std::end(Screen().px),
                       [&](uint16_t v) { return int(v) - 1 >= first && int(v) - 1 <= last; });
  }

  HeadlessScope scope;
};

struct TSceneCase {
  const char* what;
  void (*draw)();
  uint32_t tick;
  uint16_t state;
  uint32_t stateTicks;
  int32_t bonusBetIndex;  // GLAVEN: 0 "ANY" (reached by any bet), 6 a bet of 100
  int x, y;
  int picture;  // -1: nothing there
};

const TSceneCase kSceneCases[] = {
    {"KESTO runner, tick 0: first frame", DrawKestoRunner, 0, 0, 0, 0, 75, 428, 310},
    {"KESTO runner, tick 2: second frame", DrawKestoRunner, 2, 0, 0, 0, 71, 428, 311},
    {"KESTO runner, tick 63: last frame", DrawKestoRunner, 63, 0, 0, 0, 70, 428, 341},
    {"KESTO runner, tick 64: gone", DrawKestoRunner, 64, 0, 0, 0, 70, 428, -1},
    {"KESTO runner, tick 6399: still gone", DrawKestoRunner, 6399, 0, 0, 0, 70, 428, -1},
    {"KESTO runner, tick 6400: back again", DrawKestoRunner, 6400, 0, 0, 0, 75, 428, 310},
    {"KESTO runner, tick 6434: frame 17", DrawKestoRunner, 6434, 0, 0, 0, 343, 428, 327},
    {"KESTO flash, state tick 2: not yet", DrawKestoWinFlash, 0, 4, 2, 0, 90, 82, -1},
    {"KESTO flash, state tick 3", DrawKestoWinFlash, 0, 4, 3, 0, 90, 82, 399},
    {"KESTO flash, state tick 5", DrawKestoWinFlash, 0, 4, 5, 0, 90, 82, 399},
    {"KESTO flash, state tick 6", DrawKestoWinFlash, 0, 4, 6, 0, 90, 82, 400},
    {"KESTO flash, state tick 8", DrawKestoWinFlash, 0, 4, 8, 0, 90, 82, 400},
    {"KESTO flash, state tick 9", DrawKestoWinFlash, 0, 4, 9, 0, 90, 82, 399},
    {"KESTO flash, state tick 11", DrawKestoWinFlash, 0, 4, 11, 0, 90, 82, 399},
    {"KESTO flash, state tick 12: over", DrawKestoWinFlash, 0, 4, 12, 0, 90, 82, -1},
    {"KESTO flash, only in the win presentation", DrawKestoWinFlash, 0, 3, 6, 0, 90, 82, -1},
    {"TERBIN, tick 0: digit 1", DrawTerbinFigure, 0, 0, 0, 0, 0, 370, 156},
    {"TERBIN, tick 128: step 8, digit 5", DrawTerbinFigure, 128, 0, 0, 0, 0, 370, 160},
    {"TERBIN, tick 256: step 16, digit 7", DrawTerbinFigure, 256, 0, 0, 0, 0, 370, 162},
    {"TERBIN, tick 831: last step, digit 1", DrawTerbinFigure, 831, 0, 0, 0, 0, 370, 156},
    {"TERBIN, tick 832+128: the script again", DrawTerbinFigure, 960, 0, 0, 0, 0, 370, 160},
    {"GLAVEN, tick 180 below the bonus bet", DrawGlavenFigure, 180, 0, 0, 6, 231, 375, 438},
    {"GLAVEN, tick 180 at the bonus bet", DrawGlavenFigure, 180, 0, 0, 0, 231, 375, 450},
    {"GLAVEN, tick 260: digit 9 below", DrawGlavenFigure, 260, 0, 0, 6, 231, 375, 446},
    {"GLAVEN, tick 0: resting frame", DrawGlavenFigure, 0, 0, 0, 6, 231, 375, 437},
    {"GLAVEN object A, tick 80 at the left edge", DrawGlavenObjects, 80, 0, 0, 0, 0, 32, 225 + 6},
    {"PELLARIN, tick 52: 11 on the way back, left", DrawPellarinSides, 52, 0, 0, 0, 0, 0, 354},
    {"PELLARIN, tick 52: 11 on the way back, right", DrawPellarinSides, 52, 0, 0, 0, 590, 0, 367},
    {"PELLARIN, tick 48: the turn at 12", DrawPellarinSides, 48, 0, 0, 0, 0, 0, 355},
    {"PELLARIN, tick 95: back to 1", DrawPellarinSides, 95, 0, 0, 0, 0, 0, 344},
    {"PELLARIN, tick 96: a new pulse", DrawPellarinSides, 96, 0, 0, 0, 590, 0, 356},
    {"NUBRA, first frame of a win on a step tick", DrawNubraFlourish, 3, 4, 2, 0, 237, 359, 186},
    {"NUBRA, first frame of the sparkle", DrawNubraFlourish, 3, 4, 2, 0, 314, 403, 179},
    {"NUBRA, no flourish outside a win", DrawNubraFlourish, 3, 4, 3, 0, 237, 359, -1},
    {"NUBRA, the lit star in 60 of 240 ticks", DrawNubraFlourish, 59, 0, 0, 0, 311, 439, 196},
    {"NUBRA, the dim star after them", DrawNubraFlourish, 60, 0, 0, 0, 311, 439, 197},
    {"LUMO band at tick 0", DrawLumoBackdrop, 0, 0, 0, 0, 30, 34, 103},
    {"LUMO band, its copy after 616 steps", DrawLumoBackdrop, 616 * 4, 0, 0, 0, 29, 34, 103},
    {"LUMO band, wrapped after 617 steps", DrawLumoBackdrop, 617 * 4, 0, 0, 0, 30, 34, 103},
    {"LUMO seven-frame picture, tick 83", DrawLumoBackdrop, 83, 0, 0, 0, 133, 327, 111},
    {"LUMO figure's body, tick 79", DrawLumoScenery, 79, 0, 0, 0, 205, 400, 273},
    {"LUMO eyes in the spin", DrawLumoScenery, 8, 3, 5, 0, 196, 371, 280},
};

TEST_F(SceneryTest, PicturesStandWhereTheirTicksPutThem) {
  for (const TSceneCase& c : kSceneCases) {
    SCOPED_TRACE(c.what);
    SetUp();
    gTick = c.tick;
    gState = c.state;
    gStateTicks = c.stateTicks;
    gBonusBetIndex = c.bonusBetIndex;
    SeedDrawing(false);  // LUMO draws no blink and no relaunch
    c.draw();
    EXPECT_EQ(PictureAt(c.x, c.y), c.picture);
  }
}

TEST_F(SceneryTest, GlavenFigureFollowsTheLiveBetAcrossTheBonusBet) {
  gBonusBetIndex = 2;  // 15
  gTick = 180;
  for (auto [bet, lines, picture] : {std::tuple{1, 9, 438}, {3, 5, 450}, {1, 14, 438}, {1, 25, 450}}) {
    gBet = bet;
    gLines = lines;
    Clear();
    DrawGlavenFigure();
    EXPECT_EQ(PictureAt(231, 375), picture) << bet << " x " << lines;
  }
}

TEST_F(SceneryTest, NubraFlourishStepsOnEveryThirdTickAndEnds) {
  // Started on a tick that is no step tick: its first frame holds until the next multiple of 3.
  std::vector<int> frames;
  gState = 4;
  for (uint32_t t = 0; t < 40; ++t) {
    gTick = 100 + t;  // 102 is a step tick, the start is at 100
    gStateTicks = 2 + t;
    DrawNubraFlourish();
    frames.push_back(gNubraFlourish);
  }
  EXPECT_EQ(frames[0], 0);
  EXPECT_EQ(frames[1], 0);
  EXPECT_EQ(frames[2], 1);  // tick 102
  EXPECT_EQ(frames[5], 2);
  EXPECT_EQ(frames[26], 9);  // tick 126
  EXPECT_EQ(frames[28], 9);
  EXPECT_EQ(frames[29], -1);  // tick 129: off again
  EXPECT_EQ(frames[39], -1);
  // Frames 7 to 9 show the flourish without the sparkle.
  gNubraFlourish = 7;
  gTick = 1;
  gStateTicks = 50;
  Clear();
  DrawNubraFlourish();
  EXPECT_EQ(PictureAt(237, 359), 193);
  EXPECT_EQ(PictureAt(314, 403), -1);
}

TEST_F(SceneryTest, LumoBlinkCountsDownAndStartsOnlyFromRest) {
  // The blink shows 276, 277, 276 for four ticks each.
  gLumoBlink = 3;
  std::vector<int> shown;
  for (uint32_t t = 1; t <= 13; ++t) {
    gTick = t + 300 * 10 + 100;  // outside the 60 ticks of every 300 that may start one
    Clear();
    DrawLumoScenery();
    shown.push_back(PictureAt(196, 371));
  }
  const std::vector<int> expected = {276, 276, 276, 276, 277, 277, 277, 277, 276, 276, 276, 276, -1};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(gLumoBlink, 0);
  // A high draw in the first 60 ticks of 300 starts one; a blink under way is not restarted.
  gTick = 3000 + 10;
  SeedDrawing(true);
  DrawLumoScenery();
  EXPECT_EQ(gLumoBlink, 3);
  gLumoBlink = 1;
  gTick = 3000 + 11;
  SeedDrawing(true);
  DrawLumoScenery();
  EXPECT_EQ(gLumoBlink, 1);
  // Touching the face shuts the eyes while the touch is held.
  gTouchRaw = true;
  gTouchX = 210;
  gTouchY = 400;
  gLumoBlink = 0;
  Clear();
  DrawLumoScenery();
  EXPECT_EQ(PictureAt(196, 371), 277);
  gTouchRaw = false;
}

TEST_F(SceneryTest, LumoFallersRestBelowTheScreenUntilARelaunch) {
  gLumoFallers[0] = {799, 100};
  gTick = 1;
  DrawLumoScenery();
  EXPECT_EQ(gLumoFallers[0].Y, 800);
  DrawLumoScenery();
  EXPECT_EQ(gLumoFallers[0].Y, 800);
  // A check every 60 ticks, one draw per object: low draws leave them resting.
  gTick = 120;
  for (TLumoFaller& f : gLumoFallers) f = {800, 5};
  SeedDrawings({false, false, false, false});
  DrawLumoScenery();
  for (const TLumoFaller& f : gLumoFallers) EXPECT_EQ(f.Y, 800);
  // No check between them.
  gTick = 121;
  SeedDrawing(true);
  DrawLumoScenery();
  for (const TLumoFaller& f : gLumoFallers) EXPECT_EQ(f.Y, 800);
  // A high draw starts the first object again at the top, at a drawn x below 650.
  gTick = 180;
  for (TLumoFaller& f : gLumoFallers) f = {800, 5};
  SeedDrawing(true);
  DrawLumoScenery();
  EXPECT_EQ(gLumoFallers[0].Y, 0);
  EXPECT_LT(gLumoFallers[0].X, 650);
  // An object still falling is not started again.
  gTick = 240;
  for (TLumoFaller& f : gLumoFallers) f = {600, 5};
  SeedDrawing(true);
  DrawLumoScenery();
  EXPECT_EQ(gLumoFallers[0].Y, 601);
  // It wobbles round its x: at Y 90 it stands 32 pixels right of it.
  for (TLumoFaller& f : gLumoFallers) f = {89, 200};
  gTick = 7;
  Clear();
  DrawLumoScenery();
  EXPECT_EQ(PictureAt(232, 90), 223 + (90 / 4) % 8);
}

TEST_F(SceneryTest, LumoFlyersTakeANewHeightOncePerCrossing) {
  gTick = 6000;
  SeedDrawing(false);
  DrawLumoScenery();
  EXPECT_GE(gLumoFlyerAY, 70);
  EXPECT_LT(gLumoFlyerAY, 570);
  EXPECT_GE(gLumoFlyerBY, 70);
  EXPECT_LT(gLumoFlyerBY, 570);
  const int32_t a = gLumoFlyerAY, b = gLumoFlyerBY;
  gTick = 6001;
  DrawLumoScenery();
  EXPECT_EQ(gLumoFlyerAY, a);
  EXPECT_EQ(gLumoFlyerBY, b);
  // Flyer B at tick 10100: x 100 + floor(cos(40 deg) * 4), y its base + floor(sin(20 deg) * 4).
  gTick = 10100;
  gLumoFlyerBY = 200;
  Clear();
  DrawLumoScenery();
  EXPECT_EQ(PictureAt(103, 201), 258);
}

// A flyer reaches x -15000 and the fallers rest at y 800: off the screen they draw nothing, and
// nothing wraps round onto the screen.
TEST_F(SceneryTest, SceneryFarOffTheScreenIsClipped) {
  for (TLumoFaller& f : gLumoFallers) f = {800, 600};
  for (uint32_t tick : {15999u, 9999u + 16000u * 3, 15360u}) {
    gTick = tick;
    gLumoFlyerAY = 300;
    gLumoFlyerBY = 300;
    SeedDrawings({false, false, false, false});
    Clear();
    DrawLumoScenery();
    EXPECT_FALSE(Shows(223, 230)) << tick;  // fallers
    EXPECT_FALSE(Shows(261, 262)) << tick;
    EXPECT_FALSE(Shows(258, 259)) << tick;
  }
  for (uint32_t tick : {11999u, 21999u, 12000u * 22000u - 1}) {
    gTick = tick;
    Clear();
    DrawGlavenObjects();
    EXPECT_FALSE(Shows(225, 234)) << tick;
    EXPECT_FALSE(Shows(221, 224)) << tick;
  }
}

// Each game's scenery through every frame it has, on the game's real pack: every picture is
// there, and a whole reel-screen frame draws without leaving the screen's surface.
class SceneryPackTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(picture_probe::LoadProbe(GetParam(), pack, waves)); }
  void TearDown() override {
    DXImageList.clear();
    gGame = 0;
    gState = 0;
    gStateTicks = 0;
    gTick = 0;
    gBonusBetIndex = 0;
    ResetSceneryState();
  }
  HeadlessScope scope;
  plat::PictureList pack;
  plat::WaveList waves;
};

TEST_P(SceneryPackTest, EveryFrameOfTheSceneryIsInThePack) {
  const std::map<int, std::vector<void (*)()>> scenery = {
      {1, {DrawLumoBackdrop, DrawLumoScenery}},
      {2, {DrawTerbinFigure}},
      {3, {DrawGlavenFigure, DrawGlavenObjects}},
      {5, {DrawPellarinSides}},
      {6, {DrawNubraFlourish}},
      {7, {DrawKestoWinFlash, DrawKestoRunner}},
  };
  auto it = scenery.find(GetParam());
  if (it == scenery.end()) GTEST_SKIP() << "no scenery of its own";
  std::map<int, std::string> failures;
  plat::Surface& s = scope.backend.Back();
  for (int32_t bonusBet : {0, 7}) {
    gBonusBetIndex = bonusBet;
    {
      for (uint32_t t = 0; t < 900; t += 2) {  // every frame of each run comes round
        const uint16_t state = (t / 40) % 2 ? 4 : 3;  // the spin and the win presentation
        gState = state;
        gStateTicks = t % 40;
        gTick = t;
        // the fallers and the flyers on the screen, in every frame of their runs
        for (int k = 0; k < 4; ++k) gLumoFallers[k] = {int32_t(t % 400 + k), 100 * k};
        gLumoFlyerAY = gLumoFlyerBY = 200;
        picture_probe::NoteMissing(s, [&] { for (auto draw : it->second) draw(); },
                                   "tick " + std::to_string(t) + " state " + std::to_string(state),
                                   failures);
      }
    }
  }
  for (auto& [index, what] : failures) ADD_FAILURE() << "picture " << index << " missing, first at " << what;
}

// The resting places of the scenery pictures: each picture of the pack, at its place, lies
// inside the screen (the juggler's body alone stands over the bottom edge, as on its stage).
struct TScenePlace {
  int game, picture, x, y;
};
constexpr TScenePlace kScenePlaces[] = {
    {1, 105, 133, 327}, {1, 111, 133, 327}, {1, 264, 178, 357}, {1, 268, 206, 357}, {1, 276, 196, 371},
    {1, 277, 196, 371}, {1, 278, 196, 371}, {1, 282, 196, 371}, {2, 156, 0, 370},   {2, 162, 0, 370},
    {3, 437, 231, 375}, {3, 446, 231, 375}, {3, 449, 231, 375}, {3, 458, 231, 375}, {5, 343, 0, 0},
    {5, 355, 0, 0},     {5, 356, 590, 0},   {5, 368, 590, 0},   {6, 178, 243, 360}, {6, 179, 314, 403},
    {6, 185, 314, 403}, {6, 186, 237, 359}, {6, 195, 237, 359}, {6, 196, 311, 439}, {6, 197, 311, 439},
    {7, 399, 90, 82},   {7, 400, 90, 82},   {7, 310, 75, 428},  {7, 327, 343, 428}, {7, 341, 70, 428},
};

TEST_P(SceneryPackTest, SceneryPicturesFitTheirPlacesOnTheScreen) {
  for (const TScenePlace& p : kScenePlaces) {
    if (p.game != GetParam()) continue;
    ASSERT_LT(size_t(p.picture), pack.size());
    const plat::Picture& pic = pack[size_t(p.picture)];
    ASSERT_FALSE(pic.Empty()) << p.picture;
    EXPECT_LE(p.x + pic.Width(), 640) << p.picture;
    EXPECT_LE(p.y + pic.Height(), 480) << p.picture;
  }
  // One whole frame of the reel screen, scenery and all, with the pack's own pictures.
  DXImageList = pack;
  gGame = GetParam();
  gState = 0;
  gTick = 20;
  DrawGameReels();
}

INSTANTIATE_TEST_SUITE_P(Games, SceneryPackTest, ::testing::Range(0, 9));

}  // namespace
