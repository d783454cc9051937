// The card double-up of games 2 to 8 (states 30 and 50 to 58): a dealer card face up, four cards
// face down; the player turns one, a higher rank doubles the win, a lower one loses it, an equal
// one deals again. State 30 is also the door to the double-ups of games 0 and 1.
#pragma once
#include <cstdint>

#include "kernel/game_catalogue.h"

// TDoubleState, the cards as the states keep them and the double-up screens draw them.
extern int32_t gDoubleCardPhase[5];  // Flip: turn-over phase of [0] dealer, [1..4] player's cards; 0 back, 7 face
extern int32_t gDoubleCards[5];      // Card: [0] the dealer card, [1..4] the player's cards
extern int32_t gDoubleChoice;        // Chosen: position 1..4 the player turned, 0 none
extern bool gDoubleRedealUsed;       // RedealUsed: the re-deal of this double-up was used
extern int32_t gDoubleRound;         // Rounds: deals in this double-up
extern int32_t gDoubleMultiplier;    // multiplier of the current double-up (LUMO's changes it)

inline constexpr int32_t kJoker = 52;   // above every other card
inline constexpr int32_t kFaceUp = 7;   // last turn-over phase; phases 0..3 show the back

// The dealer card's rank is drawn as r = Random(80) + 1; rank k takes r up to its bound.
inline constexpr int32_t DoubleRankBounds[13] = {1, 3, 6, 11, 18, 26, 35, 45, 54, 62, 69, 75, 80};

// Rank of a card: 0..12 for the 52 cards, 13 for the joker.
constexpr int32_t CardRank(int32_t card) { return card / 4; }
// The rank that a draw r of 1..80 gives.
int32_t DoubleRankOf(int32_t r);

// Tick points of the double-up states, as the screens' cue sounds expect them; QUENDAR's cans
// keep the same points.
namespace double_ticks {
inline constexpr uint32_t kDealFlipFrom = 11, kDealEnd = 21;
inline constexpr uint32_t kRevealFrom = 1, kRevealTo = 7, kRevealEnd = 9;
inline constexpr uint32_t kOthersTick = 5, kOthersFlipFrom = 21, kOthersFlipTo = 29;
inline constexpr uint32_t kWonCloseFrom = 41, kWonEnd = 50;
inline constexpr uint32_t kLostEnd = 100;
inline constexpr uint32_t kDrawCloseFrom = 51, kDrawEnd = 60;
inline constexpr uint32_t kRedealEnd = 8;
}  // namespace double_ticks

// The lamps of the choice: LINE2 to LINE5, START blinking, LINE1 with it while the re-deal is
// offered; and of a won double-up: all of them blinking.
void DoubleChoiceLamps(uint32_t t, bool redeal);
void DoubleWonLamps(uint32_t t);

// One double-up of this kind: where its five values and their opening phases are kept, its first
// state (its states follow in the order of 50 to 58) and its rules. The cards are one; QUENDAR's
// cans are another.
struct TDoubleKind {
  uint16_t base;  // the state standing for 50
  int32_t* flip;  // [0] the dealer's, [1..4] the player's: 0 closed .. kFaceUp open
  int32_t* values;
  int32_t* chosen;
  bool* redealUsed;
  void (*deal)();              // the dealer's value, on the deal's first tick
  void (*choose)(int32_t k);   // the value of position k = 1..4, and the save of a loss
  void (*others)();            // the three not chosen
  int32_t (*rank)(int32_t v);  // what is compared
  void (*reset)();             // everything cleared on the way out
};
extern const TDoubleKind kCards;

// The total bet reaches the BONUS BET setting and this double-up has not used its re-deal.
bool RedealOffered(const TDoubleKind& k);
// The states 51 to 58 of a double-up of this kind, one tick each.
void DoubleDealTick(const TDoubleKind& k);
void DoubleChoiceTick(const TDoubleKind& k);
void DoubleRevealTick(const TDoubleKind& k);
void DoubleWonTick(const TDoubleKind& k);
void DoubleLostTick(const TDoubleKind& k);
void DoubleDrawTick(const TDoubleKind& k);
void DoubleRedealTick(const TDoubleKind& k);
void DoubleLeaveTick(const TDoubleKind& k);

// The first state of each game's double-up, written by state 30.
inline constexpr uint16_t DoubleEntryStates[kGameCount] = {6450, 1150, 50, 50, 50, 50, 50, 50, 50};

// The total bet reaches the BONUS BET setting and this double-up has not used its re-deal.
bool DoubleRedealOffered();

// A losing choice: the counters are saved with a win of 0 while the screen still shows the win.
void SaveLostWin();
// Random(n) drawn until it differs from all five values.
int32_t DrawUnlike(const int32_t (&values)[5], uint32_t n);

// The rules of the cards, in the generator's draw order.
void DealDealerCard();          // Card[0]
void ChooseDoubleCard(int32_t k);  // position k = 1..4 turned: its card, and the save of a loss
void DealOtherCards();          // the three cards not chosen
