// The message screens of the service mode and the choice of screen by state.
#include "service/service_screens.h"

#include <string>

#include "kernel/game_catalogue.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/touch.h"
#include "presentation/resources.h"
#include "service/service.h"
#include "service/service_draw.h"
#include "service/update.h"

namespace {

// Draws the service mode's screens from the current state, without changing it. DrawServiceScreen
// finds the state's range in kScreens and calls its drawing procedure; those here first lay down a
// black screen or a message frame and then put text over it. What they show comes from variables
// that the state procedures and the touch input keep, such as gStateTicks, gCodePresses and
// gServiceRow, so texts and positions must be kept in step with those procedures.
constexpr uint32_t kInitFirstText = 300;

// A text shown only in the first half of each period of 2 x p ticks of the state.
bool BlinkOn(uint16_t p) { return StatePhase(2, p) == 0; }

// Shows how many presses were made and not which: after two presses, stars stand at x 290 and 298
// and dashes fill the remaining places.
void DrawPinMarks() {
  for (int32_t i = 0; i < kPinPresses; ++i) ServiceText(290 + 8 * i, 250, i < gCodePresses ? "*" : "-");
}

void Black() { ServiceFill(0, 0, 640, 480, kServiceBlack); }

// Both ends of the range are included; a screen for one state has first equal to last.
struct TScreen {
  uint16_t first, last;
  void (*draw)();
};
// The ranges do not overlap, so their order does not matter. A new service state that gets drawn
// needs an entry here, or DrawServiceScreen ends in FatalError.
const TScreen kScreens[] = {
    {250, 251, DrawServicePage},      {252, 253, DrawCalibrationScreen}, {254, 254, DrawCalibrationDone},
    {255, 255, DrawTouchTest},        {256, 256, DrawNewPinEntry},       {257, 257, DrawPinChanged},
    {260, 260, DrawInitConfirm},      {261, 261, DrawInitDone},          {265, 265, DrawMonitorTest},
    {270, 270, DrawFinanceBlockConfirm}, {271, 271, DrawFinanceBlocked}, {275, 275, DrawKeyWait},
    {276, 276, DrawKeySaved},         {280, 281, DrawPinEntry},          {282, 282, DrawWrongPin},
    {285, 286, DrawGameEraseConfirm}, {293, 293, DrawUpdateConfirm},     {294, 294, DrawUpdateProgress},
    {295, 295, DrawUpdateDone},       {296, 296, DrawUpdateTerminated},
};

}  // namespace

void DrawServiceScreen() {
  for (const TScreen& s : kScreens)
    if (gState >= s.first && gState <= s.last) return s.draw();
  FatalError("Not found drawing proc in DrawServiceScreen");
}

void DrawCalibrationScreen() {
  Black();
  // Each cross must lie inside the square its procedure accepts: (32, 32) is within -120 to 120
  // for v252, and (608, 448) is within 520 to 760 by 360 to 600 for v253.
  if (gState == 252) DrawCalibrationCross(32, 32);
  else DrawCalibrationCross(608, 448);
  ServiceText(208, 220, "TOUCH CROSS TO CALIBRATE");
}

void DrawCalibrationDone() {
  Black();
  ServiceText(220, 220, "CALIBRATION COMPLETE!");
}

void DrawTouchTest() {
  Black();
  // The cross is drawn at the current touch position, so it moves with the finger until a button
  // ends v255.
  DrawCalibrationCross(gTouchX, gTouchY);
  ServiceText(220, 220, "PRESS ANY KEY TO EXIT");
}

void DrawPinEntry() {
  DrawMessageFrame();
  ServiceText(100, 220, "PLEASE ENTER PASSWORD OR PRESS START TO EXIT");
  DrawPinMarks();
}

void DrawNewPinEntry() {
  DrawMessageFrame();
  ServiceText(60, 220, "ENTER NEW PASSWORD OR PRESS START TO DISCARD CHANGES");
  DrawPinMarks();
}

void DrawPinChanged() {
  DrawMessageFrame();
  ServiceText(240, 220, "PASSWORD CHANGED");
}

void DrawWrongPin() {
  DrawMessageFrame();
  if (BlinkOn(8)) ServiceText(220, 230, "INCORRECT PASSWORD!!", kServiceRed);
}

