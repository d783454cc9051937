/*
 * Turns the round's reels, wins and status code into pictures, placed by the current game's entry
 * in the catalogue. Reels are drawn cell by cell or as scrolling strips. After a win, DrawWinLines
 * gathers the winning paylines into one picture, timed by gWinShowTicks; at 600 it sets
 * gWinLinesReady, and DrawAnimatedWinLine then presents one win record at a time, timed by
 * gWinLineTicks, and launches the amounts that DrawFloatingWins counts down. LinePointX and
 * LinePointY give both presentations the same nine points of a payline.
 */
#include "cycle/reel_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "cycle/game_dispatch.h"
#include "cycle/game_round_vars.h"
#include "cycle/replay.h"
#include "cycle/spin.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/screen.h"
#include "platform/platform.h"
#include "presentation/draw.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "kernel/settings.h"

int32_t gStatusMsg;
bool gWinLinesReady;
int32_t gWinLineX[9];
int32_t gWinLineY[9];
int32_t gWinLineTargetX[9];
int32_t gWinLineTargetY[9];
TFloatWin gFloatWins[12];
int32_t gNextFloatWin;
int32_t gReelScroll[5];
int32_t gReelHighlight[5] = {-1, -1, -1, -1, -1};

REGISTER_VAR(gStatusMsg);
REGISTER_VAR(gWinLinesReady);
REGISTER_VAR(gWinLineX);
REGISTER_VAR(gWinLineY);
REGISTER_VAR(gWinLineTargetX);
REGISTER_VAR(gWinLineTargetY);
REGISTER_VAR(gNextFloatWin);
REGISTER_VAR(gReelScroll);
REGISTER_VAR(gReelHighlight);

