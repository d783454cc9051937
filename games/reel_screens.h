// What the nine themed reel screens share: the meters rule, the free-games indicator, the help
// pages, the spin-start and big-win sounds, the reel-window fill, the reel highlights and the
// captions chosen by status code or by state. Each game's own unit gives the drawing order.
#pragma once
#include <cstdint>

#include "cycle/reel_draw.h"  // the common reel drawing the screens build on
#include "kernel/game_catalogue.h"
#include "kernel/seams.h"



struct TScreenPoint {
  int32_t x, y;
};
inline constexpr TScreenPoint kNowhere = {-1, -1};

// Where a game's meters stand and in which digit fonts.
struct TMeterLayout {
  int32_t font;  // last win, credit, bet meters
  TScreenPoint lastWin, credit, money;
  TScreenPoint win;  // kNowhere: the win is shown in the caption instead
  int32_t winFont;
  TScreenPoint betTimesLines, totalBet;
  TScreenPoint bet, bet2;  // bet per line while there is credit; bet2 kNowhere when single
  TScreenPoint lines;      // lines while there is credit, kNowhere when not shown
  int32_t betFont;
};
extern const TMeterLayout MeterLayouts[kGameCount];

// The meters of the current game; advances the count-up while it runs.
void DrawReelMeters();
// The free-games indicator of the current game while free games run.
void DrawFreeGamesIndicator();
// State 18: the current help page and its denomination rule.
void DrawHelpPage();
// On the fourth tick of a presentation of a win of 25 total bets without a feature.
void PlayBigWinSound(int32_t sound);
// The black rectangle behind the reel window (no fill for the spin-style C games).
void FillReelWindow();
// Markers over the bonus symbols of the reels that the award and trigger hooks marked.
void DrawReelHighlights();
// Captions by state of LUMO, TERBIN and GLAVEN; GLAVEN's state-14 caption comes later apart.
void DrawStateCaptions();
void DrawGlavenLateCaption();
// Captions by status code of NUBRA, PELLARIN and MORSETT.
void DrawCodeCaptions();
// LUMO's, TERBIN's and GLAVEN's own side panels and line buttons.
void DrawOwnLineButtons();
// Picture image at (x0 + dx * i, y) for i = from..to: the reel separators.
void DrawRepeated(int32_t image, int32_t x0, int32_t dx, int32_t from, int32_t to, int32_t y);
// The cell overlay of the award and trigger hooks at the current game's reel window.
void DrawCellOverlay(int32_t dx, int32_t dy);
// Denomination pictures of LUMO, TERBIN and GLAVEN.
int32_t LumoDenominationSprite();
int32_t TerbinDenominationSprite();
int32_t GlavenDenominationSprite();

// Scenery, trigger and meter pictures drawn by units of their own; skipped until linked in.
void DrawLumoBackdrop() CAB_SEAM;     // the moving band and the seven-frame picture
void DrawLumoScenery() CAB_SEAM;      // the figure, its blink, the fallers and the flyers
void DrawTerbinFigure() CAB_SEAM;
void DrawGlavenFigure() CAB_SEAM;     // the scripted figure at (231, 375)
void DrawGlavenObjects() CAB_SEAM;    // the two moving objects
void DrawPellarinSides() CAB_SEAM;    // the two pulsing side pictures
void DrawNubraFlourish() CAB_SEAM;    // the win flourish and the blinking picture
void DrawKestoWinFlash() CAB_SEAM;
void DrawKestoRunner() CAB_SEAM;
