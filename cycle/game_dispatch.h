// The current game, reached through the game index gGame: the line markers over its reel window
// and the dispatch to its own screens and hooks. What each game is lies in the game catalogue.
#pragma once
#include <cstdint>

#include "kernel/game_catalogue.h"
#include "kernel/settings.h"  // CurrentGame()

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
inline constexpr int32_t kRightX15Lumo = 602;

struct Table {
  TMarkerPos at[kGameCount][75];
};

constexpr int32_t PlaceY(int32_t game, int32_t y) {
  const TReelWindow& q = kGames[kQuendar].reels;
  const TReelWindow& w = kGames[game].reels;
  return game == kQuendar ? y : w.top + (y - q.top) * w.height / q.height;
}

constexpr Table Build() {
  Table t{};
  for (int32_t g = 0; g < kGameCount; ++g) {
    TMarkerPos* e = t.at[g];
    const int32_t right = kGames[g].reels.markerRightX;
    for (int32_t l = 0; l < 9; ++l) {
      e[l] = {0, PlaceY(g, kLines9[l])};
      e[9 + l] = {right, PlaceY(g, kLines9[l])};
    }
    const int32_t right15 = g == kLumo ? kRightX15Lumo : right;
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
inline constexpr const TMarkerPos (&LineMarkerPositions)[kGameCount][75] = marker_layout::kTable.at;

// What one game's unit under games/ gives the machine, registered at start-up with
// RegisterGameRecord; a procedure the game lacks is null and the dispatch reports it.
using TGameProc = void (*)();
struct TGameRecord {
  TGameProc reels;           // the reel screen, after the common spin-start sound and spin tick
  TGameProc dbl;             // the double-up screens
  TGameProc attract;         // state 200
  TGameProc replay;          // the history viewer's page; null: the reel screen and its box
  TGameProc bonus[3];        // drawers of the catalogue's bonus state ranges, in their order
  TGameProc stateHooks[5];   // run by states 12 to 16 in place of what they do without one
};
void RegisterGameRecord(TGameId game, const TGameRecord& record);
// The record of a game (the current one for an index out of range); empty when none registered.
const TGameRecord& GameRecord(int32_t game);
// The drawer of a state inside one of the catalogue's bonus ranges of any game; null when the
// state lies in none or the game has no drawer there.
TGameProc FindBonusDrawer(uint16_t state);

// The current game's procedures, chosen by gGame (drawing procedures of the dispatch).
void DrawGameReels();    // states 0 to 30: the common spin-start sound and spin tick, then the game's reel screen
void DrawGameDouble();   // the double-up screens
void DrawGameAttract();  // state 200

// The current game's hooks of states 12 and 14, run once per tick of the state.
void CallFreeGamesAward();
void CallBonusTrigger();

