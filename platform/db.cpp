#include "platform/db.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

struct Db::Impl {
  sqlite3* db = nullptr;
};

Db::~Db() {
  if (impl_ && impl_->db) sqlite3_close(impl_->db);
}

std::unique_ptr<Db> Db::Open(const std::string& path, std::string& error) {
  // Create the file ourselves so it is never readable by others; SQLite gives its journal files
  // the same mode.
  const bool inMemory = path == ":memory:";  // for long simulations that need no durability
  if (!inMemory) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
      error = path + ": cannot open";
      return nullptr;
    }
    ::close(fd);
  }
  std::unique_ptr<Db> d(new Db);
  d->impl_ = std::make_unique<Impl>();
  if (sqlite3_open_v2(path.c_str(), &d->impl_->db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    error = path + ": " + (d->impl_->db ? sqlite3_errmsg(d->impl_->db) : "cannot open");
    return nullptr;
  }
  sqlite3_busy_timeout(d->impl_->db, 2000);
  std::string e;
  // Reading the schema proves the file is a database before anything is written to it.
  std::vector<std::vector<int64_t>> rows;
  if (!d->Query("SELECT count(*) FROM sqlite_master", {}, rows, e) ||
      !d->Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", e)) {
    error = path + ": " + e;
    return nullptr;
  }
  return d;
}

bool Db::Exec(const std::string& sql, std::string& error) {
  char* msg = nullptr;
  if (sqlite3_exec(impl_->db, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
    error = msg ? msg : sqlite3_errmsg(impl_->db);
    sqlite3_free(msg);
    return false;
  }
  return true;
}

bool Db::Query(const std::string& sql, const std::vector<int64_t>& params,
               std::vector<std::vector<int64_t>>& rows, std::string& error) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(impl_->db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(impl_->db);
    return false;
  }
  for (size_t i = 0; i < params.size(); ++i) sqlite3_bind_int64(st, int(i + 1), params[i]);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::vector<int64_t> row;
    for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
      if (sqlite3_column_type(st, c) != SQLITE_INTEGER) {
        error = "value is not an integer";
        sqlite3_finalize(st);
        return false;
      }
      row.push_back(sqlite3_column_int64(st, c));
    }
    rows.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(impl_->db);
    sqlite3_finalize(st);
    return false;
  }
  sqlite3_finalize(st);
  return true;
}

bool Db::Run(const std::string& sql, const std::vector<int64_t>& params, std::string& error) {
  std::vector<std::vector<int64_t>> rows;
  return Query(sql, params, rows, error);
}

bool Db::Transaction(const std::function<bool(std::string&)>& body, std::string& error) {
  if (!Exec("BEGIN IMMEDIATE", error)) return false;
  if (!body(error)) {
    std::string ignored;
    Exec("ROLLBACK", ignored);
    return false;
  }
  if (!Exec("COMMIT", error)) {
    std::string ignored;
    Exec("ROLLBACK", ignored);
    return false;
  }
  return true;
}

}  // namespace plat
