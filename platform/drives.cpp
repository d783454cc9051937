/*
 * Maps drive letters to local folders and writes files so that a target is replaced whole.
 * DriveFolder does the mapping from gDrivesRoot, and LogicalDrives, FindFiles and LocalPath all go
 * through it, so a drive is looked up afresh on every call. ReplacingFile is used as Open, then
 * Put for the bytes, then Commit; Abandon or the destructor drops an unfinished file. Two
 * converters pass text between Windows-1251 and UTF-8 through iconv.
 */
#include "platform/drives.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace fs = std::filesystem;

namespace plat {
namespace {

std::string gDrivesRoot = kDefaultDrivesRoot;

// Folds ASCII letters only; other bytes must match exactly.
char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

// The error_code overload keeps a missing or unreadable path from throwing; it counts as no
// folder.
bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// Every name in a folder that equals name ignoring case, in byte order.
std::vector<std::string> NamesLike(const fs::path& folder, const std::string& name) {
  std::vector<std::string> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (SameIgnoringCase(n, name)) found.push_back(n);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// A rename survives a power loss only once the folder holding the name is synced as well.
bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

void SetDrivesRoot(const std::string& root) { gDrivesRoot = root; }
const std::string& DrivesRoot() { return gDrivesRoot; }

std::string DriveFolder(char letter) {
  letter = Upper(letter);
  if (letter == 'C') return ".";
  if (letter < 'D' || letter > 'Z') return "";
  // The capital spelling wins when both exist: for 'd' under the default root, drives/D is tried
  // before drives/d.
  for (char c : {letter, char(letter - 'A' + 'a')}) {
    const fs::path p = fs::path(gDrivesRoot) / std::string(1, c);
    if (IsFolder(p)) return p.string();
  }
  return "";
}

uint32_t LogicalDrives() {
  uint32_t mask = 0;
  // With only C: and D: present the mask is 4 | 8 = 12; A: and B: have no folder, so their bits
  // stay clear.
  for (char c = 'A'; c <= 'Z'; ++c)
    if (!DriveFolder(c).empty()) mask |= 1u << (c - 'A');
  return mask;
}

std::vector<std::string> FindFiles(char letter, const std::string& pattern) {
  std::vector<std::string> found;
  const std::string folder = DriveFolder(letter);
  if (folder.empty()) return found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate error code, so that one unreadable entry is skipped and does not end the loop,
    // which stops on ec.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;  // links to regular files count as files
    const std::string name = it->path().filename().string();
    if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// "C:\UPDATE\NEWPROG.EXE" gives "UPDATE/NEWPROG.EXE", and "D:\A.BIN" gives "drives/D/A.BIN" when
// that folder exists. Leading slashes go, so the rest stays relative to the drive's folder.
std::string LocalPath(const std::string& cabinetPath) {
  if (cabinetPath.size() < 2 || cabinetPath[1] != ':') return "";
  const std::string folder = DriveFolder(cabinetPath[0]);
  if (folder.empty()) return "";
  std::string rest = cabinetPath.substr(2);
  std::replace(rest.begin(), rest.end(), '\\', '/');
  while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
  return folder == "." ? rest : folder + "/" + rest;
}

// "UPDATE/A.BIN" gives "UPDATE/.A.BIN.part". Staying in the target's own folder keeps both names
// on one file system, which rename needs.
std::string ReplacingFile::TemporaryFor(const std::string& target) {
  const fs::path p(target);
  return (p.parent_path() / ("." + p.filename().string() + ".part")).string();
}

bool ReplacingFile::Open(const std::string& target, std::string& error) {
  // An object can be used again: a file still open from an earlier Open is dropped first.
  Abandon();
  const fs::path folder = fs::path(target).parent_path();
  std::error_code ec;
  if (!folder.empty() && !IsFolder(folder) && !fs::create_directories(folder, ec)) {
    error = "cannot create " + folder.string() + ": " + ec.message();
    return false;
  }
  target_ = target;
  temp_ = TemporaryFor(target);
  file_ = std::fopen(temp_.c_str(), "wb");
  if (!file_) {
    error = "cannot create " + temp_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool ReplacingFile::Commit(std::string& error) {
  if (!file_) {
    error = "no file open";
    return false;
  }
  // The data must reach the disk before the rename, or a power loss could leave the new name on
  // incomplete contents. fflush comes first because fsync does not see stdio's own buffer.
  bool ok = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
  // fclose stands on the left of && so that it runs even after a failed flush.
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (!ok) {
    error = "cannot write " + temp_ + ": " + std::strerror(errno);
    Abandon();
    return false;
  }
  const fs::path folder = fs::path(target_).parent_path();
  const std::string name = fs::path(target_).filename().string();
  std::vector<std::string> existing = NamesLike(folder.empty() ? fs::path(".") : folder, name);
  // The spelling already on the disk is kept: it is the one the program opens.
  std::string keep = name;
  // An exact match keeps the requested name. Otherwise, for target "a.bin" with "A.BIN" on the
  // disk, the new file becomes "A.BIN".
  if (!existing.empty() && std::find(existing.begin(), existing.end(), name) == existing.end())
    keep = existing.front();
  const fs::path finalPath = folder / keep;
  if (std::rename(temp_.c_str(), finalPath.c_str()) != 0) {
    error = "cannot rename " + temp_ + " to " + finalPath.string() + ": " + std::strerror(errno);
    Abandon();
    return false;
  }
  // The temporary name no longer exists; clearing it leaves a later Abandon nothing to remove.
  temp_.clear();
  // Other spellings go only after the rename has succeeded, so a failed Commit leaves them all in
  // place.
  for (const std::string& other : existing)
    if (other != keep) {
      std::error_code ec;
      fs::remove(folder / other, ec);
    }
  SyncFolder(folder);
  return true;
}

// Safe to repeat, as both members are reset; Open, a failed Commit and the destructor all call it.
void ReplacingFile::Abandon() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (!temp_.empty()) std::remove(temp_.c_str());
  temp_.clear();
}

std::string Cp1251ToUtf8(const std::string& bytes, bool* ok) {
  // The upper half of the code page, converted once; "" where a byte has no character.
  static const std::array<std::string, 128> upper = [] {
    std::array<std::string, 128> t;
    iconv_t cd = ::iconv_open("UTF-8", "CP1251");
    // Without the converter the table stays empty, so each byte from 128 up becomes '?' and ok is
    // false.
    if (cd == iconv_t(-1)) return t;
    for (int i = 0; i < 128; ++i) {
      char in = char(128 + i), out[8];
      char* ip = &in;
      char* op = out;
      size_t il = 1, ol = sizeof out;
      if (::iconv(cd, &ip, &il, &op, &ol) != size_t(-1)) t[size_t(i)].assign(out, size_t(op - out));
      ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    ::iconv_close(cd);
    return t;
  }();
  std::string text;
  bool all = true;
  for (unsigned char c : bytes) {
    if (c < 128) text += char(c);
    else if (!upper[c - 128].empty()) text += upper[c - 128];
    else {
      text += '?';
      all = false;
    }
  }
  if (ok) *ok = all;
  return text;
}

bool Utf8ToCp1251(const std::string& text, std::string& bytes) {
  bytes.clear();
  iconv_t cd = ::iconv_open("CP1251", "UTF-8");
  if (cd == iconv_t(-1)) return false;
  std::string in = text;
  // Each character takes at least one byte in UTF-8 and exactly one in Windows-1251, so the output
  // cannot outgrow the input.
  std::string out(text.size() + 1, '\0');
  char* ip = in.data();
  char* op = out.data();
  size_t il = in.size(), ol = out.size();
  const bool ok = ::iconv(cd, &ip, &il, &op, &ol) != size_t(-1) && il == 0;
  ::iconv_close(cd);
  if (ok) bytes.assign(out.data(), size_t(op - out.data()));
  return ok;
}

}  // namespace plat
