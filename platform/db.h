// A thin wrapper over an SQLite database file: open with the cabinet's durability settings
// (WAL journal, synchronous FULL, file modes 0600), optionally held by this program alone, run
// statements (once-prepared ones for the hot paths), and run a group of statements as one
// transaction. Errors come back as text; nothing throws.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plat {

struct DbOptions {
  // Held by this connection alone until it closes; a second exclusive opening is refused.
  bool exclusive = false;
  // When the file is absent it is built with these statements under a temporary name and moved
  // into place whole, so the file never exists half made. Empty: an empty database is created.
  std::string createSql;
  // Switch to the WAL journal with synchronous FULL at opening; otherwise call MakeDurable
  // before the first write (the file is then not touched until the caller has looked at it).
  bool durable = true;
};

enum class DbFault { None, InUse, NotRegular, NotDatabase, Failed };

// zlib's CRC-32 of data.
uint32_t Crc32(const uint8_t* data, size_t size);

class Db {
 public:
  struct Statement;
  ~Db();
  // Opens (creating it when absent) the database at path with mode 0600, which is also set on an
  // existing file and its -wal and -shm files; ":memory:" keeps it in memory only.
  static std::unique_ptr<Db> Open(const std::string& path, std::string& error,
                                  const DbOptions& options = {}, DbFault* fault = nullptr);

  // WAL journal and synchronous FULL: a committed transaction is on the disk.
  bool MakeDurable(std::string& error);
  // Runs one or more statements that return no rows.
  bool Exec(const std::string& sql, std::string& error);
  // Runs a statement with integer parameters (?1, ?2, ...), returning no rows.
  bool Run(const std::string& sql, const std::vector<int64_t>& params, std::string& error);
  // Runs a query with integer parameters; every row's integer columns go to rows.
  bool Query(const std::string& sql, const std::vector<int64_t>& params,
             std::vector<std::vector<int64_t>>& rows, std::string& error);
  // BEGIN IMMEDIATE, body, COMMIT; on any failure ROLLBACK and false.
  bool Transaction(const std::function<bool(std::string&)>& body, std::string& error);

  // A statement prepared once, kept until the database closes.
  Statement* Prepare(const std::string& sql, std::string& error);
  // Runs a prepared statement that returns no rows; changes gets the number of rows it changed.
  bool Run(Statement* st, std::span<const int64_t> params, std::string& error,
           int64_t* changes = nullptr);
  bool Query(Statement* st, std::span<const int64_t> params,
             std::vector<std::vector<int64_t>>& rows, std::string& error);

 private:
  Db() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
