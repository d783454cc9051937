// The update's screens on the service message frame, and the progress frames of the copy.
#include <algorithm>
#include <string>

#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "service/update.h"

namespace {

constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kDarkGreen = 0x005000;
constexpr uint32_t kBlack = 0x000000;

// The progress bar: its outline, and the band inside that the bytes written fill.
constexpr int kBarLeft = 22, kBarTop = 342, kBarBottom = 358, kBarWidth = 596;
constexpr uint32_t kDoneChecking = 300;  // ticks of "CHECK NEW FILE..." before the restart call

plat::Surface& Screen() { return plat::TheBackend().Back(); }

void Say(int x, int y, const std::string& text, uint32_t colour = kGreen) {
  plat::TextOut(Screen(), x, y, text, plat::Font{"Arial", 12, true, colour});
}

// Black screen, a green rule of two pixels at the top and at the bottom.
void DrawMessageFrame() {
  plat::Surface& s = Screen();
  plat::FillRect(s, 0, 0, plat::kScreenW, plat::kScreenH, kBlack);
  plat::FillRect(s, 15, 29, 625, 31, kGreen);
  plat::FillRect(s, 15, 449, 625, 451, kGreen);
}

// A rectangle's outline in a pen of two pixels centred on its edges.
void DrawOutline(int left, int top, int right, int bottom, uint32_t colour) {
  plat::Surface& s = Screen();
  plat::FillRect(s, left - 1, top - 1, right + 1, top + 1, colour);
  plat::FillRect(s, left - 1, bottom - 1, right + 1, bottom + 1, colour);
  plat::FillRect(s, left - 1, top - 1, left + 1, bottom + 1, colour);
  plat::FillRect(s, right - 1, top - 1, right + 1, bottom + 1, colour);
}

// Share of the total written, in parts of scale; an empty total shows nothing written.
int32_t WrittenShare(int32_t scale) {
  if (gPackageTotal == 0) return 0;
  const uint64_t share = uint64_t(gPackageWritten) * uint64_t(scale) / gPackageTotal;
  return int32_t(std::min<uint64_t>(share, uint64_t(scale)));
}

}  // namespace

void DrawUpdateConfirm() {
  DrawMessageFrame();
  Say(220, 60, "UPLOAD NEW SOFTWARE");
  Say(30, 118, "UPDATE NAME:  " + gPackageName);
  Say(85, 230, "PRESS \"START\" BUTTON TO DOWNLOAD NEW SOFTWARE");
  Say(225, 250, "OTHER KEY TO TERMINATE");
}

void DrawUpdateProgress() {
  DrawMessageFrame();
  DrawOutline(20, 340, 620, 360, kGreen);
  Say(220, 200, "DOWNLOAD IN PROGRESS..", kRed);
  Say(275, 220, "PLEASE WAIT", kRed);
  Say(30, 370, "UPDATE NAME:  " + gPackageName);
}

void DrawUpdateDone() {
  DrawMessageFrame();
  if (gStateTicks < kDoneChecking) {
    Say(235, 220, "CHECK NEW FILE...");
    return;
  }
  Say(235, 220, "DOWNLOAD COMPLETED");
  if (TickPhase(2, 12) == 0) Say(228, 240, "PLEASE RESTART SYSTEM");
}

void DrawUpdateTerminated() {
  DrawMessageFrame();
  Say(235, 227, "UPDATE TERMINATED");
}

void ShowUpdateProgress() {
  plat::Backend& b = plat::TheBackend();
  if (!b.CanDraw()) return;
  plat::Surface& s = b.Back();
  plat::FillRect(s, 0, 0, plat::kScreenW, plat::kScreenH, kBlack);
  DrawUpdateProgress();
  plat::FillRect(s, 300, kBarTop, 340, kBarBottom, kBlack);
  plat::FillRect(s, kBarLeft, kBarTop, kBarLeft + WrittenShare(kBarWidth), kBarBottom, kDarkGreen);
  Say(313, 341, std::to_string(WrittenShare(100)) + " %");
  b.Flip();
}

void DrawUpdateScreen() {
  switch (gState) {
    case 293: DrawUpdateConfirm(); break;
    case 294: DrawUpdateProgress(); break;
    case 295: DrawUpdateDone(); break;
    case 296: DrawUpdateTerminated(); break;
    default: FatalError("Not found drawing proc in DrawServiceScreen");
  }
}
