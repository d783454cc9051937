/*
 * Derives the current picture from the ticks passed since creation, so a flip-book needs no
 * per-tick update and drawing it changes no state.
 */
#include "presentation/anim.h"

#include "kernel/main_loop.h"
#include "presentation/draw.h"

TAnim::TAnim(int32_t firstImage, int32_t frameCount, int32_t x, int32_t y, int32_t delay)
    : FirstImage(firstImage), FrameCount(frameCount < 1 ? 1 : frameCount), X(x), Y(y),
      Delay(delay < 1 ? 1 : delay), StartTick(gTick) {}

namespace {
// With a Delay of 3, ticks 0 to 2 after the start give step 0 and tick 3 gives step 1.
uint32_t Steps(const TAnim& a) { return uint32_t(gTick - a.StartTick) / uint32_t(a.Delay); }
}  // namespace

int32_t TAnim::Frame() const {
  const uint32_t f = Steps(*this);
  return f < uint32_t(FrameCount) ? int32_t(f) : FrameCount - 1;
}

bool TAnim::Running() const { return Steps(*this) < uint32_t(FrameCount); }

void TAnim::Draw() const { DrawImage(FirstImage + Frame(), X, Y); }
