// The owner's menu: the tab ring, the game choice with its removal, the volume with its texts
// and bars, the package list and what BET leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cycle/game_dispatch.h"
#include "devices/keyboard.h"
#include "kernel/fatal.h"
#include "kernel/log.h"
#include "kernel/main_loop.h"
#include "platform/canvas.h"
#include "platform/drives.h"
#include "platform/mixer.h"
#include "presentation/pack_format.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "money/counters.h"
#include "money/cash_history.h"
#include "service/owner_menu.h"
#include "kernel/settings.h"
#include "service/update.h"
#include "test_support.h"
#include "tools/mkpackage/mkpackage.h"

// The tests call these handlers directly, so no main loop advances gStateTicks; the removal test
// counts it by hand.
extern "C" void v800();
extern "C" void v802();
extern "C" void v820();

namespace fs = std::filesystem;
using testing_support::WriteFile;

namespace {

// The declaration order of the members matters: dir is constructed before hs and destroyed after
// it, so the folder outlives the headless screen.
class OwnerMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A relative root lets a test stand in for a drive by creating a folder such as drives/D.
    plat::SetDrivesRoot("drives");
    SettingsDefaults();
    ClearButtons();
    // The broken package case leaves this flag set, so it is cleared for whichever test runs next.
    gFatalStopped = false;
    std::vector<uint8_t> bytes;
    std::string error;
    // The volume test compares the screen with these pictures. A failed ASSERT in SetUp keeps the
    // test body from running.
    ASSERT_TRUE(ReadWholeFile(testing_support::RunDir() + "/" + kCommonPictureFile, kMaxPackFileSize, bytes, error) &&
                DecodePictureFile(bytes, DXImageListTemp, error))
        << error;
  }
  void TearDown() override {
    plat::SetDrivesRoot(plat::kDefaultDrivesRoot);
    LogClose();  // the log was opened in this test's folder
  }

  // The games whose packs lie in the run folder, the menu entered on game.
  void Install(std::initializer_list<int> games, int game) {
    // A pack already present is kept, so real packs copied in beforehand stay loadable. Packs add
    // up over several calls in one test: {0} and then {0, 1} leaves two games.
    for (int g : games)
      if (!fs::exists(kGames[g].pack)) WriteFile(kGames[g].pack, "pack");
    ScanInstalledGames();
    // gGame is set before v800 runs because the selected slot follows from it: with games 0, 2 and
    // 8 installed, entering on game 2 selects slot 1.
    gGame = game;
    gState = 800;
    v800();
  }
  // One tick of the menu with one button held.
  static void Press(bool& button) {
    button = true;
    v802();
    ClearButtons();
  }
  static void Draw() { DrawOwnerMenu(); }
  plat::Surface& Screen() { return hs.backend.Back(); }
  // Pixels of the screen that differ from the text as the menu must show it at (x, y): black
  // letters on an opaque white box of the text's size.
  int PixelsOffText(int x0, int y0, const std::string& text) {
    // The expected text is drawn with the same font on a separate surface, and each pixel of its
    // box is compared, background included. Zero therefore means an exact match within that box.
    auto ref = std::make_unique<plat::Surface>();
    const plat::Font font{"Tahoma", 10, false, 0x000000};
    int w = 0, h = 0;
    plat::TextExtent(text, font, w, h);
    plat::FillRect(*ref, x0, y0, x0 + w, y0 + h, 0xFFFFFF);
    plat::TextOut(*ref, x0, y0, text, font);
    int differing = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) differing += Screen().Row(y)[x] != ref->Row(y)[x];
    return differing;
  }

  testing_support::TempDir dir;
  testing_support::HeadlessScope hs;
};

TEST_F(OwnerMenuTest, TabsTurnRoundBothWays) {
  Install({0, 1}, 0);
  EXPECT_EQ(gState, 802);
  EXPECT_EQ(gOwnerItem, 0);
  EXPECT_EQ(gOwnerPackageRow, -1);
  struct Case {
    int32_t from;
    bool line2;
    int32_t to;
  };
  // The ring has the items 0 to 8: LINE1 steps back and wraps from 0 to 8, LINE2 steps forward and
  // wraps from 8 to 0.
  const Case cases[] = {{0, false, 8}, {8, true, 0}, {3, false, 2}, {3, true, 4}, {7, true, 8}};
  for (const Case& c : cases) {
    gOwnerItem = c.from;
    Press(c.line2 ? gBtnLine2 : gBtnLine1);
    EXPECT_EQ(gOwnerItem, c.to) << c.from << (c.line2 ? " LINE2" : " LINE1");
  }
}

