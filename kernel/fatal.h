// The fatal-error stop: log, stop the timer, red screen, abandon the caller's work.
#pragma once
#include <string>

// Thrown by FatalError to abandon the rest of the tick or of the start-up; caught only by the
// kernel's tick handler and start-up.
struct FatalStop {
  std::string message;
};

extern bool gFatalStopped;  // a fatal error has stopped the machine in this process

[[noreturn]] void FatalError(const std::string& msg);
void DrawFatalScreen(const std::string& msg);  // the red screen on the back surface, flipped
