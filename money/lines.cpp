#include "money/lines.h"

#include <vector>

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

// A line's records by line code: an index of (offset << 2 | count) into packed records of
// symbol, start, length and pay, built once from the rule above.
struct LineWinTable {
  std::array<uint32_t, kLineCodes> index{};
  std::vector<uint32_t> records;
  std::array<uint16_t, kLineCodes> pay{};
};

constexpr uint32_t Pack(const TWinRecord& r) {
  return uint32_t(r.Symbol) | uint32_t(r.StartReel) << 4 | uint32_t(r.Length) << 7 |
         uint32_t(r.Pay) << 10;
}

const LineWinTable& Wins() {
  static const LineWinTable* table = [] {
    auto* t = new LineWinTable;
    TWinRecord found[3 * 9];
    for (int code = 0; code < kLineCodes; ++code) {
      uint8_t c[5];
      for (int r = 4, v = code; r >= 0; --r, v /= 9) c[r] = uint8_t(v % 9);
      const int n = EvaluateOneLine(0, c, found);
      int32_t sum = 0;
      t->index[code] = uint32_t(t->records.size()) << 2 | uint32_t(n);
      for (int i = 0; i < n; ++i) {
        t->records.push_back(Pack(found[i]));
        sum += found[i].Pay;
      }
      t->pay[code] = uint16_t(sum);
    }
    return t;
  }();
  return *table;
}

// Reel r's place in a line code.
constexpr int32_t kCodePlace[5] = {6561, 729, 81, 9, 1};

}  // namespace

const std::array<uint16_t, kLineCodes>& LinePayTable() { return Wins().pay; }

void EvaluateLines(int32_t lastLine) {
  const LineWinTable& table = Wins();
  if (lastLine > kLineCount - 1) lastLine = kLineCount - 1;

  gWinCount = 0;
  gTotalWin = 0;
  for (int i = 0; i < kLineCount; ++i) gLineWon[i] = false;
  gWinLineCount = 0;
  ClearCellMap();
  if (lastLine < 0) return;

  // Each cell's share of a line code; a bonus symbol (9 to 12) matches nothing, so a line
  // through one is evaluated the long way.
  int32_t place[5][3];
  bool bonusOn[5][3];
  bool anyBonus = false;
  for (int r = 0; r < 5; ++r)
    for (int w = 0; w < 3; ++w) {
      const uint8_t c = gReelStrips[r][w];
      bonusOn[r][w] = c >= 9;
      anyBonus |= bonusOn[r][w];
      place[r][w] = (c < 9 ? c : 0) * kCodePlace[r];
    }

  for (int32_t line = 0; line <= lastLine; ++line) {
    const uint8_t* rows = Paylines[line];
    TWinRecord* out = gWins + gWinCount;
    int n;
    if (anyBonus && (bonusOn[0][rows[0]] || bonusOn[1][rows[1]] || bonusOn[2][rows[2]] ||
                     bonusOn[3][rows[3]] || bonusOn[4][rows[4]])) {
      uint8_t c[5];
      for (int r = 0; r < 5; ++r) c[r] = gReelStrips[r][rows[r]];
      n = EvaluateOneLine(line, c, out);
    } else {
      const int32_t code = place[0][rows[0]] + place[1][rows[1]] + place[2][rows[2]] +
                           place[3][rows[3]] + place[4][rows[4]];
      const uint32_t entry = table.index[code];
      n = int(entry & 3);
      const uint32_t* packed = table.records.data() + (entry >> 2);
      for (int i = 0; i < n; ++i)
        out[i] = {line, int32_t(packed[i] & 15), int32_t(packed[i] >> 4 & 7),
                  int32_t(packed[i] >> 7 & 7), int32_t(packed[i] >> 10)};
    }
    if (n == 0) continue;
    gWinCount += n;
    gLineWon[line] = true;
    gWinLines[gWinLineCount++] = line;
    for (int i = 0; i < n; ++i) {
      gTotalWin += out[i].Pay;
      for (int r = out[i].StartReel; r < out[i].StartReel + out[i].Length; ++r)
        gCellUsed[r][rows[r]] = true;
    }
  }
}
