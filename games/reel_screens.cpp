/*
 * Draws the parts that the reel screens share, mostly from tables with one row per game, looked up
 * by the current game's index. Positions and picture numbers live in the tables, while the game
 * state, ticks, prize and credit are read afresh at each call. Callers therefore decide the
 * layering by the order in which they call. Captions take two separate routes: one tests gState,
 * the other looks up gStatusMsg. DrawReelMeters also moves the count-up on, so it belongs in a
 * frame once.
 */
#include "games/reel_screens.h"

#include <cmath>
#include <numbers>

#include "cycle/game_dispatch.h"
#include "cycle/modes.h"
#include "cycle/reel_draw.h"
#include "cycle/replay.h"
#include "cycle/spin.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/screen.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "presentation/countup.h"
#include "presentation/draw.h"
#include "presentation/sound.h"
#include "kernel/settings.h"


// Rows are indexed by CurrentGame(), so their order must match the game numbering. A place set to
// kNowhere switches that meter off without any test in the drawing code.
const TMeterLayout MeterLayouts[kGameCount] = {
    // font, last win, credit, money text, win (font), bet x lines, total bet, bet, bet 2, lines, bet font
    {16, {122, 16}, {275, 16}, {126, 33}, {537, 444}, 131, {414, 16}, {566, 16}, {16, 48}, {621, 48}, kNowhere, 141},
    {93, {114, 11}, {300, 11}, {275, 35}, {450, 448}, 93, {433, 11}, {580, 11}, {24, 399}, kNowhere, {614, 399}, 93},
    {93, {100, 12}, {280, 12}, {322, 43}, {442, 449}, 93, {420, 12}, {580, 12}, {27, 39}, kNowhere, {622, 39}, 112},
    {90, {86, 18}, {246, 18}, {272, 45}, {510, 437}, 90, {402, 18}, {560, 18}, {621, 55}, kNowhere, kNowhere, 195},
    {16, {87, 33}, {245, 33}, {262, 56}, kNowhere, 16, {398, 33}, {555, 33}, {595, 66}, kNowhere, kNowhere, 92},
    {16, {250, 415}, {67, 415}, {58, 441}, {320, 452}, 16, {364, 415}, {567, 415}, {461, 415}, kNowhere, kNowhere, 16},
    {16, {120, 5}, {295, 5}, {280, 24}, {543, 411}, 259, {418, 5}, {565, 5}, {22, 34}, {618, 34}, kNowhere, 269},
    {15, {83, 39}, {244, 53}, {245, 77}, {499, 445}, 15, {409, 53}, {552, 39}, {65, 103}, kNowhere, kNowhere, 15},
    {16, {96, 8}, {275, 8}, {139, 26}, {530, 441}, 106, {410, 8}, {579, 8}, {18, 42}, {622, 42}, kNowhere, 116},
};

namespace {

// Tests x alone, so a table entry with a negative x counts as not placed, whatever its y is.
bool Placed(TScreenPoint p) { return p.x >= 0; }

int32_t Credits(uint32_t money) { return int32_t(ShownMoneyToCredits(money)); }

void NumberIfPositive(int32_t value, int32_t font, TScreenPoint at) {
  if (Placed(at)) DrawNumberIfPositive(value, font, at.x, at.y);
}

void Number(int32_t value, int32_t font, TScreenPoint at) {
  if (Placed(at)) DrawNumber(value, font, at.x, at.y);
}

// The first and the last entry of BonusBetValues count as not shown. With five values, indexes 1
// to 3 return true, and 0 and 4 return false.
bool BonusBetShown() {
  return gBonusBetIndex != 0 && gBonusBetIndex != int32_t(BonusBetValues.size()) - 1;
}

int32_t Game() { return CurrentGame(); }

}  // namespace

