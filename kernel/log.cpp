#include "kernel/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "kernel/main_loop.h"

namespace {
FILE* gLogFile = nullptr;

// The log names the machine's faults and money events: readable by the operator alone, whatever
// mode an earlier file had.
FILE* LogFile() {
  if (gLogFile) return gLogFile;
  const int fd = ::open("selvaris.log", O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ((st.st_mode & 0777) != 0600 && ::fchmod(fd, 0600) != 0) ||
      !(gLogFile = ::fdopen(fd, "a")))
    ::close(fd);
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

void LogOpen() { LogFile(); }

void LogClose() {
  if (gLogFile) std::fclose(gLogFile);
  gLogFile = nullptr;
}
