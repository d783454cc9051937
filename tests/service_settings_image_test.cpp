// The settings image and record: the packed words, which words a save hands to the store, the
// record read back after a restart, a damaged record, and the ranges every way of setting obeys.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "kernel/log.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "kernel/touch.h"
#include "kernel/settings.h"
#include "service/settings_image.h"
#include "test_support.h"

namespace {

using testing_support::TempDir;

// The image words of the defaults (PIN 3 2 4 1 2 3 1 4), words 0 to 6; the rest are 0.
constexpr uint16_t kDefaultImage[7] = {0x7A84, 0xBC7C, 0x0FFA, 0x0010, 0x649B, 0x5140, 0x0050};

// Starts from zeros and drops the result of each read, so a word the store never received and one
// stored as 0 look the same here. A test that must tell them apart calls StoreReadSettingsWord
// itself.
std::vector<uint16_t> StoredRecord() {
  std::vector<uint16_t> words(kRecordWords, 0);
  for (int i = 0; i < kRecordWords; ++i) StoreReadSettingsWord(uint32_t(i), words[i]);
  return words;
}

void ResetTouch() {
  gTouchOffsetX = gTouchOffsetY = 0;
  gTouchScaleX = gTouchScaleY = 1.0;
}

// The settings, the record and the saved copy are globals that outlive a test, so they are reset
// at both ends. The saved copy matters most: a save hands over the words that differ from it, and
// a copy left by another test would keep words out of the new store.
class SettingsImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SettingsDefaults();
    ResetTouch();
    std::fill(std::begin(gSettingsRecord), std::end(gSettingsRecord), uint16_t(0));
    std::fill(std::begin(gSettingsSaved), std::end(gSettingsSaved), uint16_t(0));
    StoreOpen();
  }
  void TearDown() override {
    StoreClose();
    SettingsDefaults();
    ResetTouch();
    std::fill(std::begin(gSettingsRecord), std::end(gSettingsRecord), uint16_t(0));
    std::fill(std::begin(gSettingsSaved), std::end(gSettingsSaved), uint16_t(0));
  }
  // A restart: the store closed and opened again, the settings read back.
  void Restart() {
    StoreClose();
    // The defaults go in before the store is read, so a changed value seen after the restart
    // cannot be one left over in the settings globals.
    SettingsDefaults();
    StoreOpen();
    RestoreSettings();
  }
  // Built before SetUp and destroyed after TearDown, so the folder exists for as long as the store
  // is open.
  TempDir dir_;
};

// Each case names the one image word it changes. Game 8 shows a field that crosses a word: bit 95
// is the top bit of word 5 and bits 96 to 99 are the low four of word 6. The lowest bit of 8 is 0,
// so word 5 stays, and bit 98 turns 0x0050 into 0x0054.
TEST_F(SettingsImageTest, TheImageWordsOfTheDefaultsAndOfChangedSettings) {
  struct Case {
    const char* what;
    std::function<void()> change;
    int word;         // image word that differs from the defaults' (-1 none)
    uint16_t value;
  } cases[] = {
      {"defaults", [] {}, -1, 0},
      {"PERCENT 4 to 5: bits 0 to 2 of word 0", [] { gPercentIndex = 5; }, 0, 0x7A85},
      {"game 8: bits 95 to 99 are 01000", [] { gGame = 8; }, 6, 0x0054},
      {"LIMITED: bit 79", [] { gLimited = true; }, 4, 0xE49B},
      {"an owner's volume of 15 is kept as 7", [] { gVolume = 15; }, -1, 0},
      {"volume 0: bits 20 to 22 clear", [] { gVolume = 0; }, 1, 0xBC0C},
      {"init counter 50000: word 8", [] { gInitCounter = 50000; }, 8, 50000},
  };
  for (const Case& c : cases) {
    SettingsDefaults();
    c.change();
    SaveSettings();
    for (int i = 0; i < kImageWords; ++i) {
      uint16_t want = i < 7 ? kDefaultImage[i] : 0;
      if (i == c.word) want = c.value;
      EXPECT_EQ(gSettingsImage[i], want) << c.what << ", word " << i;
      EXPECT_EQ(gSettingsRecord[kRecordImageFirst + i], want) << c.what << ", record word";
    }
    // The position does not depend on the values: packing ends at bit 144, after nine words of 16
    // bits, the last of them the init counter's word 8.
    EXPECT_EQ(gSettingsBitPos, 144) << c.what;
  }
}

