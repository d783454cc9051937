// The operator's inputs at a desk: a PC has no key switch, alarm switch or 1-Wire reader, so with
// the cabinet's option --operator-inputs four function keys stand in for them. The keys lie
// outside the button table and do nothing without the option.
#pragma once
#include <cstdint>

inline constexpr const char* kDeskInputsOption = "--operator-inputs";

// Virtual-key codes of the stand-in keys.
inline constexpr uint16_t kDeskServiceKey = 116;  // F5: the key switch on / off
inline constexpr uint16_t kDeskAlarmKey = 117;    // F6: the alarm input raised / lowered
inline constexpr uint16_t kDeskWorkKey = 118;     // F7: a work key held to the reader / taken away
inline constexpr uint16_t kDeskMasterKey = 119;   // F8: a master key held / taken away

// The serials of the two desk keys; like real keys they count once programmed on the I-BUTTON
// page (any key counts as the operator's while none is programmed).
inline constexpr uint64_t kDeskWorkSerial = 0x00000000DE5C0101ull;
inline constexpr uint64_t kDeskMasterSerial = 0x00000000DE5C0201ull;

// Switches the stand-in on (the key reader reads the desk keys from now on) or off again (the
// 1-Wire reader).
void EnableDeskInputs(bool on = true);
bool DeskInputsEnabled();
// A key press for the stand-in; true when it was one of its keys (and the stand-in is on).
bool DeskInputKey(uint16_t key);
// The serial held to the reader by the desk keys, 0 none.
uint64_t DeskHeldSerial();
