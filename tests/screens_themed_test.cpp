// The themed reel screens' shared rules: meters, the free-games indicator, the help pages, the
// reel highlights, the rotating spin sound and the captions chosen by code or by state.
#include <gtest/gtest.h>

#include <algorithm>

#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/modes.h"
#include "cycle/reel_draw.h"
#include "devices/keyboard.h"
#include "games/vintor/vintor_reels.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "money/counters.h"
#include "money/screen.h"
#include "platform/mixer.h"
#include "platform/pictures.h"
#include "presentation/countup.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "kernel/settings.h"
#include "tests/test_support.h"

namespace {

using testing_support::HeadlessScope;

constexpr int kPictures = 700;

// Picture i is a 4 x 4 square whose pixels say i + 1; a number of n digits centred on x starts
// at x - 2n.
class ThemedScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DXImageList.assign(kPictures, plat::Picture());
    for (int i = 0; i < kPictures; ++i) DXImageList[size_t(i)] = plat::Picture::Filled(4, 4, uint16_t(i + 1));
    gGame = 0;
    gGameLinesIndex = 2;
    gState = 0;
    gStateTicks = 0;
    gTick = 0;
    gCredit = 0;
    gPrize = 0;
    gLastWin = 0;
    gBet = 1;
    gLines = 1;
    gTotalBet = 0;
    gDenom = 1;
    gDenomType = 3;
    gCountingUp = false;
    gFreeGames = 0;
    gFreeGamesEnded = false;
    gHelpPage = 0;
    gBonusBetIndex = 0;
    gStatusMsg = 0;
    for (int32_t& h : gReelHighlight) h = -1;
    Clear();
  }
  void Clear() { std::fill(std::begin(Screen().px), std::end(Screen().px), uint16_t(0)); }
  plat::Surface& Screen() { return scope.backend.Back(); }
  int PictureAt(int x, int y) { return int(Screen().Row(y)[x]) - 1; }
  // The first digit of a number of the given length centred on (x, y).
  int DigitAt(int x, int y, int length) { return PictureAt(x - 2 * length, y); }

  HeadlessScope scope;
};

// Meters of QUENDAR: font 16 on the top row, the win in font 131, the bet per line in 141.
TEST_F(ThemedScreenTest, MetersShowTheLiveCountersOrTheCountUp) {
  const TMeterLayout& m = MeterLayouts[0];
  gCredit = 1234;
  gLastWin = 56;
  gPrize = 7;
  gBet = 3;
  gLines = 5;
  gTotalBet = 15;
  DrawReelMeters();
  EXPECT_EQ(DigitAt(m.credit.x, m.credit.y, 4), 16 + 1);
  EXPECT_EQ(DigitAt(m.lastWin.x, m.lastWin.y, 2), 16 + 5);
  EXPECT_EQ(DigitAt(m.win.x, m.win.y, 1), 131 + 7);
  EXPECT_EQ(DigitAt(m.betTimesLines.x, m.betTimesLines.y, 2), 16 + 1);
  EXPECT_EQ(DigitAt(m.totalBet.x, m.totalBet.y, 2), 16 + 1);
  EXPECT_EQ(DigitAt(m.bet.x, m.bet.y, 1), 141 + 3);
  EXPECT_EQ(DigitAt(m.bet2.x, m.bet2.y, 1), 141 + 3);

  Clear();
  gCountingUp = true;
  gShownCredit = 900;
  gShownWin = 40;
  gCountRest = 0;
  gCountFirstStep = false;
  DrawReelMeters();
  EXPECT_EQ(DigitAt(m.credit.x, m.credit.y, 3), 16 + 9);
  EXPECT_EQ(DigitAt(m.lastWin.x, m.lastWin.y, 2), 16 + 4);
  EXPECT_EQ(DigitAt(m.win.x, m.win.y, 1), -1);  // nothing left to count
  gCountingUp = false;
}

TEST_F(ThemedScreenTest, EmptyMetersWithoutCreditAndTheZeroWinOfFreeGames) {
  const TMeterLayout& m = MeterLayouts[0];
  gBet = 2;
  gLines = 0;
  DrawReelMeters();
  EXPECT_EQ(DigitAt(m.credit.x, m.credit.y, 1), -1);
  EXPECT_EQ(DigitAt(m.lastWin.x, m.lastWin.y, 1), -1);
  EXPECT_EQ(DigitAt(m.bet.x, m.bet.y, 1), -1);  // no bet per line without credit
  EXPECT_EQ(DigitAt(m.win.x, m.win.y, 1), -1);
  struct Case {
    uint16_t state;
    uint32_t freeGames;
    bool zeroShown;
  };
  const Case cases[] = {{3, 2, true}, {601, 0, true}, {10, 0, true}, {6, 0, false}, {0, 0, false}};
  for (const Case& c : cases) {
    Clear();
    gState = c.state;
    gFreeGames = c.freeGames;
    DrawReelMeters();
    EXPECT_EQ(DigitAt(m.win.x, m.win.y, 1) == 131, c.zeroShown) << c.state;
  }
}

