#include "games/terbin/terbin_bonus.h"

#include <algorithm>

#include "art/terbin.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/reel_screens.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "kernel/store.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gTerbinItemFrame[5];
int32_t gTerbinItemPrize[5];
int32_t gTerbinItemFactor[5];
int32_t gTerbinPick = -1;

REGISTER_VAR(gTerbinItemFrame);
REGISTER_VAR(gTerbinItemPrize);
REGISTER_VAR(gTerbinItemFactor);
REGISTER_VAR(gTerbinPick);

namespace {

// The runs of item frames with the offsets of their pictures.
struct TFrameRun {
  int32_t first, last, dx, dy;
};
constexpr TFrameRun kFrameRuns[] = {
    {0, 14, 0, 0},     {15, 27, -14, 0},  {28, 48, -30, -25}, {49, 69, 20, 30},
    {70, 80, -32, -10}, {81, 91, -15, 20}, {92, 94, 8, 20},
};

constexpr bool IsBobbing(int32_t frame) {
  for (const TTerbinVariant& v : TerbinVariants)
    if (frame == v.opened || frame == v.won) return true;
  return false;
}

constexpr std::array<TTerbinItemFrame, kTerbinItemFrames> MakeItemFrames() {
  std::array<TTerbinItemFrame, kTerbinItemFrames> out{};
  for (const TFrameRun& r : kFrameRuns)
    for (int32_t f = r.first; f <= r.last; ++f) {
      const TItemMotion motion = f <= kTerbinItemOpening ? TItemMotion::kSway
                                 : IsBobbing(f)          ? TItemMotion::kBob
                                                         : TItemMotion::kStill;
      out[size_t(f)] = {r.dx, r.dy, motion};
    }
  return out;
}

constexpr int32_t kSoundTune = terbin_art::kBonusTuneSound, kSoundEntrance = terbin_art::kEntranceSound,
                  kSoundOpen = terbin_art::kOpenSound, kSoundEmpty = terbin_art::kEmptySound;
constexpr int32_t kPlatePrize = terbin_art::kPrizePlate, kPlateFactor = terbin_art::kFactorPlate,
                  kFontPrize = terbin_art::kPrizeFont, kFontFactor = terbin_art::kFactorFont;
constexpr int32_t kMeterFont = terbin_art::kMeterFont;

void Play(int32_t sound) { PlaySound(sound, 0, 0, 63); }

// The first field of a variant that equals frame; -1 when none does.
template <typename F>
int32_t VariantWhere(int32_t frame, F field) {
  for (size_t v = 0; v < TerbinVariants.size(); ++v)
    if (TerbinVariants[v].*field == frame) return int32_t(v);
  return -1;
}

bool RestsInStage1(int32_t frame) {
  return frame == kTerbinItemEmptyRest || VariantWhere(frame, &TTerbinVariant::opened) >= 0;
}

int32_t& PickedFrame() { return gTerbinItemFrame[gTerbinPick]; }

TItemMask ClosedItems() { return ItemsWhere(gTerbinItemFrame, kTerbinItemClosed); }
TItemMask NotReopened() { return ItemsWhere(gTerbinItemFactor, -1); }

bool AllPrized() {
  return std::all_of(std::begin(gTerbinItemPrize), std::end(gTerbinItemPrize), [](int32_t p) { return p > 0; });
}

// On the even tick the picked item's frame reaches 14: which treasure it shows, or nothing
// when the pool cannot pay one total bet (the variant is drawn all the same).
void ChooseVariant() {
  const uint32_t v = Random(5);
  PickedFrame() = TerbinVariants[v].opening;
  if (!CanAffordMultiple(1)) PickedFrame() = kTerbinItemEmpty;
}

// The second opening of item b: a factor from a fresh affordable draw over the item's own
// multiplier. Only the win changes: a raise is not taken from the pool, a loss not returned.
void DecideFactor(int32_t b) {
  const int32_t m = PickAffordableMultiplier(10);
  const int32_t prize = gTerbinItemPrize[b];
  const int32_t k = prize / TotalBetCredits();
  int32_t factor = m / k;
  if (factor == 0 && Random(10) > 5) factor = 1;
  gTerbinItemFactor[b] = factor;
  if (factor > 1) RaiseWinOnly(CreditsToMoney(prize * factor - prize));
  else if (factor == 0) LowerWinOnly(CreditsToMoney(prize));
  StoreSaveCounters();
}

void EndBonus() {
  StopSound(kSoundTune);
  SetState(11);
}

// The circling angle of item i at tick t.
int32_t ItemAngle(int32_t i, uint32_t t) { return int32_t((45ull * uint64_t(i) + 8ull * t) % 360); }

void DrawItem(int32_t i, uint32_t t) {
  const int32_t frame = gTerbinItemFrame[i];
  const int32_t a = ItemAngle(i, t);
  if (frame > kTerbinItemHidden && frame < kTerbinItemFrames) {
    const TTerbinItemFrame& f = TerbinItemFrames[size_t(frame)];
    int32_t dx = f.dx, dy = f.dy;
    if (f.motion == TItemMotion::kBob) dy += FloorCos(4, a);
    if (f.motion == TItemMotion::kSway) dx += FloorCos(3, a);
    // The lost treasure of variant 2 rests on two frames in turn.
    const int32_t shown = frame == TerbinVariants[2].lostRest ? frame - 1 + TickPhase(2, 6) : frame;
    DrawImage(kTerbinItemFirstPicture + shown, 60 + 100 * i + dx, 250 + dy);
  }
  if (gTerbinItemPrize[i] > 0) {
    const int32_t px = 75 + FloorCos(3, a), py = 330 + FloorSin(3, a);
    DrawImage(kPlatePrize, 100 * i + px, py);
    DrawNumber(gTerbinItemPrize[i], kFontPrize, 100 * i + px + 38, py + 4);
  }
  if (gTerbinItemFactor[i] >= 0) {
    const int32_t px = 52 + FloorCos(3, a), py = 330 + FloorSin(3, a);
    DrawImage(kPlateFactor, 100 * i + px, py - 6);
    DrawNumber(gTerbinItemFactor[i], kFontFactor, 100 * i + px + 17, py + 4);
  }
}

}  // namespace

