// TAnim: a one-shot flip-book at a fixed place, started at its creation, holding its last picture.
#pragma once
#include <cstdint>

class TAnim {
 public:
  TAnim(int32_t firstImage, int32_t frameCount, int32_t x, int32_t y, int32_t delay);
  virtual ~TAnim() = default;

  int32_t Frame() const;  // picture number now, at most FrameCount - 1
  bool Running() const;   // the last picture has not had its full time yet
  void Draw() const;

  int32_t FirstImage, FrameCount, X, Y, Delay;
  uint32_t StartTick;  // gTick at creation; compared in unsigned arithmetic across the wrap
};