// Takes its figures from one of two sources. While the count-up runs, win, credit and remainder
// come from the count-up's own variables; otherwise they come from the Shown functions. The bet
// meters below are the same in both cases.
void DrawReelMeters() {
  const TMeterLayout& m = MeterLayouts[Game()];
  if (gCountingUp) {
    NumberIfPositive(Credits(gShownWin), m.font, m.lastWin);
    NumberIfPositive(Credits(gShownCredit), m.font, m.credit);
    DrawMoney(int32_t(gShownCredit), m.money.x, m.money.y);
    NumberIfPositive(Credits(gCountRest), m.winFont, m.win);
    // The step comes after the numbers are drawn, so this frame shows the values from before it. A
    // second call in the same frame would step the count-up twice and make it run faster.
    StepCountUp();
  } else {
    NumberIfPositive(Credits(uint32_t(ShownLastWin())), m.font, m.lastWin);
    NumberIfPositive(Credits(ShownCredit()), m.font, m.credit);
    DrawMoney(int32_t(ShownCredit()), m.money.x, m.money.y);
    NumberIfPositive(Credits(ShownPrize()), m.winFont, m.win);
    // The call above leaves the win meter blank for a prize of 0. During free games and in states
    // 601 and 10 the meter must read 0 instead, so the zero is drawn here.
    if (ShownPrize() == 0 && (ShownInFreeGames() || gState == 601 || gState == 10)) Number(0, m.winFont, m.win);
  }
  NumberIfPositive(ShownBet() * ShownLines(), m.font, m.betTimesLines);
  NumberIfPositive(gTotalBet, m.font, m.totalBet);
  // With no credit left, bet and lines stay blank, while the two products above are still offered
  // to their meters.
  if (ShownCredit() > 0) {
    Number(ShownBet(), m.betFont, m.bet);
    Number(ShownBet(), m.betFont, m.bet2);
    Number(ShownLines(), m.betFont, m.lines);
  }
}

namespace {

// The free-games indicator: a sign, the games left in a font, or a picture for the last game.
enum class Sway : uint8_t { None, TerbinCircle, GlavenBob };
// One game's indicator. The sign is the backing picture, and over it goes either the count, with
// countImage if there is one, or the last picture once no games remain. A single sway offset moves
// whichever parts are drawn, so they stay together.
struct TFreeGamesSign {
  int32_t sign;  // -1: the game draws its own sign
  TScreenPoint signAt;
  int32_t countImage;  // drawn with the count (GLAVEN), -1 none
  TScreenPoint countImageAt;
  int32_t font;
  TScreenPoint countAt;
  int32_t last;  // -1: the count is shown also when 0
  TScreenPoint lastAt;
  Sway sway;
};
// Indexed by game like MeterLayouts, so both tables must keep the same row order.
constexpr TFreeGamesSign FreeGamesSigns[kGameCount] = {
    {27, {41, 417}, -1, kNowhere, 16, {76, 435}, 26, {48, 435}, Sway::None},
    {122, {272, 361}, -1, kNowhere, 93, {355, 380}, 283, {326, 380}, Sway::None},
    {103, {200, 80}, -1, kNowhere, 93, {320, 86}, -1, kNowhere, Sway::TerbinCircle},
    {-1, kNowhere, 464, {203, 426}, 465, {325, 441}, 463, {203, 426}, Sway::GlavenBob},
    {103, {519, 436}, -1, kNowhere, 16, {550, 446}, 102, {530, 446}, Sway::None},
    {81, {506, 432}, -1, kNowhere, 16, {565, 453}, 80, {542, 453}, Sway::None},
    {81, {520, 439}, -1, kNowhere, 16, {549, 452}, 80, {528, 454}, Sway::None},
    {401, {162, 390}, -1, kNowhere, 15, {202, 412}, 402, {178, 410}, Sway::None},
    {27, {248, 386}, -1, kNowhere, 106, {290, 398}, 26, {266, 398}, Sway::None},
};

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Gives a horizontal shift in pixels. The TERBIN sway turns 8 degrees a tick and repeats after 45
// ticks, between -8 and 8; at tick 0 the angle is 45, and floor(0.707 * 8) gives 5. The GLAVEN one
// turns 5 degrees a tick and repeats after 72 ticks, between -3 and 3. The 64-bit factor keeps the
// product from wrapping before the remainder is taken.
int32_t SwayOffset(Sway sway) {
  if (sway == Sway::TerbinCircle)
    return int32_t(std::floor(std::cos(Radians(double((8ull * gTick + 45) % 360))) * 8.0));
  if (sway == Sway::GlavenBob)
    return int32_t(std::nearbyint(std::sin(Radians(double((5ull * gTick) % 360))) * 3.0));
  return 0;
}

// An unplaced point must stay unplaced: adding a shift of 5 to x -1 would give 4, which Placed
// accepts, and a number would appear at the screen's edge.
TScreenPoint Moved(TScreenPoint p, int32_t dx) { return Placed(p) ? TScreenPoint{p.x + dx, p.y} : p; }

}  // namespace

