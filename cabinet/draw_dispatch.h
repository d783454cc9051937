// The drawing step: one drawing procedure chosen by the state's range, the fade-in, the flip.
#pragma once
#include <cstdint>

// Drawing procedures named by the range table. Each is defined by the unit that owns its screen.
void DrawBlockedScreen();
void DrawGameMenu();
void DrawGameReels();
void DrawGameDouble();
void DrawGameAttract();
void DrawServiceScreen();
void DrawUpdateScreen();
void DrawOwnerMenu();
void DrawReplay();
void DrawLumoBonus();
void DrawLumoBonus2();
void DrawTerbinBonus();
void DrawTerbinExtraBonus();
void DrawGlavenBonus();
void DrawGlavenSuperBonus();
void DrawMorsettBonusA();
void DrawMorsettBonusB();
void DrawMorsettSuperBonus();
void DrawPellarinBonusA();
void DrawPellarinBonusC();
void DrawNubraBonus();
void DrawKestoBonus();
void DrawQuendarBonusA();
void DrawQuendarBonusB();
void DrawVintorBonusA();
void DrawVintorBonusB();
void DrawVintorReels();

using DrawProc = void (*)();
// The drawing procedure for a state, or null when no row holds it or its screen is not built.
DrawProc FindDrawProc(uint16_t state);
void DrawStep();
