/*
 * Wraps one SQLite connection whose rows hold only 64-bit integers. Open creates the file if it is
 * missing, checks and locks it, and only then hands the path to SQLite. Every Query and Run ends
 * in the Query that takes a Statement, while Exec runs plain SQL text and discards any rows.
 * Failures come back as false or null with a text in error.
 */
#include "platform/db.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>

namespace plat {

uint32_t Crc32(const uint8_t* data, size_t size) {
  return uint32_t(crc32(crc32(0L, Z_NULL, 0), data, uInt(size)));
}

struct Db::Statement {
  sqlite3_stmt* st = nullptr;
};

struct Db::Impl {
  sqlite3* db = nullptr;
  int lockFd = -1;  // holds the exclusive lock; closed only after the database
  // Held by pointer, so the addresses Prepare hands out stay valid when the vector grows.
  std::vector<std::unique_ptr<Statement>> statements;
};

namespace {

// Reads errno at the time of the call, so no other failing call may come between the error and
// this.
std::string ErrnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

// "a/b.db" gives "a", "/b.db" gives "/" and "b.db" gives ".".
std::string DirOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Builds the database under a temporary name and links it into place, so that the file at path
// is either absent or complete. Another program creating it at the same moment wins the link.
bool CreateWhole(const std::string& path, const std::string& sql, std::string& error) {
  // The temporary file sits beside the target because a hard link cannot cross file systems.
  // mkstemp replaces the X letters in place.
  std::string tmp = path + ".XXXXXX";
  const int fd = ::mkstemp(tmp.data());  // mode 0600
  if (fd < 0) {
    error = ErrnoText(path + ": cannot create");
    return false;
  }
  ::close(fd);
  bool ok = false;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    char* msg = nullptr;
    // One transaction around the whole script: an error in any statement leaves ok false, and the
    // temporary file is never linked.
    ok = sqlite3_exec(db, ("BEGIN;" + sql + ";COMMIT;").c_str(), nullptr, nullptr, &msg) == SQLITE_OK;
    if (!ok) error = path + ": cannot create: " + (msg ? msg : sqlite3_errmsg(db));
    sqlite3_free(msg);
  } else {
    error = path + ": cannot create: " + (db ? sqlite3_errmsg(db) : "out of memory");
  }
  // SQLite can return a handle even when opening fails, so it is closed on both paths; closing
  // null does nothing.
  sqlite3_close(db);
  if (ok) {
    // The content is synced before the link gives it its final name.
    const int f = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
    ok = f >= 0 && ::fsync(f) == 0;
    if (f >= 0) ::close(f);
    if (!ok) error = ErrnoText(path + ": cannot create");
  }
  // EEXIST means another program's file is already there. That counts as success, and the copy
  // made here is dropped by the unlink below.
  if (ok && ::link(tmp.c_str(), path.c_str()) != 0 && errno != EEXIST) {
    error = ErrnoText(path + ": cannot create");
    ok = false;
  }
  ::unlink(tmp.c_str());
  if (ok) {
    // Syncing the directory makes the new name itself last through a power loss. A failure here is
    // not reported.
    const int d = ::open(DirOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
      ::fsync(d);
      ::close(d);
    }
  }
  return ok;
}

// The journal files of an existing store may have been made with another mode.
void SecureJournalFiles(const std::string& path) {
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string name = path + suffix;
    struct stat st;
    // lstat does not follow a symbolic link, so a link under one of these names is skipped.
    if (::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0777) != 0600)
      ::chmod(name.c_str(), 0600);
  }
}

}  // namespace

Db::~Db() {
  if (!impl_) return;
  // Statements go first, since sqlite3_close refuses to close a connection that still has any.
  for (auto& s : impl_->statements) sqlite3_finalize(s->st);
  if (impl_->db) sqlite3_close(impl_->db);
  if (impl_->lockFd >= 0) ::close(impl_->lockFd);
}

