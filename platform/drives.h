// Drive letters on a Linux machine. C: is the run folder (the working directory), with the
// folder UPDATE for the programs an update brings; D: to Z: are the one-letter subfolders of
// the drives root (by default the folder "drives" in the run folder), each a mount point of a
// removable drive or a link to one. Names are matched ignoring case, as on the drives they
// stand for.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace plat {

inline constexpr const char* kDefaultDrivesRoot = "drives";

// Points the letters D: to Z: at the subfolders of another folder (tests, other mount layouts).
void SetDrivesRoot(const std::string& root);
const std::string& DrivesRoot();

// Bit n set when the drive with letter 'A' + n is present: C: always, D: to Z: when their folder
// exists.
uint32_t LogicalDrives();

// The local folder of a drive letter, "" when the drive is not present.
std::string DriveFolder(char letter);

// Regular files in the root of a drive whose names match the pattern (* and ?, case ignored),
// in byte order of their names: the first is the smallest.
std::vector<std::string> FindFiles(char letter, const std::string& pattern);

// The local path of a cabinet path such as "C:\UPDATE\NEWPROG.EXE"; "" when its drive is absent.
std::string LocalPath(const std::string& cabinetPath);

// A file written in full beside its target and then put in its place, so the target is either
// the old file or the new one, never a part of either. An existing file whose name differs from
// the target only in case is the one replaced.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile() { Abandon(); }

  // Creates the temporary file in the target's folder, creating that folder when missing.
  bool Open(const std::string& target, std::string& error);
  bool Put(uint8_t byte) { return std::fputc(byte, file_) != EOF; }
  // Flushes the data to the disk and renames it over the target; false with a reason.
  bool Commit(std::string& error);
  // Removes the temporary file; the target stays as it was.
  void Abandon();
  // The temporary file's name beside a target.
  static std::string TemporaryFor(const std::string& target);

 private:
  std::FILE* file_ = nullptr;
  std::string target_, temp_;
};

// Windows-1251 text as UTF-8, each byte outside the code page as '?'; ok false when there was one.
std::string Cp1251ToUtf8(const std::string& bytes, bool* ok = nullptr);
// UTF-8 text in Windows-1251; false when a character has no place in the code page.
bool Utf8ToCp1251(const std::string& text, std::string& bytes);

}  // namespace plat
