// The cabinet program: the main window on the SDL window backend.
#include "cabinet/main_window.h"
#include "platform/platform.h"

int main() {
  plat::WindowBackend* window = plat::CreateWindowBackend("Selvaris Games");
  if (!window) return 1;
  TForm1 form;
  form.FormCreate();
  return plat::RunWindow(window, form);
}
