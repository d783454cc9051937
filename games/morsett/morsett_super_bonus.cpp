/*
 * Plays a left-or-right game that repeats until it is lost: 4150 starts it, 4151 takes the side,
 * 4152 decides and animates, then 4153 pays and returns to 4151, or 4160 ends in state 11.
 * gMorsettSuperWon carries the decision to that branch. The drawer times the ending scenes from
 * gState and gStateTicks, so its tick constants must fit those of the states.
 */
#include "art/morsett.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/morsett/morsett_bonus.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gMorsettSide = 0;
bool gMorsettSuperWon = false;
// Empty while a side is being chosen; the drawer then shows the waiting owl instead.
std::optional<TAnim> gMorsettSuperAnim;

REGISTER_VAR(gMorsettSide);
REGISTER_VAR(gMorsettSuperWon);
static const bool kMorsettSuperLimits = [] {
  reg::Limit("gMorsettSide", 0, 1);
  return true;
}();

namespace {

constexpr int32_t kSoundStart = morsett_art::kSuperStartSound, kSoundSuccess = morsett_art::kSuccessSound,
                  kSoundFailure = morsett_art::kFailureSound;
constexpr int32_t kSideX[2] = {67, 352};   // the side animation
constexpr int32_t kStackX[2] = {90, 375};  // the success column, the failure's last animation
constexpr int32_t kStackFirst[2] = {367, 387};
constexpr uint32_t kPayTick = 381, kFailAnimTick = 250, kFailEnd = 421;
constexpr uint32_t kSceneChange = 60, kPiecesFrom = 240;

}  // namespace

// Start: no animation on screen.
extern "C" void v4150() {
  LampsOff();
  BonusStart([] {
    gMorsettSuperAnim.reset();
    PlaySound(kSoundStart, 0, 0, 63);
  }, 4151);
}

// Left or right; the side does not change the outcome.
extern "C" void v4151() {
  LampsForPick(TickPhase(2, 30) == 0 ? TItemMask(0x01) : TItemMask(0x10), false);
  const int32_t c = PickOf2();
  if (c < 0) return;
  gMorsettSide = c;
  gState = 4152;
}

// The side's animation; the turn is decided on its first tick.
extern "C" void v4152() {
  LampsOff();
  if (StateEntered()) {
    gMorsettSuperAnim.emplace(341, 26, kSideX[gMorsettSide], 269, 6);
    // A pool smaller than the prize loses without a draw; a pool equal to it is enough. Otherwise
    // 0 to 8 of the draw's 0 to 9 win.
    if (TotalBets(kMorsettSuperPrize) > gAvPrize) gMorsettSuperWon = false;
    else gMorsettSuperWon = Random(10) <= 8;
    PlaySound(gMorsettSuperWon ? kSoundSuccess : kSoundFailure, 0, 0, 63);
  }
  if (!gMorsettSuperAnim->Running()) gState = gMorsettSuperWon ? 4153 : 4160;
}

// The success, paid at tick 381; then the next choice.
extern "C" void v4153() {
  LampsBlink();
  // Clearing the animation, paying and leaving all fall on this one tick, so each win is paid
  // once.
  if (gStateTicks != kPayTick) return;
  gMorsettSuperAnim.reset();
  PayTotalBets(kMorsettSuperPrize);
  gState = 4151;
}

// The failure ends the bonus.
extern "C" void v4160() {
  LampsBlink();
  // The drawer's failure pieces, ticks 240 to 263, are still on screen when this starts.
  if (gStateTicks == kFailAnimTick) gMorsettSuperAnim.emplace(440, 14, kStackX[gMorsettSide], 289, 8);
  if (gStateTicks >= kFailEnd) SetState(11);
}

void DrawMorsettSuperBonus() {
  const uint16_t s = gState;
  const uint32_t t = gStateTicks;
  const bool ending = s == 4153 || s == 4160;
  DrawImage(ending && t >= kSceneChange ? 407 : 337, 0, 0);
  // Five pictures of 8 ticks each, ticks 60 to 99: at tick 77, n = 17 / 8 = 2.
  if (ending && t >= kSceneChange && (t - kSceneChange) / 8 < 5) {
    const int32_t n = int32_t((t - kSceneChange) / 8);
    DrawImage(morsett_art::kSceneSunLeft + n, 121, 172);
    DrawImage(morsett_art::kSceneSunRight + n, 405, 169);
  }
  if (gMorsettSuperAnim) gMorsettSuperAnim->Draw();
  else DrawImage(morsett_art::kWaitingOwl, 239, 273);
  if (s == 4151) {
    DrawImage(morsett_art::kSideHint + TickPhase(2, 16), 224, 429);
    DrawImage(morsett_art::kYourWinPanel, 230, 113);
    DrawNumber(int32_t(MoneyToCredits(gPrize)), 327, 316, 155);
  }
  const int32_t side = gMorsettSide;
  // Step n draws n + 1 pieces for 4 ticks: at tick 249, n = 9 / 4 = 2 and three pieces show.
  if (s == 4153 && t >= kPiecesFrom && (t - kPiecesFrom) / 4 < 5) {
    const int32_t n = int32_t((t - kPiecesFrom) / 4);
    for (int32_t j = 0; j <= n; ++j)
      DrawImage(kStackFirst[side] + MorsettStackStart[n] + j, kStackX[side], MorsettStackY[j]);
  }
  if (s == 4160 && t >= kPiecesFrom && (t - kPiecesFrom) / 4 < 6) {
    const TMorsettFailStep& step = (side == 0 ? MorsettFailLeft : MorsettFailRight)[(t - kPiecesFrom) / 4];
    // An image of 0 or less is skipped, so a step can leave places unused.
    for (const TMorsettPiece& p : step)
      if (p.image > 0) DrawImage(p.image, p.at.x, p.at.y);
  }
  DrawBonusMeters(kMorsettBonusMeters, TWinShown::kNever);
}