void DrawFreeGamesIndicator() {
  if (!ShownInFreeGames()) return;
  const TFreeGamesSign& f = FreeGamesSigns[Game()];
  const int32_t dx = SwayOffset(f.sway);
  if (f.sign >= 0) DrawImage(f.sign, f.signAt.x + dx, f.signAt.y);
  // A count of 0 is drawn as a number where the game has no last picture; elsewhere it selects
  // that picture.
  if (ShownFreeGames() > 0 || f.last < 0) {
    if (f.countImage >= 0) DrawImage(f.countImage, f.countImageAt.x + dx, f.countImageAt.y);
    Number(int32_t(ShownFreeGames()), f.font, Moved(f.countAt, dx));
  } else {
    DrawImage(f.last, f.lastAt.x + dx, f.lastAt.y);
  }
}

namespace {

// The help pages: the first page picture and where it stands, and page 0's denomination rule:
// a picture and a denomination sprite when the player may choose, another picture when not.
struct THelpLayout {
  // Page pictures are numbered consecutively from here. The last page has one picture per lines
  // mode, and these follow one another too.
  int32_t first;
  TScreenPoint at;
  int32_t choosing;  // shown with the denomination when the type lets the player choose, -1 none
  TScreenPoint choosingAt;
  int32_t denoms;  // first of the seven denomination pictures, -1 none
  TScreenPoint denomsAt;
  int32_t fixed;  // shown for a fixed denomination, -1 none
  TScreenPoint fixedAt;
};
constexpr THelpLayout HelpLayouts[kGameCount] = {
    {99, {0, 0}, 130, {193, 423}, 92, {205, 432}, 298, {128, 337}},
    {343, {44, 92}, -1, kNowhere, -1, kNowhere, 358, {144, 274}},
    {146, {40, 105}, -1, kNowhere, -1, kNowhere, 152, {187, 312}},
    {132, {48, 68}, -1, kNowhere, -1, kNowhere, 138, {176, 314}},
    {242, {28, 82}, -1, kNowhere, -1, kNowhere, 271, {185, 288}},
    {387, {50, 59}, -1, kNowhere, -1, kNowhere, 153, {166, 311}},
    {153, {0, 0}, 224, {184, 422}, 146, {186, 425}, -1, kNowhere},
    {349, {41, 128}, -1, kNowhere, -1, kNowhere, 355, {175, 325}},
    {99, {0, 0}, 105, {56, 421}, 92, {69, 430}, 524, {102, 320}},
};
// Values of gDenomType from 7 up mean that the player may choose the denomination; lower ones mean
// it is fixed.
constexpr int32_t kFirstChoosingType = 7;

}  // namespace

