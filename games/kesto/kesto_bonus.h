// KESTO's race bonus (states 7100 to 7104): five runners in five lanes. The whole race is run in
// advance and the prize decided before the player picks a runner; the picked runner then takes
// over the recorded run that finishes in the place paying that prize. A placed runner is paid
// and a new race follows; the bonus ends with the first race in which it is not placed.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int32_t kRaceRunners = 5;
inline constexpr int32_t kRaceStretches = 60;  // 30-tick stretches of a recorded run
inline constexpr double kRaceFinish = 570;     // pixels along the lane

extern double gRacePos[kRaceRunners];                     // pixels along the lane
extern double gRaceSpeed[kRaceRunners];                   // pixels per tick
extern double gRaceProfile[kRaceRunners][kRaceStretches]; // recorded speed of each stretch
extern double gRaceStartSpeed[kRaceRunners];              // recorded starting speed
extern int32_t gRacePlace[kRaceRunners];                  // recorded finishing place, 0 first
extern int32_t gRaceMultiplier;   // multiple of the total bet this race pays; 0 none
extern int32_t gRacePayRow;       // row 0..5 of the pay table
extern int32_t gRaceRunner;       // the picked runner, 0 the top lane
extern int32_t gRaceTargetPlace;  // the place the picked runner finishes in
extern int32_t gRaceThird;        // the runner whose recorded run finishes third
extern int32_t gRaceAnimTick;     // the race screen's animation clock, never reset

inline constexpr std::array<int32_t, 8> KestoRaceMultipliers = {2, 3, 5, 10, 15, 25, 50, 75};
// What third, second and first place pay in each row, in total bets.
inline constexpr int32_t KestoRacePayRows[6][3] = {{2, 3, 5},     {3, 5, 10},   {5, 10, 15},
                                                   {10, 15, 25}, {15, 25, 50}, {25, 50, 75}};
// What a place 0..2 pays in a row.
constexpr int32_t KestoPlacePays(int32_t row, int32_t place) { return KestoRacePayRows[row][2 - place]; }

void DrawKestoBonus();
// One tick of the race on the screen.
void KestoBonusRaceStep();
