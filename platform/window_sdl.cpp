// The window backend on SDL2: the 640 x 480 RGB565 picture through a streaming texture, the
// button-lamp strip below it, the 12 ms timer, keys as Windows virtual-key codes and the mouse.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/audio.h"
#include "platform/keys.h"
#include "platform/lamp_strip.h"
#include "platform/platform.h"

namespace plat {


namespace {

constexpr int kStripH = kLampStripH;  // below the picture; the picture is never covered

// SDL key to the Windows virtual-key code the button read expects.
uint16_t VirtualKey(SDL_Keycode c, SDL_Scancode place) {
  // The number row gives its digits in every layout, and a layout without Latin letters
  // (Cyrillic) keeps the Latin letters on their keys, as the Windows virtual keys do.
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return uint16_t('1' + (place - SDL_SCANCODE_1));
  // Zero needs its own test because SDL places its scancode after 9, while the character '0' comes
  // before '1'.
  if (place == SDL_SCANCODE_0) return uint16_t('0');
  // Letters follow the layout, not the place: the key that types "a" gives 'A' wherever it sits.
  // SDL's letter keycodes are lower case and virtual keys are upper case.
  if (c >= SDLK_a && c <= SDLK_z) return uint16_t('A' + (c - SDLK_a));
  // This takes characters beyond ASCII on a letter key, such as the Cyrillic one on the A key,
  // which gives 'A'. Arrows and function keys carry the scancode mask bit and so fall outside the
  // range.
  if (c >= 0x80 && c < SDLK_SCANCODE_MASK && place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z)
    return uint16_t('A' + (place - SDL_SCANCODE_A));
  if (c >= SDLK_0 && c <= SDLK_9) return uint16_t('0' + (c - SDLK_0));
  // F1 to F12 become 112 to 123. F13 and up are a separate run in SDL's numbering, so the default
  // branch below continues them from 124.
  if (c >= SDLK_F1 && c <= SDLK_F12) return uint16_t(112 + (c - SDLK_F1));
  switch (c) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_SPACE: return 32;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    // Left and right modifiers share one code, so the program cannot tell them apart by key.
    case SDLK_LSHIFT: case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL: case SDLK_RCTRL: return 17;
    case SDLK_LALT: case SDLK_RALT: return 18;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_KP_0: return 96;
    case SDLK_KP_1: return 97;
    case SDLK_KP_2: return 98;
    case SDLK_KP_3: return 99;
    case SDLK_KP_4: return 100;
    case SDLK_KP_5: return 101;
    case SDLK_KP_6: return 102;
    case SDLK_KP_7: return 103;
    case SDLK_KP_8: return 104;
    case SDLK_KP_9: return 105;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    // Punctuation is matched by the character the layout gives the key, so the same place on the
    // keyboard can yield another code in another layout.
    case SDLK_MINUS: return 189;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    case SDLK_SEMICOLON: return 186;
    case SDLK_PRINTSCREEN: return 44;
    case SDLK_LGUI: return 91;
    case SDLK_RGUI: return 92;
    case SDLK_APPLICATION: return 93;
    case SDLK_NUMLOCKCLEAR: return 144;
    case SDLK_SCROLLLOCK: return 145;
    default:
      if (c >= SDLK_F13 && c <= SDLK_F24) return uint16_t(124 + (c - SDLK_F13));
      return 255;  // a key without a code of its own still counts as "another key"
  }
}

}  // namespace

// Opens the file-local mapping to other code, with plain integers in place of SDL's types.
uint16_t VirtualKeyCode(int32_t keycode, int32_t scancode) {
  return VirtualKey(SDL_Keycode(keycode), SDL_Scancode(scancode));
}