// Draws the page picture first and, on page 0, the denomination pictures over it. A page number
// outside the game's range falls back to page 0 and a lines index outside 0 to 2 falls back to 0,
// so the picture number stays within the game's own run.
void DrawHelpPage() {
  const int32_t g = Game();
  const THelpLayout& h = HelpLayouts[g];
  const int32_t pages = kGames[g].helpPages;
  const int32_t page = gHelpPage >= 0 && gHelpPage < pages ? gHelpPage : 0;
  const int32_t mode = gGameLinesIndex >= 0 && gGameLinesIndex <= 2 ? gGameLinesIndex : 0;
  // The lines mode is added on the last page alone. With first 99 and four pages, page 1 gives 100
  // in any mode, while page 3 in mode 2 gives 99 + 3 + 2 = 104.
  DrawImage(h.first + page + (page == pages - 1 ? mode : 0), h.at.x, h.at.y);
  if (page != 0) return;
  const bool choosing = gDenomType >= kFirstChoosingType;
  // LUMO's own denomination picture does not depend on whether the player may choose, so it is
  // drawn ahead of that choice.
  if (g == kLumo) DrawImage(LumoDenominationSprite(), 166, 290);
  if (choosing && h.choosing >= 0) {
    DrawImage(h.choosing, h.choosingAt.x, h.choosingAt.y);
    DrawDenomination(h.denoms, h.denomsAt.x, h.denomsAt.y);
  }
  if (!choosing && h.fixed >= 0) DrawImage(h.fixed, h.fixedAt.x, h.fixedAt.y);
}

// Meant to be called on every frame: the test of state and tick lets the sound start at a single
// point of the presentation, where a looser test would restart it on later frames.
void PlayBigWinSound(int32_t sound) {
  if (gState != 4 || gStateTicks != 4) return;
  // Starting with a 64-bit 25 makes the whole product 64-bit. Bet 2 on 10 lines gives a threshold
  // of 500 credits; a prize of exactly 500 qualifies. The prize is held as money, so it is
  // converted before the comparison.
  const int64_t totalBets = int64_t(25) * gBet * gLines;
  if (int64_t(MoneyToCredits(gPrize)) < totalBets) return;
  if (Bonus10Triggered() || Bonus11Triggered() || Bonus12Triggered() || Bonus9Triggered()) return;
  PlaySound(sound, 0, 0, 63);
}

// The width comes from five reels of one pitch each. LUMO's rectangle starts at the window's left
// edge; the others reach 3 further left, 2 further right and 1 further down.
void FillReelWindow() {
  const int32_t g = Game();
  if (kGames[g].spinStyle == kSpinStyleC) return;
  const int32_t L = kGames[g].reels.left, T = kGames[g].reels.top, H = kGames[g].reels.height, P = kGames[g].reels.pitch;
  plat::Surface& s = plat::TheBackend().Back();
  if (g == kLumo) plat::FillRect(s, L, T - 4, L + 5 * P, T + H, 0x000000);
  else plat::FillRect(s, L - 3, T - 4, L + 5 * P + 2, T + 1 + H, 0x000000);
}

namespace {

// Reel highlights: the picture over the bonus symbol of a marked reel. A marker v of 0..9 shows
// the bonus-game symbol 10 with picture low + v; 10 and above the scatter 9 with high + v mod n.
struct THighlight {
  int32_t low, high, highCycle;  // highCycle 0: high + v itself
  int32_t dx, dy;
  bool used;
};
// A row with used set to false ends the drawing at once, so its zeros are never taken as picture
// numbers.
constexpr THighlight Highlights[kGameCount] = {
    {0, 0, 0, 0, 0, false},   {0, 0, 0, 4, 0, true},    {165, 174, 2, 7, 0, true},
    {235, 243, 4, 0, 0, true}, {189, 224, 0, 0, 1, true}, {0, 0, 0, 0, 0, false},
    {0, 0, 0, 0, 0, false},   {0, 0, 0, 0, 0, false},   {0, 0, 0, 0, 0, false},
};
constexpr int32_t kLumoScatterMark = 123, kLumoBonusMark = 130;

}  // namespace

