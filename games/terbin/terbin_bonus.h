// TERBIN's bonus (states 2100 to 2107): five items opened for multiples of the total bet, then
// each prize gambled again for a factor; and its extra bonus (states 2200 to 2202), the pool
// paid out in whole credits, one digit shown per START.
#pragma once
#include <array>
#include <cstdint>

// --- The bonus ---

extern int32_t gTerbinItemFrame[5];   // animation frame of each item, 0 to 94
extern int32_t gTerbinItemPrize[5];   // stage-1 prize in credits; 0 while not opened
extern int32_t gTerbinItemFactor[5];  // stage-2 factor; -1 while not opened in stage 2
extern int32_t gTerbinPick;           // the item being opened, -1 none

void DrawTerbinBonus();

// One opening variant of an item: its runs of frames and where its pictures stand.
struct TTerbinVariant {
  int32_t opening, opened;  // stage-1 opening run and its resting frame
  int32_t reopened;         // resting frame of the stage-2 opening (the opened frame when none)
  int32_t won;              // resting frame of the win run, which follows the reopened frame
  int32_t lost, lostRest;   // the loss run: its first and resting frames
  int32_t dx, dy;           // offset of the variant's pictures
};
inline constexpr std::array<TTerbinVariant, 5> TerbinVariants = {{
    {15, 17, 22, 26, 27, 27, -14, 0},
    {28, 30, 30, 39, 40, 48, -30, -25},
    {49, 51, 51, 55, 56, 69, 20, 30},
    {70, 72, 72, 76, 77, 80, -32, -10},
    {81, 83, 83, 88, 89, 91, -15, 20},
}};
inline constexpr int32_t kTerbinItemFirstPicture = 256;  // the picture of frame f is 256 + f
inline constexpr int32_t kTerbinItemHidden = 5;          // frames up to this one are not drawn
inline constexpr int32_t kTerbinItemClosed = 8;
inline constexpr int32_t kTerbinItemOpening = 14;        // the stage-1 variant is drawn here
inline constexpr int32_t kTerbinItemEmpty = 93, kTerbinItemEmptyRest = 94;
inline constexpr int32_t kTerbinItemFrames = 95;

// How each of the 95 frames is drawn: the offset of its picture and its motion.
enum class TItemMotion : uint8_t { kSway, kStill, kBob };  // closed sways, resting prizes bob
struct TTerbinItemFrame {
  int32_t dx, dy;
  TItemMotion motion;
};
extern const std::array<TTerbinItemFrame, kTerbinItemFrames> TerbinItemFrames;

// --- The extra bonus ---

extern uint32_t gTerbinExtraPrize;   // the prize in credits
extern int32_t gTerbinExtraDigits;   // how many leading digits of the prize are shown

void DrawTerbinExtraBonus();
