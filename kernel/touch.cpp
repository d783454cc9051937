/*
 * Turns the backend's mouse state into a calibrated touch point and touch events that repeat while
 * the touch is held. TouchInRect tests the point left by the latest TouchScreenRefresh, so the
 * refresh has to come first.
 */
#include "kernel/touch.h"

#include <cmath>

#include "kernel/registry.h"
#include "platform/platform.h"

int32_t gTouchX;
int32_t gTouchY;
bool gTouchRaw;
bool gTouchEvent;
int32_t gTouchRepeat;
bool gTouchRepeating;
int32_t gTouchOffsetX;
int32_t gTouchOffsetY;
double gTouchScaleX = 1.0;
double gTouchScaleY = 1.0;

REGISTER_VAR(gTouchX);
REGISTER_VAR(gTouchY);
REGISTER_VAR(gTouchRaw);
REGISTER_VAR(gTouchEvent);
REGISTER_VAR(gTouchRepeat);
REGISTER_VAR(gTouchRepeating);
REGISTER_VAR(gTouchOffsetX);
REGISTER_VAR(gTouchOffsetY);
REGISTER_VAR(gTouchScaleX);
REGISTER_VAR(gTouchScaleY);

void TouchScreenRefresh() {
  int x = 0, y = 0;
  bool held = false;
  plat::TheBackend().Mouse(x, y, held);  // already in pixels of the 640 x 480 picture
  gTouchX = int32_t(std::floor((double(x) + gTouchOffsetX) * gTouchScaleX));
  gTouchY = int32_t(std::floor((double(y) + gTouchOffsetY) * gTouchScaleY));
  gTouchRaw = held;
  gTouchEvent = gTouchRaw;
  if (!gTouchEvent) {
    gTouchRepeat = 0;
    gTouchRepeating = false;
  }
  // The countdown swallows events of a held touch: a press fires at once and sets 8, so the next
  // event comes on the 9th call after it; then 4 is set and events come every 5 calls.
  if (gTouchRepeat > 0) {
    gTouchEvent = false;
    --gTouchRepeat;
  }
  if (gTouchRepeat == 1) gTouchRepeating = true;
  if (gTouchEvent && !gTouchRepeating) gTouchRepeat = 8;
  if (gTouchEvent && gTouchRepeating) gTouchRepeat = 4;
}

bool TouchInRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return left <= gTouchX && gTouchX < right && top <= gTouchY && gTouchY < bottom;
}
