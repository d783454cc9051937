#include "money/cash_history.h"

#include <chrono>

#include "kernel/main_loop.h"
#include "kernel/date_time.h"

TCashRecord gBillHistory[kCashHistorySize];
TCashRecord gHandoutHistory[kCashHistorySize];

namespace {

double Now() { return DateTimeNow(); }

int FirstEmpty(const TCashRecord* list) {
  int k = 0;
  while (k < kCashHistorySize && list[k].Amount != 0) ++k;
  return k;
}

// Adds to entry k, or, past the end, drops the oldest entry and appends a new one.
void AddAt(TCashRecord* list, int k, uint32_t amount) {
  if (amount == 0) return;  // an entry of 0 would read as empty and break the oldest-first order
  if (k < kCashHistorySize) {
    list[k].Amount += amount;
    list[k].DateTime = Now();
    return;
  }
  for (int i = 1; i < kCashHistorySize; ++i) list[i - 1] = list[i];
  list[kCashHistorySize - 1] = {Now(), amount};
}

}  // namespace

void ClearServiceHistory() {
  for (int i = 0; i < kCashHistorySize; ++i) {
    gBillHistory[i] = {0.0, 0};
    gHandoutHistory[i] = {0.0, 0};
  }
}

void AddBill(uint32_t roubles) {
  int k = FirstEmpty(gBillHistory);
  // Money within the countdown of the previous money joins that money's entry.
  if (gBillCountdown > 0 && k > 0) --k;
  AddAt(gBillHistory, k, roubles);
}

void AddHandout(uint32_t amount) { AddAt(gHandoutHistory, FirstEmpty(gHandoutHistory), amount); }
