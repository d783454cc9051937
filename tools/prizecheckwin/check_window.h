// The prize-checker window: passes of the checker core on a worker thread until Start is
// pressed again, the five figures polled from it a few times a second.
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "platform/tool_window.h"
#include "tools/prizecheck/prizecheck.h"

namespace prizecheck {

inline constexpr const char* kCheckCaption = "Check Prize";
inline constexpr int kCheckWidth = 300;
inline constexpr int kCheckHeight = 150;

// The five figures as the window shows them.
struct Figures {
  std::string in = "-", out = "-", loseCredit = "-", totalWin = "-", percent = "-";
};

class CheckWindow : public plat::ToolUi {
 public:
  CheckWindow() = default;
  ~CheckWindow() override;

  void Frame() override;
  bool WantsClose() const override { return closing_; }
  void Close() override;

  void StartStop();  // the Start button: starts the passes, or ends them after the current one
  bool Running() const { return running_; }
  // The passes end by themselves before a total would pass the 32-bit counters' range.
  bool Full() const { return full_; }
  void Poll();       // notes passes that ended by themselves
  Figures Shown() const;
  uint64_t Passes() const;

 private:
  void Stop();
  void Publish();

  Checker checker_;  // touched only by the worker while it runs
  std::thread worker_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};  // the worker ended by itself
  std::atomic<bool> full_{false};
  bool running_ = false, closing_ = false;
  mutable std::mutex lock_;
  Figures figures_;
  uint64_t passes_ = 0;
};

}  // namespace prizecheck