// 0xFFFF in a 3-bit field must be cut to 7. Bits 14 and 15 make 0xC000 in word 0, and bit 16 is
// bit 0 of word 1. The two zero bits after it would read as set if the value spilled, and the flag
// at bit 19 adds 8, which gives 0x0009.
TEST_F(SettingsImageTest, AValueTooLargeForItsFieldNeverSpillsIntoItsNeighbour) {
  std::fill(std::begin(gSettingsImage), std::end(gSettingsImage), uint16_t(0));
  gSettingsBitPos = 14;
  PackBits(0xFFFF, 3);  // bits 14 to 16, straddling words 0 and 1
  PackBits(0, 2);
  PackFlag(true);       // bit 19
  EXPECT_EQ(gSettingsImage[0], 0xC000);
  EXPECT_EQ(gSettingsImage[1], 0x0009);
  EXPECT_EQ(gSettingsBitPos, 20);
}

TEST_F(SettingsImageTest, TheFirstSaveHandsOverTheNonZeroWordsAndASecondNone) {
  SaveSettings();
  std::vector<uint16_t> want(kRecordWords, 0);
  std::copy(std::begin(kDefaultImage), std::end(kDefaultImage), want.begin() + kRecordImageFirst);
  EXPECT_EQ(StoredRecord(), want);
  uint16_t w;
  EXPECT_FALSE(StoreReadSettingsWord(33, w)) << "a word that stays 0 is never handed over";
  // A word changed behind the saved copy's back shows whether the second save writes anything.
  StoreWriteSettingsWord(kRecordImageFirst, 0x1234);
  SaveSettings();
  ASSERT_TRUE(StoreReadSettingsWord(kRecordImageFirst, w));
  EXPECT_EQ(w, 0x1234) << "an unchanged save hands over nothing";
  // PERCENT sits in image word 0, so that word now differs from the saved copy and the save
  // replaces the 0x1234 planted above. The following word is checked as an unchanged neighbour.
  gPercentIndex = 5;
  SaveSettings();
  ASSERT_TRUE(StoreReadSettingsWord(kRecordImageFirst, w));
  EXPECT_EQ(w, 0x7A85);
  ASSERT_TRUE(StoreReadSettingsWord(kRecordImageFirst + 1, w));
  EXPECT_EQ(w, kDefaultImage[1]);
}

// A calibration word holds x in its low byte and y in its high byte. The first point (30, 28) is
// stored with 125 added, as 155 and 153; the second, (610, 450), as its distance from (510, 350),
// which is 100 and 100. A save must leave both words as they stand in the record.
TEST_F(SettingsImageTest, TheCalibrationWordsOfACompletedCalibration) {
  gSettingsRecord[kRecordCalib1] = uint16_t((30 + 125) + (28 + 125) * 256);
  gSettingsRecord[kRecordCalib2] = uint16_t((610 - 510) + (450 - 350) * 256);
  SaveSettings();
  const std::vector<uint16_t> words = StoredRecord();
  EXPECT_EQ(words[kRecordCalib1], 155 + 153 * 256);
  EXPECT_EQ(words[kRecordCalib2], 100 + 100 * 256);
}

