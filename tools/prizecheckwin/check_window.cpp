#include "tools/prizecheckwin/check_window.h"

#include <imgui.h>

namespace prizecheck {

namespace {
constexpr uint64_t kPassesPerBatch = 20000;  // figures are published after each batch
}

CheckWindow::~CheckWindow() { Stop(); }

void CheckWindow::Publish() {
  Figures f{checker_.InText(), checker_.OutText(), checker_.LoseCreditText(),
            checker_.TotalWinText(), checker_.PercentText()};
  std::lock_guard<std::mutex> guard(lock_);
  figures_ = std::move(f);
  passes_ = checker_.Passes();
}

void CheckWindow::StartStop() {
  if (running_) {
    Stop();
    return;
  }
  running_ = true;
  stop_ = false;
  worker_ = std::thread([this] {
    while (!stop_.load()) {
      checker_.Run(kPassesPerBatch);
      Publish();
    }
  });
}

void CheckWindow::Stop() {
  if (!running_) return;
  stop_ = true;
  checker_.Stop();
  worker_.join();
  running_ = false;
  Publish();
}

void CheckWindow::Close() {
  Stop();
  closing_ = true;
}

Figures CheckWindow::Shown() const {
  std::lock_guard<std::mutex> guard(lock_);
  return figures_;
}

uint64_t CheckWindow::Passes() const {
  std::lock_guard<std::mutex> guard(lock_);
  return passes_;
}

void CheckWindow::Frame() {
  const Figures f = Shown();
  const std::pair<const char*, const std::string*> rows[] = {{"gIn", &f.in},
                                                             {"gOut", &f.out},
                                                             {"Lose Credit", &f.loseCredit},
                                                             {"Total Win", &f.totalWin},
                                                             {"Percent", &f.percent}};
  ImGui::Spacing();
  for (const auto& [label, value] : rows) {
    ImGui::SetCursorPosX(20);
    ImGui::TextUnformatted(label);
    ImGui::SameLine(130);
    ImGui::TextUnformatted(value->c_str());
  }
  ImGui::Spacing();
  ImGui::SetCursorPosX(20);
  if (ImGui::Button("Start", ImVec2(100, 0))) StartStop();
}

}  // namespace prizecheck