std::unique_ptr<Db> Db::Open(const std::string& path, std::string& error, const DbOptions& options,
                             DbFault* fault) {
  DbFault ignored;
  DbFault& f = fault ? *fault : ignored;
  // Early returns report this value unless they set a more exact one; None is set only on success.
  f = DbFault::Failed;
  std::unique_ptr<Db> d(new Db);
  d->impl_ = std::make_unique<Impl>();
  const bool inMemory = path == ":memory:";  // for long simulations that need no durability
  if (!inMemory) {
    // Non-blocking, so that a FIFO in place of the store is refused instead of waited on.
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) {
      // Without createSql a missing store starts as an empty file. With it, the complete file is
      // built first and then opened here, whether this program or another one created it.
      if (options.createSql.empty()) {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
      } else if (CreateWhole(path, options.createSql, error)) {
        fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
      } else {
        return nullptr;
      }
    }
    if (fd < 0) {
      error = ErrnoText(path + ": cannot open");
      return nullptr;
    }
    struct stat st;
    // Asks about the open descriptor, not the path, so the file checked is the one that gets
    // locked.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      error = path + ": not a regular file";
      f = DbFault::NotRegular;
      return nullptr;
    }
    if (options.exclusive && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      // Kept before close can change errno.
      const bool busy = errno == EWOULDBLOCK;
      error = busy ? path + ": in use by another program" : ErrnoText(path + ": cannot lock");
      ::close(fd);
      if (busy) f = DbFault::InUse;
      return nullptr;
    }
    // Never readable by others, whatever mode the file had; SQLite gives new journal files the
    // mode of the database.
    if ((st.st_mode & 0777) != 0600 && ::fchmod(fd, 0600) != 0) {
      error = ErrnoText(path + ": cannot set the file mode");
      ::close(fd);
      return nullptr;
    }
    SecureJournalFiles(path);
    // The exclusive descriptor stays open to hold the lock. Otherwise it is closed before SQLite
    // opens the file, because closing any descriptor of a file drops the POSIX locks the process
    // holds on it.
    if (options.exclusive) d->impl_->lockFd = fd;
    else ::close(fd);
  }
  if (sqlite3_open_v2(path.c_str(), &d->impl_->db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    error = path + ": " + (d->impl_->db ? sqlite3_errmsg(d->impl_->db) : "cannot open");
    return nullptr;
  }
  // A statement that meets another connection's lock retries for up to 2 seconds before it fails
  // as busy.
  sqlite3_busy_timeout(d->impl_->db, 2000);
  std::string e;
  // Reading the schema proves the file is a database before anything is written to it.
  std::vector<std::vector<int64_t>> rows;
  if (!d->Query("SELECT count(*) FROM sqlite_master", {}, rows, e)) {
    if (sqlite3_errcode(d->impl_->db) == SQLITE_NOTADB) f = DbFault::NotDatabase;
    error = path + ": " + e;
    return nullptr;
  }
  // An in-memory store runs createSql here, as it never passes through CreateWhole. A file that
  // already existed does not get createSql at all.
  if ((inMemory && !options.createSql.empty() && !d->Exec(options.createSql, e)) ||
      (options.durable && !d->MakeDurable(e))) {
    error = path + ": " + e;
    return nullptr;
  }
  f = DbFault::None;
  return d;
}

bool Db::MakeDurable(std::string& error) {
  // A short journal is written over in place once it has been checkpointed: the sync of a
  // commit then has no file size to write, which halves its time.
  return Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=64;",
              error);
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

// The Db owns the statement and keeps it until it is destroyed. Each call adds another one, so
// callers should prepare once and keep the pointer.
Db::Statement* Db::Prepare(const std::string& sql, std::string& error) {
  auto s = std::make_unique<Statement>();
  if (sqlite3_prepare_v3(impl_->db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s->st, nullptr) !=
      SQLITE_OK) {
    error = sqlite3_errmsg(impl_->db);
    sqlite3_finalize(s->st);
    return nullptr;
  }
  impl_->statements.push_back(std::move(s));
  return impl_->statements.back().get();
}

// Rows are appended to what the caller passes in, and those read before a failure stay there. A
// NULL, text or real value in any column fails the whole query.
bool Db::Query(Statement* s, std::span<const int64_t> params,
               std::vector<std::vector<int64_t>>& rows, std::string& error) {
  sqlite3_stmt* st = s->st;
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  // SQLite numbers parameters from 1. One left without a value is NULL, since the old bindings
  // were cleared.
  for (size_t i = 0; i < params.size(); ++i) sqlite3_bind_int64(st, int(i + 1), params[i]);
  int rc;
  bool typed = true;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::vector<int64_t> row;
    for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
      if (sqlite3_column_type(st, c) != SQLITE_INTEGER) typed = false;
      row.push_back(sqlite3_column_int64(st, c));
    }
    if (!typed) break;
    rows.push_back(std::move(row));
  }
  if (!typed) error = "value is not an integer";
  else if (rc != SQLITE_DONE) error = sqlite3_errmsg(impl_->db);
  sqlite3_reset(st);  // ends the statement's read or write at once
  return typed && rc == SQLITE_DONE;
}

bool Db::Run(Statement* s, std::span<const int64_t> params, std::string& error, int64_t* changes) {
  std::vector<std::vector<int64_t>> rows;
  if (!Query(s, params, rows, error)) return false;
  // Counts the rows of the latest INSERT, UPDATE or DELETE; after any other statement it still
  // shows that older count.
  if (changes) *changes = sqlite3_changes64(impl_->db);
  return true;
}

bool Db::Query(const std::string& sql, const std::vector<int64_t>& params,
               std::vector<std::vector<int64_t>>& rows, std::string& error) {
  Statement s;
  // Compiles only the first statement in sql; text after it is ignored. Scripts of several
  // statements go through Exec.
  if (sqlite3_prepare_v2(impl_->db, sql.c_str(), -1, &s.st, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(impl_->db);
    return false;
  }
  const bool ok = Query(&s, params, rows, error);
  sqlite3_finalize(s.st);
  return ok;
}

bool Db::Run(const std::string& sql, const std::vector<int64_t>& params, std::string& error) {
  std::vector<std::vector<int64_t>> rows;
  return Query(sql, params, rows, error);
}

bool Db::Transaction(const std::function<bool(std::string&)>& body, std::string& error) {
  // Takes the write lock at once, so the body cannot fail halfway while upgrading from a read
  // lock. Transactions do not nest: a second BEGIN inside the body fails.
  if (!Exec("BEGIN IMMEDIATE", error)) return false;
  if (!body(error)) {
    // The rollback's own message is thrown away, so that error keeps the one from the body.
    std::string ignored;
    Exec("ROLLBACK", ignored);
    return false;
  }
  // A COMMIT that fails as busy leaves the transaction open; without the rollback the next BEGIN
  // would fail.
  if (!Exec("COMMIT", error)) {
    std::string ignored;
    Exec("ROLLBACK", ignored);
    return false;
  }
  return true;
}

}  // namespace plat