// Turns each reel's marker into a picture and a symbol, then finds the row where that symbol
// stands on the reel. For a row with low 235, high 243 and cycle 4, marker 3 gives picture 238
// over symbol 10, and marker 14 gives 243 + 14 % 4 = 245 over symbol 9.
void DrawReelHighlights() {
  const int32_t g = Game();
  const THighlight& h = Highlights[g];
  if (!h.used) return;
  for (int32_t r = 0; r < 5; ++r) {
    const int32_t v = gReelHighlight[r];
    if (v < 0) continue;
    int32_t image = -1;
    uint8_t symbol = 10;
    if (g == kLumo) {
      // LUMO marks only with the two start markers.
      if (v == 9) image = kLumoScatterMark, symbol = 9;
      else if (v == 10) image = kLumoBonusMark;
    } else if (v <= 9) {
      image = h.low + v;
    } else {
      image = h.high + (h.highCycle > 0 ? v % h.highCycle : v);
      symbol = 9;
    }
    const uint8_t row = RowOfSymbol(r, symbol);
    // Skips a reel when the marker has no picture, as for LUMO markers other than 9 and 10, or
    // when the symbol was not found; kNoReel used as a row would place the picture wrongly.
    if (image < 0 || row == kNoReel) continue;
    DrawImage(image, kGames[g].reels.left + kGames[g].reels.pitch * r + h.dx, kGames[g].reels.top + row * kGames[g].reels.rowHeight + h.dy);
  }
}

namespace {

// A caption picture at a place, with an optional number in a font.
struct TCaption {
  int32_t image;  // -1 none
  TScreenPoint at;
  int32_t font;
  TScreenPoint numberAt;
};
// LUMO, TERBIN, GLAVEN by state, in the order drawn.
struct TStateCaptions {
  // Each field serves one group of states, and DrawStateCaptions and DrawGlavenLateCaption decide
  // which. An image of -1 lets a game leave a group empty without a test of its own.
  TCaption maxBet;    // states 0, 200, 18 with MaxTotalBet
  TCaption spinning;  // state 3 without free games
  TCaption win;       // presentation and take
  TCaption offered;   // state 6
  TCaption bonus;     // state 14 (LUMO and GLAVEN also state 3 without free games)
  int32_t handPay;    // state 19: handPay + TickPhase(2, 16)
  TScreenPoint handPayAt;
};
constexpr TStateCaptions StateCaptions[3] = {
    {{284, {415, 437}, 285, {416, 451}}, {-1, kNowhere, -1, kNowhere}, {306, {394, 435}, -1, kNowhere},
     {307, {410, 435}, -1, kNowhere}, {295, {395, 435}, -1, kNowhere}, 320, {401, 435}},
    {{111, {408, 437}, 112, {408, 451}}, {122, {370, 420}, -1, kNowhere}, {133, {384, 432}, -1, kNowhere},
     {134, {402, 432}, -1, kNowhere}, {122, {370, 420}, -1, kNowhere}, 135, {387, 431}},
    {{107, {443, 414}, 475, {466, 435}}, {-1, kNowhere, -1, kNowhere}, {119, {432, 411}, -1, kNowhere},
     {120, {432, 411}, -1, kNowhere}, {108, {432, 411}, -1, kNowhere}, 121, {432, 411}},
};

// Draws the picture alone. A caption's number is left to the caller, since its value depends on
// the state.
void Caption(const TCaption& c) {
  if (c.image >= 0) DrawImage(c.image, c.at.x, c.at.y);
}

// The order here must match the rows of StateCaptions. Null means the game has no captions by
// state, and DrawStateCaptions then draws nothing.
const TStateCaptions* StateCaptionsOf(int32_t g) {
  return g == kLumo ? &StateCaptions[0] : g == kTerbin ? &StateCaptions[1] : g == kGlaven ? &StateCaptions[2] : nullptr;
}

}  // namespace

