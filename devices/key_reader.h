// The operator's electronic keys (I-BUTTON) and the two device threads. The key-reader thread
// polls the reader every 200 ms; the window's thread asks for the level of the key held now.
#pragma once
#include <atomic>
#include <cstdint>

using TKeySerial = uint64_t;

extern std::atomic<TKeySerial> gKeySerial;        // serial of the key held to the reader; 0 = none
extern std::atomic<int32_t> gKeyReaderSession;    // the reader's session; 0 while it is not open

// Access levels of KeyLevel.
constexpr int32_t kOperatorKey = 1;
constexpr int32_t kAdministratorKey = 2;
constexpr int32_t kNoKey = 6;

// The reader's driver; the default reads iButtons from the 1-Wire bus.
class KeyReaderDriver {
 public:
  virtual ~KeyReaderDriver() = default;
  virtual int32_t Open() = 0;       // the session, 0 when there is no reader
  virtual TKeySerial Held() = 0;    // the serial held now, 0 = none
  virtual void Close() = 0;
};

// Installs a driver (not owned) in place of the 1-Wire reader; null goes back to it.
void SetKeyReaderDriver(KeyReaderDriver* driver);

void KeyReaderOpen();
void KeyReaderPoll();
int32_t KeyLevel();
void KeyReaderClose();        // stops the key-reader thread, then closes the reader

void StartKeyReaderThread();
void StartPulseThread();
void SuspendPulseThread();    // stops the pulse thread and waits for it to end
bool PulseThreadRunning();
