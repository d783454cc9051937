// Bonus decisions at every spin start, the double-up permission, and the affordable-prize rules
// that keep every feature prize within the available-prize pool.
#pragma once
#include <array>
#include <cstdint>
#include <span>

// Chance tables, indexed by their service settings 0..3.
inline constexpr std::array<int32_t, 4> DoubleWinChances = {49, 49, 49, 49};
inline constexpr std::array<int32_t, 4> FreeGamesChances = {5, 5, 5, 5};
inline constexpr std::array<int32_t, 4> Bonus10BaseChances = {30, 30, 30, 30};
inline constexpr std::array<int32_t, 4> ExtraBonusChances = {60, 60, 60, 60};
inline constexpr std::array<int32_t, 4> Bonus11Chances = {0, 35, 60, 70};
inline constexpr std::array<int32_t, 4> EmptyBonusChances = {0, 1, 2, 5};

// Feature prizes in total bets.
inline constexpr std::array<int32_t, 8> MultiplierLadder = {1, 2, 3, 5, 10, 25, 50, 75};
inline constexpr std::array<int32_t, 3> BigMultipliers = {25, 50, 75};

extern bool gBonusDecided;  // a feature is already decided for this spin

// What payout control decided for the spin now starting.
extern int32_t gSpinSeed;         // seed of the combination table chosen for this spin
extern int32_t gSymbol9ToPlace;   // free-games scatters to place on this spin's screen
extern int32_t gSymbol10ToPlace;  // bonus-game symbols to place on this spin's screen
extern int32_t gSymbol11ToPlace;  // second-bonus symbols to place on this spin's screen
extern int32_t gSymbol12ToPlace;  // fourth bonus symbols to place (no decision sets it)
extern bool gExtraBonusDue;       // this spin starts TERBIN's extra bonus
extern uint32_t gFreeGames;       // free games left
extern bool gFreeGamesEnded;      // the free game being played is the last one

// The decisions at a spin's start, after the free-games count has moved on: the pool's share
// for this spin, the features it will show, and the seed of its screen (none when TERBIN's extra
// bonus starts instead).
void DecideSpin();

// Spin-start decisions, in this order; each decides nothing once a feature is decided.
void DecideBonus9();            // free games: scatters and their reserve
void DecideBonus10();           // bonus game: symbols 10 and the allowed win
void DecideTerbinExtraBonus();  // game 2's extra bonus
void DecideBonus11();           // second bonus of games 4, 5 and 8

bool DoubleWinAllowed();                        // the double-up now played is won
bool CanAffordMultiple(int32_t m);              // the pool can pay m total bets
int32_t RandomMultiplier(int32_t max);          // weighted ladder value not above max(max, 5)
int32_t RoundDownMultiplier(int32_t n);         // largest ladder value not above n; n when below 1
int32_t AffordableMultiplier(int32_t max);      // a random ladder value the pool can pay
inline int32_t PickAffordableMultiplier(int32_t max) { return AffordableMultiplier(max); }
int32_t PayMultiplier(int32_t max);             // chooses, pays into the win, takes from the pool
int32_t RandomAffordable(std::span<const int32_t> list);   // equal chance among affordable; 0
int32_t LargestAffordable(std::span<const int32_t> list);  // largest affordable; else the first
int32_t RandomBigMultiplier();                  // 25, 50 or 75 the pool can pay, else 0
uint8_t MultiplierIndex(int32_t m);             // position in the ladder, 255 for another value
