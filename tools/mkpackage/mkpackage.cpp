/*
 * Lays out an update package in memory and writes it to disk in one go. WritePackage turns each
 * file into an entry, checking names and sizes as it reads, and Build then serialises the entries
 * through PutU32 and PutName. The checks live in WritePackage alone, because the helpers cut or
 * wrap oversized values silently.
 */
#include "tools/mkpackage/mkpackage.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/drives.h"
#include "service/update.h"

namespace mkpackage {
namespace {

// Low byte first on every machine: 0x00010203 goes out as 03 02 01 00.
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += char(v >> (8 * i) & 0xFF);
}

void PutName(std::string& out, const std::string& name) {
  std::string field = name.substr(0, kPackageNameSize);
  field.resize(kPackageNameSize, ' ');
  out += field;
}

}  // namespace

std::string Build(const std::string& name, const std::vector<Entry>& entries, uint32_t total) {
  std::string out(PackageMagic, kPackageMagicSize);
  PutU32(out, 0);
  PutName(out, name);
  PutU32(out, total);
  for (const Entry& e : entries) {
    PutName(out, e.name);
    PutU32(out, uint32_t(e.data.size()));
    out += e.data;
  }
  PutName(out, kPackageEnd);
  // Rounds up to whole blocks: with 65,536-byte blocks, 65,537 bytes grow to 131,072, while
  // exactly 65,536 stay as they are.
  out.resize((out.size() + kPackageBlock - 1) / kPackageBlock * kPackageBlock, '\0');
  return out;
}

std::string Build(const std::string& name, const std::vector<Entry>& entries) {
  uint64_t total = 0;
  for (const Entry& e : entries) total += e.data.size();
  return Build(name, entries, uint32_t(total));
}

bool WritePackage(const std::string& out, const std::string& name,
                  const std::vector<std::string>& files, std::string& error) {
  std::string packageName;
  if (!plat::Utf8ToCp1251(name, packageName) || packageName.size() > size_t(kPackageNameSize)) {
    error = "the package name \"" + name + "\" does not fit 32 characters of Windows-1251";
    return false;
  }
  std::vector<Entry> entries;
  uint64_t total = 0;
  for (const std::string& file : files) {
    Entry e;
    const std::string base = std::filesystem::path(file).filename().string();
    // A trailing space would be lost in the space padding of the name field, and a file named like
    // the end entry would read as the end of the package.
    if (!plat::Utf8ToCp1251(base, e.name) || e.name.size() > size_t(kPackageNameSize) ||
        !IsPlainFileName(e.name) || e.name.back() == ' ' || e.name == kPackageEnd) {
      error = "\"" + base + "\" cannot be an entry name (32 characters of Windows-1251 at most)";
      return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      error = "cannot read " + file;
      return false;
    }
    std::ostringstream data;
    data << in.rdbuf();
    e.data = data.str();
    total += e.data.size();
    if (total > UINT32_MAX) {
      error = "the files hold more than 4 GB";
      return false;
    }
    entries.push_back(std::move(e));
  }
  const std::string bytes = Build(packageName, entries);
  // Opened only after every input has been read, so a bad input leaves an existing package
  // untouched.
  std::ofstream f(out, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), std::streamsize(bytes.size()));
  // Closing flushes the buffer, so the test below also catches a failed last write.
  f.close();
  if (!f) {
    error = "cannot write " + out;
    return false;
  }
  return true;
}

}  // namespace mkpackage
