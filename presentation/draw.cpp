/*
 * Paints pictures, numbers, money text and symbol cells on the backend's back surface; nothing
 * here flips it to the screen. Picture calls look their index up through Find, so an index outside
 * the list draws nothing and measures 0. The symbol animation is split in two: AnimateSymbol works
 * out the cell pictures in gCellImages and DrawSymbolGrid paints them, so a tick's animation must
 * be stepped before its grid is drawn.
 */
#include "presentation/draw.h"

#include <cstdio>
#include <cstdlib>

#include "kernel/game_catalogue.h"
#include "kernel/main_loop.h"
#include "money/screen.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "kernel/settings.h"

int32_t gCellImages[5][3] = {};

namespace {

// The result points into the list's own storage, so it must not be kept across a change of that
// list.
const plat::Picture* Find(const plat::PictureList& list, int32_t image) {
  if (image < 0 || size_t(image) >= list.size()) return nullptr;
  return &list[size_t(image)];
}


}  // namespace

void DrawListImage(const plat::PictureList& list, int32_t image, int32_t x, int32_t y) {
  if (const plat::Picture* p = Find(list, image)) plat::Blit(plat::TheBackend().Back(), *p, x, y);
}

void DrawListImageStretched(const plat::PictureList& list, int32_t image, int32_t x, int32_t y,
                            int32_t width, int32_t height, uint8_t alpha) {
  if (const plat::Picture* p = Find(list, image))
    plat::BlitStretched(plat::TheBackend().Back(), *p, x, y, width, height, alpha);
}

void DrawImage(int32_t image, int32_t x, int32_t y) { DrawListImage(DXImageList, image, x, y); }

void DrawImageCentred(int32_t image, int32_t y, int32_t xCentre) {
  DrawImage(image, xCentre - ImageWidth(image) / 2, y);
}

void DrawImageStretched(int32_t image, int32_t x, int32_t y, int32_t width, int32_t height) {
  DrawListImageStretched(DXImageList, image, x, y, width, height);
}

void DrawCommonImage(int32_t image, int32_t x, int32_t y) {
  DrawListImage(DXImageListTemp, image, x, y);
}

void StretchCommonImage(int32_t image, int32_t x, int32_t y, int32_t width, int32_t height) {
  DrawListImageStretched(DXImageListTemp, image, x, y, width, height);
}

int32_t ImageWidth(int32_t image) {
  const plat::Picture* p = Find(DXImageList, image);
  return p ? p->Width() : 0;
}

int32_t ImageHeight(int32_t image) {
  const plat::Picture* p = Find(DXImageList, image);
  return p ? p->Height() : 0;
}

void DrawNumber(int32_t value, int32_t digitImage, int32_t xCentre, int32_t y) {
  char text[16];
  // With a 0 that is 20 wide, the value 105 starts 30 to the left of xCentre.
  const int len = std::snprintf(text, sizeof text, "%d", value);
  // Every character is taken as wide as the digit 0 for the centring.
  int32_t x = xCentre - ImageWidth(digitImage) * len / 2;
  for (int i = 0; i < len; ++i) {
    // No font has a minus sign: a negative value shows the blank in its place.
    const int32_t pic = text[i] >= '0' && text[i] <= '9' ? digitImage + (text[i] - '0')
                                                         : digitImage + 10;
    DrawImage(pic, x, y);
    // The pen moves by the real width of each picture, so a narrow digit closes up and the number
    // may sit slightly off centre.
    x += ImageWidth(pic);
  }
}

void DrawNumberIfPositive(int32_t value, int32_t digitImage, int32_t xCentre, int32_t y) {
  if (value > 0) DrawNumber(value, digitImage, xCentre, y);
}

