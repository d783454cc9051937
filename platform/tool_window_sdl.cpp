// The tool windows on SDL2 with an OpenGL context, under Dear ImGui's SDL and OpenGL 2 backends.
#include <GL/gl.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl2.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cstdio>
#include <vector>

#include "platform/tool_window.h"

namespace plat {

// Declared here because the shared header does not offer it; it serves the calls made while no
// tool window is open.
void* HeadlessToolTexture(const Picture& picture);

namespace {

bool gToolWindowOpen = false;      // a tool window and its GL context exist
std::vector<GLuint> gToolTextures;  // made for it, freed when it closes

}  // namespace

// Turns pattern 0 into a new OpenGL texture on each call. Handles are not shared between equal
// pictures, and they pile up until the window closes, so a caller should keep the handle rather
// than ask again every frame.
void* ToolTexture(const Picture& picture) {
  if (!gToolWindowOpen) return HeadlessToolTexture(picture);
  if (picture.Empty()) return nullptr;
  const int w = picture.Width(), h = picture.Height();
  std::vector<uint32_t> rgba(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint16_t p = picture.At(x, y);
      uint8_t r, g, b;
      Rgb565ToRgb(p, r, g, b);
      // The key is compared as the raw RGB565 value, before the expansion to 8 bits.
      const uint8_t a = picture.transparent && p == picture.key ? 0 : 255;
      // Red sits in the lowest byte, so on a little-endian machine the bytes lie in memory as R,
      // G, B, A, the order the upload asks for.
      rgba[size_t(y) * size_t(w) + size_t(x)] = uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 |
                                                uint32_t(a) << 24;
    }
  }
  GLuint t = 0;
  glGenTextures(1, &t);
  if (!t) return nullptr;
  glBindTexture(GL_TEXTURE_2D, t);
  // OpenGL's default minifying filter expects mipmaps. Only level 0 is uploaded, so without this
  // line the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // A row length of 0 means tightly packed rows, undoing any other value left in the unpack state.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  gToolTextures.push_back(t);
  return reinterpret_cast<void*>(intptr_t(t));
}

int RunToolWindow(const std::string& caption, int w, int h, ToolUi& ui, int pollMs) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "%s: cannot start the video: %s\n", caption.c_str(), SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_OPENGL);
  SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!gl) {
    std::fprintf(stderr, "%s: cannot open the window: %s\n", caption.c_str(), SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  SDL_GL_MakeCurrent(window, gl);
  SDL_GL_SetSwapInterval(1);
  // Set only once the context is current, because from here on ToolTexture makes OpenGL calls.
  gToolWindowOpen = true;

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::StyleColorsClassic();
  ImGui_ImplSDL2_InitForOpenGL(window, gl);
  ImGui_ImplOpenGL2_Init();

  // A press and its release within one wait still need a frame each, so after input a few
  // frames follow at once.
  int eager = 2;
  while (!ui.WantsClose()) {
    SDL_Event e;
    // While frames are owed the queue is only polled; otherwise the loop sleeps until input or
    // pollMs. A timeout still builds a frame.
    bool got = eager > 0 ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, pollMs);
    bool quit = false;
    while (got) {
      ImGui_ImplSDL2_ProcessEvent(&e);
      if (e.type == SDL_QUIT ||
          (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
        quit = true;
      // With the decrement below, input yields this frame and two more before the loop waits
      // again.
      eager = 3;
      got = SDL_PollEvent(&e);
    }
    if (quit) {
      // Close runs only when the window is closed from outside; a UI that asked to close itself
      // ends the loop without it.
      ui.Close();
      break;
    }
    if (eager > 0) --eager;
    // The backends go first, as they supply the display size, time and mouse that ImGui::NewFrame
    // works with.
    ImGui_ImplOpenGL2_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    BeginToolPanel();
    ui.Frame();
    ImGui::End();
    ImGui::Render();
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    glViewport(0, 0, int(size.x), int(size.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(window);
  }

  ImGui_ImplOpenGL2_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  // Textures must go while their OpenGL context still exists.
  if (!gToolTextures.empty()) glDeleteTextures(GLsizei(gToolTextures.size()), gToolTextures.data());
  gToolTextures.clear();
  gToolWindowOpen = false;
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace plat
