// Drawing helpers of every screen: pictures of the current game's list by index, numbers in a
// digit font, money as text, the 5 x 3 grid of cell pictures and the symbol animations.
#pragma once
#include <cstdint>

#include "platform/pictures.h"

extern int32_t gCellImages[5][3];  // picture drawn over each visible cell [reel][row], 0 none

// Pattern 0 of picture image of the current game at (x, y). Unknown indexes draw nothing.
void DrawImage(int32_t image, int32_t x, int32_t y);
void DrawImageCentred(int32_t image, int32_t y, int32_t xCentre);
void DrawImageStretched(int32_t image, int32_t x, int32_t y, int32_t width, int32_t height);
// The decimal digits of value in the eleven-picture digit font at digitImage, centred on xCentre.
void DrawNumber(int32_t value, int32_t digitImage, int32_t xCentre, int32_t y);
void DrawNumberIfPositive(int32_t value, int32_t digitImage, int32_t xCentre, int32_t y);
// The amount in roubles with two decimals, white bold on a black box.
void DrawMoney(int32_t amount, int32_t x, int32_t y);
void DrawSymbolGrid(int32_t x0, int32_t y0, int32_t dx, int32_t dy);
// Steps the trigger animation of every visible occurrence of symbol; true once it is over.
bool AnimateSymbol(int32_t symbol, int32_t firstImage, int32_t frameCount, int32_t ticksPerFrame,
                   int32_t startDelay, int32_t sound);
int32_t ReelX(int32_t reel);
int32_t RowY(int32_t row);

// The same from another picture list (the common pictures, the drum views), with an opacity.
void DrawListImage(const plat::PictureList& list, int32_t image, int32_t x, int32_t y);
void DrawListImageStretched(const plat::PictureList& list, int32_t image, int32_t x, int32_t y,
                            int32_t width, int32_t height, uint8_t alpha = 255);
void DrawCommonImage(int32_t image, int32_t x, int32_t y);
void StretchCommonImage(int32_t image, int32_t x, int32_t y, int32_t width, int32_t height);
// Width used for centring (pattern width when set), 0 for an unknown index.
int32_t ImageWidth(int32_t image);
int32_t ImageHeight(int32_t image);

// The money text " 1234.50 " of an amount of money units.
const char* MoneyText(int32_t amount, char (&buf)[32]);
