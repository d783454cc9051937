// VINTOR's meter step (state 8500) and the meter pictures on its reel screen.
#include "games/vintor/vintor_bonus.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gVintorMeter = 0;
int32_t gVintorMeterLevel = 0;

REGISTER_VAR(gVintorMeter);
REGISTER_VAR(gVintorMeterLevel);

namespace {

constexpr int32_t kMeterFull = 10;
constexpr int32_t kPassSteps = 9;  // from here on the second bonus lets a stage be passed

struct TMeterPlace {
  int32_t image, x, y;
};
constexpr TMeterPlace kMeterBack{415, 447, 414};
constexpr TMeterPlace kMeterPass{416, 558, 417};  // level pictures follow it: 416 + level
constexpr TMeterPlace kMeterLevel{416, 451, 432};

// The two symbols 11 while the step lasts: a long glow, or a short one once the meter is full.
struct TMeterGlow {
  int32_t first, frames;
};
constexpr TMeterGlow kStepGlow{477, 20}, kFullGlow{484, 4};
constexpr int32_t kGlowTicks = 8, kGlowSound = 9;

int32_t StepSound(int32_t meter) { return meter < 8 ? 23 : meter == 8 ? 39 : 31; }

bool Glow(const TMeterGlow& g) { return AnimateSymbol(11, g.first, g.frames, kGlowTicks, 0, kGlowSound); }

}  // namespace

// One step of the meter, shown on the reel screen; back to the game through state 11.
extern "C" void v8500() {
  const uint32_t t = gStateTicks;
  if (StateEntered()) {
    PlaySound(StepSound(gVintorMeter), 0, 0, 63);
    if (gVintorMeter < kMeterFull) ++gVintorMeter;
  }
  if (gVintorMeter == kMeterFull) {
    if (Glow(kFullGlow)) gState = 11;
    return;
  }
  if (gVintorMeter < kPassSteps) {
    if (t >= 91) gVintorMeterLevel = gVintorMeter - StatePhase(2, 8);  // the new step blinks
    if (t >= 135) gVintorMeterLevel = gVintorMeter;
  } else {
    gVintorMeterLevel = StatePhase(10, 4);  // a running light over every level
  }
  if (Glow(kStepGlow)) {
    gState = 11;
    gVintorMeterLevel = gVintorMeter;
  }
}

void DrawVintorMeterPictures() {
  DrawImage(kMeterBack.image, kMeterBack.x, kMeterBack.y);
  if (gVintorMeter >= kPassSteps) DrawImage(kMeterPass.image, kMeterPass.x, kMeterPass.y);
  if (gVintorMeterLevel > 0) DrawImage(kMeterLevel.image + gVintorMeterLevel, kMeterLevel.x, kMeterLevel.y);
}
