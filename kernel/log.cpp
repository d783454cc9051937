#include "kernel/log.h"

#include <cstdio>

#include "kernel/main_loop.h"

namespace {
FILE* gLogFile = nullptr;

FILE* LogFile() {
  if (!gLogFile) gLogFile = std::fopen("selvaris.log", "a");
  return gLogFile;
}
}  // namespace

void LogAdd(const std::string& line) {
  if (FILE* f = LogFile()) {
    std::fputs(line.c_str(), f);
    std::fputc('\n', f);
    std::fflush(f);
  }
}

void LogState() { LogAdd("state " + std::to_string(gState)); }

void LogClose() {
  if (gLogFile) std::fclose(gLogFile);
  gLogFile = nullptr;
}