// The tests are independent rather than exclusive, so one state can draw more than one caption. In
// state 14 with a prize, LUMO and TERBIN draw the win caption and then the bonus caption over it.
void DrawStateCaptions() {
  const int32_t g = Game();
  const TStateCaptions* c = StateCaptionsOf(g);
  if (!c) return;
  const uint16_t s = gState;
  const bool free = ShownInFreeGames();
  if (s == 0 || s == 200 || s == 18) {
    Caption(c->maxBet);
    DrawNumber(MaxTotalBet(), c->maxBet.font, c->maxBet.numberAt.x, c->maxBet.numberAt.y);
  }
  if (s == 3 && !free) Caption(c->spinning);
  // States 4, 14 and 12 need a prize above 0 here, while 601 and 10 show the caption whatever the
  // prize is.
  if (((s == 4 || s == 14 || s == 12) && ShownPrize() > 0) || s == 601 || s == 10) Caption(c->win);
  if (s == 6) Caption(c->offered);
  if (s == 7 || (s == 3 && free) || s == 12) Caption(c->win);
  // GLAVEN draws its bonus caption after the meters.
  if (g != kGlaven && (s == 14 || (g == kLumo && s == 3 && !free))) Caption(c->bonus);
  if (s == 19) DrawImage(c->handPay + TickPhase(2, 16), c->handPayAt.x, c->handPayAt.y);
}

// Repeats the state tests that DrawStateCaptions leaves out for GLAVEN. It does not check the game
// and takes GLAVEN's row directly, so it belongs in GLAVEN's drawer alone, after the meters.
void DrawGlavenLateCaption() {
  if (gState == 14 || (gState == 3 && !ShownInFreeGames())) Caption(StateCaptions[2].bonus);
}