const std::array<TTerbinItemFrame, kTerbinItemFrames> TerbinItemFrames = MakeItemFrames();

// Start: every item hidden and unwon; the bonus tune plays until the bonus ends.
extern "C" void v2100() {
  BonusStart([] {
    std::fill(std::begin(gTerbinItemFrame), std::end(gTerbinItemFrame), 0);
    std::fill(std::begin(gTerbinItemPrize), std::end(gTerbinItemPrize), 0);
    std::fill(std::begin(gTerbinItemFactor), std::end(gTerbinItemFactor), -1);
    gTerbinPick = -1;
  }, 2101);
  Play(kSoundTune);
}

// The figure enters and the items appear one after another, 8 ticks apart.
extern "C" void v2101() {
  const uint32_t t = gStateTicks;
  LampsOff();
  if ((t / 8) % 2 == 0) LampsOn();
  for (int32_t i = 0; i < 5; ++i) {
    const int64_t since = int64_t(t) - 64 - 8 * i;
    if (since >= 1) gTerbinItemFrame[i] = 4 + int32_t(std::min<int64_t>(4, since));
  }
  if (t == 56) Play(kSoundEntrance);
  if (t >= 101) gState = 2102;
}

// Stage 1: the choice of a closed item, without a time-out.
extern "C" void v2102() {
  const TItemMask closed = ClosedItems();
  LampsForPick(closed, false);
  const int32_t c = PickOf5(closed);
  if (c < 0) return;
  gTerbinPick = c;
  gState = 2103;
}

// Stage 1: the picked item opens, shows its treasure and pays, or shows it is empty.
extern "C" void v2103() {
  const uint32_t t = gStateTicks;
  LampsForPick(ClosedItems(), false);
  if (StateEntered()) Play(kSoundOpen);
  int32_t& frame = PickedFrame();
  if (t % 2 == 0) {
    if (frame < kTerbinItemOpening) ++frame;
    else if (frame == kTerbinItemOpening) ChooseVariant();
    else if (!RestsInStage1(frame)) ++frame;
  }
  if (frame != kTerbinItemEmptyRest) {
    if (t != 21) return;
    gTerbinItemPrize[gTerbinPick] = TotalBetCredits() * PayMultiplier(10);
    gState = AllPrized() ? 2104 : 2102;
    return;
  }
  if (t == 30) {
    Play(kSoundEmpty);
    StopSound(kSoundTune);
  }
  if (t >= 121) SetState(11);
}

