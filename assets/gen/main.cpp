// The art generator: draws every picture and synthesises every sound named in the manifests, and
// writes "stndres.dat" and the games' resource packs into the run folder, and the header of each
// pack's named pictures and sounds into the header folder (rewritten only when it changes).
//   assetgen MANIFEST_DIR OUTPUT_DIR HEADER_DIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "assets/gen/kinds.h"
#include "assets/gen/layout.h"
#include "assets/gen/manifest.h"
#include "presentation/pack_format.h"

namespace {

// The faults the layout check noted while picture i was drawn fail the build, named.
bool LayoutHolds(const gen::Manifest& m, int line, int i, std::string& error) {
  // Taking the faults also clears them, so the next picture on this thread starts with an empty
  // list.
  const std::vector<std::string> faults = gen::TakeLayoutFaults();
  if (faults.empty()) return true;
  error = m.path + ":" + std::to_string(line) + ": picture " + std::to_string(i) + ": layout: " + faults[0];
  for (size_t k = 1; k < faults.size(); ++k) error += "; " + faults[k];
  return false;
}

// Fills the picture list in a fixed order: symbols, listed pictures, then font blanks, which must
// come last because they take only indexes nobody claimed. Returns at the first error, before
// anything is written.
bool Build(const gen::Manifest& m, const std::string& outDir, std::string& error) {
  plat::PictureList pictures;
  std::vector<bool> taken;
  // Grows both lists together, so they stay the same length. A later call may reallocate, so don't
  // keep the returned reference across another call with a higher index.
  auto slot = [&](int i) -> plat::Picture& {
    if (size_t(i) >= pictures.size()) {
      pictures.resize(size_t(i) + 1);
      taken.resize(size_t(i) + 1, false);
    }
    return pictures[size_t(i)];
  };
  // Marks an index as used and refuses a second use. Gaps between claimed indexes stay as default
  // pictures.
  auto claim = [&](int i, int line) {
    slot(i);
    if (taken[size_t(i)]) {
      error = m.path + ":" + std::to_string(line) + ": picture " + std::to_string(i) + " given twice";
      return false;
    }
    taken[size_t(i)] = true;
    return true;
  };
  if (m.symbolW > 0)
    for (int s = 0; s < 13; ++s) {
      if (!claim(s, 0)) return false;
      slot(s) = gen::RenderSymbol(m, s);
      if (!LayoutHolds(m, 0, s, error)) return false;
    }
  for (const gen::Item& it : m.pictures)
    for (int i = it.first; i <= it.last; ++i) {
      if (!claim(i, it.line)) return false;
      // The frame passed on counts from the entry's start: with first 20, picture 23 is frame 3.
      if (!gen::RenderItem(m, it, i - it.first, slot(i), error)) return false;
      if (!LayoutHolds(m, it.line, i, error)) return false;
    }
  // A font's eleventh picture is often a picture of its own; only a free index gets the blank.
  for (const gen::Item& it : m.pictures)
    if (it.kind == "font" && (size_t(it.first + 10) >= taken.size() || !taken[size_t(it.first + 10)])) {
      // slot must run before the mark below, since it may be what makes taken long enough. A font
      // starting at 20 gets its blank at 30.
      slot(it.first + 10) = gen::BlankDigit(it);
      taken[size_t(it.first + 10)] = true;
    }

  std::vector<uint8_t> bytes;
  if (m.form == "pictures") {
    bytes = EncodePictureFile(pictures);
  } else {
    plat::WaveList waves;
    int count = m.soundCount;
    // The declared count is only a minimum: with 8 declared and an entry ending at 11, count
    // becomes 12.
    for (const gen::Item& it : m.sounds) count = std::max(count, it.last + 1);
    waves.resize(size_t(count));
    std::vector<bool> given(size_t(count), false);
    for (const gen::Item& it : m.sounds)
      for (int i = it.first; i <= it.last; ++i) {
        if (given[size_t(i)]) {
          error = m.path + ":" + std::to_string(it.line) + ": sound " + std::to_string(i) + " given twice";
          return false;
        }
        given[size_t(i)] = true;
        if (!gen::SynthSound(m, it, waves[size_t(i)], error)) return false;
      }
    // Each index no entry gave still gets a sound, so the pack has no holes.
    for (int i = 0; i < count; ++i)
      if (!given[size_t(i)]) waves[size_t(i)] = gen::DefaultSound(m, i);
    bytes = EncodePack(pictures, waves, m.form == "packed", 6);
  }
  return WriteWholeFile(outDir + "/" + m.file, bytes, error);
}

}  // namespace

// Works in two phases: manifests are read and headers written one after another, stopping at the
// first error, then each manifest is built on its own thread. Returns 2 for wrong usage, 1 for a
// failure, 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: assetgen MANIFEST_DIR OUTPUT_DIR HEADER_DIR\n");
    return 2;
  }
  std::vector<gen::Manifest> manifests;
  std::vector<std::string> paths;
  for (const auto& e : std::filesystem::directory_iterator(argv[1]))
    if (e.path().extension() == ".txt") paths.push_back(e.path().string());
  // Directory order is unspecified; sorting makes the processing order, and so the first error
  // reported, repeatable.
  std::sort(paths.begin(), paths.end());
  for (const std::string& p : paths) {
    gen::Manifest m;
    std::string error;
    if (!gen::ReadManifest(p, m, error)) {
      std::fprintf(stderr, "assetgen: %s\n", error.c_str());
      return 1;
    }
    const std::string stem = std::filesystem::path(p).stem().string();
    std::string header;
    if (!gen::NamesHeader(m, stem, header, error)) {
      std::fprintf(stderr, "assetgen: %s\n", error.c_str());
      return 1;
    }
    const std::string headerPath = std::string(argv[3]) + "/" + stem + ".h";
    std::vector<uint8_t> oldBytes;
    // A header that can't be read, such as on the first run, counts as changed. Leaving an equal
    // one untouched keeps its timestamp, so sources including it needn't be rebuilt.
    if (!ReadWholeFile(headerPath, 1 << 20, oldBytes, error) ||
        std::string(oldBytes.begin(), oldBytes.end()) != header) {
      std::filesystem::create_directories(argv[3]);
      if (!WriteWholeFile(headerPath, std::vector<uint8_t>(header.begin(), header.end()), error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
      }
    }
    manifests.push_back(std::move(m));
  }
  std::mutex mu;
  std::vector<std::string> errors;
  std::vector<std::thread> workers;
  // The workers hold pointers into manifests, so the vector must not grow once this loop starts.
  for (const gen::Manifest& m : manifests)
    workers.emplace_back([&, mp = &m] {
      std::string error;
      // A failed build only records its message; the other packs are still finished.
      if (!Build(*mp, argv[2], error)) {
        std::lock_guard<std::mutex> lock(mu);
        errors.push_back(error);
      }
    });
  // After the joins no worker is left, so errors can be read without the lock.
  for (auto& w : workers) w.join();
  for (const std::string& e : errors) std::fprintf(stderr, "assetgen: %s\n", e.c_str());
  return errors.empty() ? 0 : 1;
}