namespace {

// NUBRA, PELLARIN and MORSETT by status code. Each code shows a picture (or two alternating),
// placed at a point or centred on a column, and perhaps a figure.
enum class Blink : uint8_t { None, Tick16, Tick64, State24 };
enum class Shown : uint8_t { None, BonusBet, MaxTotalBet, Prize, PrizeIfPositive, MorsettOffered, MorsettTaking };
// Holds the picture's x alone, because y is common to the game's whole set. The figure has a full
// screen position of its own and does not move with the picture, even when that is centred.
struct TCodeCaption {
  int32_t image, second;  // second: the picture of the other half of the blink
  Blink blink;
  int32_t x;  // left edge; for PELLARIN the column the picture is centred on
  Shown shown;
  TScreenPoint numberAt;
};
struct TCodeCaptions {
  int32_t y, font;
  bool centred;
  bool idleTickPhase;  // the idle alternation follows gTick (MORSETT) instead of the state ticks
  // The phase, 0 or 1, in which idleBonus has its turn; the other phase shows idleOther.
  int32_t idleShownPhase;
  TCodeCaption idleBonus, idleOther;  // code 1 in its two halves
  // Indexed by the status code itself, so entries 0 and 1 are fillers that keep the positions
  // right: 0 is rejected and 1 uses the idle pair.
  TCodeCaption byCode[16];            // codes 2..15; image -1 draws nothing
};

constexpr TCodeCaption kNone = {-1, -1, Blink::None, 0, Shown::None, kNowhere};
constexpr TCodeCaption Plain(int32_t image, int32_t x) { return {image, -1, Blink::None, x, Shown::None, kNowhere}; }

constexpr TCodeCaptions NubraCaptions = {
    385, 259, false, false, 0,
    {165, -1, Blink::None, 461, Shown::BonusBet, {500, 411}},
    {158, -1, Blink::None, 461, Shown::BonusBet, {543, 411}},
    {kNone, kNone, Plain(164, 461), {171, -1, Blink::None, 461, Shown::Prize, {543, 411}}, Plain(169, 461), kNone, kNone,
     kNone, Plain(163, 461), {159, -1, Blink::None, 461, Shown::PrizeIfPositive, {543, 411}},
     {160, 161, Blink::Tick16, 461, Shown::None, kNowhere}, kNone, kNone, kNone, kNone,
     {289, 290, Blink::Tick16, 461, Shown::None, kNowhere}},
};
constexpr TCodeCaptions PellarinCaptions = {
    373, 16, true, false, 0,
    Plain(377, 320),
    {386, -1, Blink::None, 320, Shown::BonusBet, {390, 376}},
    {kNone, kNone, Plain(375, 320), Plain(372, 320), Plain(384, 320), Plain(383, 320), Plain(384, 320),
     Plain(373, 320), Plain(374, 320), Plain(369, 320), {370, 371, Blink::Tick16, 320, Shown::None, kNowhere},
     kNone, kNone, Plain(382, 320), {382, 381, Blink::Tick64, 320, Shown::None, kNowhere}, Plain(376, 320)},
};
constexpr TCodeCaption kMorsettIdleBonus = {297, -1, Blink::None, 251, Shown::BonusBet, {368, 336}};
constexpr TCodeCaption kMorsettIdleOther = {304, -1, Blink::None, 215, Shown::MaxTotalBet, {335, 336}};
// Image -2 differs from -1: it sends DrawCodeCaptions to the idle pair, whereas -1 leaves the
// place empty. It is replaced before drawing, so it never serves as a picture number.
constexpr TCodeCaption kMorsettIdle = {-2, -1, Blink::None, 0, Shown::None, kNowhere};  // as code 1
constexpr TCodeCaptions MorsettCaptions = {
    335, 16, false, true, 1,
    kMorsettIdleBonus,
    kMorsettIdleOther,
    {kNone, kNone, Plain(303, 257), {473, -1, Blink::None, 257, Shown::MorsettOffered, {375, 336}},
     {308, -1, Blink::None, 252, Shown::MorsettTaking, {375, 336}}, Plain(307, 257), Plain(309, 257),
     Plain(301, 257), Plain(302, 257), Plain(298, 285), {299, 300, Blink::State24, 240, Shown::None, kNowhere},
     kNone, kNone, kMorsettIdle, kMorsettIdle, kMorsettIdle},
};

// Tick16 and Tick64 follow the running tick and State24 the state's ticks; each has two phases,
// and true means the second picture's turn.
bool BlinkSecond(Blink b) {
  switch (b) {
    case Blink::Tick16: return TickPhase(2, 16) != 0;
    case Blink::Tick64: return TickPhase(2, 64) != 0;
    case Blink::State24: return StatePhase(2, 24) != 0;
    case Blink::None: break;
  }
  return false;
}

// Expects a caption with a real picture, which the caller has checked. The second picture needs
// both a number of 0 or more and its phase of the blink; otherwise the first one is drawn.
void DrawCodeCaption(const TCodeCaptions& set, const TCodeCaption& c) {
  const int32_t image = c.second >= 0 && BlinkSecond(c.blink) ? c.second : c.image;
  if (set.centred) DrawImageCentred(image, set.y, c.x);
  else DrawImage(image, c.x, set.y);
  const TScreenPoint n = c.numberAt;
  const int32_t prize = Credits(ShownPrize());
  switch (c.shown) {
    case Shown::None: break;
    case Shown::BonusBet: DrawNumber(BonusBet(), set.font, n.x, n.y); break;
    case Shown::MaxTotalBet: DrawNumber(MaxTotalBet(), set.font, n.x, n.y); break;
    case Shown::Prize: DrawNumber(prize, set.font, n.x, n.y); break;
    case Shown::PrizeIfPositive: DrawNumberIfPositive(prize, set.font, n.x, n.y); break;
    case Shown::MorsettOffered:
      // While the count-up runs the remainder is shown and disappears at 0. Otherwise free games
      // show the prize even when it is 0, and other play leaves a zero prize blank.
      if (gCountingUp) DrawNumberIfPositive(Credits(gCountRest), set.font, n.x, n.y);
      else if (ShownInFreeGames()) DrawNumber(prize, set.font, n.x, n.y);
      else DrawNumberIfPositive(prize, set.font, n.x, n.y);
      break;
    case Shown::MorsettTaking:
      // Unlike the offered figure, this one uses plain DrawNumber throughout, so a remainder that
      // reaches 0 is still written.
      DrawNumber(gCountingUp ? Credits(gCountRest) : prize, set.font, n.x, n.y);
      break;
  }
}

}  // namespace

