// The bill acceptor: the roubles inserted since the last tick. Only VIRTUAL DEMO has a driver in
// this system; a driver for another acceptor type implements BillAcceptorDriver and is installed
// for its type.
#pragma once
#include <cstdint>

class BillAcceptorDriver {
 public:
  virtual ~BillAcceptorDriver() = default;
  virtual void Open() {}                // (re)opens the device; called by BillAcceptorOpen
  virtual uint32_t Read() = 0;          // roubles accepted since the previous call
};

// Installs the driver of an acceptor type 0..7 (not owned); null leaves the type without one.
void SetBillAcceptorDriver(int32_t type, BillAcceptorDriver* driver);

// Hands over roubles accepted outside the tick (a driver's own thread, the scenario runner's
// `bill` command): the next BillAcceptorRead returns them, once. False, and nothing taken, when
// the roubles already waiting for the next tick would exceed 1,000,000.
bool BillHandOver(uint32_t roubles);

void BillAcceptorOpen();
uint32_t BillAcceptorRead();
