// The cabinet program: the main window on the SDL window backend. Its one option,
// --operator-inputs, lets four function keys stand in for the operator's inputs at a desk.
#include <cstdio>
#include <cstring>

#include "devices/desk_inputs.h"
#include "cabinet/main_window.h"
#include "kernel/log.h"
#include "platform/audio.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], kDeskInputsOption) == 0) {
      EnableDeskInputs();
    } else {
      std::fprintf(stderr, "usage: cabinet [%s]\n", kDeskInputsOption);
      return 2;
    }
  }
  plat::WindowBackend* window = plat::CreateWindowBackend("Selvaris Games");
  if (!window) return 1;
  TForm1 form;
  form.FormCreate();
  if (!plat::AudioDeviceOpen()) LogAdd("No sound device: the cabinet runs silent");
  return plat::RunWindow(window, form);
}
