// VINTOR's meter and its two bonus games.
//
// The meter (state 8500): a spin that ends with exactly two symbols 11 adds a step to a meter of
// ten; the meter lives in memory only. From nine steps on it lets the player pass one stage of
// the second bonus.
//
// The first bonus (states 8100 to 8111): five closed boxes opened one at a time; a box pays a
// multiple of the total bet or is empty and ends the bonus. The three lowest prizes also score a
// hit on one of three collection meters and leave the rest of five total bets in its pot; a
// meter's fifth hit moves its pot into the win. Meters and pots carry over between bonuses.
//
// The second bonus (states 8200 to 8300): five stages played upwards, each a choice of side that
// wins a multiple of the total bet or misses and ends the bonus; after the fifth, a final screen
// pays out the whole pool.
#pragma once
#include <array>
#include <cstdint>

// --- Meter ---
extern int32_t gVintorMeter;       // steps collected, 0..10
extern int32_t gVintorMeterLevel;  // the level the meter picture shows, 0..9

// --- First bonus ---
extern int32_t gBoxClass[5];   // -1 closed, 0 empty, 1..8 prize class
extern int32_t gBoxShown[5];   // class whose multiplier caption stands under the box; 0 none
extern int32_t gBoxPicked;     // the box opened last; -1 before the first
extern int32_t gBoxFrame;      // frame of the opening and empty-box animations
extern int32_t gPotHits[3];    // hits 0..5 of each collection meter
extern uint32_t gPots[3];      // money units held in each meter's pot
extern int32_t gFullPot;       // the meter that has reached five hits

inline constexpr std::array<int32_t, 6> VintorBonusAValues = {5, 5, 10, 15, 20, 25};
inline constexpr std::array<int32_t, 9> VintorBonusAClassMultipliers = {0, 1, 2, 3, 5, 10, 15, 20, 25};
inline constexpr std::array<int32_t, 3> VintorPotX = {209, 306, 403};

// --- Second bonus ---
extern int32_t gStage;             // stage 0..4 being played; 5 once the last is done
extern int32_t gStageResults[5];   // 0 none, the multiplier won, or kStagePassed
extern bool gStageLeft;            // the side chosen is the left one
extern int32_t gStageMultiplier;   // the stage's multiplier; 0 a miss
extern int32_t gSideFrame;         // chosen side's animation: -1 hidden, 0..17
extern int32_t gRevealFrame;       // the row's reveal: -1 hidden, 0..17
extern int32_t gMissFrame;         // the miss animation: -1 hidden, 0..17
extern int32_t gFinalFrame;        // opening step 0..2 of the final screen
extern bool gFinalDecor;           // the final screen shows its extra picture
extern int32_t gPassFigureDrop;    // downward offset of the pass figure in pixels

inline constexpr int32_t kStagePassed = 999;
inline constexpr std::array<int32_t, 7> VintorBonusBMultipliers = {2, 5, 8, 10, 15, 20, 25};

// The y of each part of the stage screen by stage.
struct TVintorStageY {
  int32_t marks, row, sides, prompt, panel, number;
};
inline constexpr std::array<TVintorStageY, 5> VintorStageY = {{
    {353, 305, 288, 298, 332, 337},
    {302, 255, 239, 248, 282, 287},
    {253, 206, 190, 198, 232, 237},
    {204, 158, 141, 148, 182, 187},
    {155, 110, 92, 98, 132, 137},
}};

void DrawVintorMeterPictures();
void DrawVintorBonusA();
void DrawVintorBonusB();
