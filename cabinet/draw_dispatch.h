// The drawing step: one drawing procedure chosen by the state's range, the fade-in, the flip.
// The screens' procedures are defined by the units that own them; a game's bonus screens come
// from its record, found through the game catalogue's bonus ranges.
#pragma once
#include <cstdint>

using DrawProc = void (*)();
// The drawing procedure for a state, or null when no row holds it or its screen is not built.
DrawProc FindDrawProc(uint16_t state);
void DrawStep();
