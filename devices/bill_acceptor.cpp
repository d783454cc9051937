/*
 * Adds up the roubles of a tick from two sources: the driver in the slot of the configured
 * acceptor type, and an atomic counter that BillHandOver fills. The `bill` command goes through
 * that counter too. Reading empties it, so a handed-over bill is returned once.
 */
#include "devices/bill_acceptor.h"

#include <atomic>
#include <charconv>
#include <string>
#include <vector>

#include "devices/keyboard.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "money/counters.h"
#include "kernel/settings.h"

namespace {

constexpr uint32_t kDemoBill = 3000;        // roubles of the demonstration bill
constexpr uint32_t kLargestBill = 100000;   // roubles of the largest bill the runner inserts
constexpr uint32_t kMostHandedOver = 1000000;  // roubles waiting for one tick at most

// START on an empty machine in the idle state inserts a demonstration bill.
class VirtualDemoAcceptor : public BillAcceptorDriver {
 public:
  uint32_t Read() override {
    return gCredit == 0 && gState == 0 && gBtnStart ? kDemoBill : 0;
  }
};

VirtualDemoAcceptor gVirtualDemo;
BillAcceptorDriver* gDrivers[8] = {nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, &gVirtualDemo};
std::atomic<uint32_t> gHandedOver{0};

// A type outside 0 to 7 counts as having no driver: opening then does nothing and the driver's
// share of a read is 0.
BillAcceptorDriver* DriverOfType() {
  return gBillAcceptorType >= 0 && gBillAcceptorType < 8 ? gDrivers[gBillAcceptorType] : nullptr;
}

const bool kBillCommand = [] {
  reg::AddCommand("bill", [](const std::vector<std::string>& args, bool& ok) -> std::string {
    uint32_t roubles = 0;
    ok = false;
    if (args.size() == 1) {
      const std::string& a = args[0];
      auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), roubles);
      // The whole argument must be a number: "3000x" stops the parse before the end and is
      // refused.
      ok = ec == std::errc() && p == a.data() + a.size() && roubles > 0 && roubles <= kLargestBill;
    }
    if (!ok) return "usage: bill ROUBLES (1 to " + std::to_string(kLargestBill) + ")";
    if (gBillAcceptorType == 0) {
      ok = false;
      return "bill acceptor is DISABLED";
    }
    ok = BillHandOver(roubles);
    return ok ? "" : "bill acceptor is full until the next tick";
  });
  return true;
}();

}  // namespace

void SetBillAcceptorDriver(int32_t type, BillAcceptorDriver* driver) {
  if (type >= 0 && type < 8) gDrivers[type] = driver;
}

bool BillHandOver(uint32_t roubles) {
  uint32_t old = gHandedOver.load();
  do {
    // Subtracting from the limit avoids wrap-around, as the waiting sum never exceeds it. With
    // 950,000 waiting, 50,000 is taken and 50,001 refused. A failed exchange reloads old, so the
    // limit is tested again.
    if (roubles > kMostHandedOver - old) return false;
  } while (!gHandedOver.compare_exchange_weak(old, old + roubles));
  return true;
}

void BillAcceptorOpen() {
  if (BillAcceptorDriver* d = DriverOfType()) d->Open();
}

uint32_t BillAcceptorRead() {
  BillAcceptorDriver* d = DriverOfType();
  uint32_t roubles = d ? d->Read() : 0;
  // Reading and clearing are one atomic step, so roubles handed over meanwhile wait for the next
  // read.
  return roubles + gHandedOver.exchange(0);
}
