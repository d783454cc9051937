// LUMO's attract mode: a new screen under the spinning reels every 350 ticks, eight sprites
// circling over the reels and the game's sign above them.
#include <cmath>
#include <numbers>

#include "art/lumo.h"
#include "cycle/game_dispatch.h"
#include "games/common/attract.h"
#include "games/lumo/lumo_reels.h"
#include "kernel/main_loop.h"
#include "presentation/draw.h"

namespace {

constexpr int32_t kSign = lumo_art::kSign;
constexpr int32_t kFirstSprite = lumo_art::kCirclingStar;  // six frames
constexpr int32_t kSprites = 8;

}  // namespace

void DrawLumoAttract() {
  AttractNewScreen(DrawGameReels);
  for (int32_t i = 0; i < kSprites; ++i) {
    const double a = double((45 * uint32_t(i) + gTick) % 360) * std::numbers::pi / 180.0;
    const int32_t frame = int32_t((gTick / 8 + 16 * uint32_t(i)) % 6);
    DrawImage(kFirstSprite + frame, 300 + int32_t(std::floor(std::sin(a) * 180)),
              210 + int32_t(std::floor(std::cos(a) * 160)));
  }
  DrawImage(kSign, 60, 80);
}