void DrawCodeCaptions() {
  const int32_t g = Game();
  const TCodeCaptions* set = g == kNubra ? &NubraCaptions : g == kPellarin ? &PellarinCaptions
                             : g == kMorsett ? &MorsettCaptions : nullptr;
  // The range test must come before the lookup, because byCode ends at index 15.
  if (!set || gStatusMsg < 1 || gStatusMsg > 15) return;
  const TCodeCaption* c = &set->byCode[gStatusMsg];
  if (gStatusMsg == kStatusIdle || c->image == -2) {
    const uint16_t phase = set->idleTickPhase ? TickPhase(2, 96) : StatePhase(2, 96);
    // The two idle captions take turns with a phase of 96 ticks. NUBRA shows picture 165 in phase
    // 0 and 158 in phase 1; MORSETT shows 304 in phase 0 and 297 in phase 1. When BonusBetShown is
    // false, idleOther stays in both phases.
    c = phase == set->idleShownPhase && BonusBetShown() ? &set->idleBonus : &set->idleOther;
  }
  if (c->image >= 0) DrawCodeCaption(*set, *c);
}

namespace {

// Side panels of each line mode (left, right); the buttons are the common markers from markers.
struct TOwnLineButtons {
  int32_t panels[3][2];
  int32_t rightX;
  int32_t markers;
};
// Rows stand for LUMO, TERBIN and GLAVEN in that order, and the inner pairs for lines modes 0 to
// 2.
constexpr TOwnLineButtons OwnLineButtons[3] = {
    {{{31, 30}, {31, 32}, {33, 34}}, 599, 29},
    {{{31, 30}, {31, 32}, {33, 34}}, 602, 29},
    {{{28, 27}, {249, 29}, {30, 31}}, 599, 26},
};

}  // namespace

// Any game other than LUMO and TERBIN gets the third row, so a call from a different game would
// draw GLAVEN's panels. A lines index outside 0 to 2 is taken as 0.
void DrawOwnLineButtons() {
  const int32_t g = Game();
  const TOwnLineButtons& b = OwnLineButtons[g == kLumo ? 0 : g == kTerbin ? 1 : 2];
  const int32_t m = gGameLinesIndex >= 0 && gGameLinesIndex <= 2 ? gGameLinesIndex : 0;
  DrawImage(b.panels[m][0], 0, 0);
  DrawImage(b.panels[m][1], b.rightX, 0);
  DrawLineMarkers(b.markers);
}

// Both ends are included, and from greater than to draws nothing. The index multiplies dx, so
// starting at 1 leaves x0 itself empty.
void DrawRepeated(int32_t image, int32_t x0, int32_t dx, int32_t from, int32_t to, int32_t y) {
  for (int32_t i = from; i <= to; ++i) DrawImage(image, x0 + dx * i, y);
}

void DrawCellOverlay(int32_t dx, int32_t dy) {
  const int32_t g = Game();
  DrawSymbolGrid(kGames[g].reels.left + dx, kGames[g].reels.top + dy, kGames[g].reels.pitch, kGames[g].reels.rowHeight);
}

namespace {

// Denomination 1, 2, 5, 10, 20, 50 to the offsets 0..5; 100 has a picture of its own.
int32_t DenominationSprite(int32_t base, int32_t hundred) {
  // The place in this list is the offset from base, so the six pictures must follow one another in
  // this order. For LUMO's base 337, denomination 20 gives 341 and 100 gives 357; a value not
  // listed falls back to 337.
  constexpr int32_t kDenoms[6] = {1, 2, 5, 10, 20, 50};
  const int32_t denom = ShownDenom();
  if (denom == 100) return hundred;
  for (int32_t i = 0; i < 6; ++i)
    if (kDenoms[i] == denom) return base + i;
  return base;
}

}  // namespace

int32_t LumoDenominationSprite() { return DenominationSprite(337, 357); }
int32_t TerbinDenominationSprite() { return DenominationSprite(140, 151); }
int32_t GlavenDenominationSprite() { return DenominationSprite(126, 137); }
