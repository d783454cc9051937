// The touch screen, read as the mouse: the calibrated touch point and the touch events.
#pragma once
#include <cstdint>

extern int32_t gTouchX;          // touch point after calibration, screen pixels
extern int32_t gTouchY;
extern bool gTouchRaw;           // the touch is held now
extern bool gTouchEvent;         // a touch event happened in this tick
extern int32_t gTouchRepeat;     // ticks until the next event of a held touch may come
extern bool gTouchRepeating;     // the held touch has passed its first repeat delay
extern int32_t gTouchOffsetX;    // calibration offsets, added to the window coordinates
extern int32_t gTouchOffsetY;
extern double gTouchScaleX;      // calibration scales, applied after the offsets
extern double gTouchScaleY;

void TouchScreenRefresh();
bool TouchInRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
