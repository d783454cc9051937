// The family of card double-up screens of games 2 to 8: the five cards turning over, the
// meters and the captions by status code, each game with its own pictures and places.
#pragma once
#include <cstdint>
#include <span>

#include "games/reel_screens.h"

// Where a game's cards lie and which pictures show them: the back, the first of 53 faces
// (the joker last), the dealer card's x, the row's y, the card size and the x of the player's
// position i = 1..4 as firstX + stepX x i.
struct TCardLayout {
  int32_t back, face;
  int32_t dealerX, y, width, height;
  int32_t firstX, stepX;
};

inline constexpr TCardLayout CardLayouts[kGameCount] = {
    {}, {},
    {233, 180, 60, 150, 91, 134, 90, 100},   // TERBIN
    {194, 141, 63, 152, 91, 134, 96, 100},   // GLAVEN
    {91, 38, 69, 139, 91, 134, 108, 96},     // MORSETT
    {79, 26, 18, 104, 117, 157, 24, 120},    // PELLARIN
    {79, 26, 38, 120, 104, 135, 38, 114},    // NUBRA
    {78, 25, 59, 213, 91, 134, 79, 100},     // KESTO
    {240, 187, 38, 128, 104, 135, 38, 114},  // VINTOR
};

// The meters of a card screen: numbers centred on x with their top at y, the money left at x.
struct TDoubleMeters {
  int32_t font;
  TScreenPoint lastWin, credit, money;
  int32_t winFont;
  TScreenPoint win, liveBet, totalBet;
};

inline constexpr TDoubleMeters DoubleMeters[kGameCount] = {
    {}, {},
    {93, {100, 12}, {280, 12}, {322, 43}, 93, {442, 449}, {420, 12}, {580, 12}},   // TERBIN
    {90, {86, 18}, {246, 18}, {272, 45}, 90, {510, 437}, {402, 18}, {560, 18}},    // GLAVEN
    {16, {87, 33}, {245, 33}, {262, 56}, 16, {375, 336}, {398, 33}, {555, 33}},    // MORSETT
    {16, {250, 415}, {67, 415}, {58, 441}, 16, {320, 452}, {364, 415}, {567, 415}},// PELLARIN
    {16, {120, 5}, {295, 5}, {280, 24}, 259, {543, 411}, {418, 5}, {565, 5}},      // NUBRA
    {15, {83, 39}, {244, 53}, {245, 77}, 15, {499, 445}, {409, 53}, {552, 39}},    // KESTO
    {16, {96, 8}, {275, 8}, {139, 26}, 106, {530, 441}, {410, 8}, {579, 8}},       // VINTOR
};

// The amounts the meters show, in money units.
struct TMeterValues {
  uint32_t lastWin, credit, win;
};
TMeterValues DoubleMeterValues();  // gLastWin, gCredit, gPrize

// A caption picture for one status code; altImage (-1 none) takes its place in the second half
// of every 192 ticks.
struct TDoubleCaption {
  int32_t status, image, altImage;
  TScreenPoint at;
};

// Picture p of the turn-over: the back narrowing in phases 0..3, the face widening in 4..7.
void DrawDoubleCard(const TCardLayout& l, int32_t position);
void DrawDoubleCards(const TCardLayout& l);  // dealer first, then positions 1 to 4
// The last win, credit and its money, the win (always, also 0) and the two total bets;
// the picture behindWin (-1 none) is drawn at behindAt just before the win.
void DrawDoubleMeters(const TDoubleMeters& m, const TMeterValues& v, int32_t behindWin = -1,
                      TScreenPoint behindAt = {});
// The caption of the current status code; centred on at.x when centred.
void DrawDoubleCaption(std::span<const TDoubleCaption> captions, bool centred);
// States 53 to 56, in which the chosen card is known to the screen.
bool DoubleChoiceShown();
// The side panels of the line mode: left at (0, 0), right at (rightX, 0).
void DrawLineModePanels(const int32_t (&panels)[3][2], int32_t rightX);
