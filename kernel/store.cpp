#include "kernel/store.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>

#include "kernel/fatal.h"
#include "kernel/log.h"
#include "platform/db.h"

namespace {

// The checked format: one row holds the whole counter set with a sequence number and a CRC over
// both, written by one statement, so a save is one transaction. Settings words and key serials
// carry a CRC of their own row. The version lives in the file's user_version.
constexpr int64_t kFormat = 1;

const char* const kTables =
    "CREATE TABLE counter_set(id INTEGER PRIMARY KEY CHECK(id = 0), money_in INTEGER NOT NULL,"
    " money_out INTEGER NOT NULL, credit INTEGER NOT NULL, prize INTEGER NOT NULL,"
    " seq INTEGER NOT NULL, crc INTEGER NOT NULL);"
    "CREATE TABLE settings(word INTEGER PRIMARY KEY, value INTEGER NOT NULL, crc INTEGER NOT NULL);"
    "CREATE TABLE key_serials(slot INTEGER PRIMARY KEY, serial INTEGER NOT NULL,"
    " crc INTEGER NOT NULL);";

struct CounterSet {
  uint32_t v[4] = {0, 0, 0, 0};  // in, out, credit, prize
  uint64_t seq = 0;
};

std::unique_ptr<plat::Db> gDb;
plat::Db::Statement* gSaveSet = nullptr;
plat::Db::Statement* gReadSet = nullptr;
plat::Db::Statement* gSaveWord = nullptr;
plat::Db::Statement* gSaveSerial = nullptr;
bool gSavedValid = false;
CounterSet gSaved;                    // as last written
std::map<uint32_t, uint16_t> gWords;  // settings words as last written
TCounterCommitWatch gCommitWatch = nullptr;
uint64_t gSerials[3];  // programmed key serials, read once at opening; the key level asks every tick

// A row's check: a tag for its kind, so that one kind's check never fits another kind's row, and
// its words little-endian.
uint32_t RowCheck(uint8_t tag, std::initializer_list<uint32_t> words) {
  uint8_t bytes[1 + 4 * 8];
  size_t n = 0;
  bytes[n++] = tag;
  for (uint32_t w : words)
    for (int i = 0; i < 4; ++i) bytes[n++] = uint8_t(w >> (8 * i));
  return plat::Crc32(bytes, n);
}

uint32_t SetCheck(const CounterSet& s) {
  return RowCheck('C', {s.v[0], s.v[1], s.v[2], s.v[3], uint32_t(s.seq), uint32_t(s.seq >> 32)});
}
uint32_t WordCheck(uint32_t index, uint16_t value) { return RowCheck('S', {index, value}); }
uint32_t SerialCheck(uint32_t slot, uint64_t serial) {
  return RowCheck('K', {slot, uint32_t(serial), uint32_t(serial >> 32)});
}

std::string CreateSql() {
  return std::string(kTables) + "INSERT INTO counter_set VALUES(0, 0, 0, 0, 0, 0, " +
         std::to_string(SetCheck(CounterSet{})) + ");PRAGMA user_version = " +
         std::to_string(kFormat) + ";";
}

bool InRange(int64_t v, int64_t hi) { return v >= 0 && v <= hi; }

// The counter set as stored; false with the reason when it is missing or fails its check.
bool ReadSet(CounterSet& out, std::string& why) {
  std::vector<std::vector<int64_t>> rows;
  std::string error;
  if (!gDb->Query(gReadSet, {}, rows, error)) {
    why = "the counter set cannot be read: " + error;
    return false;
  }
  if (rows.size() != 1) {
    why = "it holds no counter set";
    return false;
  }
  const auto& r = rows[0];
  for (int i = 0; i < 4; ++i) {
    if (!InRange(r[i], UINT32_MAX)) {
      why = "a money counter is out of range";
      return false;
    }
    out.v[i] = uint32_t(r[i]);
  }
  out.seq = uint64_t(r[4]);
  if (r[4] < 0 || !InRange(r[5], UINT32_MAX) || uint32_t(r[5]) != SetCheck(out)) {
    why = "the money counters fail their check";
    return false;
  }
  return true;
}

// Settings words and key serials, each row against its check.
bool ReadRows(std::string& why) {
  std::vector<std::vector<int64_t>> rows;
  std::string error;
  gWords.clear();
  if (!gDb->Query("SELECT word, value, crc FROM settings", {}, rows, error)) {
    why = "the settings cannot be read: " + error;
    return false;
  }
  for (const auto& r : rows) {
    if (!InRange(r[0], UINT32_MAX) || !InRange(r[1], 0xFFFF) || !InRange(r[2], UINT32_MAX) ||
        uint32_t(r[2]) != WordCheck(uint32_t(r[0]), uint16_t(r[1]))) {
      why = "a settings word fails its check";
      return false;
    }
    gWords[uint32_t(r[0])] = uint16_t(r[1]);
  }
  rows.clear();
  for (uint64_t& s : gSerials) s = 0;
  if (!gDb->Query("SELECT slot, serial, crc FROM key_serials", {}, rows, error)) {
    why = "the key serials cannot be read: " + error;
    return false;
  }
  for (const auto& r : rows) {
    if (!InRange(r[0], 2) || !InRange(r[2], UINT32_MAX) ||
        uint32_t(r[2]) != SerialCheck(uint32_t(r[0]), uint64_t(r[1]))) {
      why = "a key serial fails its check";
      return false;
    }
    gSerials[r[0]] = uint64_t(r[1]);  // SQLite integers are signed 64-bit: the bits as they are
  }
  return true;
}

bool HasTable(const char* name) {
  std::vector<std::vector<int64_t>> rows;
  std::string error;
  return gDb->Query("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '" +
                        std::string(name) + "'",
                    {}, rows, error) &&
         rows.size() == 1 && rows[0][0] == 1;
}

// The format before the checks: one row per counter, and settings and serials without checks.
// Moved over once, in one transaction; a store of it that was never saved held no counter rows.
bool MigrateUnchecked(std::string& why) {
  if (!HasTable("counters") || !HasTable("settings") || !HasTable("key_serials")) {
    why = "it holds no counter set";
    return false;
  }
  std::vector<std::vector<int64_t>> counters, words, serials;
  std::string error;
  if (!gDb->Query("SELECT id, value FROM counters", {}, counters, error) ||
      !gDb->Query("SELECT word, value FROM settings", {}, words, error) ||
      !gDb->Query("SELECT slot, serial FROM key_serials", {}, serials, error)) {
    why = "it cannot be read: " + error;
    return false;
  }
  CounterSet set;
  bool seen[4] = {false, false, false, false};
  for (const auto& r : counters) {
    if (!InRange(r[0], 3) || seen[r[0]] || !InRange(r[1], UINT32_MAX)) {
      why = "a money counter is out of range";
      return false;
    }
    seen[r[0]] = true;
    set.v[r[0]] = uint32_t(r[1]);
  }
  if (!counters.empty() && counters.size() != 4) {
    why = "the counter set is incomplete";
    return false;
  }
  for (const auto& r : words)
    if (!InRange(r[0], UINT32_MAX) || !InRange(r[1], 0xFFFF)) {
      why = "a settings word is out of range";
      return false;
    }
  for (const auto& r : serials)
    if (!InRange(r[0], 2)) {
      why = "a key serial is out of range";
      return false;
    }
  const bool ok = gDb->MakeDurable(error) && gDb->Transaction(
      [&](std::string& err) {
        if (!gDb->Exec("DROP TABLE counters; DROP TABLE settings; DROP TABLE key_serials;" +
                           std::string(kTables),
                       err) ||
            !gDb->Run("INSERT INTO counter_set VALUES(0, ?1, ?2, ?3, ?4, 0, ?5)",
                      {set.v[0], set.v[1], set.v[2], set.v[3], SetCheck(set)}, err))
          return false;
        for (const auto& r : words)
          if (!gDb->Run("INSERT INTO settings VALUES(?1, ?2, ?3)",
                        {r[0], r[1], WordCheck(uint32_t(r[0]), uint16_t(r[1]))}, err))
            return false;
        for (const auto& r : serials)
          if (!gDb->Run("INSERT INTO key_serials VALUES(?1, ?2, ?3)",
                        {r[0], r[1], SerialCheck(uint32_t(r[0]), uint64_t(r[1]))}, err))
            return false;
        return gDb->Exec("PRAGMA user_version = " + std::to_string(kFormat), err);
      },
      error);
  if (!ok) {
    why = "it cannot be moved to the checked format: " + error;
    return false;
  }
  LogAdd("store: moved to the checked format");
  return true;
}

[[noreturn]] void Refuse(const std::string& msg) {
  gDb.reset();  // the file stays as it is, and free for the operator's tools
  FatalError(msg);
}

// A store that cannot take a write stops the machine: play that cannot be saved is money that a
// power cut loses.
[[noreturn]] void WriteFailed(const std::string& error) {
  FatalError("Persistent store cannot be written: " + error);
}

bool Write(plat::Db::Statement* st, std::span<const int64_t> params) {
  std::string error;
  int64_t changes = 0;
  if (!gDb->Run(st, params, error, &changes)) WriteFailed(error);
  return changes == 1;
}

bool SaveSet(const CounterSet& s) {
  const int64_t p[6] = {s.v[0], s.v[1], s.v[2], s.v[3], int64_t(s.seq), SetCheck(s)};
  return Write(gSaveSet, p);
}

}  // namespace