namespace {

constexpr int32_t kCellW = 98;  // a style-A cell
constexpr int32_t kCellH = 86;
constexpr int32_t kWinShowEnd = 600;
constexpr int32_t kWinShowJump = 550;
constexpr int32_t kWinShowBlink = 580;
constexpr uint32_t kPhaseTicks = 48;  // one win record of the line-by-line presentation

// The two pens of a payline: a dark shadow, then the bright line one pixel higher.
constexpr uint16_t kLineShadow = plat::Rgb565FromBgr(0x2F2F2F);
constexpr uint16_t kLineBright = plat::Rgb565FromBgr(0x6FFFEF);

// The reel window's left, top, height, pitch, image offset, frame offset and row height. Current
// fills it by position, so the order of the fields must match its initialiser.
struct Layout {
  int32_t L, T, H, P, O, F, h;
};

Layout Current() {
  const int32_t g = CurrentGame();
  return {kGames[g].reels.left, kGames[g].reels.top, kGames[g].reels.height, kGames[g].reels.pitch,
          kGames[g].reels.imageOffset, kGames[g].reels.frameOffset, kGames[g].reels.rowHeight};
}


// A pen of width 2 along one segment of a picture of w x h pixels, clipped.
void PenSegment(uint16_t* px, int w, int h, int x0, int y0, int x1, int y1, uint16_t c) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // dy is held negative so that one error value serves both axes. From (0,0) to (4,2) err starts
  // at 2 and the points are (0,0), (1,1), (2,1), (3,2), (4,2).
  int err = dx + dy;
  for (;;) {
    // Each point paints a 2 x 2 block ending at the point itself. The bounds are tested for each
    // pixel, so a line may run off the picture.
    for (int yy = y0 - 1; yy <= y0; ++yy)
      for (int xx = x0 - 1; xx <= x0; ++xx)
        if (xx >= 0 && xx < w && yy >= 0 && yy < h) px[yy * w + xx] = c;
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

// The eight segments of a payline in its two passes.
void PenPayline(uint16_t* px, int w, int h, const int32_t* xs, const int32_t* ys) {
  // All the shadows come first; drawn segment by segment, the next shadow would cut into the
  // bright line at each joint.
  for (int i = 0; i < 8; ++i) PenSegment(px, w, h, xs[i], ys[i], xs[i + 1], ys[i + 1], kLineShadow);
  for (int i = 0; i < 8; ++i)
    PenSegment(px, w, h, xs[i], ys[i] - 1, xs[i + 1], ys[i + 1] - 1, kLineBright);
}

// Keeps the existing content when the size already fits, which lets lines accumulate; DrawWinLines
// does the clearing.
void EnsureLinesDib() {
  if (gLinesDib.width != plat::kScreenW || gLinesDib.height != plat::kScreenH)
    gLinesDib = plat::Picture::Filled(plat::kScreenW, plat::kScreenH, 0);
}

// The picture of all winning lines goes to entry 0 of the common pictures, black transparent.
void HandOverLinesPicture() {
  if (DXImageListTemp.empty()) DXImageListTemp.resize(1);
  plat::Picture& entry = DXImageListTemp[0];
  // The assignment replaces the whole entry, so the transparency settings have to follow it. Key 0
  // is the colour the picture is filled with.
  entry = gLinesDib;
  entry.transparent = true;
  entry.key = 0;
}

// False for every line of mode 0, where a line has markers on both sides.
bool RightSideLine(int32_t line) {
  const int32_t m = LineMode();
  return (m == 1 && line > 8) || (m == 2 && line > 12);
}

int32_t MarkerY(int32_t line) {
  const int32_t entry = 25 * LineMode() + line;
  return entry >= 0 && entry < 75 ? LineMarkerPositions[CurrentGame()][entry].Y + 13 : 0;
}

int32_t ValidLine(int32_t line) { return line >= 0 && line < kLineCount ? line : 0; }

}  // namespace

void DrawSpinReels(int32_t blurImage, int32_t frameImage, int32_t backImage) {
  const Layout g = Current();
  const int32_t t = int32_t(gStateTicks);
  for (int32_t r = 0; r < 5; ++r) {
    const int32_t x0 = g.L + g.P * r, xi = x0 + g.O;
    // 255 marks a reel at full spin; other values are the vertical offset of its cells, and 0 is a
    // reel at rest.
    if (gReelBlur[r] == 255) {
      // Ten pictures of two ticks each, every reel two pictures ahead of its left neighbour: reel
      // 3 shows picture 9 at tick 7 and picture 0 at tick 8.
      DrawImage(blurImage + (t / 2 + 2 * r) % 10, xi, g.T);
    } else {
      DrawImage(backImage, xi, g.T);
      DrawImage(backImage, xi, g.T + g.H - 32);
      // The middle row last, over its neighbours when a cell pulses.
      for (int32_t row : {0, 2, 1}) DrawReelCell(r, row, gReelBlur[r], gWinCellStep[r][row]);
    }
    // The frame animates only while its reel is off rest, one picture further per reel: at tick 10
    // reel 3 gives 22 / 4 = 5, so picture 1.
    const int32_t e = gReelBlur[r] == 0 ? 0 : int32_t(((uint64_t(gTick) + 4u * r) / 4) % 4);
    DrawImage(frameImage + e, x0, g.T);
    DrawImage(frameImage + e, xi + g.F, g.T);
  }
}

void DrawReelCell(int32_t reel, int32_t row, int32_t yOffset, int32_t step) {
  if (reel < 0 || reel > 4 || row < 0 || row > 2) return;
  const Layout g = Current();
  // Folds the pulse into growth and shrinkage: steps 0 to 5 give 0 to 5, steps 6 to 11 give 5 back
  // to 0. Step 8 gives 3, a cell of 104 x 92 moved 3 pixels up and left so that its centre stays
  // put.
  const int32_t z = step > 5 ? 11 - step : step;
  const int32_t s = gReelStrips[reel][row];
  const int32_t x = g.L + g.P * reel + g.O;
  const int32_t y = g.T + g.h * row + yOffset;
  const plat::PictureList* list = &DXImageList;
  // KESTO's reels are flat; the others show the drum's curved views on the outer rows.
  if (CurrentGame() != kKesto) {
    // A symbol without a picture in the curved list falls back to the flat one.
    const plat::PictureList& drum = row == 0 ? DXImageListUp : DXImageListDown;
    if (row != 1 && size_t(s) < drum.size()) list = &drum;
  }
  const int32_t w = kCellW + 2 * z, hh = kCellH + 2 * z;
  // A cell at rest is drawn at its picture's own size: a plain blit is the same and far cheaper.
  if (size_t(s) < list->size() && (*list)[size_t(s)].Width() == w && (*list)[size_t(s)].Height() == hh)
    DrawListImage(*list, s, x - z, y - z);
  else
    DrawListImageStretched(*list, s, x - z, y - z, w, hh);
}

void DrawReelStrips() {
  const Layout g = Current();
  // The row height is a divisor below.
  if (g.h <= 0) return;
  for (int32_t r = 0; r < 5; ++r) {
    const int32_t s = gReelScroll[r];
    // Truncating division, remainder with the sign of s: a bounce above rest shifts up.
    for (int32_t k = -1; k <= 2; ++k) {
      // With rows of 100 pixels and a scroll of 250, row 0 shows the strip's second cell from the
      // end, 50 pixels down; k = -1 fills the gap above it. The remainder keeps the dividend's
      // sign, so a scroll of more than a strip length can turn it negative.
      int32_t pos = (k - s / g.h + kStripLength) % kStripLength;
      if (pos < 0) pos += kStripLength;
      DrawImage(gReelStrips[r][pos], g.L + g.P * r, g.T + s % g.h + g.h * k);
    }
  }
}

// The rules run from general to specific and a later one replaces the result. The presented
// record's line blinks 8 ticks on and 8 off, which fits three times into its 48 ticks, so every
// record starts lit.
bool IsLineShown(int32_t line) {
  bool shown = line < ShownLines();
  const uint32_t t = gStateTicks;
  if (gState == 3 && t < 24 && (t & 8) == 0) shown = false;
  if (gState == 4 && line >= 0 && line < kLineCount && gLineWon[line]) shown = (t & 8) == 0;
  if (gWinCount >= 1 && gWinLinesReady && line == gWins[ShownWinRecord()].Line)
    shown = (uint32_t(gWinLineTicks) / 8) % 2 == 0;
  return shown;
}

void DrawLineButtons(int32_t firstImage, int32_t xLeft, int32_t xRight) {
  const int32_t m = LineMode();
  DrawImage(firstImage + 2 * m, xLeft, 0);
  DrawImage(firstImage + 2 * m + 1, xRight, 0);
  DrawLineMarkers(firstImage);
}

void DrawLineMarkers(int32_t firstImage) {
  const int32_t f = firstImage, m = LineMode(), g = CurrentGame();
  const TMarkerPos* at = LineMarkerPositions[g];
  for (int32_t l = 0; l < GameLinesValues[size_t(m)]; ++l) {
    if (!IsLineShown(l)) continue;
    if (m == 0) {
      DrawImage(f + 6 + l, at[l].X, at[l].Y);
      DrawImage(f + 15 + l, at[9 + l].X, at[9 + l].Y);
    } else if (m == 1) {
      DrawImage(f + 24 + l, at[25 + l].X, at[25 + l].Y);
    } else {
      DrawImage(f + 39 + l, at[50 + l].X, at[50 + l].Y);
    }
  }
}

// Points 0 and 1 are the left end, 2 to 6 the middles of the five reels, 7 and 8 the right end. On
// a side where the line has no marker it stops 16 pixels short.
int32_t LinePointX(int32_t line, int32_t point) {
  const Layout g = Current();
  const int32_t game = CurrentGame();
  const bool right = RightSideLine(line);
  if (point <= 1) return kGames[game].reels.markerLeft + (right ? 16 : 0) + (point == 1 ? 8 : 0);
  // With pitch 100 and left edge 50, point 4 lies at 200 + 50 + 50 = 300, the middle of the third
  // reel.
  if (point <= 6) return g.P * (point - 2) + g.P / 2 + g.L;
  const bool toMarker = right || LineMode() == 0;
  return (toMarker ? kGames[game].reels.markerRight : kGames[game].reels.markerRight - 16) - (point == 7 ? 8 : 0);
}

int32_t LinePointY(int32_t line, int32_t point) {
  const Layout g = Current();
  line = ValidLine(line);
  const bool right = RightSideLine(line);
  // The middle of the payline's row, shifted by 6 pixels per unit of LineOffsets to part lines
  // that share a row: row 2, height 86, offset 1 and top 100 give 172 + 43 + 6 + 100 = 321.
  auto reelY = [&](int32_t reel) {
    return Paylines[line][reel] * g.h + g.h / 2 + 6 * LineOffsets[line] + g.T;
  };
  // The end at a marker takes the marker's height; the other end runs on level with the outermost
  // reel.
  if (point <= 1) return right ? reelY(0) : MarkerY(line);
  if (point <= 6) return reelY(point - 2);
  return right || LineMode() == 0 ? MarkerY(line) : reelY(4);
}

void AddLineToPicture(int32_t line) {
  EnsureLinesDib();
  int32_t xs[9], ys[9];
  for (int32_t i = 0; i < 9; ++i) {
    xs[i] = LinePointX(line, i);
    ys[i] = LinePointY(line, i);
  }
  PenPayline(gLinesDib.px.data(), gLinesDib.width, gLinesDib.height, xs, ys);
}

void DrawLinePath() {
  plat::Surface& s = plat::TheBackend().Back();
  PenPayline(s.px, plat::kScreenW, plat::kScreenH, gWinLineX, gWinLineY);
}

// With three wins, tick 100 shows record 2 and tick 150 is back at record 0. It also returns 0
// when there is no win, so callers test gWinCount before reading gWins.
int32_t ShownWinRecord() {
  return gWinCount >= 1 ? int32_t((uint32_t(gWinLineTicks) / kPhaseTicks) % uint32_t(gWinCount)) : 0;
}

int32_t ShownWinPhase() { return int32_t(uint32_t(gWinLineTicks) % kPhaseTicks); }

void DrawWinLines() {
  if (gWinShowTicks >= 0 && gWinShowTicks < kWinShowEnd) {
    // The wipe must precede the adding below, which puts in the first line during this same tick.
    if (gWinShowTicks == 0) {
      EnsureLinesDib();
      std::fill(gLinesDib.px.begin(), gLinesDib.px.end(), uint16_t(0));
      HandOverLinesPicture();
    }
    const int32_t k = gWinShowTicks / 8;
    // Three lines are added at ticks 0, 8 and 16; tick 24 then skips the remaining wait and jumps
    // to 550. The full picture stands until 580 and blinks until 600.
    if (k == gWinLineCount) gWinShowTicks = kWinShowJump;
    if (k < gWinLineCount && gWinShowTicks % 8 == 0) {
      AddLineToPicture(gWinLines[k]);
      HandOverLinesPicture();
    }
    const bool blinkOff = gWinShowTicks >= kWinShowBlink && gWinShowTicks % 4 <= 1;
    if (!blinkOff) DrawCommonImage(0, 0, 0);
  }
  if (gWinShowTicks == kWinShowEnd) {
    gWinLinesReady = true;
    gWinLineTicks = 0;
    const int32_t line = gWinCount >= 1 ? gWins[0].Line : 0;
    // Only these five heights jump to the first win; the other heights and all the x values are
    // left to glide.
    for (int32_t i = 0; i <= 4; ++i) gWinLineY[i] = LinePointY(line, i);
  }
}

void DrawAnimatedWinLine() {
  if (gWinCount < 1 || !gWinLinesReady) return;
  const int32_t k = ShownWinRecord(), p = ShownWinPhase();
  const TWinRecord& rec = gWins[k];
  const int32_t line = ValidLine(rec.Line);
  if (p == 0)
    for (int32_t i = 0; i < 9; ++i) {
      gWinLineTargetX[i] = LinePointX(line, i);
      gWinLineTargetY[i] = LinePointY(line, i);
    }
  // The cells are marked only after the line has had 20 ticks to glide towards them. Start reel 1
  // and length 3 mark reels 1 to 3.
  if (p > 20)
    for (int32_t r = rec.StartReel; r < rec.StartReel + rec.Length && r < 5; ++r)
      if (r >= 0) gWinCell[r][Paylines[line][r]] = true;
  if (p == 21) {
    bool flying = false;
    // A record whose amount is still in flight launches no second one. An amount outlives the 48
    // ticks of a record, so a lone win comes round again before it has gone.
    for (const TFloatWin& f : gFloatWins) flying = flying || (f.WinIndex == k && f.Counter > 0);
    if (!flying) {
      const int32_t slot = gNextFloatWin >= 0 && gNextFloatWin < 12 ? gNextFloatWin : 0;
      // Spreads successive amounts over the five reel points: slot 7 gives point 4, the middle
      // reel.
      const int32_t j = slot % 5 + 2;
      gFloatWins[slot] = {60, rec.Pay * ShownBet(), LinePointX(line, j) + 40, LinePointY(line, j) + 15, k};
      gNextFloatWin = (slot + 1) % 12;
    }
  }
  // A sixteenth of the way plus one pixel: a gap of 40 closes by 3. The extra pixel finishes gaps
  // under 16, where the division gives 0, and is left out on arrival so that the line does not
  // jitter.
  auto glide = [](int32_t& v, int32_t target) {
    v += (target - v) / 16;
    if (v != target) v += v < target ? 1 : -1;
  };
  for (int32_t i = 0; i < 9; ++i) {
    glide(gWinLineY[i], gWinLineTargetY[i]);
    glide(gWinLineX[i], gWinLineTargetX[i]);
  }
  DrawLinePath();
}

void DrawFloatingWins(int32_t digitImage) {
  for (int32_t slot = 0; slot < 12; ++slot) {
    TFloatWin& f = gFloatWins[slot];
    if (f.Counter <= 0) continue;
    const uint64_t deg = (uint64_t(slot) * 90u + uint64_t(gTick) * 10u) % 380u;
    const int32_t sway = int32_t(std::floor(2.0 * std::sin(double(deg) * std::numbers::pi / 180.0)));
    // The counter is also the height: the amount starts 60 pixels low and rises as it runs down,
    // one pixel every second tick.
    if (f.Amount > 0) DrawNumber(f.Amount, digitImage, f.X + sway, f.Y + f.Counter);
    if (gTick % 2 == 0) --f.Counter;
  }
}

namespace {

// What the status bar shows for each code: caption offsets from the first picture (the second
// one alternates with the first every 16 ticks; -1 none) and the figure drawn with it.
enum class Figure : uint8_t { None, Prize, PrizeIfPositive };
struct StatusCaption {
  int8_t first, alternate;
  Figure figure;
};
// Indexed by gStatusMsg, so its length must agree with the range check in DrawStatusBar.
constexpr StatusCaption StatusCaptions[16] = {
    {-1, -1, Figure::None},            // 0 none
    {3, -1, Figure::None},             // 1 idle (bonus bet; drawn apart)
    {4, -1, Figure::None},             // 2 spinning
    {8, -1, Figure::Prize},            // 3 win shown
    {5, -1, Figure::None},             // 4 presentation
    {2, -1, Figure::None},             // 5 double-up lost
    {3, -1, Figure::None},             // 6 double-up won
    {4, -1, Figure::None},             // 7 double-up draw
    {7, -1, Figure::None},             // 8 free games
    {6, -1, Figure::PrizeIfPositive},  // 9 bonus
    {9, 10, Figure::None},             // 10 hand payment
    {0, -1, Figure::None},             // 11 pick a card
    {1, -1, Figure::None},             // 12 pick a card or re-deal
    {-1, -1, Figure::None},            // 13 help
    {-1, -1, Figure::None},            // 14 help with denomination
    {0, 1, Figure::None},              // 15 no credit
};

constexpr int32_t kVintorParityPicture = 476;

bool BonusBetShown() {
  const int32_t b = gBonusBetIndex;
  return b != 0 && b != int32_t(BonusBetValues.size()) - 1;  // neither "ANY" nor "NO"
}

}  // namespace

void DrawStatusBar(int32_t firstImage, int32_t digitImage, int32_t x, int32_t y, int32_t numberX,
                   int32_t numberY, int32_t altNumberX, int32_t altNumberY) {
  const int32_t code = gStatusMsg;
  if (code < 0 || code > 15) return;
  if (code == kStatusIdle) {
    // The two captions take turns only while BonusBetShown holds; otherwise the bonus bet stays
    // up.
    if (StatePhase(2, 96) == 0 && BonusBetShown()) {
      DrawImage(firstImage + 2, x, y);
      DrawNumber(MaxTotalBet(), digitImage, altNumberX, altNumberY);
    } else {
      DrawImage(firstImage + 3, x, y);
      DrawNumber(BonusBet(), digitImage, numberX, numberY);
    }
    return;
  }
  const StatusCaption& c = StatusCaptions[code];
  if (c.first < 0) return;
  const int32_t offset = c.alternate >= 0 && TickPhase(2, 16) != 0 ? c.alternate : c.first;
  DrawImage(firstImage + offset, x, y);
  // Laid over the caption just drawn, so it must come after it. The parity flips where a bet is
  // taken, in state 1, so a run of free games keeps the same look.
  if (code == kStatusSpinning && CurrentGame() == kVintor && gSpinParity)
    DrawImage(kVintorParityPicture, x, y);
  const int32_t prize = int32_t(ShownMoneyToCredits(ShownPrize()));
  if (c.figure == Figure::Prize) DrawNumber(prize, digitImage, numberX, numberY);
  if (c.figure == Figure::PrizeIfPositive) DrawNumberIfPositive(prize, digitImage, numberX, numberY);
}

// 20 gives offset 4; a value outside the list gets the picture for 1.
int32_t DenominationOffset(int32_t denom) {
  constexpr int32_t kDenoms[7] = {1, 2, 5, 10, 20, 50, 100};
  for (int32_t i = 0; i < 7; ++i)
    if (kDenoms[i] == denom) return i;
  return 0;
}

void DrawDenomination(int32_t firstImage, int32_t x, int32_t y) {
  DrawImage(firstImage + DenominationOffset(ShownDenom()), x, y);
}

void DrawCycled(int32_t firstImage, int32_t x, int32_t y, int32_t count, int32_t period) {
  // Both values are narrowed to 16 bits below, so they must also stay under 65536.
  if (count <= 0 || period <= 0) return;
  DrawImage(firstImage + TickPhase(uint16_t(count), uint16_t(period)), x, y);
}

int32_t gSpinSoundIndex;
REGISTER_VAR(gSpinSoundIndex);

void PlaySpinStartSound() {
  // The reel screen calls this on each drawing, in many states; the test limits the sound to the
  // first tick of a spin.
  if (gState != 3 || gStateTicks != 1) return;
  const TSpinSound& s = kGames[CurrentGame()].spinSound;
  if (s.stopFirst) StopAllSounds();
  // A game with a single sound leaves the shared index untouched.
  if (s.rotation == 1) {
    PlaySound(s.first, 0, 0, 63);
    return;
  }
  PlaySound(s.first + gSpinSoundIndex, 0, 0, 63);
  // GLAVEN and MORSETT mask with 3, PELLARIN counts modulo 5; the index is shared.
  gSpinSoundIndex = s.rotation == 4 ? (gSpinSoundIndex + 1) & 3 : (gSpinSoundIndex + 1) % 5;
}
