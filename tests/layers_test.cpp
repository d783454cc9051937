// The layers of the cabinet's code: a folder includes only itself and the folders below it, the
// cabinet's code includes nothing of tools/, and only platform/ names SDL, SQLite or zlib.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// From the floor up, as CMakeLists.txt links them; art/ holds the headers the art generator
// writes from the manifests.
const std::vector<std::string> kLayers = {"platform", "kernel", "money",   "presentation", "devices",
                                          "cycle",    "art",    "games",   "service",      "cabinet"};

int RankOf(const std::string& folder) {
  for (size_t i = 0; i < kLayers.size(); ++i)
    if (kLayers[i] == folder) return int(i);
  return -1;
}

struct TInclude {
  std::string file, line;
};

// Every #include line of the folder's sources.
std::vector<TInclude> IncludesOf(const std::string& folder) {
  std::vector<TInclude> out;
  const std::regex include(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
  for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(SOURCE_DIR) + "/" + folder)) {
    const std::string ext = e.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::istringstream text(testing_support::ReadFile(e.path().string()));
    std::string line;
    std::smatch m;
    while (std::getline(text, line))
      if (std::regex_search(line, m, include))
        out.push_back({std::filesystem::relative(e.path(), SOURCE_DIR).string(), m[1]});
  }
  return out;
}

// The folder a quoted include names, empty for a system header.
std::string FolderOf(const std::string& included) {
  if (included.front() != '"') return "";
  const size_t slash = included.find('/');
  return slash == std::string::npos ? "" : included.substr(1, slash - 1);
}

TEST(Layers, NoIncludeRunsUpwardOrIntoTheTools) {
  for (const std::string& folder : kLayers) {
    if (folder == "art") continue;  // generated in the build folder
    for (const TInclude& inc : IncludesOf(folder)) {
      const std::string target = FolderOf(inc.line);
      if (target.empty()) continue;
      EXPECT_NE(RankOf(target), -1) << inc.file << " includes " << inc.line << ", outside the layers";
      EXPECT_LE(RankOf(target), RankOf(folder)) << inc.file << " includes " << inc.line << " from above";
    }
  }
}

TEST(Layers, OnlyThePlatformNamesTheSystemLibraries) {
  const std::regex library(R"(^<(SDL|sqlite3|zlib|zconf|GL/))");
  std::vector<std::string> folders = {"kernel", "money", "presentation", "devices", "cycle", "games",
                                      "service", "cabinet"};
  folders.push_back("tools");
  for (const std::string& folder : folders)
    for (const TInclude& inc : IncludesOf(folder))
      EXPECT_FALSE(std::regex_search(inc.line, library)) << inc.file << " includes " << inc.line;
}

// The check itself: the folder of an include, and the order of two folders.
TEST(Layers, TheCheckReadsFoldersAndTheirOrder) {
  EXPECT_EQ(FolderOf("\"money/counters.h\""), "money");
  EXPECT_EQ(FolderOf("<cstdint>"), "");
  EXPECT_LT(RankOf("kernel"), RankOf("money"));
  EXPECT_LT(RankOf("games"), RankOf("cabinet"));
  EXPECT_EQ(RankOf("tools"), -1);
  EXPECT_FALSE(IncludesOf("cabinet").empty());
}

}  // namespace
