// VINTOR's first bonus: the boxes and the three collection pots.
#include <algorithm>

#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/reel_screens.h"
#include "games/vintor/vintor_bonus.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"
#include "presentation/sound.h"
#include "cycle/reel_draw.h"

int32_t gBoxClass[5] = {-1, -1, -1, -1, -1};
int32_t gBoxShown[5] = {0, 0, 0, 0, 0};
int32_t gBoxPicked = -1;
int32_t gBoxFrame = 0;
int32_t gPotHits[3] = {0, 0, 0};
uint32_t gPots[3] = {0, 0, 0};
int32_t gFullPot = 0;

REGISTER_VAR(gBoxClass);
REGISTER_VAR(gBoxShown);
REGISTER_VAR(gBoxPicked);
REGISTER_VAR(gBoxFrame);
REGISTER_VAR(gPotHits);
REGISTER_VAR(gPots);
REGISTER_VAR(gFullPot);

namespace {

constexpr int32_t kClosed = -1;
constexpr int32_t kFullHits = 5;
constexpr int32_t kPotTake = 5;  // total bets a pot prize takes from the pool
constexpr int32_t kSoundPrize = 26, kSoundEmpty = 25, kSoundFullPot = 38;

// What a pot prize does: the meter it hits and the total bets its pot keeps, by class 1..3.
struct TPotPrize {
  int32_t meter, kept;
};
constexpr std::array<TPotPrize, 4> kPotPrizes = {{{-1, 0}, {2, 4}, {1, 3}, {0, 2}}};
constexpr bool IsPotClass(int32_t c) { return c >= 1 && c <= 3; }

// The class a drawn value stands for; 5 total bets is one of the four lowest classes.
int32_t ClassOf(int32_t value) {
  switch (value) {
    case 5: return int32_t(Random(4)) + 1;
    case 10: return 5;
    case 15: return 6;
    case 20: return 7;
    case 25: return 8;
    default: return 0;
  }
}

// The screen: box b at x = 41 + 106 b.
constexpr int32_t kBoxX0 = 41, kBoxPitch = 106, kBoxY = 275;
constexpr int32_t BoxX(int32_t b) { return kBoxX0 + kBoxPitch * b; }
constexpr int32_t kClassImage = 244, kOpeningImage = 265, kOpeningFrames = 8, kEmptyImage = 253;
constexpr int32_t kCaptionImage = 277, kFirstMarkImage = 275, kMarkImage = 274;
constexpr std::array<int32_t, 3> kPotCentreX = {225, 321, 418};
constexpr int32_t kPotY = 102, kPotFont = 106;

const TBonusMeters kMeters{16, {96, 8}, {275, 8}, {139, 26}, 106, {530, 441}, {410, 8}, {579, 8}};

}  // namespace

// Start: every box closed; the meters and pots stay as the last bonus left them.
extern "C" void v8100() {
  BonusStart([] {
    std::fill(std::begin(gBoxClass), std::end(gBoxClass), kClosed);
    std::fill(std::begin(gBoxShown), std::end(gBoxShown), 0);
  }, 8101);
}

// The pick of a closed box; its class is decided at once.
extern "C" void v8101() {
  const TItemMask closed = ItemsWhere(gBoxClass, kClosed);
  const bool lit = TickPhase(2, 16) == 0;
  LampsForPick(lit ? closed : 0, lit);
  const int32_t box = PickOf5(closed);
  if (box < 0) return;
  gBoxPicked = box;
  const int32_t c = ClassOf(RandomAffordable(VintorBonusAValues));
  gBoxClass[box] = c;
  gBoxFrame = 0;
  PlaySound(c == 0 ? kSoundEmpty : kSoundPrize, 0, 0, 63);
  gState = c == 0 ? 8110 : 8102;
}

