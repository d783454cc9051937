// The update's screens on the service message frame, and the progress frames of the copy.
#include <algorithm>
#include <string>

#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "service/service_draw.h"
#include "service/update.h"

namespace {

constexpr uint32_t kGreen = kServiceGreen;
constexpr uint32_t kRed = kServiceRed;
constexpr uint32_t kDarkGreen = kServiceDarkGreen;
constexpr uint32_t kBlack = kServiceBlack;

// The progress bar: its outline, and the band inside that the bytes written fill.
constexpr int kBarLeft = 22, kBarTop = 342, kBarBottom = 358, kBarWidth = 596;
constexpr uint32_t kDoneChecking = 300;  // ticks of "CHECK NEW FILE..." before the restart call

// Share of the total written, in parts of scale; an empty total shows nothing written.
int32_t WrittenShare(int32_t scale) {
  if (gPackageTotal == 0) return 0;
  const uint64_t share = uint64_t(gPackageWritten) * uint64_t(scale) / gPackageTotal;
  return int32_t(std::min<uint64_t>(share, uint64_t(scale)));
}

}  // namespace

void DrawUpdateConfirm() {
  DrawMessageFrame();
  ServiceText(220, 60, "UPLOAD NEW SOFTWARE");
  ServiceText(30, 118, "UPDATE NAME:  " + gPackageName);
  ServiceText(85, 230, "PRESS \"START\" BUTTON TO DOWNLOAD NEW SOFTWARE");
  ServiceText(225, 250, "OTHER KEY TO TERMINATE");
}

void DrawUpdateProgress() {
  DrawMessageFrame();
  ServiceFrame(20, 340, 620, 360, 2, kGreen);
  ServiceText(220, 200, "DOWNLOAD IN PROGRESS..", kRed);
  ServiceText(275, 220, "PLEASE WAIT", kRed);
  ServiceText(30, 370, "UPDATE NAME:  " + gPackageName);
}

void DrawUpdateDone() {
  DrawMessageFrame();
  if (gStateTicks < kDoneChecking) {
    ServiceText(235, 220, "CHECK NEW FILE...");
    return;
  }
  ServiceText(235, 220, "DOWNLOAD COMPLETED");
  if (TickPhase(2, 12) == 0) ServiceText(228, 240, "PLEASE RESTART SYSTEM");
}

void DrawUpdateTerminated() {
  DrawMessageFrame();
  ServiceText(235, 227, "UPDATE TERMINATED");
}

void ShowUpdateProgress() {
  plat::Backend& b = plat::TheBackend();
  if (!b.CanDraw()) return;
  plat::Surface& s = b.Back();
  plat::FillRect(s, 0, 0, plat::kScreenW, plat::kScreenH, kBlack);
  DrawUpdateProgress();
  plat::FillRect(s, 300, kBarTop, 340, kBarBottom, kBlack);
  plat::FillRect(s, kBarLeft, kBarTop, kBarLeft + WrittenShare(kBarWidth), kBarBottom, kDarkGreen);
  ServiceText(313, 341, std::to_string(WrittenShare(100)) + " %");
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
