// Host of the tool windows: one fixed-size window whose whole client area is one Dear ImGui
// panel, on SDL2 with SDL's renderer; or, for tests, ImGui with no renderer at all, where a
// frame is built and its texts are read back.
#pragma once
#include <string>

#include "platform/pictures.h"

namespace plat {

// What a tool window draws and how it is told to close.
class ToolUi {
 public:
  virtual ~ToolUi() = default;
  virtual void Frame() = 0;         // one frame's content, with ImGui calls, in the host's panel
  virtual bool WantsClose() const = 0;
  virtual void Close() = 0;         // the window is being closed from its frame
};

// Opens a fixed dialog window of w x h pixels captioned caption and builds frames until the UI
// wants to close or the window is closed (then Close runs). A frame is built whenever input
// arrives and at least every pollMs. Returns 0, or 1 when the window could not be opened.
int RunToolWindow(const std::string& caption, int w, int h, ToolUi& ui, int pollMs = 100);

// The panel that fills the whole window, around the UI's frame (ImGui::End closes it).
void BeginToolPanel();

// A texture of the picture (pattern 0, colour key see-through) for ImGui::Image, valid while
// the window lasts; null when there is no window or the picture is empty.
void* ToolTexture(const Picture& picture);

// Headless host: an ImGui context of w x h pixels with the built-in font and no renderer.
class HeadlessToolHost {
 public:
  HeadlessToolHost(int w, int h);
  ~HeadlessToolHost();
  HeadlessToolHost(const HeadlessToolHost&) = delete;
  HeadlessToolHost& operator=(const HeadlessToolHost&) = delete;

  // One frame of ui with the mouse at (x, y), its button down when pressed; returns every text
  // the frame rendered, one line per row of text. The first call builds a frame before it,
  // without input, as a window's first frame only measures it.
  std::string Frame(ToolUi& ui, float x = -1, float y = -1, bool pressed = false);

 private:
  void* context_;
  bool warm_ = false;  // a new ImGui window shows its items from its second frame
};

}  // namespace plat
