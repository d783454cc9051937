// The common drawing kit of the reel screens: reels in both looks, line buttons, payline
// pictures, the win presentation, status captions and the denomination sprite. Each game's
// reel drawer composes its screen from these with its own first picture indexes.
#pragma once
#include <cstdint>

// The status code the states set and the captions show.
enum TStatusMessage : int32_t {
  kStatusNone = 0,          // double-up reveal and exit
  kStatusIdle = 1,          // idle with credit
  kStatusSpinning = 2,      // reels spinning
  kStatusWinShown = 3,      // win shown (take or gamble)
  kStatusPresenting = 4,    // presentation, take, re-spin, free spin
  kStatusDoubleLost = 5,
  kStatusDoubleWon = 6,
  kStatusDoubleDraw = 7,
  kStatusFreeGames = 8,     // free games awarded
  kStatusBonus = 9,         // bonus game
  kStatusHandPay = 10,
  kStatusPickCard = 11,
  kStatusPickOrDeal = 12,
  kStatusHelp = 13,
  kStatusHelpDenom = 14,    // help with a choice of denomination
  kStatusNoCredit = 15,     // idle without credit
};

// A floating amount of the line-by-line presentation.
struct TFloatWin {
  int32_t Counter;   // 0 = free slot; starts at 60 and falls every second tick
  int32_t Amount;    // credits
  int32_t X, Y;
  int32_t WinIndex;  // the win record it shows
};

extern int32_t gStatusMsg;          // TStatusMessage the captions show
extern bool gWinLinesReady;         // all winning lines are drawn; the line-by-line show runs
extern int32_t gWinLineX[9];        // points of the gliding win line
extern int32_t gWinLineY[9];
extern int32_t gWinLineTargetX[9];  // where each point glides to
extern int32_t gWinLineTargetY[9];
extern TFloatWin gFloatWins[12];    // floating amounts in flight
extern int32_t gNextFloatWin;       // slot the next floating amount takes
extern int32_t gReelScroll[5];      // strip scroll of each reel in pixels (styles B and C)
extern int32_t gReelHighlight[5];   // highlight marker drawn over each reel, -1 none

// Vertical offset of each payline's polyline, in steps of 6 pixels.
inline constexpr int32_t LineOffsets[25] = {0, 0, 0, -1, 1,  1, -1, -1, 1, -2, 2, 3, -3,
                                            2, -2, -3, 3, 0, 0, 0, 0, 0, 0, 0, 0};

// The reels: style A cells with their blur, styles B and C scrolling strips.
void DrawSpinReels(int32_t blurImage, int32_t frameImage, int32_t backImage);
void DrawReelCell(int32_t reel, int32_t row, int32_t yOffset, int32_t step);
void DrawReelStrips();

// Line-mode side panels and the buttons of the shown lines; a set of 64 pictures from firstImage.
void DrawLineButtons(int32_t firstImage, int32_t xLeft, int32_t xRight);
// Only the buttons of the shown lines: f + 6 + l and f + 15 + l (9 lines), f + 24 + l (15), f + 39 + l (25).
void DrawLineMarkers(int32_t firstImage);
bool IsLineShown(int32_t line);

// The win presentation: all winning lines built up, then one line after the other.
void DrawWinLines();
void DrawAnimatedWinLine();
void DrawFloatingWins(int32_t digitImage);
int32_t LinePointX(int32_t line, int32_t point);
int32_t LinePointY(int32_t line, int32_t point);
void AddLineToPicture(int32_t line);
void DrawLinePath();
// The win record on show in the line-by-line presentation, and its phase 0..47.
int32_t ShownWinRecord();
int32_t ShownWinPhase();

// Captions and small sprites.
void DrawStatusBar(int32_t firstImage, int32_t digitImage, int32_t x, int32_t y, int32_t numberX,
                   int32_t numberY, int32_t altNumberX, int32_t altNumberY);
void DrawDenomination(int32_t firstImage, int32_t x, int32_t y);
void DrawCycled(int32_t firstImage, int32_t x, int32_t y, int32_t count, int32_t period);
// Offset 0..6 of the denomination among the seven denomination pictures.
int32_t DenominationOffset(int32_t denom);

extern int32_t gSpinSoundIndex;  // rotating spin-start sound of GLAVEN, MORSETT and PELLARIN
// On the first tick of state 3: the current game's spin-start sound.
void PlaySpinStartSound();
