// The seam between the cabinet program and the machine it runs on. Nothing outside platform/
// includes SDL, SQLite or zlib; the kernel talks to a Backend, draws into a Surface and uses the
// small services declared in the other platform headers.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;

// The back buffer: 640 x 480 pixels of RGB565, rows without padding.
struct Surface {
  uint16_t px[kScreenW * kScreenH];
  uint16_t* Row(int y) { return px + y * kScreenW; }
  const uint16_t* Row(int y) const { return px + y * kScreenW; }
};

// Colours in the cabinet's $BBGGRR convention (red in the lowest byte).
constexpr uint16_t Rgb565FromBgr(uint32_t bgr) {
  uint32_t r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, b = (bgr >> 16) & 0xFF;
  return uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
constexpr uint16_t Rgb565(uint8_t r, uint8_t g, uint8_t b) {
  return uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
// Expands one RGB565 pixel to 8-bit components, replicating the high bits into the low ones.
inline void Rgb565ToRgb(uint16_t p, uint8_t& r, uint8_t& g, uint8_t& b) {
  uint8_t r5 = p >> 11, g6 = (p >> 5) & 63, b5 = p & 31;
  r = uint8_t((r5 << 3) | (r5 >> 2));
  g = uint8_t((g6 << 2) | (g6 >> 4));
  b = uint8_t((b5 << 3) | (b5 >> 2));
}

// Modifier bits of a key press.
enum : uint8_t { kShiftKey = 1, kAltKey = 2, kCtrlKey = 4 };

// What the program gives the backend: its tick, its key handler and its close handler.
class App {
 public:
  virtual ~App() = default;
  virtual void Tick() = 0;
  virtual void KeyDown(uint16_t key, uint8_t shift) = 0;  // Windows virtual-key code
  virtual void Close() = 0;                                // the window is closing
};

// The window (or its headless stand-in).
class Backend {
 public:
  virtual ~Backend() = default;
  virtual Surface& Back() = 0;         // the back buffer every frame is drawn into
  virtual bool CanDraw() = 0;          // the surface exists and can take a frame
  virtual void Flip() = 0;             // show the back buffer
  virtual void SetTimer(int intervalMs, bool enabled) = 0;
  virtual bool TimerEnabled() const = 0;
  // Mouse in pixels of the 640 x 480 picture (may lie outside it) and the first button.
  virtual void Mouse(int& x, int& y, bool& button) = 0;
  virtual void ToggleFullScreen() = 0;
  virtual bool FullScreen() const = 0;
  virtual void RequestClose() = 0;     // close the window; the App's Close runs
  virtual void SetLamps(const uint8_t lamps[9]) { (void)lamps; }  // button lamps a person can see
};

// The backend in use; set once by the program entry before the kernel starts.
Backend& TheBackend();
void SetBackend(Backend* backend);

// Window backend on SDL2: a real 640 x 480 window with the given caption. Run() enters the event
// loop and returns when the window has closed.
class WindowBackend;
WindowBackend* CreateWindowBackend(const std::string& caption);
int RunWindow(WindowBackend* window, App& app);

// Headless backend: same interface, nothing shown; tests and tools drive App::Tick themselves.
class HeadlessBackend : public Backend {
 public:
  Surface& Back() override { return surface_; }
  bool CanDraw() override { return canDraw; }
  void Flip() override { ++flips; }
  void SetTimer(int intervalMs, bool enabled) override { interval = intervalMs; enabled_ = enabled; }
  bool TimerEnabled() const override { return enabled_; }
  void Mouse(int& x, int& y, bool& button) override { x = mouseX; y = mouseY; button = mouseDown; }
  void ToggleFullScreen() override { full_ = !full_; }
  bool FullScreen() const override { return full_; }
  void RequestClose() override { closeRequested = true; }
  void SetLamps(const uint8_t l[9]) override { for (int i = 0; i < 9; ++i) lamps[i] = l[i]; }

  bool canDraw = true;
  uint64_t flips = 0;
  int interval = 0;
  int mouseX = 0, mouseY = 0;
  bool mouseDown = false;
  bool closeRequested = false;
  uint8_t lamps[9] = {};

 private:
  Surface surface_{};
  bool enabled_ = false;
  bool full_ = false;
};

// Milliseconds and a high-resolution counter, for seeding and timing.
uint64_t Milliseconds();
uint64_t PerformanceCounter();

// The processors this process may run on (its affinity mask), at least 1.
unsigned UsableProcessors();

// Writes a surface as a PNG file; false with a reason on failure.
bool SavePng(const Surface& s, const std::string& path, std::string* error = nullptr);

}  // namespace plat
