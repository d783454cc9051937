/*
 * Finds iButton keys by the names of entries in the 1-Wire folder. ReadIButtonSerial lists the
 * folder and passes each name to ParseIButtonName. The folder path is shared between threads, so
 * it is set and copied out under one mutex.
 */
#include "platform/onewire.h"

#include <charconv>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace plat {
namespace {

// Never destroyed: the key-reader thread may still search the bus while the process exits.
std::mutex& FolderMutex() {
  static std::mutex* mutex = new std::mutex;
  return *mutex;
}
std::string& Folder() {
  static std::string* folder = new std::string(kOneWireFolder);
  return *folder;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

void SetOneWireFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(FolderMutex());
  Folder() = folder;
}

std::string OneWireFolder() {
  std::lock_guard<std::mutex> lock(FolderMutex());
  return Folder();
}

bool OneWireBusPresent() {
  std::error_code ec;
  return std::filesystem::is_directory(OneWireFolder(), ec);
}

bool ParseIButtonName(const std::string& name, uint64_t& serial) {
  // "01-" and twelve hex digits make 15 characters.
  if (name.size() != 15 || name.compare(0, 3, "01-") != 0) return false;
  for (size_t i = 3; i < name.size(); ++i)
    if (!IsHex(name[i])) return false;
  uint64_t low = 0;
  std::from_chars(name.data() + 3, name.data() + name.size(), low, 16);
  // "01-00000a1b2c3d" gives 0x100000a1b2c3d. Twelve digits fill 48 bits, and the 1 above them
  // keeps a valid serial from being 0.
  serial = (uint64_t(0x01) << 48) | low;
  return true;
}

uint64_t ReadIButtonSerial() {
  std::error_code ec;
  std::filesystem::directory_iterator it(OneWireFolder(), ec), end;
  // 0 means no key found. Taking the smallest serial makes the answer independent of the order of
  // the listing.
  uint64_t best = 0;
  for (; !ec && it != end; it.increment(ec)) {
    uint64_t serial;
    if (ParseIButtonName(it->path().filename().string(), serial) && (best == 0 || serial < best))
      best = serial;
  }
  return best;
}

}  // namespace plat