void DrawInitConfirm() {
  DrawMessageFrame();
  ServiceText(140, 220, "A YOU SURE? ALL SATISTICS WILL BE DELETED!", kServiceRed);
  // The button named here has to match the one v260 passes to Confirmation.
  ServiceText(60, 240, "PRESS BET BUTTON TO INIT MACHINE, OTHER BUTTON - CANCEL", kServiceRed);
}

void DrawInitDone() {
  DrawMessageFrame();
  if (!BlinkOn(15)) return;
  // State 261 lasts 601 ticks, so the first text has the ticks below 300 and the second the rest.
  // The initialisation itself was done when the state was entered.
  if (gStateTicks < kInitFirstText) ServiceText(236, 230, "MACHINE INITIALIZED..", kServiceRed);
  else ServiceText(193, 230, "ALL DEVICE AUTOCONFIGURATED..", kServiceRed);
}

void DrawFinanceBlockConfirm() {
  DrawMessageFrame();
  ServiceText(110, 220, "A YOU SURE? ALL FINANCE SETUP WILL BE BLOCKED!", kServiceRed);
  ServiceText(60, 240, "PRESS PAY BUTTON TO INIT MACHINE, OTHER BUTTON - CANCEL", kServiceRed);
}

void DrawFinanceBlocked() {
  DrawMessageFrame();
  if (BlinkOn(15)) ServiceText(260, 230, "PROTECTION..", kServiceRed);
}

void DrawKeyWait() {
  DrawMessageFrame();
  ServiceText(245, 230, "TOUCH I-BUTTON..");
}

void DrawKeySaved() {
  DrawMessageFrame();
  if (BlinkOn(15)) ServiceText(250, 230, "I-BUTTON SAVED");
}

void DrawGameEraseConfirm() {
  DrawMessageFrame();
  // The row is checked before gMenuGames is read, since the list may be empty or shorter than the
  // cursor's row. With no valid game the title stays empty and the question is still drawn.
  const int32_t g = gServiceRow >= 0 && gServiceRow < gGamesCount ? gMenuGames[gServiceRow] : -1;
  const std::string title = g >= 0 && g < kGameCount ? kGames[g].title : "";
  ServiceText(110, 220, "A YOU SURE? GAME " + title + " WILL BE DELETED", kServiceRed);
  ServiceText(60, 240, "PRESS PAY BUTTON TO ERASE GAME, OTHER BUTTON - CANCEL", kServiceRed);
}

void DrawMonitorTest() {
  static constexpr uint32_t kGreyBars[8] = {0x000000, 0x222222, 0x444444, 0x666666,
                                            0x888888, 0xAAAAAA, 0xCCCCCC, 0xFFFFFF};
  // $BBGGRR: white, yellow, blue, green, magenta, red, navy, black.
  static constexpr uint32_t kColourBars[8] = {0xFFFFFF, 0x00FFFF, 0xFF0000, 0x008000,
                                              0xFF00FF, 0x0000FF, 0x800000, 0x000000};
  Black();
  ServiceLine(1, 1, 639, 1, 2, kServiceWhite);
  ServiceLine(639, 1, 639, 479, 2, kServiceWhite);
  ServiceLine(1, 479, 639, 479, 2, kServiceWhite);
  ServiceLine(1, 0, 1, 479, 2, kServiceWhite);
  // 20 by 15 squares of 32 pixels cover 640 by 480. Squares whose column and row are both even or
  // both odd turn white; the others keep the black laid down first.
  for (int32_t i = 0; i < 20; ++i)
    for (int32_t j = 0; j < 15; ++j)
      if (i % 2 == j % 2) ServiceFill(32 * i, 32 * j, 32 * i + 31, 32 * j + 31, kServiceWhite);
  // Eight bars of 64 pixels run from x 64 to 575, greys above and colours below. They come after
  // the chequerboard because they paint over it.
  for (int32_t k = 0; k < 8; ++k) {
    ServiceFill(64 + 64 * k, 96, 127 + 64 * k, 191, kGreyBars[k]);
    ServiceFill(64 + 64 * k, 288, 127 + 64 * k, 383, kColourBars[k]);
  }
  ServiceDottedFrame(10, 10, 629, 469, kServiceWhite);
  // A black box of 224 by 32 pixels keeps the text readable over the pattern; it is drawn in the
  // dark half of the blink too.
  ServiceFill(208, 208, 431, 239, kServiceBlack);
  if (BlinkOn(15)) ServiceText(221, 216, "PRESS ANY KEY TO EXIT");
}
