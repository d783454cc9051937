// prizecheckwin: the prize checker as a window; Start runs passes until Start is pressed again.
#include <cstdio>

#include "platform/tool_window.h"
#include "tools/prizecheck/prizecheck.h"
#include "tools/prizecheckwin/check_window.h"

int main(int argc, char** argv) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: prizecheckwin\n");
    return 2;
  }
  prizecheck::PrepareMachine();
  prizecheck::CheckWindow window;
  return plat::RunToolWindow(prizecheck::kCheckCaption, prizecheck::kCheckWidth,
                             prizecheck::kCheckHeight, window);
}
