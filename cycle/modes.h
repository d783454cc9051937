// The side screens of the game cycle, each left for the idle state: the help pages (state 18),
// the hand payment (19), the blocked screen (21), the game menu (32, 33) and the attract mode
// (200). The help pages and the hand payment are drawn by the game's reel screen, the attract
// mode by its attract drawer; the blocked screen and the game menu are drawn here.
#pragma once
#include <cstdint>

extern int32_t gHelpPage;        // help page shown, 0 to kGames[gGame].helpPages - 1
extern double gBlockedAt;        // when the blocked screen was entered, days since 30 Dec 1899
extern uint32_t gBlockedCredit;  // the credit when the blocked screen was entered
extern int32_t gMenuCursor;      // menu slot under the frame
extern int32_t gMenuView;        // scroll position of the menu strip, pixels
extern int32_t gMenuTarget;      // position the strip glides to

// Menu strip geometry: one slot per 144 pixels; the view of slot i is i x 144 + 248.
inline constexpr int32_t kMenuSlotPitch = 144;
inline constexpr int32_t kMenuViewBase = 248;
constexpr int32_t MenuViewOf(int32_t slot) { return slot * kMenuSlotPitch + kMenuViewBase; }

// Ticks without a button after which the help pages close, and the wait before a hand payment.
inline constexpr uint32_t kHelpTimeout = 3600;
inline constexpr uint32_t kHelpRestart = 10;
inline constexpr uint32_t kHandPayDelay = 40;

// The denomination the player's PAY on the help pages steps to from denom, for a denomination
// type that lets the player choose (7 to 11); other types keep denom.
int32_t NextPlayerDenomination(int32_t denomType, int32_t denom);

// An operator's or administrator's key is shown, or the service key is turned.
bool OperatorKeyShown();

// The blocked screen's date and time text, "dd.mm.yyyy hh:mm:ss".
const char* BlockedAtText(double dateTime, char (&buf)[32]);

void DrawBlockedScreen();
void DrawGameMenu();
