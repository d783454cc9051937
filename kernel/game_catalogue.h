// The nine games as the cabinet knows them before any of their code or pictures is loaded: the
// one place that says which game is which, what it is called, where its pack is, how its reels
// spin and stand, and which states its bonus games use.
#pragma once
#include <cstdint>

enum TGameId : int32_t { kQuendar, kLumo, kTerbin, kGlaven, kMorsett, kPellarin, kNubra, kKesto, kVintor };
inline constexpr int32_t kGameCount = 9;

// The spin engine's three styles: A blurred cells (LUMO, TERBIN, KESTO), B and C scrolling strips.
enum TSpinStyle : int32_t { kSpinStyleA = 0, kSpinStyleB = 1, kSpinStyleC = 2 };

struct TStateRange {
  uint16_t first, last;  // {0, 0}: none
};

// The reel window in screen pixels.
struct TReelWindow {
  int32_t left, top, height;
  int32_t pitch;        // from one reel to the next
  int32_t imageOffset;  // of the symbol pictures in the pack
  int32_t frameOffset;  // of the spin frames in the pack
  int32_t rowHeight;
  int32_t markerLeft, markerRight;  // where the paylines meet their markers
  int32_t markerRightX;             // the right markers' pictures
};

// The spin-start sound: the first sound, how many the rotation runs through (1 none), and
// whether every sound stops first.
struct TSpinSound {
  int32_t first, rotation;
  bool stopFirst;
};

struct TGameInfo {
  TGameId id;
  const char* title;
  const char* pack;
  TSpinStyle spinStyle;
  TSpinSound spinSound;
  TReelWindow reels;
  int32_t helpPages;
  uint32_t drumBackground;       // $BBGGRR behind the drum views of the spin-style A games
  TStateRange bonusStates[3];    // the bonus games' own states, in the order of their units
  uint16_t secondBonusState;     // where the second bonus starts, 0 none
  bool replayPage;               // the history viewer marks the reel screen with the game's signs
};

inline constexpr uint32_t kWhiteDrum = 0xFFFFFF;

inline constexpr TGameInfo kGames[kGameCount] = {
    {kQuendar, "QUENDAR", "Quendar.vpk", kSpinStyleC, {12, 1, true},
     {41, 71, 342, 116, 17, 99, 114, 39, 600, 601},
     3, kWhiteDrum, {{6600, 6699}, {6700, 6999}, {0, 0}}, 0, false},
    {kLumo, "LUMO", "lumo.vpk", kSpinStyleA, {0, 1, false},
     {47, 92, 260, 111, 5, 98, 86, 39, 600, 599},
     5, kWhiteDrum, {{1100, 1129}, {1130, 1149}, {0, 0}}, 0, true},
    {kTerbin, "TERBIN", "terbin.vpk", kSpinStyleA, {0, 1, false},
     {44, 105, 260, 111, 5, 98, 86, 37, 600, 602},
     3, kWhiteDrum, {{2100, 2129}, {2200, 2249}, {0, 0}}, 0, true},
    {kGlaven, "GLAVEN", "glaven.vpk", kSpinStyleB, {14, 4, true},
     {47, 68, 306, 111, 5, 100, 102, 35, 604, 599},
     3, kWhiteDrum, {{3100, 3149}, {3150, 3199}, {0, 0}}, 0, true},
    {kMorsett, "MORSETT", "morsett.vpk", kSpinStyleB, {12, 4, true},
     {29, 83, 297, 119, 16, 104, 84, 28, 610, 612},
     5, kWhiteDrum, {{4100, 4149}, {4150, 4199}, {4200, 4249}}, 4200, false},
    {kPellarin, "PELLARIN", "pellarin.vpk", kSpinStyleB, {13, 5, true},
     {52, 64, 306, 109, 6, 99, 102, 48, 590, 590},
     4, kWhiteDrum, {{5100, 5149}, {5200, 5249}, {0, 0}}, 5200, false},
    {kNubra, "NUBRA", "Nubra.vpk", kSpinStyleC, {12, 1, true},
     {42, 69, 291, 115, 18, 97, 97, 33, 607, 608},
     3, kWhiteDrum, {{6100, 6149}, {0, 0}, {0, 0}}, 0, false},
    {kKesto, "KESTO", "Kesto.vpk", kSpinStyleA, {0, 1, false},
     {41, 129, 258, 111, 5, 98, 86, 33, 607, 593},
     4, 0x95F8FE, {{7100, 7149}, {0, 0}, {0, 0}}, 0, false},
    {kVintor, "VINTOR", "Vintor.vpk", kSpinStyleC, {12, 1, true},
     {48, 65, 339, 112, 15, 97, 113, 39, 600, 593},
     3, kWhiteDrum, {{8000, 8199}, {8200, 8399}, {8500, 8599}}, 8200, false},
};

constexpr bool catalogue_in_order() {
  for (int32_t g = 0; g < kGameCount; ++g)
    if (kGames[g].id != g) return false;
  return true;
}
static_assert(catalogue_in_order(), "a game's row stands at its id");

// A game index made safe for the tables: an index outside the nine games stands for QUENDAR.
constexpr int32_t ValidGame(int32_t game) { return game >= 0 && game < kGameCount ? game : 0; }
constexpr const TGameInfo& GameInfo(int32_t game) { return kGames[ValidGame(game)]; }

// TERBIN's extra bonus, reached from its first bonus.
inline constexpr uint16_t kTerbinExtraBonusState = kGames[kTerbin].bonusStates[1].first;
