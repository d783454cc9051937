// QUENDAR's own double-up (states 6450 to 6458): five cans hide values 0 to 14; the dealer's
// can opens and the player opens one of the other four. A higher value doubles the win, a lower
// one loses it, an equal one deals again. The rules and timing are those of the card double-up.
#pragma once
#include <array>
#include <cstdint>

#include "cycle/double_up.h"

// TDoubleBankiState: cleared by state 6458 (state 30 leaves them alone).
extern int32_t gBankiFrames[5];  // Flip: opening phase 0 closed .. 7 open of [0] dealer, [1..4] cans
extern int32_t gBankiValues[5];  // Value: [0] the dealer's value, [1..4] the cans', 0 to 14
extern int32_t gBankiChoice;     // Chosen: can 1..4 the player opened, 0 none
extern bool gBankiRedealUsed;    // RedealUsed: the re-deal of this double-up was used

inline constexpr int32_t kBankiOpen = kFaceUp;  // last opening phase; the value shows from phase 4
inline constexpr int32_t kBankiTopValue = 14;

// The dealer's value is drawn as r = Random(87) + 1; value v takes r up to its bound.
inline constexpr std::array<int32_t, 15> BankiValueBounds = {1,  3,  6,  11, 18, 26, 35, 45,
                                                             54, 62, 69, 75, 80, 84, 87};
int32_t BankiValueOf(int32_t r);

// The rules of the cans, in the generator's draw order.
void DealBankiDealer();            // Value[0]
void ChooseBankiCan(int32_t k);    // can k = 1..4 opened: its value, and the save of a loss
void DealBankiOthers();            // the three cans not chosen

void DrawQuendarDouble();
