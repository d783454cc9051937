#include "money/lines.h"

#include "kernel/registry.h"
#include "money/screen.h"

TWinRecord gWins[kMaxWins];
int32_t gWinCount;
int32_t gTotalWin;
bool gLineWon[kLineCount];
int32_t gWinLines[kLineCount];
int32_t gWinLineCount;

REGISTER_VAR(gWinCount);
REGISTER_VAR(gTotalWin);
REGISTER_VAR(gLineWon);
REGISTER_VAR(gWinLines);
REGISTER_VAR(gWinLineCount);

namespace {

// RunMasks looked up by the 5-bit set: index + 1 of the first entry with that mask, 0 for none.
constexpr std::array<uint8_t, 32> MakeRunLookup() {
  std::array<uint8_t, 32> lookup{};
  for (int i = 17; i >= 0; --i) lookup[RunMasks[i].mask] = uint8_t(i + 1);
  return lookup;
}
constexpr std::array<uint8_t, 32> kRunLookup = MakeRunLookup();

constexpr int32_t Pay(int symbol, int length) { return SymbolPays[symbol][length - 2]; }

// The records of one line showing c[0..4], appended at out; returns how many.
int EvaluateOneLine(int32_t line, const uint8_t c[5], TWinRecord* out) {
  // Reels showing each symbol exactly, and reels showing the wild.
  uint8_t exact[16] = {};
  for (int r = 0; r < 5; ++r) exact[c[r]] |= uint8_t(16 >> r);
  const uint8_t wilds = exact[1];

  int n = 0;
  int k = 0;  // single-run records of this line
  for (int s = 0; s <= 8; ++s) {
    const uint8_t set = s >= 2 ? uint8_t(exact[s] | wilds) : exact[s];
    if (set == kDoublePairMask) {
      int32_t pay = Pay(s, 2);
      if (pay > 0) {
        out[n++] = {line, s, 0, 2, pay};
        out[n++] = {line, s, 3, 2, pay};
      }
      continue;
    }
    const uint8_t found = kRunLookup[set];
    if (found == 0) continue;
    const TRunMask& run = RunMasks[found - 1];
    const int32_t pay = Pay(s, run.length);
    if (pay <= 0) continue;
    if (s == 1) {
      // A paying run of wilds is the line's only win: the single runs before it are dropped.
      n -= k;
      out[n++] = {line, 1, run.start, run.length, pay};
      return n;
    }
    // A pair of wilds does not pay as symbol 2.
    if (run.length == 2 && s == 2 && c[run.start] == 1 && c[run.start + 1] == 1) continue;
    out[n++] = {line, s, run.start, run.length, pay};
    ++k;
  }
  return n;
}

}  // namespace

const std::array<uint16_t, kLineCodes>& LinePayTable() {
  static const std::array<uint16_t, kLineCodes> table = [] {
    std::array<uint16_t, kLineCodes> t{};
    TWinRecord records[3 * 9];
    for (int code = 0; code < kLineCodes; ++code) {
      uint8_t c[5];
      for (int r = 4, v = code; r >= 0; --r, v /= 9) c[r] = uint8_t(v % 9);
      int n = EvaluateOneLine(0, c, records);
      int32_t sum = 0;
      for (int i = 0; i < n; ++i) sum += records[i].Pay;
      t[code] = uint16_t(sum);
    }
    return t;
  }();
  return table;
}

void EvaluateLines(int32_t lastLine) {
  static const std::array<uint16_t, kLineCodes>& linePay = LinePayTable();
  if (lastLine > kLineCount - 1) lastLine = kLineCount - 1;

  gWinCount = 0;
  gTotalWin = 0;
  for (int i = 0; i < kLineCount; ++i) gLineWon[i] = false;
  gWinLineCount = 0;
  ClearCellMap();

  for (int32_t line = 0; line <= lastLine; ++line) {
    uint8_t c[5];
    int code = 0;
    for (int r = 0; r < 5; ++r) {
      c[r] = gReelStrips[r][Paylines[line][r]];
      code = code * 9 + (c[r] < 9 ? c[r] : 0);
    }
    // Bonus symbols match nothing: such a line goes the long way.
    bool plain = c[0] < 9 && c[1] < 9 && c[2] < 9 && c[3] < 9 && c[4] < 9;
    if (plain && linePay[code] == 0) continue;

    TWinRecord* out = gWins + gWinCount;
    int n = EvaluateOneLine(line, c, out);
    if (n == 0) continue;
    gWinCount += n;
    gLineWon[line] = true;
    gWinLines[gWinLineCount++] = line;
    for (int i = 0; i < n; ++i) {
      gTotalWin += out[i].Pay;
      for (int r = out[i].StartReel; r < out[i].StartReel + out[i].Length; ++r)
        gCellUsed[r][Paylines[line][r]] = true;
    }
  }
}
