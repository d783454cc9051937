/*
 * Ends the work on a fatal error: the message is logged first, then the timer is stopped, the
 * screen painted and the exception thrown.
 */
#include "kernel/fatal.h"

#include "kernel/log.h"
#include "platform/canvas.h"
#include "platform/platform.h"

bool gFatalStopped = false;

void DrawFatalScreen(const std::string& msg) {
  plat::Backend& b = plat::TheBackend();
  // Without a drawable surface nothing is painted; FatalError has logged the message by then.
  if (!b.CanDraw()) return;
  plat::Surface& s = b.Back();
  plat::FillRect(s, 0, 0, plat::kScreenW, plat::kScreenH, 0x0000FF);
  plat::Font font{"Arial", 8, true, 0xFFFFFF};
  plat::TextOut(s, 10, 185, "Program terminated becouse -", font);
  plat::TextOut(s, 10, 200, msg, font);
  b.Flip();
}

void FatalError(const std::string& msg) {
  const std::string bar(68, '!');
  LogAdd(bar);
  LogAdd("ERROR!!");
  LogAdd(msg);
  LogAdd(bar);
  plat::TheBackend().SetTimer(12, false);
  DrawFatalScreen(msg);
  // Set before the throw, since nothing after it runs.
  gFatalStopped = true;
  throw FatalStop{msg};
}
