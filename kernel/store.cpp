#include "kernel/store.h"

#include <memory>

#include "kernel/fatal.h"
#include "kernel/log.h"
#include "money/counters.h"
#include "platform/db.h"

namespace {

std::unique_ptr<plat::Db> gDb;
bool gSavedValid = false;
uint32_t gSaved[4];  // in, out, credit, prize as last written
TCounterCommitWatch gCommitWatch = nullptr;
uint64_t gSerials[3];  // programmed key serials, read once at opening; the key level asks every tick

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS counters(id INTEGER PRIMARY KEY, value INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS settings(word INTEGER PRIMARY KEY, value INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS key_serials(slot INTEGER PRIMARY KEY, serial INTEGER NOT NULL);";


// A failed write cannot stop the machine mid-game; it is logged and the next save tries again.
void LogStoreFailure(const std::string& what, const std::string& error) {
  LogAdd("store: " + what + " failed: " + error);
}

}  // namespace

void StoreOpen(const std::string& path) {
  gSavedValid = false;
  std::string error;
  gDb = plat::Db::Open(path, error);
  if (!gDb) FatalError("Persistent store cannot be opened: " + error);
  std::vector<std::vector<int64_t>> rows;
  if (!gDb->Exec(kSchema, error) ||
      !gDb->Query("SELECT slot, serial FROM key_serials", {}, rows, error)) {
    gDb.reset();
    FatalError("Persistent store cannot be read: " + error);
  }
  for (uint64_t& s : gSerials) s = 0;
  for (const auto& r : rows)
    if (r.size() == 2 && r[0] >= 0 && r[0] <= 2) gSerials[r[0]] = uint64_t(r[1]);
}

void StoreClose() {
  gDb.reset();
  gSavedValid = false;
}

void StoreRestoreCounters() {
  if (!gDb) FatalError("Persistent store is not open");
  std::vector<std::vector<int64_t>> rows;
  std::string error;
  uint32_t values[4] = {0, 0, 0, 0};
  if (!gDb->Query("SELECT id, value FROM counters", {}, rows, error))
    FatalError("Persistent store cannot be read: " + error);
  for (const auto& r : rows) {
    if (r.size() != 2 || r[0] < 0 || r[0] > 3 || r[1] < 0 || r[1] > int64_t(UINT32_MAX))
      FatalError("Persistent store is damaged: a money counter is out of range");
    values[r[0]] = uint32_t(r[1]);
  }
  gIn = values[0];
  gOut = values[1];
  gCredit = values[2];
  gPrize = values[3];
  for (int i = 0; i < 4; ++i) gSaved[i] = values[i];  // rows: 0 in, 1 out, 2 credit, 3 prize
  gSavedValid = true;
}

void StoreSaveCounters() {
  if (!gDb) return;
  const uint32_t now[4] = {gIn, gOut, gCredit, gPrize};
  if (gSavedValid && now[0] == gSaved[0] && now[1] == gSaved[1] && now[2] == gSaved[2] &&
      now[3] == gSaved[3])
    return;
  std::string error;
  bool ok = gDb->Transaction(
      [&](std::string& err) {
        for (int i = 0; i < 4; ++i)
          if (!gDb->Run("INSERT INTO counters(id, value) VALUES(?1, ?2) "
                        "ON CONFLICT(id) DO UPDATE SET value=?2",
                        {int64_t(i), int64_t(now[i])}, err))
            return false;
        return true;
      },
      error);
  if (!ok) {
    LogStoreFailure("saving the counters", error);
    return;
  }
  for (int i = 0; i < 4; ++i) gSaved[i] = now[i];
  gSavedValid = true;
  if (gCommitWatch) gCommitWatch(now);
}

void StoreWatchCounterCommits(TCounterCommitWatch watch) { gCommitWatch = watch; }

void StoreBeginSettings() {}

void StoreWriteSettingsWord(uint32_t index, uint16_t value) {
  if (!gDb) return;
  std::string error;
  if (!gDb->Run("INSERT INTO settings(word, value) VALUES(?1, ?2) "
                "ON CONFLICT(word) DO UPDATE SET value=?2",
                {int64_t(index), int64_t(value)}, error))
    LogStoreFailure("saving a settings word", error);
}

bool StoreReadSettingsWord(uint32_t index, uint16_t& value) {
  if (!gDb) return false;
  std::vector<std::vector<int64_t>> rows;
  std::string error;
  if (!gDb->Query("SELECT value FROM settings WHERE word=?1", {int64_t(index)}, rows, error) ||
      rows.empty())
    return false;
  value = uint16_t(rows[0][0]);
  return true;
}

void StoreKeySerial(uint32_t slot, uint64_t serial) {
  if (!gDb || slot > 2) return;
  std::string error;
  // SQLite integers are signed 64-bit: the serial's bits are kept as they are.
  if (!gDb->Run("INSERT INTO key_serials(slot, serial) VALUES(?1, ?2) "
                "ON CONFLICT(slot) DO UPDATE SET serial=?2",
                {int64_t(slot), int64_t(serial)}, error)) {
    LogStoreFailure("saving a key serial", error);
    return;
  }
  gSerials[slot] = serial;
}

bool StoreReadKeySerials(uint64_t serials[3]) {
  for (int i = 0; i < 3; ++i) serials[i] = gDb ? gSerials[i] : 0;
  return gDb != nullptr;
}