// Stage 2: START takes the win; a line button opens an item a second time.
extern "C" void v2104() {
  const uint32_t t = gStateTicks;
  const TItemMask open = NotReopened();
  LampsForPick(open, (t / 8) % 2 == 0);
  if (open == 0) {
    if (t >= 81) EndBonus();
    return;
  }
  if (gBtnStart) {
    EndBonus();
    return;
  }
  const uint8_t b = LineButton();
  if (b >= 5 || !(open >> b & 1u)) return;
  gTerbinPick = b;
  DecideFactor(b);
  gState = 2105;
}

// Stage 2: the item opens again (only variant 0 has a run for it).
extern "C" void v2105() {
  if (StateEntered()) Play(kSoundOpen);
  if (gStateTicks % 2 != 0) return;
  int32_t& frame = PickedFrame();
  if (VariantWhere(frame, &TTerbinVariant::reopened) < 0) ++frame;
  else gState = gTerbinItemFactor[gTerbinPick] >= 1 ? 2106 : 2107;
}

// Stage 2: the prize kept or raised.
extern "C" void v2106() {
  const uint32_t t = gStateTicks;
  LampsOff();
  if (t % 4 >= 2) LampsOn();
  if (t % 2 != 0) return;
  int32_t& frame = PickedFrame();
  if (VariantWhere(frame, &TTerbinVariant::won) < 0) ++frame;
  else gState = 2104;
}

// Stage 2: the prize lost.
extern "C" void v2107() {
  LampsOff();
  int32_t& frame = PickedFrame();
  if (StateEntered()) {
    const int32_t v = VariantWhere(frame, &TTerbinVariant::reopened);
    if (v >= 0) frame = TerbinVariants[size_t(v)].lost;
    return;
  }
  if (gStateTicks % 2 != 0) return;
  if (VariantWhere(frame, &TTerbinVariant::lostRest) < 0) ++frame;
  else gState = 2104;
}

void DrawTerbinBonus() {
  const uint32_t t = gTick;
  DrawImage(terbin_art::kBonusBackdrop, 0, 0);
  DrawImage(terbin_art::kBonusPrizeList, 492, 0);
  if (gState == 2101) {
    DrawImage(terbin_art::kRisingPyramid + int32_t(std::min<uint32_t>(gStateTicks / 4, 20)), 244, 0);
  } else {
    DrawImage(terbin_art::kPyramid, 244, 0);
    DrawImage(terbin_art::kPyramidSun, 307 + FloorCos(8, int64_t((8ull * t + 45) % 360)),
              38 + FloorSin(6, int64_t((8ull * t + 90) % 360)));
  }
  DrawImage(terbin_art::kOpenHint + TickPhase(2, 16), 267, 362);
  if (gState == 2101 && gStateTicks < 16) DrawImage(terbin_art::kBonusTitle, 0, 357);
  for (int32_t i = 0; i < 5; ++i) DrawItem(i, t);
  DrawImage(terbin_art::kRoundTwoHint, 395, 428);
  DrawImage(terbin_art::kBonusEye + TickPhase(8, 16), 473, 42);
  DrawImage(terbin_art::kCreditValuePlate, 9, 392);
  DrawImage(TerbinDenominationSprite(), 12, 398);
  DrawNumberIfPositive(TotalBetCredits(), kMeterFont, 148, 137);
  DrawNumberIfPositive(int32_t(MoneyToCredits(gCredit)), kMeterFont, 148, 180);
  if (gCredit > 0) DrawMoney(int32_t(gCredit), 148, 198);
  DrawNumberIfPositive(int32_t(MoneyToCredits(gPrize)), kMeterFont, 148, 223);
}
