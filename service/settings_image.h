// The settings handed to the persistent store: every saved setting bit-packed into an image of
// fourteen words, the image inside a record of 56 words with the touch calibration, and the
// record read back at start-up.
#pragma once
#include <cstdint>
#include <string>

inline constexpr int32_t kImageWords = 14;
inline constexpr int32_t kRecordWords = 56;
inline constexpr int32_t kRecordImageFirst = 24;  // record words 24 to 37 hold the image
inline constexpr int32_t kRecordCalib1 = 38;      // calibration cross 1: x1 + 125, y1 + 125 << 8
inline constexpr int32_t kRecordCalib2 = 39;      // calibration cross 2: x2 - 510, y2 - 350 << 8

typedef uint16_t TSettingsImage[kImageWords];
typedef uint16_t TSettingsRecord[kRecordWords];

extern TSettingsImage gSettingsImage;    // the image being packed
extern int32_t gSettingsBitPos;          // next free bit of the image
extern TSettingsRecord gSettingsRecord;  // the record as packed last
extern TSettingsRecord gSettingsSaved;   // the record as the store holds it

// Packs the settings and hands the store every record word that differs from what it holds.
void SaveSettings();
// The next field of the image: value's low width bits, so a value never spills into its neighbour.
void PackBits(uint32_t value, int32_t width);
void PackFlag(bool flag);

// The settings as the store last received them, read back before anything reads a setting. A
// fresh store leaves the defaults; a record with any field outside its range is refused whole
// (the defaults stay and the log says why). Either way the store's words become the saved copy.
void RestoreSettings();
// The settings record of the words given checked and put in force; false (nothing changed, why
// filled) when a field lies outside its range or a word that is always 0 is not.
bool ApplySettingsRecord(const uint16_t (&words)[kRecordWords], std::string& why);

// The touch calibration from the uncalibrated points touched on the two crosses.
void CalibrateTouch(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