// Owns the SDL window, its renderer and two textures, one for the picture and one for the lamp
// strip. Create has to succeed before anything else is called. Drawing goes from surface_ to the
// picture texture in Flip and from both textures to the window in Present. Events, ticks and
// drawing all happen on the thread that calls Run.
class WindowBackend : public Backend {
 public:
  // Returns false at the first step that fails and leaves what was already made to the destructor.
  bool Create(const std::string& caption) {
    // The second try leaves out audio, so a machine whose sound cannot start still gets its
    // window.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0 &&
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
      std::fprintf(stderr, "cabinet: cannot start SDL: %s\n", SDL_GetError());
      return false;
    }
    // SDL reads this hint when a texture is created, so it must come before the textures. "0"
    // picks nearest-pixel scaling, which keeps the pixels sharp in full screen.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenW, kScreenH + kStripH, SDL_WINDOW_SHOWN);
    if (!window_) {
      std::fprintf(stderr, "cabinet: cannot create the window: %s\n", SDL_GetError());
      return false;
    }
    SDL_SetWindowAlwaysOnTop(window_, SDL_TRUE);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      std::fprintf(stderr, "cabinet: cannot create a renderer: %s\n", SDL_GetError());
      return false;
    }
    // From here on drawing uses picture coordinates, and SDL scales and letterboxes them to the
    // real window size.
    SDL_RenderSetLogicalSize(renderer_, kScreenW, kScreenH + kStripH);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                 kScreenW, kScreenH);
    strip_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               kScreenW, kStripH);
    if (!picture_ || !strip_) {
      std::fprintf(stderr, "cabinet: cannot create the frame texture: %s\n", SDL_GetError());
      return false;
    }
    // surface_ has no initialiser of its own, so without this the first frame could hold leftover
    // memory.
    std::memset(surface_.px, 0, sizeof surface_.px);
    stripPixels_.assign(size_t(kScreenW) * kStripH, 0xFF000000u);
    RedrawStrip();
    SDL_RaiseWindow(window_);
    OpenAudioDevice();  // no sound device is no failure: the cabinet plays silently
    Present();
    return true;
  }

  // Also runs after a Create that stopped halfway, hence the null tests. Textures go before the
  // renderer that made them, and audio is closed before SDL shuts down.
  ~WindowBackend() override {
    CloseAudioDevice();
    if (strip_) SDL_DestroyTexture(strip_);
    if (picture_) SDL_DestroyTexture(picture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  Surface& Back() override { return surface_; }
  bool CanDraw() override { return picture_ != nullptr; }
  void Flip() override {
    // The pitch is in bytes: 640 pixels of 2 bytes make 1280. The surface is copied, so the next
    // frame can be drawn over the last one.
    SDL_UpdateTexture(picture_, nullptr, surface_.px, kScreenW * 2);
    Present();
  }
  // Only stores the settings; Run reads them on each pass. The time of the last tick is not reset,
  // so a timer switched on after a long pause may fire at once.
  void SetTimer(int intervalMs, bool enabled) override {
    interval_ = intervalMs;
    timerOn_ = enabled;
  }
  bool TimerEnabled() const override { return timerOn_; }
  void Mouse(int& x, int& y, bool& button) override {
    int wx = 0, wy = 0;
    uint32_t buttons = SDL_GetMouseState(&wx, &wy);
    float lx = 0, ly = 0;
    // Undo the letterboxing of full screen: positions are pixels of the 640 x 480 picture.
    SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
    // Rounding down keeps positions just left of or above the picture negative: -0.5 becomes -1,
    // where a plain cast would give 0, inside it.
    x = int(std::floor(lx));
    y = int(std::floor(ly));
    button = (buttons & SDL_BUTTON_LMASK) != 0;
  }
  void ToggleFullScreen() override {
    full_ = !full_;
    // Full screen is a borderless window over the whole display, the picture letterboxed in it;
    // this needs nothing of a window manager.
    if (full_) {
      // The position is saved before the window moves, as it is needed for the way back.
      SDL_GetWindowPosition(window_, &savedX_, &savedY_);
      // Preset to the normal size, which remains in use if the display's bounds cannot be read.
      SDL_Rect display{0, 0, kScreenW, kScreenH + kStripH};
      SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display);
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowResizable(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
    } else {
      SDL_SetWindowBordered(window_, SDL_TRUE);
      SDL_SetWindowResizable(window_, SDL_TRUE);
      SDL_SetWindowSize(window_, kScreenW, kScreenH + kStripH);
      SDL_SetWindowPosition(window_, savedX_, savedY_);
    }
    SDL_ShowCursor(full_ ? SDL_DISABLE : SDL_ENABLE);
    Present();
  }
  bool FullScreen() const override { return full_; }
  void RequestClose() override { closeRequested_ = true; }
  void SetLamps(const uint8_t lamps[9]) override {
    // Unchanged lamps cost no redraw. Changed ones are uploaded here but appear only at the next
    // Present.
    if (std::memcmp(lamps, lamps_, 9) == 0) return;
    std::memcpy(lamps_, lamps, 9);
    RedrawStrip();
  }

  // Handles all waiting events, then runs at most one tick per pass. It ends on a quit event or
  // RequestClose, and App::Close runs once in either case.
  int Run(App& app) {
    uint64_t last = SDL_GetTicks64();
    while (!closeRequested_) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) closeRequested_ = true;
        else if (e.type == SDL_KEYDOWN) {
          // Repeats of a held key are not filtered, so the handler may see several KeyDown calls
          // for one press.
          uint16_t key = VirtualKey(e.key.keysym.sym, e.key.keysym.scancode);
          uint8_t shift = 0;
          if (e.key.keysym.mod & KMOD_SHIFT) shift |= kShiftKey;
          if (e.key.keysym.mod & KMOD_ALT) shift |= kAltKey;
          if (e.key.keysym.mod & KMOD_CTRL) shift |= kCtrlKey;
          app.KeyDown(key, shift);
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          // The window's content may be lost when it is uncovered, so the last uploaded frame is
          // shown again without waiting for a tick.
          Present();
        }
      }
      // A close request found among the events ends the loop before another tick can run.
      if (closeRequested_) break;
      const uint64_t now = SDL_GetTicks64();
      // The timer runs only while the window is the active one; missed ticks are not made up.
      const bool active = (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
      // With an interval of 12 and the last tick at 1000, a pass at 1030 ticks once and the next
      // is due at 1042; the one due at 1024 is dropped.
      if (timerOn_ && active && now - last >= uint64_t(interval_)) {
        last = now;
        app.Tick();
      } else {
        // Moving the start along while inactive makes the first tick after focus returns wait a
        // full interval.
        if (!active) last = now;
        // Gives up the processor for about a millisecond instead of spinning until the next tick.
        SDL_Delay(1);
      }
    }
    app.Close();
    return 0;
  }

 private:
  // Composes the window from the textures alone, so changes to surface_ stay unseen until Flip
  // uploads them. The clear also paints the bars beside a letterboxed picture.
  void Present() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect pic{0, 0, kScreenW, kScreenH};
    SDL_RenderCopy(renderer_, picture_, nullptr, &pic);
    SDL_Rect strip{0, kScreenH, kScreenW, kStripH};
    SDL_RenderCopy(renderer_, strip_, nullptr, &strip);
    SDL_RenderPresent(renderer_);
  }
  void RedrawStrip() {
    // The strip is drawn in memory first and then uploaded whole, at 4 bytes a pixel.
    DrawLampStrip(stripPixels_.data(), kScreenW, kStripH, lamps_);
    SDL_UpdateTexture(strip_, nullptr, stripPixels_.data(), kScreenW * 4);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;
  SDL_Texture* strip_ = nullptr;
  Surface surface_;
  std::vector<uint32_t> stripPixels_;
  uint8_t lamps_[9] = {};
  int interval_ = 1000;
  bool timerOn_ = false;
  bool full_ = false;
  int savedX_ = 0, savedY_ = 0;  // window placement before full screen
  bool closeRequested_ = false;
};

// The window becomes the backend in use only when it is complete. On failure the caller gets null
// and the current backend stays as it was.
WindowBackend* CreateWindowBackend(const std::string& caption) {
  auto* w = new WindowBackend;
  if (!w->Create(caption)) {
    delete w;
    return nullptr;
  }
  SetBackend(w);
  return w;
}

// Takes ownership: the window is deleted here and the pointer is dead afterwards. The backend is
// unset first, so nothing can reach it through TheBackend during or after the deletion.
int RunWindow(WindowBackend* window, App& app) {
  int rc = window->Run(app);
  SetBackend(nullptr);
  delete window;
  return rc;
}

}  // namespace plat
