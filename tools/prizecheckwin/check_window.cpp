/*
 * Runs the checker in batches on a worker thread and shows its figures in a small window. The
 * worker owns the checker while it runs and hands over finished texts under a mutex, so drawing
 * never reads the checker itself. Each way a run can end leads to a join, in Poll or in Stop,
 * before another can start.
 */
#include "tools/prizecheckwin/check_window.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>

#include "money/counters.h"

namespace prizecheck {

namespace {
constexpr uint64_t kPassesPerBatch = 20000;  // figures are published after each batch

// Passes that keep every total within 32 bits: a pass adds its stake to the money in and at
// most as much to the money out.
uint64_t PassesWithinRange(const Checker& c) {
  const uint64_t stake = uint64_t(uint32_t(gBet * gLines));
  if (stake == 0) return kPassesPerBatch;
  const uint64_t top = std::max(c.In(), c.Out());
  // With 4,294,967,000 as the larger total and a stake of 100, 295 are left, so 2 passes fit; the
  // next call gives 0, which ends the run as full.
  return std::min<uint64_t>(kPassesPerBatch, (UINT32_MAX - top) / stake);
}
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
  // Joins a worker that has already ended by itself, so this press is not taken for a stop.
  Poll();
  if (running_) {
    Stop();
    return;
  }
  if (full_) return;
  running_ = true;
  stop_ = false;
  ended_ = false;
  worker_ = std::thread([this] {
    while (!stop_.load()) {
      const uint64_t passes = PassesWithinRange(checker_);
      if (passes == 0) {
        full_ = true;
        break;
      }
      checker_.Run(passes);
      Publish();
    }
    ended_ = true;
  });
}

void CheckWindow::Poll() {
  if (running_ && ended_ && !stop_) {
    worker_.join();
    running_ = false;
  }
}

void CheckWindow::Stop() {
  if (!running_) return;
  // Set before the checker's own stop: otherwise the worker could use up that request, still see
  // stop_ false and begin another batch.
  stop_ = true;
  checker_.Stop();
  worker_.join();
  running_ = false;
  // After the join this thread has the checker to itself, and the passes of the interrupted batch
  // are shown too.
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
  Poll();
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