const char* MoneyText(int32_t amount, char (&buf)[32]) {
  const int64_t a = amount;
  // Widened to 64 bits first, because the lowest int32_t has no positive counterpart in 32 bits.
  // The amount is in tenths: 12345 gives 1234 and 5. The sign is printed apart, since -5 has a
  // whole part of 0 and would otherwise lose it.
  const int64_t m = std::llabs(a);
  std::snprintf(buf, sizeof buf, " %s%lld.%lld0 ", a < 0 ? "-" : "", (long long)(m / 10),
                (long long)(m % 10));
  return buf;
}

void DrawMoney(int32_t amount, int32_t x, int32_t y) {
  char buf[32];
  const plat::Font font{"Arial", 8, true, 0xFFFFFF};
  int w = 0, h = 0;
  MoneyText(amount, buf);
  // The box is measured from the finished text, whose leading and trailing spaces give it a margin
  // on both sides.
  plat::TextExtent(buf, font, w, h);
  plat::Surface& s = plat::TheBackend().Back();
  plat::FillRect(s, x, y, x + w, y + h, 0x000000);  // the text stands on a black box
  plat::TextOut(s, x, y, buf, font);
}

// Cells holding 0 are skipped, so picture 0 of the list cannot be shown through this grid.
void DrawSymbolGrid(int32_t x0, int32_t y0, int32_t dx, int32_t dy) {
  for (int32_t reel = 0; reel < 5; ++reel)
    for (int32_t row = 0; row < 3; ++row)
      if (gCellImages[reel][row] > 0) DrawImage(gCellImages[reel][row], x0 + reel * dx, y0 + row * dy);
}

// Keeps no progress of its own: every call rebuilds the grid from gStateTicks. With 3 occurrences,
// a startDelay of 10 and 5 frames of 4 ticks, the occurrences start at ticks 0, 10 and 20, and the
// result turns true at tick 51, the first one above 3 * 10 + 5 * 4.
bool AnimateSymbol(int32_t symbol, int32_t firstImage, int32_t frameCount, int32_t ticksPerFrame,
                   int32_t startDelay, int32_t sound) {
  // Cleared on every call, so an occurrence that has not started yet, or a cell of an earlier
  // animation, shows no picture.
  for (auto& reel : gCellImages)
    for (int32_t& cell : reel) cell = 0;
  const uint8_t sym = uint8_t(symbol);
  const int64_t n = CountSymbol(sym);
  const int64_t t = gStateTicks;
  const int64_t perFrame = ticksPerFrame > 0 ? ticksPerFrame : 1;
  int32_t from = 0;
  for (int64_t k = 1; k <= n; ++k) {
    const int64_t start = (k - 1) * startDelay;
    const int64_t elapsed = t - start;
    if (elapsed < 0) continue;
    // The sound belongs to the exact starting tick, so a call skipped on that tick loses it.
    // Without a delay all occurrences start together and only the first one plays.
    if (t == start && (startDelay > 0 || k == 1)) PlaySound(sound, 0, 0, 63);
    int64_t frame = elapsed / perFrame;
    // An occurrence that has finished holds its last frame while the later ones still run.
    if (frame > frameCount - 1) frame = frameCount - 1;
    // n counts cells: a reel showing the symbol twice leaves later occurrences without a reel,
    // which keep their sound and draw nothing.
    const uint8_t reel = NextReelWithSymbol(from, sym);
    if (reel == kNoReel) continue;
    // The next search begins after this reel, so each reel is used at most once per call.
    from = reel + 1;
    const uint8_t row = RowOfSymbol(reel, sym);
    if (row < 3) gCellImages[reel][row] = int32_t(firstImage + frame);
  }
  return t > n * startDelay + int64_t(frameCount) * ticksPerFrame;
}

int32_t ReelX(int32_t reel) { return kGames[CurrentGame()].reels.left + kGames[CurrentGame()].reels.pitch * reel; }

int32_t RowY(int32_t row) { return kGames[CurrentGame()].reels.top + kGames[CurrentGame()].reels.rowHeight * row; }
