// Drawing on the service screens: the service font (Arial 12 bold) in its colours, pens of one
// and two pixels, the dotted pen, the calibration cross and the message frame.
#pragma once
#include <cstdint>
#include <string>

// Colours, $BBGGRR.
inline constexpr uint32_t kServiceGreen = 0x00FF00;
inline constexpr uint32_t kServiceGrey = 0xBF9090;   // 90 90 BF
inline constexpr uint32_t kServiceRed = 0x0000FF;
inline constexpr uint32_t kServiceDarkGreen = 0x005000;
inline constexpr uint32_t kServiceBlack = 0x000000;
inline constexpr uint32_t kServiceWhite = 0xFFFFFF;

// Text in the service font, transparent, top-left at (x, y).
void ServiceText(int32_t x, int32_t y, const std::string& text, uint32_t colour = kServiceGreen);
// The same on a black box behind the text.
void ServiceTextOnBlack(int32_t x, int32_t y, const std::string& text, uint32_t colour = kServiceGreen);
// Filled rectangle, left and top inside, right and bottom outside.
void ServiceFill(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour);
// A line of a pen width 1 or 2 from (x1, y1) to (x2, y2), horizontal or vertical.
void ServiceLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint32_t colour);
// The outline of a rectangle in a pen of width 1 or 2.
void ServiceFrame(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, uint32_t colour);
// The outline in a dotted pen of width 1: one pixel drawn, one left, along each edge.
void ServiceDottedFrame(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour);
// The message frame: screen black, green lines of width 2 at y 30 and y 450.
void DrawMessageFrame();
// A white cross of 40 pixels over a black-filled circle of diameter 32 centred on (x, y).
void DrawCalibrationCross(int32_t x, int32_t y);
