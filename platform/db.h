// A thin wrapper over an SQLite database file: open with the cabinet's durability settings
// (WAL journal, synchronous FULL, file mode 0600), run statements, and run a group of statements
// as one transaction. Errors come back as text; nothing throws.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Db {
 public:
  ~Db();
  // Opens (creating it with mode 0600 when absent) the database at path; ":memory:" keeps it
  // in memory only.
  static std::unique_ptr<Db> Open(const std::string& path, std::string& error);

  // Runs one or more statements that return no rows.
  bool Exec(const std::string& sql, std::string& error);
  // Runs a statement with integer parameters (?1, ?2, ...), returning no rows.
  bool Run(const std::string& sql, const std::vector<int64_t>& params, std::string& error);
  // Runs a query with integer parameters; every row's integer columns go to rows.
  bool Query(const std::string& sql, const std::vector<int64_t>& params,
             std::vector<std::vector<int64_t>>& rows, std::string& error);
  // BEGIN IMMEDIATE, body, COMMIT; on any failure ROLLBACK and false.
  bool Transaction(const std::function<bool(std::string&)>& body, std::string& error);

 private:
  Db() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
