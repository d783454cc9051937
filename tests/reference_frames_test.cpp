// The reference frames: one frame of every game's screens, drawn by the runner on the generated
// art and compared with the picture kept in tests/frames/ within a tolerance, so that a change of
// the art is a reviewed change. After a reviewed change, write the frames anew with
//   REFRESH_FRAMES=1 build/unit_tests --gtest_filter='ReferenceFrames*'
// and look at each changed picture before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/inflate.h"
#include "test_support.h"

namespace {

using testing_support::LinkRunDataFiles;
using testing_support::ReadFile;
using testing_support::RunDir;
using testing_support::TempDir;
using testing_support::WriteFile;

constexpr int kW = 640, kH = 480;
const char* const kGameNames[9] = {"quendar", "lumo", "terbin", "glaven", "morsett",
                                   "pellarin", "nubra", "kesto", "vintor"};

// The screens that draw the same frame at every run: the commands that reach each one from the
// idle screen of a freshly loaded game.
struct Screen {
  const char* name;
  const char* commands;
};
const Screen kScreens[] = {
    {"idle", ""},
    {"help", "set gState 18\ntick 2\n"},
    {"handpay", "set gState 19\ntick 2\n"},
    {"menu", "set gGameControl 2\nset gState 32\ntick 40\n"},
};

// The RGB pixels of a PNG the runner wrote (one IDAT, filter 0 on every row); empty if not one.
std::vector<uint8_t> ReadShot(const std::string& path) {
  const std::string png = ReadFile(path);
  std::vector<uint8_t> z;
  for (size_t at = 8; at + 12 <= png.size();) {
    const auto* p = reinterpret_cast<const uint8_t*>(png.data() + at);
    const size_t len = size_t(p[0]) << 24 | size_t(p[1]) << 16 | size_t(p[2]) << 8 | p[3];
    if (at + 12 + len > png.size()) return {};
    if (std::memcmp(p + 4, "IDAT", 4) == 0) z.insert(z.end(), p + 8, p + 8 + len);
    at += 12 + len;
  }
  std::vector<uint8_t> raw, rgb;
  std::string error;
  const size_t stride = 1 + kW * 3;
  if (!plat::Inflate(z.data(), z.size(), stride * kH, raw, error) || raw.size() != stride * kH) return {};
  for (int y = 0; y < kH; ++y) {
    if (raw[y * stride] != 0) return {};
    rgb.insert(rgb.end(), raw.begin() + long(y * stride + 1), raw.begin() + long((y + 1) * stride));
  }
  return rgb;
}

// The share of pixels whose colour differs by more than a little in any channel.
double ChangedShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t changed = 0;
  for (size_t i = 0; i + 2 < a.size(); i += 3)
    for (int c = 0; c < 3; ++c)
      if (std::abs(int(a[i + c]) - int(b[i + c])) > 24) {
        ++changed;
        break;
      }
  return double(changed) / (kW * kH);
}

constexpr double kTolerance = 0.005;  // half a percent of the screen

TEST(ReferenceFrames, EveryGameAndScreenDrawsItsReferenceFrame) {
  const bool refresh = std::getenv("REFRESH_FRAMES") != nullptr;
  const std::string frames = std::string(SOURCE_DIR) + "/tests/frames";
  for (int g = 0; g < 9; ++g) {
    for (const Screen& s : kScreens) {
      if (std::string(s.name) == "menu" && g > 0) continue;  // the menu is the same for all
      TempDir dir;
      LinkRunDataFiles();
      WriteFile("commands.txt", "set gGame " + std::to_string(g) + "\nload\ntick 50\n" + s.commands +
                                    "shot frame.png\nquit\n");
      const std::string cmd = "'" + RunDir() + "/cabsim' < commands.txt > out.txt 2>&1";
      ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadFile("out.txt");
      const std::string name = std::string(kGameNames[g]) + "_" + s.name + ".png";
      const std::string kept = frames + "/" + name;
      if (refresh) {
        std::filesystem::create_directories(frames);
        std::filesystem::copy_file("frame.png", kept, std::filesystem::copy_options::overwrite_existing);
        continue;
      }
      const std::vector<uint8_t> now = ReadShot("frame.png"), expected = ReadShot(kept);
      ASSERT_FALSE(now.empty()) << name << ": the runner wrote no frame\n" << ReadFile("out.txt");
      ASSERT_FALSE(expected.empty()) << kept << " is missing or not a frame; after a reviewed art change "
                                     << "write it with REFRESH_FRAMES=1 (see assets/README.md)";
      const double share = ChangedShare(now, expected);
      EXPECT_LE(share, kTolerance) << name << ": " << share * 100 << "% of the screen differs from " << kept
                                   << "; after a reviewed art change write the frames anew with "
                                   << "REFRESH_FRAMES=1 (see assets/README.md)";
    }
  }
}

}  // namespace