TEST_F(ThemedScreenTest, FreeGamesIndicatorShowsTheGamesLeftOrTheLastGame) {
  gFreeGames = 3;
  DrawFreeGamesIndicator();
  EXPECT_EQ(PictureAt(41, 417), 27);
  EXPECT_EQ(DigitAt(76, 435, 1), 16 + 3);
  EXPECT_EQ(PictureAt(48, 435), -1);
  Clear();
  gFreeGames = 0;
  gFreeGamesEnded = true;  // the last free game is being played
  DrawFreeGamesIndicator();
  EXPECT_EQ(PictureAt(48, 435), 26);
  Clear();
  gFreeGamesEnded = false;  // no free games: nothing
  DrawFreeGamesIndicator();
  EXPECT_EQ(PictureAt(41, 417), -1);
  // TERBIN shows its count also at 0, swaying with the tick.
  gGame = 2;
  gFreeGamesEnded = true;
  gTick = 0;
  DrawFreeGamesIndicator();
  EXPECT_EQ(DigitAt(320 + 5, 86, 1), 93);  // tick 0: the angle 45, Floor(cos 45 x 8) = 5
  gFreeGamesEnded = false;
}

TEST_F(ThemedScreenTest, HelpPageOfEachPageAndLineModeWithTheDenominationRule) {
  gState = 18;
  struct Case {
    int32_t game, page, mode, picture;
    int32_t x, y;
  };
  const Case cases[] = {
      {0, 0, 2, 99, 0, 0},    {0, 1, 2, 100, 0, 0},   {0, 2, 0, 101, 0, 0},  {0, 2, 2, 103, 0, 0},
      {1, 4, 1, 348, 44, 92}, {4, 4, 2, 248, 28, 82}, {5, 3, 0, 390, 50, 59}, {7, 3, 1, 353, 41, 128},
      {8, 2, 1, 102, 0, 0},   {8, 7, 0, 99, 0, 0},  // a page out of range shows page 0
  };
  for (const Case& c : cases) {
    Clear();
    gGame = c.game;
    gHelpPage = c.page;
    gGameLinesIndex = c.mode;
    DrawHelpPage();
    EXPECT_EQ(PictureAt(c.x, c.y), c.picture) << "game " << c.game << " page " << c.page;
  }
  gGame = 0;
  gHelpPage = 0;
  gDenomType = 3;  // fixed: the fixed-denomination picture
  Clear();
  DrawHelpPage();
  EXPECT_EQ(PictureAt(128, 337), 298);
  EXPECT_EQ(PictureAt(193, 423), -1);
  gDenomType = 8;  // the player chooses: the choice picture and the denomination
  gDenom = 5;
  Clear();
  DrawHelpPage();
  EXPECT_EQ(PictureAt(128, 337), -1);
  EXPECT_EQ(PictureAt(193, 423), 130);
  EXPECT_EQ(PictureAt(205, 432), 92 + 2);
}

TEST_F(ThemedScreenTest, ReelHighlightsStandOnTheMarkedBonusSymbols) {
  gGame = 2;  // TERBIN: 165 + v on symbol 10, 174 + v mod 2 on symbol 9
  for (int r = 0; r < 5; ++r) gReelStrips[r][0] = 2, gReelStrips[r][1] = 3, gReelStrips[r][2] = 4;
  gReelStrips[1][2] = 10;
  gReelStrips[3][0] = 9;
  gReelHighlight[1] = 3;
  gReelHighlight[3] = 13;
  gReelHighlight[4] = 5;  // no symbol 10 on this reel: nothing
  DrawReelHighlights();
  const int32_t L = kGames[2].reels.left, T = kGames[2].reels.top, P = kGames[2].reels.pitch, R = kGames[2].reels.rowHeight;
  EXPECT_EQ(PictureAt(L + P + 7, T + 2 * R), 168);
  EXPECT_EQ(PictureAt(L + 3 * P + 7, T), 175);
  EXPECT_EQ(PictureAt(L + 4 * P + 7, T), -1);
  Clear();
  gGame = 1;  // LUMO draws only its two start markers
  gReelHighlight[1] = 10;
  gReelHighlight[3] = 9;
  gReelHighlight[4] = -1;
  DrawReelHighlights();
  const int32_t L1 = kGames[1].reels.left, T1 = kGames[1].reels.top, P1 = kGames[1].reels.pitch, R1 = kGames[1].reels.rowHeight;
  EXPECT_EQ(PictureAt(L1 + P1 + 4, T1 + 2 * R1), 130);
  EXPECT_EQ(PictureAt(L1 + 3 * P1 + 4, T1), 123);
  for (int32_t& h : gReelHighlight) h = -1;
}

