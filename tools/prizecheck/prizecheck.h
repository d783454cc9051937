// The prize checker: passes that stake the current total bet and count what the pool
// contribution would add for it, on the checker's own copies of the counters.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>

#include "money/pool.h"

namespace prizecheck {

// The machine as the checker finds it: the generator seeded as the cabinet seeds it and, with no
// lines chosen yet, one line as once credit arrives.
void PrepareMachine();

class Checker {
 public:
  // Starts from copies of the machine's gIn, gOut, gPrize and carried fraction; the machine's
  // own counters are never written, so nothing of a check reaches the persistent store.
  Checker();

  void Pass();                  // one pass with the machine's gBet and gLines
  void Run(uint64_t passes);     // that many passes, or fewer when stopped
  void Stop() { stop_ = true; }  // safe from any thread: the current (or next) Run ends soon
  bool Stopped() const { return stopped_; }  // the last Run ended on a stop

  uint64_t Passes() const { return passes_; }
  uint32_t In() const { return book_.in; }
  uint32_t Out() const { return book_.out; }
  uint32_t LoseCredit() const { return loseCredit_; }  // total staked by all passes
  uint32_t TotalWin() const { return totalWin_; }      // total contribution of all passes

  // The five values as the window shows them: "-" before the first pass (and for a percentage
  // of nothing staked), numbers in decimal, the percentage in general format.
  std::string InText() const;
  std::string OutText() const;
  std::string LoseCreditText() const;
  std::string TotalWinText() const;
  std::string PercentText() const;

 private:
  TPoolBook book_;
  uint32_t loseCredit_ = 0;
  uint32_t totalWin_ = 0;
  uint64_t passes_ = 0;
  std::atomic<bool> stop_{false};
  bool stopped_ = false;
};

}  // namespace prizecheck
