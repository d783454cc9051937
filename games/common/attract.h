// The attract mode's demonstration spins: each game's attract drawer plays one of three loops on
// its own reel screen, all inside the drawing step. The loop restarts by setting the state's tick
// count back to 0, so the next frame prepares the next spin.
#pragma once
#include <cstdint>

using TReelDrawer = void (*)();

// Loop lengths in ticks.
inline constexpr uint32_t kAttractLongLoop = 550;   // fresh seed, lines from tick 230
inline constexpr uint32_t kAttractShortLoop = 350;  // TERBIN, LUMO and GLAVEN, lines from tick 100

// A fresh seed below 100000 every loop; the spin tick of styles B and C generates its screen at
// the first reel stop (QUENDAR, MORSETT, PELLARIN, NUBRA, KESTO, VINTOR).
void AttractFreshSeed(TReelDrawer drawReels);
// A new screen generated at tick 3 while the style-A reels spin (TERBIN, LUMO).
void AttractNewScreen(TReelDrawer drawReels);
// The last game's seed spun again every loop (GLAVEN).
void AttractLastSeed(TReelDrawer drawReels);

// The nine points of the animated win line back to the screen centre.
void ResetWinLinePoints();
