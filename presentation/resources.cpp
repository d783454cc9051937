/*
 * Finds the installed games, loads the common pictures and one game's pack, and derives the drum
 * pictures from that game's symbols. ShowLoadingAndLoad is the outermost path: it shows a waiting
 * picture and calls InitResources, which loads through LoadResources and then builds or empties
 * the drum lists. The lists and gGame are shared globals, and the drum lists are valid only for
 * the game loaded last, so they must be renewed after every load.
 */
#include "presentation/resources.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "kernel/fatal.h"
#include "kernel/game_catalogue.h"
#include "kernel/registry.h"
#include "platform/platform.h"
#include "presentation/draw.h"
#include "presentation/pack_format.h"
#include "presentation/sound.h"
#include "kernel/settings.h"

plat::PictureList DXImageListTemp;
plat::PictureList DXImageList;
plat::PictureList DXImageListUp;
plat::PictureList DXImageListDown;
plat::Picture gLinesDib;
bool gLinesDibCreated = false;
REGISTER_VAR(gLinesDibCreated);

int32_t gGamesCount = 0;
REGISTER_VAR(gGamesCount);
int32_t gMenuGames[9] = {};
REGISTER_VAR(gMenuGames);
int32_t gMenuSlot[9] = {};
REGISTER_VAR(gMenuSlot);
bool gGameInstalled[9] = {};
REGISTER_VAR(gGameInstalled);

