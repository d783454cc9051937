// Update packages written from files: the header, one entry per file, the "EOF" entry and the
// padding to whole blocks of 65,536 bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mkpackage {

struct Entry {
  std::string name;  // Windows-1251 bytes, at most 32
  std::string data;
};

// The bytes of a package holding the entries as given, with the total written in the header.
// Nothing is checked: tests build damaged packages with it.
std::string Build(const std::string& name, const std::vector<Entry>& entries, uint32_t total);
// The same with the total the entries add up to.
std::string Build(const std::string& name, const std::vector<Entry>& entries);

// Writes the package out from the files, each entry named by its file's name; names are UTF-8
// and go into the package in Windows-1251. False with a reason when a name does not fit the
// format or a file cannot be read or written.
bool WritePackage(const std::string& out, const std::string& name,
                  const std::vector<std::string>& files, std::string& error);

}  // namespace mkpackage