TEST_F(SettingsImageTest, ChangedSettingsAndTheCalibrationSurviveARestart) {
  gServicePin = 0x1B1B;
  gPercentIndex = 7;
  gBillAcceptorType = 3;
  gAcceptBills[2] = false;
  gGame = 8;
  gLimited = true;
  gInitCounter = 4321;
  gSettingsRecord[kRecordCalib1] = uint16_t((30 + 125) + (28 + 125) * 256);
  gSettingsRecord[kRecordCalib2] = uint16_t((610 - 510) + (450 - 350) * 256);
  SaveSettings();
  const std::vector<uint16_t> before = StoredRecord();
  Restart();
  EXPECT_EQ(gServicePin, 0x1B1B);
  EXPECT_EQ(gPercentIndex, 7);
  EXPECT_EQ(gBillAcceptorType, 3);
  EXPECT_FALSE(gAcceptBills[2]);
  EXPECT_TRUE(gAcceptBills[1]);
  EXPECT_EQ(gGame, 8);
  EXPECT_TRUE(gLimited);
  EXPECT_EQ(gInitCounter, 4321);
  // The offsets are the ones that bring the first point (30, 28) to (32, 32). The scales divide by
  // the second point after its offset: 610 + 2 = 612 and 450 + 4 = 454.
  EXPECT_EQ(gTouchOffsetX, 2);
  EXPECT_EQ(gTouchOffsetY, 4);
  EXPECT_DOUBLE_EQ(gTouchScaleX, 608.0 / 612.0);
  EXPECT_DOUBLE_EQ(gTouchScaleY, 448.0 / 454.0);
  // The saved copy is the restored record: an unchanged save writes nothing.
  StoreWriteSettingsWord(kRecordImageFirst, 0x1234);
  SaveSettings();
  uint16_t w;
  ASSERT_TRUE(StoreReadSettingsWord(kRecordImageFirst, w));
  EXPECT_EQ(w, 0x1234);
  StoreWriteSettingsWord(kRecordImageFirst, before[kRecordImageFirst]);
}

TEST_F(SettingsImageTest, AFreshStoreStartsFromTheDefaults) {
  // Moved off its default of 4 first, so the 4 expected below shows that RestoreSettings itself
  // sets the defaults when the store is empty.
  gPercentIndex = 0;
  RestoreSettings();
  EXPECT_EQ(gPercentIndex, 4);
  EXPECT_EQ(gServicePin, 0xC936);
  for (uint16_t w : gSettingsSaved) EXPECT_EQ(w, 0);
}

// One bad word must cost the whole record, since the PIN and PERCENT are expected back at their
// defaults even where the damage is elsewhere. In the game cases the low four bits of image word 6
// are the upper bits of the game: 0xF gives 2 + 4 + 8 + 16 = 30, and 5 gives 2 + 8 = 10.
TEST_F(SettingsImageTest, ADamagedRecordFallsBackToTheDefaultsWhole) {
  // Each case damages one stored word of a record whose PIN and PERCENT were changed.
  struct Case {
    const char* what;
    int word;
    uint16_t value;
  } cases[] = {
      {"PERCENT LIMIT index 0 but STRATEGY 15", kRecordImageFirst, 0x7A87 | (15 << 3)},
      {"game 30", kRecordImageFirst + 6, 0x005F},
      {"game 10", kRecordImageFirst + 6, 0x0055},
      {"init counter 65535", kRecordImageFirst + 8, 0xFFFF},
      {"a bit beyond the last field", kRecordImageFirst + 9, 0x0001},
      {"a word before the image", 3, 0x0001},
      {"a word after the calibration", 40, 0x0100},
      {"a calibration byte of 2", kRecordCalib1, 0x0202},
      {"one calibration word without the other", kRecordCalib2, 0},
  };
  for (const Case& c : cases) {
    SettingsDefaults();
    gServicePin = 0x00FF;
    gPercentIndex = 7;
    gSettingsRecord[kRecordCalib1] = 155 + 153 * 256;
    gSettingsRecord[kRecordCalib2] = 100 + 100 * 256;
    SaveSettings();
    // Written straight to the store after the save, so the saved copy knows nothing of the damage
    // until the restart reads it.
    StoreWriteSettingsWord(uint32_t(c.word), c.value);
    const std::vector<uint16_t> stored = StoredRecord();
    LogClose();  // the log opens again in this test's folder
    Restart();
    EXPECT_EQ(gServicePin, 0xC936) << c.what;
    EXPECT_EQ(gPercentIndex, 4) << c.what;
    EXPECT_EQ(gTouchOffsetX, 0) << c.what;
    // The saved copy must hold the damaged words, not the defaults. The next save compares against
    // it, and a word that has to go back to 0 is handed over just because the copy still shows it
    // as non-zero.
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), gSettingsSaved)) << c.what;
    const std::string log = testing_support::ReadFile("selvaris.log");
    EXPECT_NE(log.find("settings record refused"), std::string::npos) << c.what;
    // The next save puts the defaults in the store whole: no word of the damaged record stays.
    SaveSettings();
    std::vector<uint16_t> want(kRecordWords, 0);
    std::copy(std::begin(kDefaultImage), std::end(kDefaultImage), want.begin() + kRecordImageFirst);
    EXPECT_EQ(StoredRecord(), want) << c.what;
    std::fill(std::begin(gSettingsRecord), std::end(gSettingsRecord), uint16_t(0));
  }
}

