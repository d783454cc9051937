// Opening the cabinet's data files for reading.
#pragma once
#include <cstdio>
#include <string>

namespace plat {

enum class FileOpen { Ok, Missing, NotRegular, Failed };

// Opens path for reading when it is a regular file. A FIFO, device or directory in its place is
// refused at once, without waiting for a writer or reading a stream that never ends.
FileOpen OpenRegularFile(const std::string& path, FILE*& file, std::string& error);

}  // namespace plat
