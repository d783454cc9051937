// The combination table "stndres.res": for every number of lines a ladder of prize levels, each
// with up to 256 seeds whose screens win at most the level's prize. Loaded and checked at start-up.
#pragma once
#include <bit>
#include <cstdint>
#include <string>

inline constexpr int kCombLines = 25;     // line counts 1..25
inline constexpr int kCombLevels = 128;   // prize levels per line count
inline constexpr int kCombEntries = 256;  // seeds per level

// The file and its memory image: signed 32-bit little-endian fields, no header.
struct TCombTable {
  int32_t Seeds[kCombLines][kCombLevels][kCombEntries];
  int32_t Prize[kCombLines][kCombLevels];  // line bets; level 0 pays 0, prizes rise with the level
  int32_t Count[kCombLines][kCombLevels];  // valid seeds of the level, 1..256
  int32_t Levels[kCombLines];              // levels used, 1..128
};
inline constexpr uint32_t kCombTableSize = 3302500;
static_assert(sizeof(TCombTable) == kCombTableSize);
static_assert(std::endian::native == std::endian::little, "the file is read as it lies in memory");

inline constexpr const char* kCombFileName = "stndres.res";

// The check value of the table this machine ships with (what the generator writes).
inline constexpr uint16_t kCombTableCheck = 0x8F91;

extern TCombTable gCombTable;  // the table the game plays from

// 16-bit check over the whole image: the low 16 bits of every field mixed with the 1-Wire CRC-8
// table, all levels and entries counted, used or not.
uint16_t CombTableCheckValue(const TCombTable& t);
// Levels 1..128; on every used level a count of 1..256; level 0 pays 0; prizes rise strictly.
bool CombTableInRange(const TCombTable& t);

enum class CombLoad { Ok, Missing, NotRegular, Unreadable, BadCheck, BadRange };
// Reads the first record of path into out and checks it against the expected check value;
// out is untouched unless the result is Ok.
CombLoad ReadCombinationTable(const std::string& path, uint16_t expectedCheck, TCombTable& out);

// Start-up: reads and checks "stndres.res" from the working directory, shows the first screen,
// restores the counters and empties the pool. A missing file stops on the fatal-error screen;
// a damaged one stops the start-up with only a log line.
void LoadCombinationTable();
// Checks the loaded table; returns only when it is accepted.
void CheckCombinationTable();
// A random seed of the largest level of lines whose prize is not above wanted.
int32_t SeekSeed(int32_t lines, int32_t wanted);