// Tries one step past each end and two large numbers, the second beyond 32 signed bits, then both
// ends themselves. The sums are done in 64 bits so that a limit at the edge of int32_t cannot
// overflow.
TEST(SettingRanges, TheRunnersSetRefusesEveryValueOutsideAnIndexOrNumberRange) {
  for (const TSettingRange& r : kSettingRanges) {
    std::string before;
    ASSERT_TRUE(reg::Get(r.name, before)) << r.name << " is registered";
    // A setting with several elements is set through one of them, so its name needs an index.
    const std::string name = reg::Find(r.name)->count > 1 ? std::string(r.name) + "[0]" : r.name;
    for (const std::string& bad : {std::to_string(int64_t(r.hi) + 1), std::to_string(int64_t(r.lo) - 1),
                                  std::string("2147483647"), std::string("4000000000")})
      EXPECT_FALSE(reg::Set(name, bad)) << r.name << " = " << bad;
    EXPECT_TRUE(reg::Set(name, std::to_string(r.hi))) << r.name;
    EXPECT_TRUE(reg::Set(name, std::to_string(r.lo))) << r.name;
  }
  for (const char* ring : {"gHistoryIndex", "gReplayOffset"}) {
    EXPECT_FALSE(reg::Set(ring, "100")) << ring;
    EXPECT_FALSE(reg::Set(ring, "-1")) << ring;
  }
  EXPECT_FALSE(reg::Set("gHistoryCount", "101"));
  EXPECT_FALSE(reg::Set("gReplaySavedDenom", "0"));
  EXPECT_FALSE(reg::Set("gDenom", "0")) << "a denomination is never 0";
  // No fixture cleans up here, and the loop leaves each setting at its low end, so the values are
  // put back by hand.
  SettingsDefaults();
  reg::Set("gDenom", "1");
  reg::Set("gHistoryIndex", "0");
  reg::Set("gReplayOffset", "0");
}

// Ties each index range to the length of the table it selects from. If a table shrinks and its
// range does not, an accepted index could point past the table's end.
TEST(SettingRanges, EveryOptionRangeMatchesItsTable) {
  EXPECT_EQ(SettingSteps("gPercentIndex"), int32_t(PercentValues.size()));
  EXPECT_EQ(SettingSteps("gStrategyIndex"), 4) << "the row reaches the first four names only";
  EXPECT_EQ(SettingSteps("gDenomType"), int32_t(DenomNames.size()));
  EXPECT_EQ(SettingSteps("gGameControl"), int32_t(GameControlNames.size()));
  EXPECT_EQ(SettingSteps("gBillAcceptorType"), int32_t(BillAcceptorNames.size()));
  EXPECT_TRUE(SettingValueValid("gServicePin", 0xFFFF)) << "the PIN has no range of its own";
}

}  // namespace
