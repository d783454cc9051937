// MORSETT's three bonus games.
// The first (states 4100 to 4109): five items in a row in the forest; each turn the player picks
// one, which may be picked again in a later turn, and it opens to a prize, a loss, the super
// outcome or, once for a player at BONUS BET, a second chance.
// The super bonus (states 4150 to 4160): turns of left or right, each paying a fixed 10 total bets
// while the pool holds them, or failing and ending the bonus.
// The second bonus (states 4200 to 4205): on the reel screen, the player picks one of the reels
// showing symbol 11; its lid opens to the largest prize the pool can pay, then the others open
// to multipliers that are only shown.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "games/common/bonus_kit.h"
#include "games/reel_screens.h"
#include "presentation/anim.h"

// --- The first bonus ---

extern int32_t gMorsettPick;                 // the item picked, 0..4
extern int32_t gMorsettOutcome;              // the current turn's outcome (below); -1 none yet
extern TSecondChance gMorsettSecondChance;   // the second chance is still available
extern std::optional<TAnim> gMorsettAnim;    // the animation on screen

// The outcomes of a turn.
enum TMorsettOutcome : int32_t {
  kMorsettLoss = 0,  // 1 to 4: the prizes
  kMorsettSuper = 5,
  kMorsettSecondChance = 6,
};

inline constexpr std::array<int32_t, 4> MorsettBonusAMultipliers = {2, 5, 10, 15};
inline constexpr int32_t MorsettItemX[5] = {-12, 104, 220, 336, 452};
inline constexpr int32_t kMorsettItemY = 255;

// The animation of each outcome and what it pays.
struct TMorsettOutcomeLook {
  int32_t first, frames;
  int32_t x[5];
  int32_t y;
  int32_t pay;  // total bets; 0 none
  int32_t sound;
};
inline constexpr TMorsettOutcomeLook MorsettOutcomes[7] = {
    {264, 6, {-3, 113, 229, 345, 461}, 281, 0, 25},
    {218, 4, {22, 138, 254, 370, 486}, 252, 2, 20},
    {222, 3, {22, 138, 254, 370, 486}, 251, 5, 21},
    {214, 4, {22, 138, 254, 370, 486}, 252, 10, 22},
    {225, 9, {22, 138, 254, 370, 486}, 252, 15, 23},
    {290, 3, {22, 138, 254, 370, 486}, 251, 0, 24},
    {249, 16, {-3, 113, 229, 345, 461}, 281, 0, 26},
};

// The walking figure's 17 pictures from 272, there and back.
inline constexpr TScreenPoint MorsettWalkPath[17] = {
    {405, 155}, {377, 159}, {361, 156}, {353, 156}, {346, 157}, {332, 162},
    {317, 162}, {305, 156}, {279, 155}, {269, 159}, {257, 155}, {240, 152},
    {232, 154}, {218, 159}, {206, 160}, {205, 153}, {195, 159}};

// The prize captions of state 4104 by outcome 1..4.
struct TMorsettCaption {
  int32_t image;
  TScreenPoint at;
};
inline constexpr TMorsettCaption MorsettPrizeCaptions[4] = {
    {293, {14, 75}}, {294, {16, 113}}, {295, {564, 65}}, {296, {562, 143}}};

// The meter row the first bonus and the super bonus share.
inline constexpr TBonusMeters kMorsettBonusMeters{
    16, {87, 33}, {245, 33}, {262, 56}, 16, {320, 98}, {398, 33}, {555, 33}};

// The outcome of a pick, with the draws it makes.
int32_t MorsettDecideOutcome();

void DrawMorsettBonusA();

// --- The super bonus ---

extern int32_t gMorsettSide;                    // the side chosen: 0 left, 1 right
extern bool gMorsettSuperWon;                   // the current turn succeeds
extern std::optional<TAnim> gMorsettSuperAnim;  // the animation on screen

inline constexpr int32_t MorsettStackStart[5] = {0, 1, 3, 6, 10};
inline constexpr int32_t MorsettStackY[5] = {0, 97, 178, 247, 318};
inline constexpr int32_t kMorsettSuperPrize = 10;  // total bets a successful turn pays

// The failure pictures of state 4160, steps 0..5, left and right.
struct TMorsettPiece {
  int32_t image;  // 0: none
  TScreenPoint at;
};
using TMorsettFailStep = std::array<TMorsettPiece, 3>;
inline constexpr TMorsettFailStep MorsettFailLeft[6] = {
    {{{408, {232, 72}}}},
    {{{409, {181, 72}}}},
    {{{410, {182, 72}}}},
    {{{411, {178, 162}}, {412, {175, 293}}, {413, {0, 293}}}},
    {{{414, {175, 358}}, {415, {0, 293}}}},
    {{{416, {0, 337}}, {417, {0, 431}}}},
};
inline constexpr TMorsettFailStep MorsettFailRight[6] = {
    {{{418, {339, 56}}}},
    {{{419, {336, 56}}}},
    {{{420, {336, 56}}, {421, {327, 277}}, {422, {465, 277}}}},
    {{{423, {327, 163}}, {424, {481, 294}}, {425, {327, 341}}}},
    {{{426, {327, 301}}, {427, {481, 301}}}},
    {{{428, {356, 434}}, {429, {591, 334}}}},
};

void DrawMorsettSuperBonus();

// --- The second bonus ---

extern int32_t gMorsettSymbolFrame[5];  // lid over reel r: -1 none, 0 and 1 closed, 2..5 opening, 6 open
extern int32_t gMorsettSymbolPrize[5];  // multiplier shown under reel r's opened lid
extern int32_t gMorsettSymbolPick;      // the reel picked

inline constexpr std::array<int32_t, 4> MorsettBonusBMultipliers = {2, 5, 10, 15};
inline constexpr uint8_t kMorsettLidSymbol = 11;
inline constexpr int32_t kMorsettLidOpen = 6;

void DrawMorsettBonusB();
