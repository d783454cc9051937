/*
 * Repeats a stake-and-contribution step on a private book and formats the running totals as text.
 * PrepareMachine comes first, since it seeds the generator and makes sure at least one line is
 * staked. Run repeats Pass until its count is reached or another thread asks it to stop.
 */
#include "tools/prizecheck/prizecheck.h"

#include <cstdio>

#include "money/counters.h"
#include "money/random.h"
#include "platform/platform.h"

namespace prizecheck {

void PrepareMachine() {
  const uint64_t counter = plat::PerformanceCounter();
  RandSeed = uint32_t(counter ? counter : plat::Milliseconds());
  if (gLines == 0) gLines = 1;
}

Checker::Checker() : book_{gIn, gOut, gPrize, gSaleAvPrize} {}

// The totals are 32-bit and wrap without notice, so a caller making long runs must limit the
// number of passes itself.
void Checker::Pass() {
  // Stake and share are in credits and go onto the money counters unchanged.
  const uint32_t stake = uint32_t(gBet * gLines);
  book_.in += stake;
  loseCredit_ += stake;
  const uint32_t share = SaleToAvPrizeFor(book_);
  totalWin_ += share;
  book_.out += share;
  ++passes_;
}

void Checker::Run(uint64_t passes) {
  for (uint64_t i = 0; i < passes && !stop_.load(std::memory_order_relaxed); ++i) Pass();
  stopped_ = stop_.exchange(false);  // a stop request ends one run; the next run goes on
}

std::string Checker::InText() const { return passes_ ? std::to_string(book_.in) : "-"; }
std::string Checker::OutText() const { return passes_ ? std::to_string(book_.out) : "-"; }
std::string Checker::LoseCreditText() const { return passes_ ? std::to_string(loseCredit_) : "-"; }
std::string Checker::TotalWinText() const { return passes_ ? std::to_string(totalWin_) : "-"; }

// The book starts from the machine's counters, so the percentage covers earlier play as well as
// these passes: 200 in and 150 out give 75.
std::string Checker::PercentText() const {
  if (!passes_ || book_.in == 0) return "-";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", double(book_.out) / double(book_.in) * 100);
  return buf;
}

}  // namespace prizecheck
