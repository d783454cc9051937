/*
 * Builds tool-window frames without a renderer and returns their text. The headless host keeps an
 * ImGui context of its own, makes it current for each frame, and wraps the UI's content in the
 * same full-window panel that the real window uses. Mouse state is set before the frame starts,
 * and the text is captured while the panel is still open.
 */
#include "platform/tool_window.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace plat {

namespace {
int gFakeTextures = 0;  // headless texture handles only need to be distinct and non-null
}

void* HeadlessToolTexture(const Picture& picture) {
  return picture.Empty() ? nullptr : reinterpret_cast<void*>(intptr_t(++gFakeTextures));
}

void BeginToolPanel() {
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  // The size is read again on each frame, so the panel follows the display size of the current
  // context.
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("##panel", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
}

HeadlessToolHost::HeadlessToolHost(int w, int h) {
  IMGUI_CHECKVERSION();
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
  ImGuiIO& io = ImGui::GetIO();
  // No settings file is read or written, so one run cannot influence the next.
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(float(w), float(h));
  io.DeltaTime = 1.0f / 30;
  unsigned char* pixels;
  int tw, th;
  io.Fonts->AddFontDefault();
  // Fetching the pixels also builds the font atlas, which ImGui needs before its first frame even
  // though nothing uploads it here.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &tw, &th);
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(intptr_t(1)));
  if (previous) ImGui::SetCurrentContext(previous);
}

HeadlessToolHost::~HeadlessToolHost() {
  ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
}

std::string HeadlessToolHost::Frame(ToolUi& ui, float x, float y, bool pressed) {
  ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
  ImGuiIO& io = ImGui::GetIO();
  if (!warm_) {
    io.MousePos = ImVec2(-1, -1);
    io.MouseDown[0] = false;
    ImGui::NewFrame();
    BeginToolPanel();
    ui.Frame();
    ImGui::End();
    ImGui::Render();
    warm_ = true;
  }
  // One call is one mouse state, so a click takes two calls at the same point: first pressed, then
  // released.
  io.MousePos = ImVec2(x, y);
  io.MouseDown[0] = pressed;
  ImGui::NewFrame();
  BeginToolPanel();
  // the log ends with the panel, so it is read just before
  ImGui::LogBegin(ImGuiLogType_Buffer, 99);
  ui.Frame();
  // The text is copied out here because finishing the log clears the buffer.
  std::string text = GImGui->LogBuffer.c_str();
  ImGui::LogFinish();
  ImGui::End();
  ImGui::Render();
  return text;
}

}  // namespace plat
