/*
 * Runs a pick game over the reel screen in states 4200 to 4205: start sound, choice of a lid, its
 * opening, payment, reveal of the other lids and return to state 11. The state functions share two
 * arrays indexed by reel, a lid picture and a prize, which the drawer reads to lay the lids over
 * the reels.
 */
#include "art/morsett.h"
#include "cycle/reel_draw.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/morsett/morsett_bonus.h"
#include "games/morsett/morsett_reels.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/bonus.h"
#include "money/random.h"
#include "money/screen.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

// -1 means no lid on that reel, 0 and 1 are the blinking pictures, and kMorsettLidOpen is the
// last, the one that shows its prize.
int32_t gMorsettSymbolFrame[5] = {-1, -1, -1, -1, -1};
// Multiples of the total bet, not money.
int32_t gMorsettSymbolPrize[5] = {0, 0, 0, 0, 0};
int32_t gMorsettSymbolPick = 0;

REGISTER_VAR(gMorsettSymbolFrame);
REGISTER_VAR(gMorsettSymbolPrize);
REGISTER_VAR(gMorsettSymbolPick);
static const bool kMorsettBonusBLimits = [] {
  reg::Limit("gMorsettSymbolFrame", -1, kMorsettLidOpen);
  reg::Limit("gMorsettSymbolPick", 0, 4);
  return true;
}();

namespace {

constexpr int32_t kSoundStart = morsett_art::kLeafStartSound, kSoundPay = morsett_art::kPaySound,
                  kSoundOpen = morsett_art::kLeafOpenSound, kSoundChoose = morsett_art::kChooseSound;
constexpr uint32_t kPayTick = 50, kStageEnd = 121;

bool ShowsLid(int32_t reel) { return RowOfSymbol(reel, kMorsettLidSymbol) != kNoReel; }

TItemMask ReelsWithLids() {
  TItemMask mask = 0;
  // Bit r stands for reel r: lids on reels 0 and 3 give 1 | 8 = 9.
  for (int32_t r = 0; r < 5; ++r)
    if (ShowsLid(r)) mask = TItemMask(mask | 1u << r);
  return mask;
}

void ClearLids() {
  for (int32_t r = 0; r < 5; ++r) {
    gMorsettSymbolFrame[r] = -1;
    gMorsettSymbolPrize[r] = 0;
  }
}

// The multipliers under every lid, then the picked one's prize: the largest the pool can pay.
void DecidePrizes() {
  for (int32_t r = 0; r < 5; ++r)
    gMorsettSymbolPrize[r] = MorsettBonusBMultipliers[Random(uint32_t(MorsettBonusBMultipliers.size()))];
  // Must follow the loop, which also fills the picked slot. The other values are never paid, so
  // they need no check against the pool.
  gMorsettSymbolPrize[gMorsettSymbolPick] = LargestAffordable(MorsettBonusBMultipliers);
}

}  // namespace

// Start: no lids yet; the opening tune plays out.
extern "C" void v4200() {
  LampsOff();
  if (StateEntered()) {
    ClearLids();
    PlaySound(kSoundStart, 0, 0, 63);
  }
  if (!AnySoundPlaying()) gState = 4201;
}

// The lids over the symbols 11 blink until one of their reels is picked.
extern "C" void v4201() {
  const TItemMask lids = ReelsWithLids();
  LampsForPick(lids, false);
  if (StateEntered()) {
    gWinLinesReady = false;
    PlaySound(kSoundChoose, 0, 0, 63);
  }
  for (int32_t r = 0; r < 5; ++r)
    if (lids >> r & 1u) gMorsettSymbolFrame[r] = TickPhase(2, 16) == 0 ? 0 : 1;
  const int32_t c = PickOf5(lids);
  if (c < 0) return;
  // Stored before DecidePrizes, which uses it as an index.
  gMorsettSymbolPick = c;
  PlaySound(kSoundOpen, 0, 0, 63);
  DecidePrizes();
  gState = 4202;
}

// The picked lid opens.
extern "C" void v4202() {
  LampsOff();
  if (TickPhase(2, 24) != 0) return;
  int32_t& frame = gMorsettSymbolFrame[gMorsettSymbolPick];
  // Counting one past the last picture holds the open lid for one more step; the next line brings
  // the frame back within its registered limit.
  if (++frame < kMorsettLidOpen + 1) return;
  frame = kMorsettLidOpen;
  gState = 4203;
}

// The prize is paid at tick 50.
extern "C" void v4203() {
  LampsOff();
  if (TickPhase(2, 12) == 0) LineLampOn(gMorsettSymbolPick);
  // Equality pays once, though the stage runs on to tick 121.
  if (gStateTicks == kPayTick) {
    PlaySound(kSoundPay, 0, 0, 63);
    PayTotalBets(gMorsettSymbolPrize[gMorsettSymbolPick]);
  }
  if (gStateTicks >= kStageEnd) gState = 4204;
}

// The other lids open to what they held.
extern "C" void v4204() {
  LampsOff();
  if (StateEntered()) PlaySound(kSoundOpen, 0, 0, 63);
  // Each lid goes on from the blinking picture it had at the pick and stops at the open one.
  if (TickPhase(2, 24) == 0)
    for (int32_t r = 0; r < 5; ++r)
      if (r != gMorsettSymbolPick && ShowsLid(r) && gMorsettSymbolFrame[r] < kMorsettLidOpen)
        ++gMorsettSymbolFrame[r];
  if (gStateTicks >= kStageEnd) gState = 4205;
}

// The lids go; back to the game.
extern "C" void v4205() {
  LampsOff();
  ClearLids();
  gState = 11;
}

void DrawMorsettBonusB() {
  DrawMorsettReels();
  for (int32_t r = 0; r < 5; ++r) {
    const int32_t frame = gMorsettSymbolFrame[r];
    const uint8_t row = RowOfSymbol(r, kMorsettLidSymbol);
    if (frame < 0 || row == kNoReel) continue;
    DrawImage(morsett_art::kLeafToken + frame, ReelX(r), RowY(row) - 1);
    if (frame == kMorsettLidOpen) DrawNumberIfPositive(gMorsettSymbolPrize[r], 317, ReelX(r) + 58, RowY(row) + 30);
  }
}
