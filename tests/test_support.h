// Shared test scaffolding: a fresh temporary working directory and the headless backend.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/platform.h"

namespace testing_support {

// Makes a new empty directory and makes it the working directory for the test's lifetime.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/cabtest.XXXXXX";
    path_ = mkdtemp(tmpl);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::filesystem::path old_;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << bytes;
}

// The run folder of the build, with the generated data files.
inline std::string RunDir() {
  const char* env = std::getenv("RUN_DIR");
#ifdef RUN_DIR
  return env ? env : RUN_DIR;
#else
  return env ? env : "build/run";
#endif
}

// The run folder's data files (the combination table, the common pictures, the game packs),
// linked into the current directory, for a program run there.
inline void LinkRunDataFiles() {
  for (const auto& e : std::filesystem::directory_iterator(RunDir())) {
    const std::string name = e.path().filename().string();
    if (name == "stndres.res" || name == "stndres.dat" || e.path().extension() == ".vpk")
      std::filesystem::create_symlink(e.path(), name);
  }
}

// A headless backend installed for the test's lifetime.
class HeadlessScope {
 public:
  HeadlessScope() { plat::SetBackend(&backend); }
  ~HeadlessScope() { plat::SetBackend(nullptr); }
  plat::HeadlessBackend backend;
};

}  // namespace testing_support
