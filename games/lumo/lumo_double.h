// LUMO's own double-up (states 1150 to 1155): the player throws the fruit from one hand to the
// other; a catch doubles the win and the double-up multiplier, a miss loses the win.
#pragma once
#include <cstdint>

extern bool gLumoWon;          // the current throw is caught
extern int32_t gLumoFrame;     // thrown fruit: 0 not shown, 1-10 flight, 11-14 catch, 15-18 miss, 19-23 held
extern int32_t gLumoCatch;     // countdown 5..0 of the catch, started at tick 35 of state 1155
extern int32_t gLumoDoubleBlink;  // countdown 3..0 of the juggler's blink

// One falling item of LUMO's sky: it drops a pixel a tick and rests below the screen.
struct TLumoFaller {
  int32_t y, x;
};
extern TLumoFaller gLumoDoubleFallers[4];
extern int32_t gLumoDoubleFlyerHeights[2];  // base heights of the two flyers

// Position of the fruit picture 234 + frame, for the frames 1 to 23.
struct TLumoPathPoint {
  int32_t x, y;
};
inline constexpr TLumoPathPoint LumoDoubleThrowPath[24] = {
    {0, 0},     {352, 245}, {348, 239}, {342, 232}, {337, 225}, {329, 216}, {320, 207}, {309, 197},
    {295, 188}, {276, 179}, {247, 177}, {223, 177}, {204, 184}, {187, 199}, {167, 171}, {213, 176},
    {179, 178}, {146, 182}, {113, 190}, {167, 169}, {167, 170}, {167, 169}, {167, 170}, {167, 169}};

void DrawLumoDouble();

// LUMO's sky pieces, each drawn and advanced once a frame (they draw from the generator):
// the four fallers, and the two flyers crossing the screen.
void StepAndDrawFallers(TLumoFaller (&fallers)[4]);
void StepAndDrawFlyers(int32_t (&heights)[2]);
