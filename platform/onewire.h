// iButton keys on the Linux 1-Wire bus: the kernel's w1 drivers list every device found on the
// bus as a folder "FF-SSSSSSSSSSSS" (family and 48-bit serial in hex) under /sys/bus/w1/devices.
// iButton identification keys are family 01.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

constexpr const char* kOneWireFolder = "/sys/bus/w1/devices";

// The folder searched for keys; tests point it at a folder of their own. Thread-safe.
void SetOneWireFolder(const std::string& folder);
std::string OneWireFolder();

// The folder exists (a bus master is loaded).
bool OneWireBusPresent();

// The serial of the key on the bus, family << 48 | serial; of several keys the lowest; 0 = none.
uint64_t ReadIButtonSerial();

// "01-0000012345ab" -> 0x010000012345ab; false for anything but a family-01 entry.
bool ParseIButtonName(const std::string& name, uint64_t& serial);

}  // namespace plat