// GLAVEN and MORSETT turn through four spin sounds, PELLARIN through five, on one index.
TEST_F(ThemedScreenTest, SpinSoundIndexIsSharedByThreeGames) {
  gState = 3;
  gStateTicks = 1;
  struct Case {
    int32_t game, before, after;
  };
  const Case cases[] = {{3, 0, 1}, {3, 3, 0}, {4, 2, 3}, {5, 3, 4}, {5, 4, 0}, {3, 4, 1}, {4, 4, 1},
                        {0, 2, 2}, {1, 2, 2}};
  for (const Case& c : cases) {
    gGame = c.game;
    gSpinSoundIndex = c.before;
    PlaySpinStartSound();
    EXPECT_EQ(gSpinSoundIndex, c.after) << "game " << c.game << " from " << c.before;
  }
  gStateTicks = 2;  // only on the first tick of the spin
  gGame = 3;
  gSpinSoundIndex = 0;
  PlaySpinStartSound();
  EXPECT_EQ(gSpinSoundIndex, 0);
}

TEST_F(ThemedScreenTest, CaptionsByCodeOfNubraPellarinAndMorsett) {
  struct Case {
    int32_t game, code;
    uint32_t tick, stateTicks;
    int32_t bonusBetIndex;
    int x, y, picture;
  };
  const Case cases[] = {
      {6, 1, 0, 0, 3, 461, 385, 165},  {6, 1, 0, 96, 3, 461, 385, 158}, {6, 1, 0, 0, 0, 461, 385, 158},
      {6, 10, 16, 0, 0, 461, 385, 161}, {6, 15, 0, 0, 0, 461, 385, 289}, {6, 5, 0, 0, 0, 461, 385, -1},
      {5, 2, 0, 0, 0, 318, 373, 375},  {5, 14, 64, 0, 0, 318, 373, 381}, {5, 1, 0, 0, 3, 318, 373, 377},
      {4, 1, 96, 0, 3, 251, 335, 297}, {4, 13, 0, 0, 3, 215, 335, 304},  {4, 10, 0, 24, 0, 240, 335, 300},
      {4, 9, 0, 0, 0, 285, 335, 298},
  };
  for (const Case& c : cases) {
    Clear();
    gGame = c.game;
    gStatusMsg = c.code;
    gTick = c.tick;
    gStateTicks = c.stateTicks;
    gBonusBetIndex = c.bonusBetIndex;
    DrawCodeCaptions();
    EXPECT_EQ(PictureAt(c.x, c.y), c.picture) << "game " << c.game << " code " << c.code;
  }
  // MORSETT's taking caption shows the win left to count, or the win with its 0.
  gGame = 4;
  gStatusMsg = 4;
  gPrize = 0;
  Clear();
  DrawCodeCaptions();
  EXPECT_EQ(DigitAt(375, 336, 1), 16);
}

TEST_F(ThemedScreenTest, CaptionsByStateOfLumoTerbinAndGlaven) {
  struct Case {
    int32_t game;
    uint16_t state;
    uint32_t prize, freeGames;
    int x, y, picture;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 415, 437, 284},  {1, 3, 0, 0, 395, 435, 295}, {1, 3, 0, 2, 394, 435, 306},
      {1, 6, 5, 0, 410, 435, 307},  {1, 4, 0, 0, 394, 435, -1},  {1, 4, 5, 0, 394, 435, 306},
      {2, 3, 0, 0, 370, 420, 122},  {2, 14, 0, 0, 370, 420, 122}, {2, 10, 0, 0, 384, 432, 133},
      {3, 14, 0, 0, 432, 411, -1},  {3, 7, 0, 0, 432, 411, 119},  {3, 19, 0, 0, 432, 411, 121},
  };
  for (const Case& c : cases) {
    Clear();
    gGame = c.game;
    gState = c.state;
    gPrize = c.prize;
    gFreeGames = c.freeGames;
    DrawStateCaptions();
    EXPECT_EQ(PictureAt(c.x, c.y), c.picture) << "game " << c.game << " state " << c.state;
  }
  gGame = 3;  // GLAVEN's bonus caption comes after its meters
  gState = 14;
  gFreeGames = 0;
  Clear();
  DrawGlavenLateCaption();
  EXPECT_EQ(PictureAt(432, 411), 108);
}

