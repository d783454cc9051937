// The main window: start-up, shut-down, the two keys the window handles itself, and test mode.
#pragma once
#include <cstdint>
#include <string>

#include "platform/platform.h"


// The main window as the backend sees it.
class TForm1 : public plat::App {
 public:
  void FormCreate();            // the start-up
  void FormClose();             // the shut-down
  void FormKeyDown(uint16_t key, uint8_t shift);
  void DXTimer1Timer();         // one tick

  void Tick() override { DXTimer1Timer(); }
  void KeyDown(uint16_t key, uint8_t shift) override { FormKeyDown(key, shift); }
  void Close() override { FormClose(); }

  bool closed = false;          // the shut-down has run
};

extern TForm1* Form1;
