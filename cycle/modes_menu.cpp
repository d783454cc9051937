// The game menu (states 32 and 33): the installed games' icons on a strip that glides to the
// slot under the frame; START plays the chosen game, PAY asks for the hand payment.
#include <algorithm>
#include <cmath>

#include "cycle/modes.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/game_catalogue.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/counters.h"
#include "platform/platform.h"
#include "presentation/draw.h"
#include "presentation/resources.h"
#include "kernel/settings.h"

int32_t gMenuCursor = 0;
REGISTER_VAR(gMenuCursor);
int32_t gMenuView = 0;
REGISTER_VAR(gMenuView);
int32_t gMenuTarget = 0;
REGISTER_VAR(gMenuTarget);

namespace {

// Common pictures of the menu.
constexpr int32_t kMenuFrame = 44;
constexpr int32_t kFirstGameIcon = 11;  // 11 to 19 for games 0 to 8
constexpr int32_t kMenuOverlay = 57;
constexpr int32_t kMenuBackground = 58;
constexpr int32_t kMenuAnimation = 64;  // 64 to 71, 8 ticks each
constexpr int32_t kFrameX = 488, kFrameY = 182;
constexpr int32_t kIconX = 495, kIconY = 189;

int32_t MenuSlots() { return std::clamp(gGamesCount, 0, kGameCount); }

}  // namespace

// State 32, menu entry from the idle screen: the frame starts on the game being played.
extern "C" void v32() {
  const int32_t game = std::clamp(gGame, 0, kGameCount - 1);
  gMenuCursor = std::clamp(gMenuSlot[game], 0, std::max(MenuSlots() - 1, 0));
  gMenuView = gMenuTarget = MenuViewOf(gMenuCursor);
  gState = 33;
}

// State 33, the game menu.
extern "C" void v33() {
  const int32_t last = MenuSlots() - 1;
  LampsOff();
  gLampStart = true;
  gLampLine1 = gMenuCursor > 0;
  gLampLine5 = gMenuCursor < last;
  if (gBtnLine1 && gMenuCursor >= 1) {
    --gMenuCursor;
    gMenuTarget = MenuViewOf(gMenuCursor);
  }
  if (gBtnLine5 && gMenuCursor < last) {
    ++gMenuCursor;
    gMenuTarget = MenuViewOf(gMenuCursor);
  }
  // 1/16 of the remaining way per tick, rounded down: short of the target when moving right.
  gMenuView += int32_t(std::floor((gMenuTarget - gMenuView) / 16.0));
  if (gBtnStart) {
    const int32_t chosen = gMenuCursor >= 0 && gMenuCursor <= last ? gMenuGames[gMenuCursor] : gGame;
    if (chosen != gGame) {
      gGame = chosen;
      ShowLoadingAndLoad();
    }
    SetState(0);
  }
  if (gBtnPay && gCredit > 0) SetState(19);
}

void DrawGameMenu() {
  const int32_t scroll = int32_t(gTick % plat::kScreenW);
  DrawCommonImage(kMenuBackground, -scroll, 0);
  DrawCommonImage(kMenuBackground, plat::kScreenW - scroll, 0);
  DrawCommonImage(kMenuOverlay, 0, 0);
  for (int32_t i = 0; i < MenuSlots(); ++i) {
    const int32_t x = kMenuSlotPitch * i - gMenuView;
    if (i == gMenuCursor) DrawCommonImage(kMenuFrame, x + kFrameX, kFrameY);
    DrawCommonImage(kFirstGameIcon + gMenuGames[i], x + kIconX, kIconY);
  }
  DrawCommonImage(kMenuAnimation + TickPhase(8, 8), 201, 140);
}
