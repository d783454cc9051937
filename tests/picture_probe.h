// Which pictures a screen draws that its pack lacks: the pack's pictures are loaded see-through
// (they draw nothing) and every missing index becomes an opaque block of a colour that names it.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cycle/game_dispatch.h"
#include "platform/pictures.h"
#include "platform/platform.h"
#include "platform/waves.h"
#include "presentation/pack_format.h"
#include "presentation/resources.h"
#include "tests/test_support.h"

namespace picture_probe {

inline constexpr uint16_t kMissingTag = 0xF000;  // RGB565 colours 0xF000 | index mark a missing picture
inline constexpr int kListSize = 1024;           // above every index a screen draws

// Reads the game's pack from the run folder and fills DXImageList with its probe.
inline ::testing::AssertionResult LoadProbe(int game, plat::PictureList& pack, plat::WaveList& waves) {
  const std::string path = testing_support::RunDir() + "/" + kGames[game].pack;
  std::vector<uint8_t> file;
  std::string error;
  if (!ReadWholeFile(path, kMaxPackFileSize, file, error) || !DecodePack(file, pack, waves, error))
    return ::testing::AssertionFailure() << error;
  DXImageList.assign(kListSize, plat::Picture());
  for (int i = 0; i < kListSize; ++i) {
    const bool present = size_t(i) < pack.size() && !pack[size_t(i)].Empty();
    plat::Picture& p = DXImageList[size_t(i)];
    if (present) {
      p = pack[size_t(i)];
      p.transparent = true;
      p.key = 0x0001;
      std::fill(p.px.begin(), p.px.end(), uint16_t(0x0001));
    } else {
      p = plat::Picture::Filled(96, 64, uint16_t(kMissingTag | i));
    }
  }
  return ::testing::AssertionSuccess();
}

// The missing picture the surface shows, -1 for none.
inline int MissingOnScreen(const plat::Surface& s) {
  static int count[0x1000];
  std::fill(std::begin(count), std::end(count), 0);
  for (uint16_t v : s.px)
    if ((v & 0xF000) == kMissingTag) ++count[v & 0x0FFF];
  for (int i = 0; i < kListSize; ++i)
    if (count[i] > 100) return i;  // no text or line has these colours
  return -1;
}

// Draws one frame of a screen on a cleared surface; the first frame that shows a missing
// picture is noted against its index.
template <typename Draw>
void NoteMissing(plat::Surface& s, Draw draw, const std::string& what, std::map<int, std::string>& failures) {
  std::fill(std::begin(s.px), std::end(s.px), uint16_t(0));
  draw();
  const int missing = MissingOnScreen(s);
  if (missing >= 0 && !failures.count(missing)) failures[missing] = what;
}

}  // namespace picture_probe
