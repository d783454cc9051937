// The art generator's layout check: a manifest whose pictures would place a text past its plate,
// a symbol's label outside the band the reels keep readable, or a second label over a labelled
// cell stops the build, naming the picture and the text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

const char* const kHead =
    "game 1 TEST\nfile test.vpk plain\ncolour accent #ffe066\nmotif fruit\n"
    "symbolsize 98x86 opaque\nsymbol 1 star #ffc107 \"WILD\"\n";

struct LayoutCase {
  const char* rule;
  const char* lines;  // after the head
  bool holds;
  const char* named;  // in the error, when it does not hold
};

const LayoutCase kCases[] = {
    {"a caption whose text fits", "pic 20 caption 200x40 \"GOOD LUCK!\"\n", true, ""},
    {"a caption text forced past its plate", "pic 20 caption 200x40 textx=150 textw=100 \"GOOD LUCK!\"\n", false,
     "picture 20: layout: text \"GOOD LUCK!\""},
    {"a panel text forced past its plate", "pic 21 panel 60x20 textx=30 textw=60 \"10.00\"\n", false,
     "picture 21: layout: text \"10.00\""},
    {"a label inside its band", "labelband 0 56\n", true, ""},
    {"a label band lower than the banner", "labelband 0 10\n", false,
     "picture 1: layout: label \"WILD\" outside the readable band"},
    {"a highlight over a cell with no text", "pic 30 highlight 98x86\n", true, ""},
    {"a highlight over a cell with a label of its own", "pic 30 highlight 98x86 \"BONUS\"\n", false,
     "picture 30: layout: text \"BONUS\" over a cell whose symbol carries its own label"},
};

TEST(AssetLayout, EachRuleStopsTheBuildNamingThePictureAndTheText) {
  for (const LayoutCase& c : kCases) {
    TempDir dir;
    std::filesystem::create_directory("manifests");
    std::filesystem::create_directory("out");
    std::filesystem::create_directory("headers");
    WriteFile("manifests/test.txt", std::string(kHead) + c.lines);
    const std::string cmd = std::string("'") + ASSETGEN + "' manifests out headers > err.txt 2>&1";
    const int status = std::system(cmd.c_str());
    const std::string err = ReadFile("err.txt");
    EXPECT_EQ(status == 0, c.holds) << c.rule << "\n" << err;
    if (!c.holds) {
      EXPECT_NE(err.find(c.named), std::string::npos) << c.rule << "\n" << err;
      EXPECT_NE(err.find("test.txt:"), std::string::npos) << c.rule << ": the manifest line\n" << err;
      EXPECT_FALSE(std::filesystem::exists("out/test.vpk")) << c.rule;
    }
  }
}

}  // namespace
