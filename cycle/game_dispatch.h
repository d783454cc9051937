// What differs between the nine games, reached through the current game index gGame: titles,
// pack names, help page counts, spin styles, the reel window's geometry and line markers, and
// the dispatch to each game's own screens and hooks.
#pragma once
#include <cstdint>

inline constexpr int32_t kGameCount = 9;

// The per-game tables hold 32 entries; only 0..8 are games.
inline constexpr const char* GameTitles[kGameCount] = {
    "QUENDAR", "LUMO", "TERBIN", "GLAVEN", "MORSETT", "PELLARIN", "NUBRA", "KESTO", "VINTOR"};
inline constexpr const char* GamePacks[kGameCount] = {
    "Quendar.vpk", "lumo.vpk",     "terbin.vpk", "glaven.vpk", "morsett.vpk",
    "pellarin.vpk", "Nubra.vpk", "Kesto.vpk",  "Vintor.vpk"};
inline constexpr int32_t HelpPages[32] = {3, 5, 3, 3, 5, 4, 3, 4, 3, 1, 1, 1, 1, 1, 1, 1,
                                          1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// The spin engine's three styles: A blurred cells (LUMO, TERBIN, KESTO), B and C scrolling strips.
enum TSpinStyle : int32_t { kSpinStyleA = 0, kSpinStyleB = 1, kSpinStyleC = 2 };
inline constexpr TSpinStyle GameSpinStyles[kGameCount] = {
    kSpinStyleC, kSpinStyleA, kSpinStyleA, kSpinStyleB, kSpinStyleB,
    kSpinStyleB, kSpinStyleC, kSpinStyleA, kSpinStyleC};

// Reel window geometry in screen pixels, by game.
inline constexpr int32_t ReelAreaLefts[32] = {41, 47, 44, 47, 29, 52, 42, 41, 48};
inline constexpr int32_t ReelAreaTops[32] = {71, 92, 105, 68, 83, 64, 69, 129, 65};
inline constexpr int32_t ReelAreaHeights[32] = {342, 260, 260, 306, 297, 306, 291, 258, 339};
inline constexpr int32_t ReelPitches[32] = {116, 111, 111, 111, 119, 109, 115, 111, 112};
inline constexpr int32_t ReelImageOffsets[32] = {17, 5, 5, 5, 16, 6, 18, 5, 15};
inline constexpr int32_t ReelFrameOffsets[32] = {99, 98, 98, 100, 104, 99, 97, 98, 97};
inline constexpr int32_t RowHeights[32] = {114, 86, 86, 102, 84, 102, 97, 86, 113};
inline constexpr int32_t LineMarkerLefts[32] = {39, 39, 37, 35, 28, 48, 33, 33, 39};
inline constexpr int32_t LineMarkerRights[32] = {600, 600, 600, 604, 610, 590, 607, 607, 600};

struct TMarkerPos {
  int32_t X, Y;
};

namespace marker_layout {
// QUENDAR's marker heights; the other games place the same markers over their own reel window.
inline constexpr int32_t kLines9[9] = {218, 111, 331, 80, 362, 141, 299, 188, 248};
inline constexpr int32_t kRight15[6] = {331, 111, 141, 299, 362, 80};
inline constexpr int32_t kLines25[25] = {223, 146, 302, 120, 328, 172, 276, 198, 250,
                                         94,  354, 69,  380, 294, 152, 180, 264, 208,
                                         235, 124, 322, 96,  349, 69,  377};
inline constexpr int32_t kRightX[kGameCount] = {601, 599, 602, 599, 612, 590, 608, 593, 593};
inline constexpr int32_t kRightX15Lumo = 602;

struct Table {
  TMarkerPos at[32][75];
};

constexpr int32_t PlaceY(int32_t game, int32_t y) {
  return game == 0 ? y : ReelAreaTops[game] + (y - ReelAreaTops[0]) * ReelAreaHeights[game] / ReelAreaHeights[0];
}

constexpr Table Build() {
  Table t{};
  for (int32_t g = 0; g < kGameCount; ++g) {
    TMarkerPos* e = t.at[g];
    const int32_t right = kRightX[g];
    for (int32_t l = 0; l < 9; ++l) {
      e[l] = {0, PlaceY(g, kLines9[l])};
      e[9 + l] = {right, PlaceY(g, kLines9[l])};
    }
    const int32_t right15 = g == 1 ? kRightX15Lumo : right;
    for (int32_t l = 0; l < 15; ++l)
      e[25 + l] = l < 9 ? TMarkerPos{0, PlaceY(g, kLines9[l])} : TMarkerPos{right15, PlaceY(g, kRight15[l - 9])};
    for (int32_t l = 0; l < 25; ++l) e[50 + l] = {l < 13 ? 0 : right, PlaceY(g, kLines25[l])};
  }
  return t;
}
inline constexpr Table kTable = Build();
}  // namespace marker_layout

// Line-marker pictures of each game, entry 25 x line mode + line: in the 9-line mode entries
// 0..8 the left and 9..17 the right markers of lines 0..8; in the 15-line mode lines 0..8 on the
// left and 9..14 on the right; in the 25-line mode lines 0..12 left and 13..24 right.
inline constexpr const TMarkerPos (&LineMarkerPositions)[32][75] = marker_layout::kTable.at;

// The current game's procedures, chosen by gGame (drawing procedures of the dispatch).
void DrawGameReels();    // states 0 to 30
void DrawGameDouble();   // the double-up screens
void DrawGameAttract();  // state 200

// The current game's hooks of states 12 and 14, run once per tick of the state.
void CallFreeGamesAward();
void CallBonusTrigger();

// The state of each game's second bonus (0 none).
inline constexpr uint16_t SecondBonusStates[kGameCount] = {0, 0, 0, 0, 4200, 5200, 0, 0, 8200};
inline constexpr uint16_t kTerbinExtraBonusState = 2200;

// The current game index, kept inside 0..8 for table lookups.
int32_t CurrentGame();
