/*
 * Reads the cabinet's inputs through one replaceable driver and turns their levels into input
 * flags. The `service` and `alarm` commands write only the simulated cabinet's levels, so they do
 * not reach the flags while another driver is installed.
 */
#include "devices/cabinet_io.h"

#include <string>
#include <vector>

#include "devices/keyboard.h"
#include "kernel/registry.h"

namespace {

CabinetIoDriver* gCabinetDriver = nullptr;

CabinetIoDriver& Driver() { return gCabinetDriver ? *gCabinetDriver : SimulatedCabinet(); }

// "on" / "off" into a level; false for anything else.
bool ParseOnOff(const std::vector<std::string>& args, bool& level) {
  // On a bad argument the level keeps its value.
  if (args.size() != 1) return false;
  if (args[0] == "on") level = true;
  else if (args[0] == "off") level = false;
  else return false;
  return true;
}

const bool kCabinetCommands = [] {
  reg::AddCommand("service", [](const std::vector<std::string>& args, bool& ok) -> std::string {
    ok = ParseOnOff(args, SimulatedCabinet().service);
    return ok ? "" : "usage: service on|off";
  });
  reg::AddCommand("alarm", [](const std::vector<std::string>& args, bool& ok) -> std::string {
    ok = ParseOnOff(args, SimulatedCabinet().alarm);
    return ok ? "" : "usage: alarm on|off";
  });
  return true;
}();

}  // namespace

// Built on first use, so it does not depend on the order in which files initialise their globals.
SimulatedCabinetIo& SimulatedCabinet() {
  static SimulatedCabinetIo cabinet;
  return cabinet;
}

void SetCabinetIoDriver(CabinetIoDriver* driver) { gCabinetDriver = driver; }

void CabinetInputs() {
  CabinetIoDriver& d = Driver();
  // Flags are only raised here, not lowered.
  if (d.ServiceKey()) gBtnService = true;
  if (d.AlarmInput()) gAlarmInput = true;
}
