// The last eight bills and the last eight hand payments, for the service pages and the owner's
// statistics. Kept in memory only: every start-up begins with both lists empty.
#pragma once
#include <cstdint>

struct TCashRecord {
  double DateTime;   // days since 30 December 1899, local time; renewed when money is added
  uint32_t Amount;   // 0 marks an empty entry
};

constexpr int kCashHistorySize = 8;

extern TCashRecord gBillHistory[kCashHistorySize];     // roubles; oldest first
extern TCashRecord gHandoutHistory[kCashHistorySize];  // money units of 0.1 rouble; oldest first

void ClearServiceHistory();
void AddBill(uint32_t roubles);
void AddHandout(uint32_t amount);
