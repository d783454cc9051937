#include "devices/key_reader.h"

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "kernel/registry.h"
#include "kernel/store.h"
#include "platform/onewire.h"

std::atomic<TKeySerial> gKeySerial{0};
std::atomic<int32_t> gKeyReaderSession{0};

namespace {

static_assert(std::atomic<uint64_t>::is_always_lock_free && sizeof(gKeySerial) == 8);
static_assert(std::atomic<int32_t>::is_always_lock_free && sizeof(gKeyReaderSession) == 4);
// Lock-free atomics of these sizes have the plain value's layout, so the runner can read them.
const bool kRegistered = [] {
  reg::Add("gKeySerial", reg::Kind::U64, &gKeySerial);
  reg::Add("gKeyReaderSession", reg::Kind::I32, &gKeyReaderSession);
  return true;
}();

class OneWireKeyReader : public KeyReaderDriver {
 public:
  int32_t Open() override { return plat::OneWireBusPresent() ? 1 : 0; }
  TKeySerial Held() override { return plat::ReadIButtonSerial(); }
  void Close() override {}
};

// The scenario runner's key: the serial last given to `ikey`.
class SimulatedKeyReader : public KeyReaderDriver {
 public:
  int32_t Open() override { return 1; }
  TKeySerial Held() override { return serial; }
  void Close() override {}
  TKeySerial serial = 0;
};

OneWireKeyReader gOneWire;
SimulatedKeyReader gSimulatedKey;

// Guards the driver choice and the poll, so a driver change is never undone by a poll that read
// the old driver. The window's thread never waits on it in KeyLevel.
std::mutex gReaderMutex;
KeyReaderDriver* gDriver = &gOneWire;

void PollLocked() { gKeySerial.store(gDriver->Held()); }

// Sleeps for the period, or less when a stop is requested; false when stopped.
bool SleepFor(std::stop_token stop, std::chrono::milliseconds period) {
  std::mutex m;
  std::condition_variable_any cv;
  std::unique_lock<std::mutex> lock(m);
  return !cv.wait_for(lock, stop, period, [] { return false; }) && !stop.stop_requested();
}

void KeyReaderThread(std::stop_token stop) {
  KeyReaderOpen();
  do KeyReaderPoll();
  while (SleepFor(stop, std::chrono::milliseconds(200)));
}

void PulseThread(std::stop_token stop) {
  while (SleepFor(stop, std::chrono::milliseconds(30))) {
  }
}

// Declared after everything the threads use: destroyed first, each asking its thread to stop
// and joining it, so no thread outlives its data or is destroyed while joinable.
std::jthread gKeyReaderThread;
std::jthread gPulseThread;

void StopThread(std::jthread& t) {
  if (!t.joinable()) return;
  t.request_stop();
  t.join();
}

// "none", a decimal serial or a 0x-prefixed hexadecimal one.
bool ParseSerial(const std::string& text, TKeySerial& serial) {
  if (text == "none") {
    serial = 0;
    return true;
  }
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  auto [p, ec] = std::from_chars(first, last, serial, hex ? 16 : 10);
  return ec == std::errc() && p == last && first != last;
}

const bool kKeyCommand = [] {
  reg::AddCommand("ikey", [](const std::vector<std::string>& args, bool& ok) -> std::string {
    TKeySerial serial = 0;
    ok = args.size() == 1 && ParseSerial(args[0], serial);
    if (!ok) return "usage: ikey SERIAL|none";
    std::lock_guard<std::mutex> lock(gReaderMutex);
    gSimulatedKey.serial = serial;
    if (gDriver != &gSimulatedKey) {
      gDriver->Close();
      gDriver = &gSimulatedKey;
      gKeyReaderSession.store(gDriver->Open());
    }
    PollLocked();  // the next tick sees the key, whenever the reader thread polls
    return "";
  });
  return true;
}();

}  // namespace

void SetKeyReaderDriver(KeyReaderDriver* driver) {
  std::lock_guard<std::mutex> lock(gReaderMutex);
  gDriver->Close();
  gDriver = driver ? driver : &gOneWire;
  gKeyReaderSession.store(gDriver->Open());
  PollLocked();
}

void KeyReaderOpen() {
  std::lock_guard<std::mutex> lock(gReaderMutex);
  gKeyReaderSession.store(gDriver->Open());
}

void KeyReaderPoll() {
  std::lock_guard<std::mutex> lock(gReaderMutex);
  PollLocked();
}

int32_t KeyLevel() {
  const TKeySerial held = gKeySerial.load();
  if (held == 0) return kNoKey;
  uint64_t programmed[3];
  if (!StoreReadKeySerials(programmed)) return kNoKey;  // no store: no key can be trusted
  // A machine whose keys were never programmed takes any key as the operator's, so the first
  // operator can program them.
  if (programmed[0] == 0 && programmed[1] == 0 && programmed[2] == 0) return kOperatorKey;
  if (held == programmed[2]) return kAdministratorKey;
  if (held == programmed[0] || held == programmed[1]) return kOperatorKey;
  return kNoKey;
}

void KeyReaderClose() {
  StopThread(gKeyReaderThread);
  std::lock_guard<std::mutex> lock(gReaderMutex);
  gDriver->Close();
  gKeyReaderSession.store(0);
}

void StartKeyReaderThread() {
  if (!gKeyReaderThread.joinable()) gKeyReaderThread = std::jthread(KeyReaderThread);
}

void StartPulseThread() {
  if (!gPulseThread.joinable()) gPulseThread = std::jthread(PulseThread);
}

void SuspendPulseThread() { StopThread(gPulseThread); }

bool PulseThreadRunning() { return gPulseThread.joinable(); }