TEST_F(OwnerMenuTest, TheChosenSlotIsTheCurrentGameAtOnceAndBetLoadsIt) {
  for (const char* f : {kCommonPictureFile, kGames[kTerbin].pack, kGames[kVintor].pack})
    fs::copy_file(testing_support::RunDir() + "/" + f, f);
  Install({0, 2, 8}, 2);
  EXPECT_EQ(gOwnerGameSlot, 1);
  // Slots 0, 1 and 2 hold games 0, 2 and 8. The first press goes from slot 1 to slot 2; the next
  // has nowhere to go and stays.
  Press(gBtnLine4);
  EXPECT_EQ(gGame, 8);
  Press(gBtnLine4);
  EXPECT_EQ(gOwnerGameSlot, 2) << "no slot past the last game";
  Press(gBtnLine3);
  Press(gBtnLine3);
  Press(gBtnLine3);
  EXPECT_EQ(gOwnerGameSlot, 0);
  EXPECT_EQ(gGame, 0);
  Press(gBtnLine4);
  Press(gBtnLine4);
  // Emptied here so that pictures found after BET can only come from its load.
  DXImageList.clear();
  Press(gBtnBet);
  EXPECT_EQ(gState, 0);
  EXPECT_EQ(gGame, 8);
  EXPECT_FALSE(DXImageList.empty()) << "the game chosen is loaded";
}

TEST_F(OwnerMenuTest, BetOnTheGameOfTheEntryLoadsNothing) {
  Install({0, 2}, 2);
  gOwnerItem = 4;
  DXImageList.clear();
  Press(gBtnBet);
  EXPECT_EQ(gState, 0);
  EXPECT_TRUE(DXImageList.empty());
}

TEST_F(OwnerMenuTest, RemovalAsksListensAfterThirtyTicksAndGivesUp) {
  Install({0}, 0);
  Press(gBtnLine5);
  EXPECT_EQ(gState, 802) << "the last game cannot be removed";

  Install({0, 3, 5}, 5);
  EXPECT_EQ(gOwnerGameSlot, 2);
  Press(gBtnLine5);
  ASSERT_EQ(gState, 820);
  // PAY is held for ticks 0 to 30 and ignored on each. The loop leaves gStateTicks at 31, the
  // first tick that listens, so the next call removes the game.
  for (gStateTicks = 0; gStateTicks <= 30; ++gStateTicks) {
    gBtnPay = true;
    v820();
    ASSERT_EQ(gState, 820) << "tick " << gStateTicks;
  }
  EXPECT_TRUE(fs::exists(kGames[kPellarin].pack));
  gBtnPay = true;
  v820();
  gBtnPay = false;
  EXPECT_EQ(gState, 802);
  EXPECT_FALSE(fs::exists(kGames[kPellarin].pack));
  EXPECT_EQ(gGamesCount, 2);
  EXPECT_EQ(gOwnerGameSlot, 1) << "the selection moves to the slot before";
  EXPECT_EQ(gGame, 3);

  gState = 820;
  gStateTicks = 31;
  gBtnHelp = true;
  v820();
  gBtnHelp = false;
  EXPECT_EQ(gState, 802) << "another button cancels";
  EXPECT_TRUE(fs::exists(kGames[kGlaven].pack));
  gState = 820;
  // Ticks 31 to 300 keep asking. The loop ends with gStateTicks at 301, and the call on that tick
  // gives up.
  for (gStateTicks = 31; gStateTicks < 301; ++gStateTicks) v820();
  EXPECT_EQ(gState, 820);
  v820();
  EXPECT_EQ(gState, 802) << "gives up after 301 ticks";
}

TEST_F(OwnerMenuTest, GamesPageTextsFollowTheNumberOfGames) {
  // The place of the first line holds the opaque text box, white around black letters.
  auto line = [this]() {
    int ink = 0;
    for (int y = 128; y < 142; ++y)
      for (int x = 25; x < 400; ++x) ink += Screen().Row(y)[x] != 0xFFFF;
    return ink;
  };
  Install({0}, 0);
  Draw();
  // Kept in a variable because the next Draw overwrites the screen.
  const int oneGame = line();
  Install({0, 1}, 0);
  Draw();
  // This lower bound shows that text was drawn at all, so the difference below is not merely text
  // against an empty box.
  EXPECT_GT(oneGame, 50);
  EXPECT_NE(line(), oneGame);
}

TEST_F(OwnerMenuTest, StatisticsShowTheLastMoneyAndASignedBalance) {
  Install({0}, 0);
  gOwnerItem = 1;
  ClearServiceHistory();
  // The date is a count of days whose fraction is the time of day, so .75 is 18:00.
  gBillHistory[0] = {46375.0, 500};            // 19.12.2026 at midnight
  gHandoutHistory[1] = {46375.75, 1234};       // 18:00 the same day
  gCredit = 0;
  // Amounts are in tenths of a rouble here: 0 + 100 - 1100 = -1000 shows as -100.00 RUB, and the
  // handout of 1234 as 123.40 RUB.
  gIn = 100;
  gOut = 1100;
  Draw();
  EXPECT_EQ(PixelsOffText(25, 170, "19.12.2026"), 0) << "no time at midnight";
  EXPECT_EQ(PixelsOffText(200, 170, "500"), 0);
  EXPECT_EQ(PixelsOffText(320, 186, "19.12.2026 18:00:00"), 0);
  EXPECT_EQ(PixelsOffText(500, 186, "123.40 RUB"), 0);
  EXPECT_EQ(PixelsOffText(100, 385, "-100.00 RUB"), 0) << "credit + in - out below zero";
  ClearServiceHistory();
  gIn = gOut = 0;
}