void StoreOpen(const std::string& path) {
  StoreClose();
  std::string error;
  plat::DbOptions options;
  options.exclusive = true;
  options.createSql = CreateSql();
  options.durable = false;  // not a byte is written before the contents are known good
  plat::DbFault fault = plat::DbFault::None;
  gDb = plat::Db::Open(path, error, options, &fault);
  if (!gDb && fault == plat::DbFault::InUse) FatalError("Persistent store is in use by another program");
  if (!gDb && fault == plat::DbFault::NotDatabase) FatalError("Persistent store is damaged: " + error);
  if (!gDb) FatalError("Persistent store cannot be opened: " + error);

  std::vector<std::vector<int64_t>> rows;
  if (!gDb->Query("PRAGMA user_version", {}, rows, error) || rows.size() != 1)
    Refuse("Persistent store cannot be read: " + error);
  const int64_t format = rows[0][0];
  std::string why;
  if (format == 0 && !MigrateUnchecked(why)) Refuse("Persistent store is damaged: " + why);
  if (format != 0 && format != kFormat)
    Refuse("Persistent store is damaged: unknown format " + std::to_string(format));
  gReadSet = gDb->Prepare("SELECT money_in, money_out, credit, prize, seq, crc FROM counter_set", error);
  CounterSet set;
  if (!gReadSet) Refuse("Persistent store is damaged: " + error);
  if (!ReadSet(set, why) || !ReadRows(why)) Refuse("Persistent store is damaged: " + why);
  if (!gDb->MakeDurable(error)) Refuse("Persistent store cannot be opened: " + error);
  gSaveSet = gDb->Prepare(
      "UPDATE counter_set SET money_in = ?1, money_out = ?2, credit = ?3, prize = ?4, seq = ?5,"
      " crc = ?6 WHERE id = 0",
      error);
  if (gSaveSet)
    gSaveWord = gDb->Prepare(
        "INSERT INTO settings(word, value, crc) VALUES(?1, ?2, ?3)"
        " ON CONFLICT(word) DO UPDATE SET value = ?2, crc = ?3",
        error);
  if (gSaveWord)
    gSaveSerial = gDb->Prepare(
        "INSERT INTO key_serials(slot, serial, crc) VALUES(?1, ?2, ?3)"
        " ON CONFLICT(slot) DO UPDATE SET serial = ?2, crc = ?3",
        error);
  if (!gSaveSerial) Refuse("Persistent store cannot be opened: " + error);
  // A store that cannot be written refuses the start-up rather than the first bill's save.
  set.seq += 1;
  if (!SaveSet(set)) Refuse("Persistent store is damaged: it holds no counter set");
  gSaved = set;
}

