// The bill and hand-pay histories: bills in quick succession merge, the oldest entry drops out.
#include <gtest/gtest.h>

#include <vector>

#include "kernel/main_loop.h"
#include "money/cash_history.h"

namespace {

std::vector<uint32_t> Amounts(const TCashRecord* list) {
  std::vector<uint32_t> a;
  for (int i = 0; i < kCashHistorySize; ++i) a.push_back(list[i].Amount);
  return a;
}

class CashHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gBillCountdown = 0;
    ClearServiceHistory();
  }
  void TearDown() override {
    gBillCountdown = 0;
    ClearServiceHistory();
  }
  // A bill as the main loop records it: with the countdown the previous money left, which is
  // 50 - ticks since then, or 0 once 50 ticks have passed.
  void BillAfter(int ticksSinceLast, uint32_t roubles) {
    gBillCountdown = uint8_t(ticksSinceLast >= 50 ? 0 : 49 - ticksSinceLast + 1);
    AddBill(roubles);
  }
};

TEST_F(CashHistoryTest, BillsInQuickSuccessionMakeOneEntry) {
  BillAfter(1000, 100);
  const double first = gBillHistory[0].DateTime;
  EXPECT_GT(first, 40000.0);  // a date of this century
  BillAfter(10, 100);
  BillAfter(10, 100);
  EXPECT_EQ(Amounts(gBillHistory), (std::vector<uint32_t>{300, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_GE(gBillHistory[0].DateTime, first) << "the entry takes the time of the last bill";
  BillAfter(50, 100);
  EXPECT_EQ(Amounts(gBillHistory), (std::vector<uint32_t>{300, 100, 0, 0, 0, 0, 0, 0}));
  BillAfter(49, 10);  // 49 ticks after: the countdown is still 1
  EXPECT_EQ(Amounts(gBillHistory), (std::vector<uint32_t>{300, 110, 0, 0, 0, 0, 0, 0}));
}

TEST_F(CashHistoryTest, ANinthSeparateBillDropsTheOldest) {
  for (uint32_t i = 1; i <= 8; ++i) BillAfter(100, i * 10);
  EXPECT_EQ(Amounts(gBillHistory), (std::vector<uint32_t>{10, 20, 30, 40, 50, 60, 70, 80}));
  BillAfter(100, 90);
  EXPECT_EQ(Amounts(gBillHistory), (std::vector<uint32_t>{20, 30, 40, 50, 60, 70, 80, 90}));
  // Within the countdown the bill joins entry 7 and nothing drops out.
  BillAfter(5, 1);
  EXPECT_EQ(Amounts(gBillHistory), (std::vector<uint32_t>{20, 30, 40, 50, 60, 70, 80, 91}));
}

TEST_F(CashHistoryTest, ACountdownWithoutAnEntryStartsTheFirstEntry) {
  gBillCountdown = 20;  // the lists were cleared while money was still counting down
  AddBill(100);
  EXPECT_EQ(Amounts(gBillHistory), (std::vector<uint32_t>{100, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(CashHistoryTest, HandPaymentsNeverMergeAndTheNinthDropsTheOldest) {
  gBillCountdown = 30;  // the bills' countdown means nothing to hand payments
  AddHandout(5000);
  AddHandout(7000);
  EXPECT_EQ(Amounts(gHandoutHistory), (std::vector<uint32_t>{5000, 7000, 0, 0, 0, 0, 0, 0}));
  for (uint32_t i = 3; i <= 9; ++i) AddHandout(i);
  EXPECT_EQ(Amounts(gHandoutHistory), (std::vector<uint32_t>{7000, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Amounts(gBillHistory), std::vector<uint32_t>(8, 0));
}

TEST_F(CashHistoryTest, NothingIsRecordedForNoMoneyAndClearingEmptiesBoth) {
  AddHandout(0);
  AddBill(0);
  EXPECT_EQ(Amounts(gHandoutHistory), std::vector<uint32_t>(8, 0));
  AddBill(10);
  AddHandout(10);
  ClearServiceHistory();
  for (int i = 0; i < kCashHistorySize; ++i) {
    EXPECT_EQ(gBillHistory[i].Amount, 0u);
    EXPECT_EQ(gBillHistory[i].DateTime, 0.0);
    EXPECT_EQ(gHandoutHistory[i].Amount, 0u);
    EXPECT_EQ(gHandoutHistory[i].DateTime, 0.0);
  }
}

}  // namespace