TEST_F(OwnerMenuTest, VolumeStepsTo15WithItsTextAndBars) {
  Install({0}, 0);
  gOwnerItem = 2;
  gVolume = 13;
  // Two presses reach 15 from 13 and two more must change nothing; likewise 17 steps down from 15
  // must stop at 0.
  for (int i = 0; i < 4; ++i) Press(gBtnLine4);
  EXPECT_EQ(gVolume, 15);
  for (int i = 0; i < 17; ++i) Press(gBtnLine3);
  EXPECT_EQ(gVolume, 0);
  EXPECT_NEAR(plat::Mixer::GainFromLevel(SoundLevel(63, 15)), 1.0, 1e-12) << "never louder than full";

  struct Case {
    int32_t volume;
    int32_t percent;
  };
  // The percentage is cut, not rounded: 7 * 100 / 15 = 46.67 gives 46.
  const Case cases[] = {{15, 100}, {7, 46}, {0, 0}, {1, 6}, {8, 53}};
  for (const Case& c : cases) {
    EXPECT_EQ(OwnerVolumePercent(c.volume), c.percent) << c.volume;
    gVolume = c.volume;
    Draw();
    for (int i = 0; i < kOwnerMaxVolume; ++i) {
      // Bars from the volume upwards are unlit, picture 74; a lit bar's picture depends on its
      // place. At volume 7, bars 0 to 6 show 75 and the rest 74.
      const int32_t expected = i >= c.volume ? 74 : i < 10 ? 75 : i < 12 ? 76 : 77;
      // One pixel identifies the picture: bar i starts at x = 164 + 21 * i, y = 200, and the
      // sample lies 9 right and 30 down in it.
      EXPECT_EQ(Screen().Row(230)[164 + 21 * i + 9], DXImageListTemp[size_t(expected)].At(9, 30))
          << "volume " << c.volume << " bar " << i;
    }
    EXPECT_EQ(PixelsOffText(270, 178, " Громкость " + std::to_string(c.percent) + "% "), 0)
        << "volume " << c.volume;
  }
}

TEST_F(OwnerMenuTest, PackageListRowsAndTheEmptyText) {
  Install({0}, 0);
  gOwnerItem = 6;
  v802();
  EXPECT_EQ(gPackageListCount, 0);
  EXPECT_EQ(gOwnerPackageRow, -1);
  Draw();
  EXPECT_EQ(PixelsOffText(25, 185, "Обновления не обнаружены"), 0);

  fs::create_directories("drives/D");
  fs::create_directories("drives/E");
  std::string second;
  // The package holds its name in code page 1251, while the list is compared with UTF-8 below.
  ASSERT_TRUE(plat::Utf8ToCp1251("Второй", second));
  WriteFile("drives/E/b.vp", mkpackage::Build(second, {}));
  // Written second but listed first, since D comes before E; the upper-case extension is accepted
  // too.
  WriteFile("drives/D/a.VP", mkpackage::Build("FIRST", {{"X.BIN", "x"}}));
  v802();
  ASSERT_EQ(gPackageListCount, 2);
  EXPECT_EQ(gOwnerPackageRow, 0) << "the first row is chosen once there is one";
  EXPECT_EQ(gPackageFileList[0], "a.VP");
  EXPECT_EQ(gPackageNameList[0], "FIRST");
  EXPECT_EQ(gPackageNameList[1], "Второй");
  // The second HELP finds no row after 1 and stays there; the second PAY likewise stays at row 0.
  Press(gBtnHelp);
  Press(gBtnHelp);
  EXPECT_EQ(gOwnerPackageRow, 1);
  Press(gBtnPay);
  Press(gBtnPay);
  EXPECT_EQ(gOwnerPackageRow, 0);
  Draw();
  EXPECT_EQ(Screen().Row(201)[600], plat::Rgb565(0xD0, 0xD0, 0xFF)) << "the selected row's band";
  EXPECT_EQ(Screen().Row(219)[600], plat::Rgb565(0xFF, 0xFF, 0xFF));

  for (int i = 0; i < 40; ++i) WriteFile("drives/E/p" + std::to_string(100 + i) + ".vp", mkpackage::Build("P", {}));
  v802();
  EXPECT_EQ(gPackageListCount, 32) << "the list stops at 32";
  // Two packages come first, so p100.vp is at index 2 and index 31 holds p129.vp.
  EXPECT_EQ(gPackageFileList[31], "p129.vp");

  WriteFile("drives/D/broken.vp", "not a package at all");
  EXPECT_THROW(v802(), FatalStop);
  EXPECT_TRUE(gFatalStopped);
}

}  // namespace
