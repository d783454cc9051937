// The cabinet's own inputs beside the player's buttons: the operator's key switch and the alarm
// input (a door or tilt switch). Their hardware driver is not part of this system; a driver
// implements CabinetIoDriver, and until one is installed the simulated cabinet stands in for it.
#pragma once

class CabinetIoDriver {
 public:
  virtual ~CabinetIoDriver() = default;
  // Levels now; may be called from the window's thread at every button read.
  virtual bool ServiceKey() = 0;
  virtual bool AlarmInput() = 0;
};

// The stand-in driver: levels set by the scenario runner's `service` and `alarm` commands.
class SimulatedCabinetIo : public CabinetIoDriver {
 public:
  bool ServiceKey() override { return service; }
  bool AlarmInput() override { return alarm; }
  bool service = false;
  bool alarm = false;
};

SimulatedCabinetIo& SimulatedCabinet();
// Installs a driver (not owned); null goes back to the simulated cabinet.
void SetCabinetIoDriver(CabinetIoDriver* driver);

// Raises gBtnService and gAlarmInput while their inputs are held; called at the end of every
// button read, so a held input is seen in every dispatch pass.
void CabinetInputs();