namespace {

bool FileExists(const char* name) {
  // The error_code form does not throw on a file system error; such a file simply counts as
  // absent.
  std::error_code ec;
  return std::filesystem::is_regular_file(name, ec);
}

// Rounds num / den (both non-negative) to the nearest whole number, halves to even.
int64_t RoundHalfEven(int64_t num, int64_t den) {
  // A tie goes to the even neighbour: 5 / 2 gives 2, while 7 / 2 gives 4.
  int64_t q = num / den, r = num % den;
  if (2 * r > den || (2 * r == den && (q & 1))) ++q;
  return q;
}

// round(t x (t / 10) / 19), computed exactly.
int32_t Bend(int32_t t) { return int32_t(RoundHalfEven(int64_t(t) * t, 190)); }

// Each colour byte divided by f = d^2 / 2200 + 1, rounded, computed exactly.
uint16_t Darken(uint16_t px, int32_t d) {
  uint8_t c[3];
  plat::Rgb565ToRgb(px, c[0], c[1], c[2]);
  // At d = 0 the colour is unchanged, and it gets darker as d grows: at d = 47 the divisor is
  // 4409, so a channel of 200 becomes 100.
  const int64_t den = int64_t(d) * d + 2200;
  for (uint8_t& b : c) b = uint8_t(RoundHalfEven(int64_t(b) * 2200, den));
  return plat::Rgb565(c[0], c[1], c[2]);
}

// Bends first and darkens second, because the shade depends on where a row ends up, and the
// background rows must be shaded with the rest.
plat::Picture DrumView(const plat::Picture& src, uint32_t bg, bool top) {
  const int w = src.width, h = src.height;
  // Target rows that no source row lands on keep this background.
  plat::Picture dst = plat::Picture::Filled(w, h, plat::Rgb565FromBgr(bg));
  for (int y = 0; y < h; ++y) {
    // Squaring squeezes the rows near the outer edge together. In the top view, source rows 0 to 3
    // all land on row 6 and the last one written, row 3, stays; row 4 lands on row 7. The bottom
    // view does the same counted from the last row, with slightly smaller offsets.
    const int ny = top ? Bend(y + 26) + 2 : (h - 1) - (Bend((h - 1) - y + 22) + 1);
    // A tall picture can bend past its own height, and such rows are dropped.
    if (ny < 0 || ny >= h) continue;
    for (int x = 0; x < w; ++x) dst.At(x, ny) = src.At(x, y);
  }
  for (int y = 0; y < h; ++y) {
    // The distance is counted from the edge that stays bright: the bottom row in the top view, the
    // top row in the bottom view.
    const int d = top ? (h - 1) - y : y;
    for (int x = 0; x < w; ++x) dst.At(x, y) = Darken(dst.At(x, y), d);
  }
  return dst;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

uint32_t DrumBackground(int32_t game) { return GameInfo(game).drumBackground; }

plat::Picture DrumTopView(const plat::Picture& symbol, uint32_t bg) {
  return DrumView(symbol, bg, true);
}

plat::Picture DrumBottomView(const plat::Picture& symbol, uint32_t bg) {
  return DrumView(symbol, bg, false);
}

// Packs the installed games into the front of the menu without gaps. If only games 0 and 2 are
// present, gMenuGames starts with 0, 2 and gMenuSlot[2] is 1.
void ScanInstalledGames() {
  int32_t count = 0;
  for (int32_t g = 0; g < kGameCount; ++g) {
    if (FileExists(kGames[g].pack)) {
      gMenuGames[count] = g;
      gMenuSlot[g] = count;
      ++count;
      gGameInstalled[g] = true;
    } else {
      gGameInstalled[g] = false;  // its menu slot keeps its old value
    }
  }
  // Entries of gMenuGames from this count on are left over from earlier and must not be read as
  // installed games.
  gGamesCount = count;
}

void LoadResources() {
  ScanInstalledGames();

  // Everything is read and checked before any list changes: a bad file stops the machine with
  // the lists as they were, never half filled.
  std::string error;
  std::vector<uint8_t> bytes;
  plat::PictureList common;
  if (!ReadWholeFile(kCommonPictureFile, kMaxPackFileSize, bytes, error) ||
      !DecodePictureFile(bytes, common, error))
    FatalError("Resource file " + Quoted(kCommonPictureFile) + " not loaded: " + error);

  int32_t game = ValidGame(gGame);
  const char* name = kGames[game].pack;
  // When the chosen game's pack is absent, the first installed game takes its place. The range and
  // the file are checked again because gMenuGames[0] is stale when the scan found nothing.
  if (!FileExists(name) && gMenuGames[0] >= 0 && gMenuGames[0] < kGameCount &&
      FileExists(kGames[gMenuGames[0]].pack)) {
    game = gMenuGames[0];
    name = kGames[game].pack;
  }
  plat::PictureList pictures;
  plat::WaveList waves;
  if (!ReadWholeFile(name, kMaxPackFileSize, bytes, error) ||
      !DecodePack(bytes, pictures, waves, error))
    FatalError("Resource pack " + Quoted(name) + " not loaded: " + error);

  // Set only now, so that gGame names the game whose pack was really loaded, which may be the
  // substitute.
  gGame = game;
  DXImageListTemp = std::move(common);
  DXImageList = std::move(pictures);
  SetWaveList(std::move(waves));

  // An empty common list gives a screen-sized picture filled with 0, so gLinesDib has a picture
  // either way.
  gLinesDib = DXImageListTemp.empty() ? plat::Picture::Filled(plat::kScreenW, plat::kScreenH, 0)
                                      : DXImageListTemp[0];
  // Changes the copy only; common picture 0 keeps its own setting.
  gLinesDib.transparent = false;
  gLinesDibCreated = true;
}

void BuildDrumImages() {
  DXImageListUp.clear();
  DXImageListDown.clear();
  // The background depends on gGame, so the load that settles gGame must come first.
  const uint32_t bg = DrumBackground(gGame);
  for (int i = 0; i < 13; ++i) {
    plat::Picture up, down;
    if (size_t(i) < DXImageList.size() && !DXImageList[size_t(i)].Empty()) {
      up = DrumTopView(DXImageList[size_t(i)], bg);
      down = DrumBottomView(DXImageList[size_t(i)], bg);
    }
    // Pushed even when the symbol is missing or empty, so that index i in both drum lists stays
    // symbol i.
    DXImageListUp.push_back(std::move(up));
    DXImageListDown.push_back(std::move(down));
  }
}

void InitResources() {
  LoadResources();
  // Tested after the load, since LoadResources may have switched gGame to another game.
  if (GameInfo(gGame).spinStyle == kSpinStyleA) {  // the blurred-cell games spin on drums
    BuildDrumImages();
  } else {
    DXImageListUp.clear();  // only one game's pictures stay in memory
    DXImageListDown.clear();
  }
}

void ShowLoadingAndLoad() {
  plat::Backend& b = plat::TheBackend();
  plat::Surface& s = b.Back();
  std::fill(std::begin(s.px), std::end(s.px), uint16_t(0xFFFF));
  // Before the first load the common list is empty, so this draws nothing and the screen is plain
  // white.
  DrawCommonImage(62, 237, 193);
  // Flipped before loading, because InitResources runs on this same thread and nothing new is
  // shown until it returns.
  b.Flip();
  // The loading picture stays up a moment on a real screen; headless runs go straight on.
  if (!dynamic_cast<plat::HeadlessBackend*>(&b))
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  InitResources();
}
