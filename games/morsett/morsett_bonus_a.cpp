#include "art/morsett.h"
#include "devices/lamps.h"
#include "games/common/bonus_kit.h"
#include "games/morsett/morsett_bonus.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/bonus.h"
#include "money/counters.h"
#include "money/random.h"
#include "presentation/draw.h"
#include "presentation/sound.h"

int32_t gMorsettPick = 2;
int32_t gMorsettOutcome = -1;
TSecondChance gMorsettSecondChance;
std::optional<TAnim> gMorsettAnim;

REGISTER_VAR(gMorsettPick);
REGISTER_VAR(gMorsettOutcome);
static reg::Registrar<bool> gMorsettSecondChanceVar("gMorsettSecondChance",
                                                    &gMorsettSecondChance.available);
static const bool kMorsettBonusALimits = [] {
  reg::Limit("gMorsettPick", 0, 4);
  reg::Limit("gMorsettOutcome", -1, kMorsettSecondChance);
  return true;
}();

namespace {

constexpr int32_t kSoundStart = morsett_art::kChestStartSound, kSoundChoice = morsett_art::kChoiceSound;
constexpr int32_t kItemClosed = morsett_art::kChosenChest, kItemOpening = 14;
constexpr int32_t kFrameTicks = 6;
constexpr uint32_t kPayTick = 80, kTurnEnd = 121, kLossEnd = 161, kSuperEnd = 101;
constexpr int32_t kSuperPool = 30;  // whole total bets in the pool that open the super outcome

void ShowClosedItem() { gMorsettAnim.emplace(kItemClosed, 1, MorsettItemX[gMorsettPick], kMorsettItemY, 1); }

// The picked item's lamp blinks while it opens.
void LampsOfPick() {
  LampsOff();
  if (TickPhase(2, 24) == 0) LineLampOn(gMorsettPick);
}

bool IsPrize(int32_t outcome) { return outcome >= 1 && outcome <= 4; }

}  // namespace

int32_t MorsettDecideOutcome() {
  const int32_t m = RandomAffordable(MorsettBonusAMultipliers);
  int32_t outcome = kMorsettLoss;
  for (int32_t i = 0; i < 4; ++i)
    if (MorsettBonusAMultipliers[size_t(i)] == m) outcome = i + 1;
  if (gMorsettSecondChance.available && Random(10) > 4) outcome = kMorsettLoss;
  const uint32_t totalBet = TotalBetMoney();
  const uint32_t wholeBets = totalBet > 0 ? gAvPrize / totalBet : 0;
  if (wholeBets >= uint32_t(kSuperPool) && Random(10) > 6) outcome = kMorsettSuper;
  if (outcome == kMorsettLoss && gMorsettSecondChance.available) outcome = kMorsettSecondChance;
  PlaySound(kSoundChoice, 0, 0, 63);
  return outcome;
}

// Start: the middle item closed, no outcome yet, the second chance for a player at BONUS BET.
extern "C" void v4100() {
  LampsOff();
  BonusStart([] {
    gMorsettPick = 2;
    gMorsettOutcome = -1;
    gMorsettSecondChance.Grant();
    ShowClosedItem();
    PlaySound(kSoundStart, 0, 0, 63);
  }, 4101);
}

// The choice of an item, any of the five; the outcome is decided on the tick of the choice.
extern "C" void v4101() {
  LampsForPick(TickPhase(2, 24) == 0 ? 0 : TItemMask(0x1F), TickPhase(2, 24) == 0);
  ShowClosedItem();
  const int32_t c = PickOf5(0x1F);
  if (c < 0) return;
  gMorsettPick = c;
  gMorsettOutcome = MorsettDecideOutcome();
  ShowClosedItem();  // the frame drawn before the item opens stands at the new pick
  gState = 4102;
}

// The picked item opens.
extern "C" void v4102() {
  LampsOfPick();
  if (StateEntered())
    gMorsettAnim.emplace(kItemClosed, kItemOpening, MorsettItemX[gMorsettPick], kMorsettItemY, kFrameTicks);
  if (!gMorsettAnim->Running()) gState = 4103;
}

// What the item holds comes out; then the prize, the loss, the super outcome or another pick.
extern "C" void v4103() {
  LampsOfPick();
  const TMorsettOutcomeLook& o = MorsettOutcomes[gMorsettOutcome];
  if (StateEntered()) {
    gMorsettAnim.emplace(o.first, o.frames, o.x[gMorsettPick], o.y, kFrameTicks);
    PlaySound(o.sound, 0, 0, 63);
  }
  if (gMorsettAnim->Running()) return;
  if (IsPrize(gMorsettOutcome)) gState = 4104;
  else if (gMorsettOutcome == kMorsettLoss) gState = 4107;
  else if (gMorsettOutcome == kMorsettSuper) gState = 4109;
  else {
    gMorsettSecondChance.Use();
    gState = 4101;
  }
}

// The prize: its last two pictures in turn, paid at tick 80, then the next pick.
extern "C" void v4104() {
  const uint32_t t = gStateTicks;
  LampsBlink();
  const TMorsettOutcomeLook& o = MorsettOutcomes[gMorsettOutcome];
  const int32_t last = o.first + o.frames - 1;
  gMorsettAnim.emplace(StatePhase(2, kFrameTicks) == 0 ? last - 1 : last, 1, o.x[gMorsettPick], o.y, 1);
  if (t == kPayTick) PayTotalBets(o.pay);
  if (t >= kTurnEnd) gState = 4101;
}

// The loss ends the bonus.
extern "C" void v4107() {
  LampsOff();
  if (gStateTicks < kLossEnd) return;
  StopAllSounds();
  SetState(11);
}

// The super outcome leads to the super bonus.
extern "C" void v4109() {
  LampsOff();
  if (gStateTicks < kSuperEnd) return;
  StopAllSounds();
  SetState(4150);
}

void DrawMorsettBonusA() {
  DrawImage(morsett_art::kChestScene, 0, 0);
  if (!gMorsettSecondChance.available) DrawImage(morsett_art::kSecondChanceUsed, 138, 452);
  int32_t p = TickPhase(32, 8);
  if (p >= 17) p = 32 - p;
  DrawImage(morsett_art::kOwl + p, MorsettWalkPath[p].x, MorsettWalkPath[p].y);
  DrawBonusMeters(kMorsettBonusMeters, TWinShown::kAlways);
  if (gMorsettAnim) gMorsettAnim->Draw();
  if (gState == 4104 && StatePhase(2, 16) == 0 && IsPrize(gMorsettOutcome)) {
    const TMorsettCaption& c = MorsettPrizeCaptions[gMorsettOutcome - 1];
    DrawImage(c.image, c.at.x, c.at.y);
  }
}