TEST_F(ThemedScreenTest, DenominationSpritesOfLumoTerbinAndGlaven) {
  struct Case {
    int32_t denom, lumo, terbin, glaven;
  };
  const Case cases[] = {{1, 337, 140, 126}, {5, 339, 142, 128}, {50, 342, 145, 131},
                        {100, 357, 151, 137}, {7, 337, 140, 126}};
  for (const Case& c : cases) {
    gDenom = c.denom;
    EXPECT_EQ(LumoDenominationSprite(), c.lumo) << c.denom;
    EXPECT_EQ(TerbinDenominationSprite(), c.terbin) << c.denom;
    EXPECT_EQ(GlavenDenominationSprite(), c.glaven) << c.denom;
  }
}

// The sounds the screens start themselves: the spin-start sound of each game on the first tick of
// the spin (after a stop in six games), the big-win sound on the fourth tick of a presentation of
// 25 total bets or more without a feature symbol three times on the screen, and VINTOR's hidden
// sound of the help pages.
TEST_F(ThemedScreenTest, SpinBigWinAndHiddenSoundsOnTheirTicks) {
  plat::WaveList waves(40);
  for (auto& w : waves) w.samples.assign(22000, 10000);
  SetWaveList(std::move(waves));
  gVolume = 7;
  gTick = 1000;
  auto heard = [] {
    std::vector<int32_t> out;
    for (int32_t s = 0; s < 40; ++s)
      if (plat::TheMixer().PlayingCopies(s) > 0) out.push_back(s);
    return out;
  };
  constexpr int32_t kOther = 39;  // a sound already playing when the spin starts
  struct Spin {
    int32_t game, index;
    uint32_t stateTicks;
    std::vector<int32_t> heard;
  };
  const Spin spins[] = {
      {0, 0, 1, {12}},         {1, 0, 1, {0, kOther}}, {2, 0, 1, {0, kOther}}, {3, 2, 1, {16}},
      {4, 3, 1, {15}},         {5, 4, 1, {17}},        {6, 0, 1, {12}},        {7, 0, 1, {0, kOther}},
      {8, 0, 1, {12}},         {0, 0, 2, {kOther}},    {3, 0, 0, {kOther}},
  };
  gState = 3;
  for (const Spin& c : spins) {
    StopAllSounds();
    PlaySound(kOther, 0, 0, 63);
    gGame = c.game;
    gSpinSoundIndex = c.index;
    gStateTicks = c.stateTicks;
    PlaySpinStartSound();
    EXPECT_EQ(heard(), c.heard) << "game " << c.game << " at tick " << c.stateTicks;
  }
  struct BigWin {
    uint16_t state;
    uint32_t stateTicks;
    uint32_t credits;
    uint8_t feature;  // shown on three cells, 0 none
    bool heard;
  };
  const BigWin wins[] = {
      {4, 4, 250, 0, true},  {4, 4, 249, 0, false}, {4, 3, 250, 0, false}, {4, 5, 250, 0, false},
      {5, 4, 250, 0, false}, {4, 4, 900, 9, false}, {4, 4, 900, 10, false}, {4, 4, 900, 11, false},
      {4, 4, 900, 12, false},
  };
  gBet = 2;
  gLines = 5;  // 25 total bets: 250 credits
  gDenom = 5;
  for (const BigWin& c : wins) {
    for (int32_t r = 0; r < 5; ++r)
      for (int32_t row = 0; row < 3; ++row) gReelStrips[r][row] = uint8_t(r < 3 && row == 1 && c.feature ? c.feature : 2);
    StopAllSounds();
    gState = c.state;
    gStateTicks = c.stateTicks;
    gPrize = c.credits * 5;
    PlayBigWinSound(24);
    EXPECT_EQ(heard(), c.heard ? std::vector<int32_t>{24} : std::vector<int32_t>{})
        << "state " << c.state << " tick " << c.stateTicks << " credits " << c.credits << " feature " << int(c.feature);
  }
  // VINTOR's help pages: LINE2 and LINE4 together while all is quiet.
  gGame = 8;
  gState = 18;
  gStateTicks = 5;
  struct Hidden {
    bool line2, line4, quiet, heard;
  };
  const Hidden hidden[] = {{true, true, true, true}, {true, false, true, false}, {false, true, true, false},
                           {true, true, false, false}};
  for (const Hidden& c : hidden) {
    StopAllSounds();
    if (!c.quiet) PlaySound(kOther, 0, 0, 63);
    gBtnLine2 = c.line2;
    gBtnLine4 = c.line4;
    DrawVintorReels();
    EXPECT_EQ(plat::TheMixer().PlayingCopies(34) > 0, c.heard) << c.line2 << c.line4 << c.quiet;
  }
  gBtnLine2 = gBtnLine4 = false;
  StopAllSounds();
  SetWaveList({});
  gTick = 0;
}

}  // namespace
