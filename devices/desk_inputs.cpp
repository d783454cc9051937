#include "devices/desk_inputs.h"

#include <atomic>

#include "devices/cabinet_io.h"
#include "devices/key_reader.h"
#include "kernel/log.h"

namespace {

std::atomic<uint64_t> gDeskSerial{0};  // read by the key-reader thread
bool gDeskEnabled = false;

class DeskKeyReader : public KeyReaderDriver {
 public:
  int32_t Open() override { return 1; }
  TKeySerial Held() override { return gDeskSerial.load(); }
  void Close() override {}
};
DeskKeyReader gDeskReader;

// A desk key held, or taken away when it is the one held.
void ToggleKey(uint64_t serial, const char* name) {
  const bool taken = gDeskSerial.load() == serial;
  gDeskSerial.store(taken ? 0 : serial);
  KeyReaderPoll();  // seen from the next tick, not only at the reader thread's next poll
  LogAdd(std::string("desk input: ") + name + (taken ? " taken away" : " held to the reader"));
}

void Toggle(bool& level, const char* name) {
  level = !level;
  LogAdd(std::string("desk input: ") + name + (level ? " on" : " off"));
}

}  // namespace

void EnableDeskInputs(bool on) {
  gDeskEnabled = on;
  gDeskSerial.store(0);
  SetKeyReaderDriver(on ? &gDeskReader : nullptr);
}

bool DeskInputsEnabled() { return gDeskEnabled; }

uint64_t DeskHeldSerial() { return gDeskSerial.load(); }

bool DeskInputKey(uint16_t key) {
  if (!gDeskEnabled) return false;
  switch (key) {
    case kDeskServiceKey: Toggle(SimulatedCabinet().service, "key switch"); return true;
    case kDeskAlarmKey: Toggle(SimulatedCabinet().alarm, "alarm input"); return true;
    case kDeskWorkKey: ToggleKey(kDeskWorkSerial, "work key"); return true;
    case kDeskMasterKey: ToggleKey(kDeskMasterSerial, "master key"); return true;
    default: return false;
  }
}