void StoreClose() {
  gSaveSet = gReadSet = gSaveWord = gSaveSerial = nullptr;
  gDb.reset();
  gSavedValid = false;
  gWords.clear();
}

void StoreReadCounters(uint32_t (&values)[4]) {
  if (!gDb) FatalError("Persistent store is not open");
  CounterSet set;
  std::string why;
  if (!ReadSet(set, why)) FatalError("Persistent store is damaged: " + why);
  std::copy(set.v, set.v + 4, values);
  gSaved = set;
  gSavedValid = true;
}

void StoreWriteCounters(const uint32_t (&values)[4]) {
  if (!gDb) return;
  CounterSet now;
  std::copy(values, values + 4, now.v);
  if (gSavedValid && std::equal(now.v, now.v + 4, gSaved.v)) return;
  now.seq = gSaved.seq + 1;
  if (!SaveSet(now)) WriteFailed("the counter set is missing");
  gSaved = now;
  gSavedValid = true;
  if (gCommitWatch) gCommitWatch(now.v);
}

void StoreWatchCounterCommits(TCounterCommitWatch watch) { gCommitWatch = watch; }

void StoreBeginSettings() {}

void StoreWriteSettingsWord(uint32_t index, uint16_t value) {
  if (!gDb) return;
  const int64_t p[3] = {index, value, WordCheck(index, value)};
  Write(gSaveWord, p);
  gWords[index] = value;
}

bool StoreReadSettingsWord(uint32_t index, uint16_t& value) {
  if (!gDb) return false;
  auto it = gWords.find(index);
  if (it == gWords.end()) return false;
  value = it->second;
  return true;
}

void StoreKeySerial(uint32_t slot, uint64_t serial) {
  if (!gDb || slot > 2) return;
  const int64_t p[3] = {slot, int64_t(serial), SerialCheck(slot, serial)};
  Write(gSaveSerial, p);
  gSerials[slot] = serial;
}

bool StoreReadKeySerials(uint64_t serials[3]) {
  for (int i = 0; i < 3; ++i) serials[i] = gDb ? gSerials[i] : 0;
  return gDb != nullptr;
}