// The box opens and pays at tick 41; a pot prize keeps the rest of five total bets for its pot.
extern "C" void v8102() {
  if (gStateTicks % 3 == 0) ++gBoxFrame;
  if (gStateTicks < 41) return;
  const int32_t c = gBoxClass[gBoxPicked];
  gBoxShown[gBoxPicked] = c;
  const int32_t m = VintorBonusAClassMultipliers[size_t(c)];
  PayTotalBetsKeeping(m, m >= 1 && m <= 5 ? kPotTake : m);
  gState = IsPotClass(c) ? 8103 : 8105;
}

// A pot prize: a hit on its meter and its kept part into the pot.
extern "C" void v8103() {
  const TPotPrize& p = kPotPrizes[size_t(gBoxClass[gBoxPicked])];
  ++gPotHits[p.meter];
  gPots[p.meter] += TotalBets(p.kept);
  gState = 8105;
  for (int32_t m = 0; m < 3; ++m)
    if (gPotHits[m] >= kFullHits) {
      gFullPot = m;
      gState = 8104;
    }
}

// A full meter blinks, then its pot moves into the win (the pool gave it when it was filled; the
// win is saved when taken).
extern "C" void v8104() {
  if (StateEntered()) PlaySound(kSoundFullPot, 0, 0, 63);
  gPotHits[gFullPot] = StatePhase(2, 8) == 0 ? 0 : kFullHits;
  if (gStateTicks < 121) return;
  gPotHits[gFullPot] = 0;
  RaiseWinOnly(gPots[gFullPot]);
  gPots[gFullPot] = 0;
  gState = 8105;
}

// The next pick, or the end once every box is open.
extern "C" void v8105() { gState = ItemsWhere(gBoxClass, kClosed) != 0 ? 8101 : 8106; }

extern "C" void v8106() { EndBonusFrom(gStateTicks, 101); }

// The empty box: its animation runs to the end and rocks on its last two frames until tick 60.
extern "C" void v8110() {
  if (gStateTicks % 4 == 0) {
    if (gBoxFrame < 11) ++gBoxFrame;
    else if (gStateTicks < 60) gBoxFrame = 10;
  }
  EndBonusFrom(gStateTicks, 121);
}

extern "C" void v8111() { EndBonusFrom(gStateTicks, 41); }

void DrawVintorBonusA() {
  DrawImage(243, 0, 0);
  DrawImage(242, 40, 62);
  DrawImage(244, 589, 0);
  DrawImage(14, 48, 0);
  DrawImage(15, 48, 384);
  for (int32_t m = 0; m < 3; ++m)
    for (int32_t j = 1; j <= gPotHits[m]; ++j)
      DrawImage(j == 1 ? kFirstMarkImage + m : kMarkImage, VintorPotX[size_t(m)], 250 - 24 * j);
  for (int32_t b = 0; b < 5; ++b) {
    const int32_t x = BoxX(b);
    if (gBoxClass[b] > 0) DrawImage(kClassImage + gBoxClass[b], x, kBoxY);
    if (b == gBoxPicked && gState == 8102 && gBoxFrame < kOpeningFrames)
      DrawImage(kOpeningImage + gBoxFrame, x, kBoxY);
    if (b == gBoxPicked && gState == 8110) DrawImage(kEmptyImage + gBoxFrame, x - 4, 167);
    if (gBoxShown[b] > 0) DrawImage(kCaptionImage + gBoxShown[b], x + 54, 315);
  }
  for (int32_t m = 0; m < 3; ++m)
    DrawNumber(int32_t(MoneyToCredits(gPots[m])), kPotFont, kPotCentreX[size_t(m)], kPotY);
  DrawImage(173 + TickPhase(13, 16), 0, 386);
  DrawImage(172, 87, 381);
  DrawImage(148 + TickPhase(24, 8), 134, 371);
  DrawImage(186, 362, 381);
  DrawImage(475, 0, 32);
  DrawImage(475, 604, 32);
  DrawImage(474, 106, 25);
  DrawStatusBar(137, 106, 447, 414, 530, 441, 486, 441);
  DrawBonusMeters(kMeters, TWinShown::kAlways);
  if (gCredit > 0) {
    DrawNumber(gBet, 116, 18, 42);
    DrawNumber(gBet, 116, 622, 42);
  }
}
