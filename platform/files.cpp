/*
 * Opens a file for reading and checks its type on the descriptor already open, so the file checked
 * is the file read.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

FileOpen OpenRegularFile(const std::string& path, FILE*& file, std::string& error) {
  file = nullptr;
  // Non-blocking, so that opening a FIFO returns at once; the mode is checked before any read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // Saved at once, since building the message may change errno.
    const int e = errno;
    error = std::string("cannot open the file: ") + std::strerror(e);
    return e == ENOENT ? FileOpen::Missing : FileOpen::Failed;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = "not a regular file";
    return FileOpen::NotRegular;
  }
  // Reads should block normally again. fdopen comes last: once it succeeds the FILE owns fd, and
  // until then fd is closed here.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || !(file = ::fdopen(fd, "rb"))) {
    ::close(fd);
    error = "cannot open the file";
    return FileOpen::Failed;
  }
  return FileOpen::Ok;
}

}  // namespace plat
