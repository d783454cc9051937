/*
 * Loads the combination table at start-up, accepts it only after a check value and a range test,
 * and then draws seeds from it. ReadCombinationTable fills a buffer of its own and reports a
 * result; LoadCombinationTable turns a bad result into a stopped start-up, or goes on to prepare
 * the screen, the counters and the pool. SeekSeed relies on the order of prizes that
 * CombTableInRange has tested.
 */
#include "money/comb_table.h"

#include <array>
#include <cstdio>
#include <memory>

#include "kernel/fatal.h"
#include "kernel/log.h"
#include "kernel/settings.h"
#include "platform/platform.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "money/random.h"
#include "money/screen.h"
#include "platform/files.h"

TCombTable gCombTable;

namespace {

// The published Dallas/Maxim 1-Wire CRC-8 table (x^8 + x^5 + x^4 + 1, reflected).
constexpr std::array<uint16_t, 256> MakeCrc8Table() {
  std::array<uint16_t, 256> t{};
  for (int i = 0; i < 256; ++i) {
    uint8_t crc = uint8_t(i);
    // Index 1 passes through 8C, 46, 23, 9D, C2, 61, BC and 5E, the value asserted below.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? uint8_t((crc >> 1) ^ 0x8C) : uint8_t(crc >> 1);
    t[i] = crc;
  }
  return t;
}
constexpr std::array<uint16_t, 256> kCrc8 = MakeCrc8Table();
static_assert(kCrc8[1] == 0x5E && kCrc8[255] == 0x35);

constexpr uint16_t Low16(int32_t v) { return uint16_t(uint32_t(v) & 0xFFFFu); }

// A damaged table stops the start-up without a message on the screen; the log says why.
[[noreturn]] void StopStartup(const std::string& why) {
  LogAdd(why);
  plat::TheBackend().SetTimer(12, false);
  gFatalStopped = true;
  throw FatalStop{why};
}

}  // namespace

// The counter i runs on across the lines and selects the CRC entry: each line takes 128 * 257 + 1
// = 32897 steps, so the second line starts at entry 129. Moving or dropping an increment changes
// which entries are mixed in.
uint16_t CombTableCheckValue(const TCombTable& t) {
  uint16_t h = 0;
  uint32_t i = 0;
  for (int L = 0; L < kCombLines; ++L) {
    for (int v = 0; v < kCombLevels; ++v) {
      for (int e = 0; e < kCombEntries; ++e, ++i) h ^= Low16(t.Seeds[L][v][e]) ^ kCrc8[i & 255];
      h ^= Low16(t.Prize[L][v]) ^ Low16(t.Count[L][v]);
      ++i;  // the counter advances, but no table byte is mixed in here
    }
    h ^= Low16(t.Levels[L]) ^ kCrc8[i & 255];
    ++i;
  }
  return h;
}

bool CombTableInRange(const TCombTable& t) {
  for (int L = 0; L < kCombLines; ++L) {
    const int32_t levels = t.Levels[L];
    if (levels < 1 || levels > kCombLevels) return false;
    // SeekSeed stops at the first prize above the wanted one, which works only with rising prizes,
    // and a level 0 that pays 0 gives it a match for any wanted value of 0 or more.
    if (t.Prize[L][0] != 0) return false;
    for (int v = 0; v < levels; ++v) {
      if (t.Count[L][v] < 1 || t.Count[L][v] > kCombEntries) return false;
      if (v > 0 && t.Prize[L][v] <= t.Prize[L][v - 1]) return false;
    }
  }
  return true;
}

CombLoad ReadCombinationTable(const std::string& path, uint16_t expectedCheck, TCombTable& out) {
  FILE* f = nullptr;
  std::string error;
  switch (plat::OpenRegularFile(path, f, error)) {
    case plat::FileOpen::Ok: break;
    case plat::FileOpen::Missing: return CombLoad::Missing;
    case plat::FileOpen::NotRegular: return CombLoad::NotRegular;
    case plat::FileOpen::Failed: return CombLoad::Unreadable;
  }
  auto image = std::make_unique<TCombTable>();
  // One record: a longer file is read no further.
  size_t got = std::fread(image.get(), 1, kCombTableSize, f);
  std::fclose(f);
  if (got != kCombTableSize) return CombLoad::Unreadable;
  if (CombTableCheckValue(*image) != expectedCheck) return CombLoad::BadCheck;
  // The check sees only the low 16 bits of each field: a damaged count or level could pass it.
  if (!CombTableInRange(*image)) return CombLoad::BadRange;
  out = *image;
  return CombLoad::Ok;
}

// Tests the table in memory again without reading the file, so it can also notice a change made
// after loading.
void CheckCombinationTable() {
  if (CombTableCheckValue(gCombTable) != kCombTableCheck)
    StopStartup("combination file rejected: wrong check value");
  if (!CombTableInRange(gCombTable)) StopStartup("combination file rejected: a field out of range");
}

void LoadCombinationTable() {
  // StopStartup throws, so the cases that end in it need no break.
  switch (ReadCombinationTable(kCombFileName, kCombTableCheck, gCombTable)) {
    case CombLoad::Ok:
      break;
    case CombLoad::Missing:
      if (gTestMode) FatalError("Not found combination file!");
      StopStartup("combination file not found");
    case CombLoad::NotRegular:
      StopStartup("combination file rejected: not a regular file");
    case CombLoad::Unreadable:
      StopStartup("combination file cannot be read whole");
    case CombLoad::BadCheck:
      StopStartup("combination file rejected: wrong check value");
    case CombLoad::BadRange:
      StopStartup("combination file rejected: a field out of range");
  }
  ClearCellMap();
  GenerateScreen(0);
  StoreRestoreCounters();
  // The pool is not among the stored counters, so it starts empty while the credit and the win
  // come back.
  gAvPrize = 0;
}

int32_t SeekSeed(int32_t lines, int32_t wanted) {
  if (lines < 1 || lines > kCombLines) FatalError("Error found seek!");
  const int L = lines - 1;
  int chosen = -1;
  for (int v = 0; v < gCombTable.Levels[L] && v < kCombLevels; ++v) {
    if (gCombTable.Prize[L][v] > wanted) break;
    chosen = v;
  }
  // Prizes 0, 2, 5 and 10 with wanted 7 choose the level paying 5; a negative wanted finds no
  // level and ends here.
  if (chosen < 0) FatalError("Error found seek!");
  int32_t count = gCombTable.Count[L][chosen];
  if (count < 1 || count > kCombEntries) FatalError("Error found seek!");
  return gCombTable.Seeds[L][chosen][Random(uint32_t(count))];
}
