/*
 * Turns the settings variables into a packed bit image and back, driven by one table that gives
 * each field's width and accessors. Saving clears the image, packs the fields in table order,
 * copies the image into the record and writes the changed words. Loading reads the words, checks
 * the whole record and only then puts the values into the variables. Both directions walk the same
 * table, so its order and widths are the stored layout: changing them makes records already stored
 * read differently.
 */
#include "service/settings_image.h"

#include <algorithm>
#include <string>

#include "kernel/log.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "kernel/touch.h"
#include "kernel/settings.h"

TSettingsImage gSettingsImage;
int32_t gSettingsBitPos;
TSettingsRecord gSettingsRecord;
TSettingsRecord gSettingsSaved;

REGISTER_VAR(gSettingsImage);
REGISTER_VAR(gSettingsBitPos);
REGISTER_VAR(gSettingsRecord);
REGISTER_VAR(gSettingsSaved);

namespace {

// One field of the image: the setting's name (its range in the settings unit), its width, and
// how it is read and put back.
struct TImageField {
  const char* name;
  int32_t width;
  int64_t (*get)();
  void (*put)(int64_t);
};

// The text of var becomes the field's name, which SettingValueValid gets with the value, so
// renaming a variable also changes the name that is looked up.
#define INT_FIELD(var, w) \
  TImageField { #var, w, [] { return int64_t(var); }, [](int64_t v) { var = int32_t(v); } }
#define FLAG_FIELD(var) \
  TImageField { #var, 1, [] { return int64_t(var ? 1 : 0); }, [](int64_t v) { var = v != 0; } }
#define ACCEPT_FIELD(i) FLAG_FIELD(gAcceptBills[i])
// The reserved fields share one name and so one range, whereas each accept flag carries its index
// in its name, as in gAcceptBills[0].
#define RESERVED_FIELD(i) \
  TImageField { "gReservedSettings", 3, [] { return int64_t(gReservedSettings[i]); }, \
                [](int64_t v) { gReservedSettings[i] = int32_t(v); } }

// The image, field after field from bit 0. VOLUME keeps 3 bits: an owner's volume above 7 is
// stored as 7, the loudest it can hold, and never reaches DEMO VOLUME.
const TImageField kImageFields[] = {
    INT_FIELD(gPercentIndex, 3),
    INT_FIELD(gStrategyIndex, 4),
    INT_FIELD(gPercentLimitIndex, 3),
    INT_FIELD(gGameLinesIndex, 2),
    INT_FIELD(gMaxBetIndex, 3),
    INT_FIELD(gDenomType, 4),
    FLAG_FIELD(gKeyInput),
    TImageField{"gVolume", 3, [] { return int64_t(std::min(gVolume, 7)); },
                [](int64_t v) { gVolume = int32_t(v); }},
    INT_FIELD(gDemoVolume, 3),
    INT_FIELD(gAlarmVolume, 3),
    INT_FIELD(gDemoInterval, 2),
    FLAG_FIELD(gBlockedGame),
    INT_FIELD(gButtonIllumination, 2),
    FLAG_FIELD(gReverseAudio),
    INT_FIELD(gBillAcceptorType, 3),
    ACCEPT_FIELD(0), ACCEPT_FIELD(1), ACCEPT_FIELD(2), ACCEPT_FIELD(3), ACCEPT_FIELD(4),
    INT_FIELD(gTouchType, 3),
    INT_FIELD(gTouchSensitivity, 3),
    FLAG_FIELD(gIButtonEnabled),
    FLAG_FIELD(gIButtonCashIn),
    FLAG_FIELD(gJackpotEnabled),
    INT_FIELD(gNetworkId, 8),
    INT_FIELD(gNetworkPercent, 3),
    TImageField{"gServicePin", 16, [] { return int64_t(gServicePin); },
                [](int64_t v) { gServicePin = uint16_t(v); }},
    FLAG_FIELD(gLimited),
    INT_FIELD(gCreditLimitIndex, 3),
    INT_FIELD(gMaxDoubleIndex, 3),
    INT_FIELD(gDoubleStrategy, 2),
    INT_FIELD(gBonusBetIndex, 3),
    INT_FIELD(gBonusStrategy, 2),
    INT_FIELD(gGameControl, 2),
    INT_FIELD(gGame, 5),
    FLAG_FIELD(gReelingOneReel),
    INT_FIELD(gEmptyBonus, 3),
    RESERVED_FIELD(0), RESERVED_FIELD(1), RESERVED_FIELD(2), RESERVED_FIELD(3),
    RESERVED_FIELD(4), RESERVED_FIELD(5), RESERVED_FIELD(6), RESERVED_FIELD(7),
    INT_FIELD(gInitCounter, 16),
};

// The sum of the widths in the table, to be changed along with it: too small a value would refuse
// records that SaveSettings packs. 144 bits fill image words 0 to 8 exactly and leave words 9 to
// 13 zero.
constexpr int32_t kImageBitsUsed = 144;

// Joins two neighbouring words so that a field may cross a word boundary. gServicePin starts at
// bit 63, which is word 3, shift 15: its lowest bit comes from word 3 and the other 15 from word
// 4.
uint32_t FieldAt(const uint16_t* image, int32_t pos, int32_t width) {
  const int32_t i = pos / 16, s = pos % 16;
  uint32_t v = image[i];
  if (i + 1 < kImageWords) v |= uint32_t(image[i + 1]) << 16;
  return (v >> s) & ((1u << width) - 1);
}

// Each biased coordinate of an accepted touch lies in 5 to 249.
bool CalibrationByteValid(uint16_t word, int shift) {
  const int b = (word >> shift) & 0xFF;
  return b >= 5 && b <= 249;
}
// 0 stands for no calibration; it cannot be a real point, whose bytes start at 5.
bool CalibrationWordValid(uint16_t word) {
  return word == 0 || (CalibrationByteValid(word, 0) && CalibrationByteValid(word, 8));
}

}  // namespace

// The bits are ORed in, so the image must be zeroed and the position reset before the first field.
// Value 5 of width 3 at position 14 becomes 0x14000: word 0 receives 0x4000 and word 1 receives 1.
void PackBits(uint32_t value, int32_t width) {
  const int32_t s = gSettingsBitPos % 16, i = gSettingsBitPos / 16;
  const uint32_t mask = width >= 32 ? ~0u : (1u << width) - 1;
  const uint32_t v = (value & mask) << s;
  if (i < kImageWords) gSettingsImage[i] |= uint16_t(v);
  if (i + 1 < kImageWords) gSettingsImage[i + 1] |= uint16_t(v >> 16);
  gSettingsBitPos += width;
}

void PackFlag(bool flag) { PackBits(flag ? 1 : 0, 1); }

void SaveSettings() {
  std::fill(std::begin(gSettingsImage), std::end(gSettingsImage), uint16_t(0));
  gSettingsBitPos = 0;
  for (const TImageField& f : kImageFields) PackBits(uint32_t(f.get()), f.width);
  // The record's other words stay as they are, so saving settings keeps the touch calibration.
  std::copy(std::begin(gSettingsImage), std::end(gSettingsImage),
            gSettingsRecord + kRecordImageFirst);
  StoreBeginSettings();
  for (int32_t i = 0; i < kRecordWords; ++i)
    if (gSettingsRecord[i] != gSettingsSaved[i]) StoreWriteSettingsWord(uint32_t(i), gSettingsRecord[i]);
  // Must follow the comparison above, which would otherwise find no difference and write nothing.
  std::copy(std::begin(gSettingsRecord), std::end(gSettingsRecord), gSettingsSaved);
}

bool ApplySettingsRecord(const uint16_t (&words)[kRecordWords], std::string& why) {
  for (int32_t i = 0; i < kRecordWords; ++i) {
    const bool held = (i >= kRecordImageFirst && i < kRecordImageFirst + kImageWords) ||
                      i == kRecordCalib1 || i == kRecordCalib2;
    if (!held && words[i] != 0) {
      why = "a word that is always 0 is not";
      return false;
    }
  }
  const uint16_t* image = words + kRecordImageFirst;
  for (int32_t pos = kImageBitsUsed; pos < kImageWords * 16; ++pos)
    if (FieldAt(image, pos, 1) != 0) {
      why = "a bit beyond the last field is set";
      return false;
    }
  // Decoded values wait here until the last check has passed, so a refusal never leaves some
  // settings new and others old.
  int64_t values[std::size(kImageFields)];
  int32_t pos = 0;
  for (size_t k = 0; k < std::size(kImageFields); ++k) {
    const TImageField& f = kImageFields[k];
    values[k] = FieldAt(image, pos, f.width);
    pos += f.width;
    if (!SettingValueValid(f.name, values[k])) {
      why = std::string(f.name) + " out of range";
      return false;
    }
  }
  // The offset comes from cross 1 and the scale needs both, so one calibration word without the
  // other is refused.
  if (!CalibrationWordValid(words[kRecordCalib1]) || !CalibrationWordValid(words[kRecordCalib2]) ||
      (words[kRecordCalib1] == 0) != (words[kRecordCalib2] == 0)) {
    why = "the touch calibration";
    return false;
  }
  // The defaults go first, as they would overwrite the values put in below.
  SettingsDefaults();
  for (size_t k = 0; k < std::size(kImageFields); ++k) kImageFields[k].put(values[k]);
  std::copy(std::begin(words), std::end(words), gSettingsRecord);
  // Without a calibration the offsets and scales are not set here; RestoreSettings makes them
  // neutral beforehand.
  if (words[kRecordCalib1] != 0) {
    const uint16_t c1 = words[kRecordCalib1], c2 = words[kRecordCalib2];
    CalibrateTouch((c1 & 0xFF) - 125, (c1 >> 8) - 125, (c2 & 0xFF) + 510, (c2 >> 8) + 350);
  }
  return true;
}

void RestoreSettings() {
  SettingsDefaults();
  gTouchOffsetX = gTouchOffsetY = 0;  // uncalibrated until a record says otherwise
  gTouchScaleX = gTouchScaleY = 1.0;
  std::fill(std::begin(gSettingsRecord), std::end(gSettingsRecord), uint16_t(0));
  uint16_t words[kRecordWords] = {};
  bool any = false;
  // The |= does not short-circuit, so the remaining words are still read after the first one is
  // found.
  for (int32_t i = 0; i < kRecordWords; ++i) any |= StoreReadSettingsWord(uint32_t(i), words[i]);
  // Copied before the check, so that after a refusal the next save compares against what is really
  // stored and replaces the refused words.
  std::copy(std::begin(words), std::end(words), gSettingsSaved);
  if (!any) return;  // a fresh store: the built-in defaults
  std::string why;
  if (!ApplySettingsRecord(words, why)) {
    LogAdd("settings record refused (" + why + "): the built-in defaults are in force");
    SettingsDefaults();
  }
}

// Points (42, 32) and (598, 480) give offsets -10 and 0 and scales 608 / 588 and 448 / 480. With
// the byte range the record check allows, the divisors are at least 423 and 263, so never zero.
void CalibrateTouch(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  gTouchOffsetX = 32 - x1;
  gTouchOffsetY = 32 - y1;
  gTouchScaleX = 608.0 / double(gTouchOffsetX + x2);
  gTouchScaleY = 448.0 / double(gTouchOffsetY + y2);
}
