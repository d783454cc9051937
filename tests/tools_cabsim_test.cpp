// The command runner as an operator's scripts meet it: a separate process in a run folder of its
// own, fed commands on standard input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace {

using testing_support::LinkRunDataFiles;
using testing_support::ReadFile;
using testing_support::RunDir;
using testing_support::TempDir;
using testing_support::WriteFile;


// status is what std::system returned, an encoded wait status and not a plain exit code; 0 means
// the runner exited with 0. out holds standard output and standard error together.
struct CabsimRun {
  int status;
  std::string out;
};

// Runs cabsim in the current directory on these commands.
CabsimRun Cabsim(const std::string& commands) {
  // The commands go through a file, so quotes and newlines in them never meet the shell and need
  // no escaping.
  WriteFile("commands.txt", commands);
  // The quotes keep a run folder with spaces in its path as one word. The redirected files are
  // relative and land in the test's TempDir.
  const std::string cmd = "'" + RunDir() + "/cabsim' < commands.txt > out.txt 2>&1";
  const int status = std::system(cmd.c_str());
  return {status, ReadFile("out.txt")};
}

TEST(Cabsim, ADamagedPackLoadedFromTheRunnerStopsAsTheCabinetDoes) {
  TempDir dir;
  LinkRunDataFiles();
  // The name is a link into the run folder. Writing without removing it first would follow the
  // link and truncate the build's own pack; remove deletes the link and leaves its target.
  std::filesystem::remove("lumo.vpk");
  WriteFile("lumo.vpk", std::string(100, 'x'));
  const CabsimRun r = Cabsim("get gState\nset gGame 1\nload\nget gGame\ntick 3\nget gTick\nquit\n");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("gState=0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("fatal: Resource pack \"lumo.vpk\" not loaded"), std::string::npos) << r.out;
  // The runner still answers get after the failed load, so the stop holds back the ticks and not
  // the commands.
  EXPECT_NE(r.out.find("gTick=0"), std::string::npos) << "no tick runs after the stop\n" << r.out;
  const std::string log = ReadFile("selvaris.log");
  EXPECT_NE(log.find("ERROR!!\nResource pack \"lumo.vpk\" not loaded"), std::string::npos) << log;
}

TEST(Cabsim, AStopWhileStartingIsReportedBeforeTheFirstCommand) {
  TempDir dir;
  LinkRunDataFiles();
  std::filesystem::remove("stndres.res");
  const CabsimRun r = Cabsim("tick 3\nget gTick\nquit\n");
  EXPECT_EQ(r.status, 0) << r.out;
  // rfind with position 0 can match at the very start alone, so nothing may be printed before this
  // message.
  EXPECT_EQ(r.out.rfind("fatal: the machine stopped while starting", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("gTick=0"), std::string::npos) << "no tick runs after the stop\n" << r.out;
  EXPECT_NE(ReadFile("selvaris.log").find("Not found combination file!"), std::string::npos);
}

TEST(Cabsim, AnUnknownCommandListsEveryCommandAndTheRunGoesOn) {
  TempDir dir;
  LinkRunDataFiles();
  const CabsimRun r = Cabsim("frobnicate 3\nget gState\nquit\n");
  EXPECT_EQ(r.status, 0) << r.out;
  const std::string first = r.out.substr(0, r.out.find('\n'));
  EXPECT_NE(first.find("unknown command 'frobnicate 3'"), std::string::npos) << first;
  for (const char* command : {"key", "tick", "get", "set", "shot", "touch", "release", "load",
                              "lamps", "service", "alarm", "ikey", "bill", "quit"})
    EXPECT_NE(first.find(command), std::string::npos) << command << " missing from: " << first;
  EXPECT_NE(r.out.find("gState=0"), std::string::npos) << r.out;
}

// run.sh on a machine without a graphical session: one line naming the ways on, a failure
// status, and nothing built or started.
TEST(RunScript, WithoutADisplayItSaysSoAndStops) {
  TempDir dir;
  // Both variables are dropped so that the result does not depend on the session running the
  // tests. Standard error joins the file, so the newline count below covers both streams.
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(SOURCE_DIR) +
                          "/scripts/run.sh' > out.txt 2>&1";
  const int status = std::system(cmd.c_str());
  const std::string out = ReadFile("out.txt");
  EXPECT_NE(status, 0) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  for (const char* word : {"display", "xvfb-run", "cabsim"})
    EXPECT_NE(out.find(word), std::string::npos) << word << " missing from: " << out;
}

}  // namespace
