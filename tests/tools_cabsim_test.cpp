// The command runner as an operator's scripts meet it: a separate process in a run folder of its
// own, fed commands on standard input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunDir;
using testing_support::TempDir;
using testing_support::WriteFile;

// The run folder's data files, linked into the current directory.
void LinkDataFiles() {
  for (const auto& e : std::filesystem::directory_iterator(RunDir())) {
    const std::string name = e.path().filename().string();
    if (name == "stndres.res" || name == "stndres.dat" || e.path().extension() == ".vpk")
      std::filesystem::create_symlink(e.path(), name);
  }
}

struct CabsimRun {
  int status;
  std::string out;
};

// Runs cabsim in the current directory on these commands.
CabsimRun Cabsim(const std::string& commands) {
  WriteFile("commands.txt", commands);
  const std::string cmd = "'" + RunDir() + "/cabsim' < commands.txt > out.txt 2>&1";
  const int status = std::system(cmd.c_str());
  return {status, ReadFile("out.txt")};
}

TEST(Cabsim, ADamagedPackLoadedFromTheRunnerStopsAsTheCabinetDoes) {
  TempDir dir;
  LinkDataFiles();
  std::filesystem::remove("lumo.vpk");
  WriteFile("lumo.vpk", std::string(100, 'x'));
  const CabsimRun r = Cabsim("get gState\nset gGame 1\nload\nget gGame\ntick 3\nget gTick\nquit\n");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("gState=0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("fatal: Resource pack \"lumo.vpk\" not loaded"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("gTick=0"), std::string::npos) << "no tick runs after the stop\n" << r.out;
  const std::string log = ReadFile("selvaris.log");
  EXPECT_NE(log.find("ERROR!!\nResource pack \"lumo.vpk\" not loaded"), std::string::npos) << log;
}

}  // namespace
