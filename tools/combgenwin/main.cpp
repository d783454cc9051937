// combgenwin: the combination-table generator as a window. Run in the run folder; the table is
// written there as "stndres.res" when every line count is done, and the preview shows seeds'
// screens with the symbol pictures of the first installed game's pack.
#include <cstdio>
#include <string>
#include <vector>

#include "kernel/game_catalogue.h"
#include "presentation/pack_format.h"
#include "platform/tool_window.h"
#include "tools/combgenwin/generator_window.h"

namespace {

// The symbol pictures 0..8 of the first game whose pack is here and reads whole.
plat::PictureList FirstGameSymbols() {
  for (const TGameInfo& game : kGames) {
    const char* name = game.pack;
    std::vector<uint8_t> bytes;
    plat::PictureList pictures;
    plat::WaveList waves;
    std::string error;
    if (!ReadWholeFile(name, kMaxPackFileSize, bytes, error)) continue;
    if (!DecodePack(bytes, pictures, waves, error)) {
      std::fprintf(stderr, "combgenwin: %s: %s\n", name, error.c_str());
      continue;
    }
    if (pictures.size() > 9) pictures.resize(9);
    return pictures;
  }
  std::fprintf(stderr, "combgenwin: no game pack here: the preview shows symbol codes\n");
  return {};
}

// The window's symbols once the window (and its renderer) exists.
class Window : public plat::ToolUi {
 public:
  explicit Window(plat::PictureList symbols)
      : symbols_(std::move(symbols)), generator_({}, kCombFileName) {}
  void Frame() override {
    if (!textured_) {
      combgen::SymbolSet set;
      for (size_t s = 0; s < symbols_.size(); ++s) set.texture[s] = plat::ToolTexture(symbols_[s]);
      if (!symbols_.empty() && symbols_[0].Height() > 0)
        set.width = set.height * float(symbols_[0].Width()) / float(symbols_[0].Height());
      generator_.SetSymbols(set);
      textured_ = true;
    }
    generator_.Frame();
  }
  bool WantsClose() const override { return generator_.WantsClose(); }
  void Close() override { generator_.Close(); }

 private:
  plat::PictureList symbols_;
  combgen::GeneratorWindow generator_;
  bool textured_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: combgenwin   (in the run folder)\n");
    return 2;
  }
  Window window(FirstGameSymbols());
  return plat::RunToolWindow(combgen::kGeneratorCaption, combgen::kGeneratorWidth,
                             combgen::kGeneratorHeight, window);
}
