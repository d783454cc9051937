// The package reader and the update states 290 and 293 to 296.
#include "service/update.h"

#include <cstring>
#include <filesystem>
#include <vector>

#include "devices/keyboard.h"
#include "kernel/fatal.h"
#include "kernel/log.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "platform/drives.h"

std::FILE* gPackageStream = nullptr;
uint8_t gPackageBuffer[kPackageBlock];
// Starting at the block size makes the first read load a block.
int32_t gPackagePos = kPackageBlock;
std::string gPackageName;
REGISTER_VAR(gPackageName);
uint32_t gPackageTotal = 0;
REGISTER_VAR(gPackageTotal);
uint32_t gPackageWritten = 0;
REGISTER_VAR(gPackageWritten);

namespace {

constexpr uint16_t kServicePageState = 251;
constexpr uint32_t kProgressStep = 1024;
constexpr uint32_t kCopyTick = 5;
constexpr uint32_t kTerminatedTicks = 121;

size_t gBlockFill = kPackageBlock;  // bytes of the current block that came from the file
// Stays set until the next OpenPackage, so a caller can read a whole item and test once
// afterwards.
bool gReadPastEnd = false;          // a read went beyond the end of the package

// Lowest byte first: 00 04 00 00 gives 1024. The casts come before the shifts because a byte of
// 0x80 or more shifted by 24 would overflow a signed int.
uint32_t U32At(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The log gets the path and the reason, the fatal message stays general. Callers rely on it not
// returning and carry on without a test of their own.
[[noreturn]] void RefusePackage(const std::string& path, const std::string& why) {
  LogAdd("update package " + path + " refused: " + why);
  FatalError("invalid file!");
}

}  // namespace

bool OpenPackage(const std::string& path) {
  ClosePackage();
  gPackageStream = std::fopen(path.c_str(), "rb");
  // Drops whatever is left in the buffer, so bytes of an earlier package are not read as part of
  // this one.
  gPackagePos = kPackageBlock;
  gReadPastEnd = false;
  return gPackageStream != nullptr;
}

void ClosePackage() {
  if (gPackageStream) std::fclose(gPackageStream);
  gPackageStream = nullptr;
}

// Has no error return: beyond the end, or with no package open, it yields zeros and sets
// gReadPastEnd. In a package of 100 bytes, the 101st read finds position 100 equal to gBlockFill
// and sets the flag.
uint8_t ReadPackageByte() {
  if (gPackagePos >= kPackageBlock) {
    gBlockFill = gPackageStream ? std::fread(gPackageBuffer, 1, kPackageBlock, gPackageStream) : 0;
    // A last block shorter than 65,536 bytes reads as padded with zeros.
    std::memset(gPackageBuffer + gBlockFill, 0, kPackageBlock - gBlockFill);
    gPackagePos = 0;
  }
  if (size_t(gPackagePos) >= gBlockFill) gReadPastEnd = true;
  return gPackageBuffer[gPackagePos++];
}

std::string ReadPackageMagic() {
  std::string magic;
  for (int i = 0; i < kPackageMagicSize; ++i) magic += char(ReadPackageByte());
  return magic;
}

uint32_t ReadPackageU32() {
  uint8_t b[4];
  for (uint8_t& x : b) x = ReadPackageByte();
  return U32At(b);
}

std::string ReadPackageName() {
  uint8_t field[kPackageNameSize];
  for (uint8_t& x : field) x = ReadPackageByte();
  return PackageFieldName(field);
}

std::string PackageFieldName(const uint8_t* field) {
  // Trimming runs from the end, so a zero inside the name is kept and IsPlainFileName then refuses
  // it. A field of blanks alone becomes the empty name, refused as well.
  size_t n = kPackageNameSize;
  while (n > 0 && field[n - 1] <= 32) --n;
  return std::string(reinterpret_cast<const char*>(field), n);
}

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Unsigned, because Windows-1251 letters from 0x80 up could otherwise be negative and fail the
  // test for control characters.
  for (unsigned char c : name)
    if (c < 32 || c == 127 || std::strchr("/\\:*?\"<>|", c)) return false;
  return true;
}

std::string PackageTarget(const std::string& name) {
  // Only the last dot counts: "game.v2.dll" has the extension ".DLL" and goes to C:\UPDATE\, while
  // a name without a dot goes to C:\. The upper-casing is for the comparison; the name keeps its
  // case.
  const size_t dot = name.rfind('.');
  std::string ext = dot == std::string::npos ? "" : name.substr(dot);
  for (char& c : ext)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return (ext == ".EXE" || ext == ".DLL" ? "C:\\UPDATE\\" : "C:\\") + name;
}

// Reads through its own file handle and leaves the package reader untouched. With entries of 1000
// and 24 bytes, the offset goes 52, 1088, 1148; the "EOF" field is found there and the total has
// to be 1024.
bool CheckPackage(const std::string& path, std::string& error) {
  std::error_code ec;
  const uint64_t length = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read it: " + ec.message();
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    error = "cannot open it";
    return false;
  }
  // Closes the file on every return below.
  struct Closer {
    std::FILE* f;
    ~Closer() { std::fclose(f); }
  } closer{f};
  uint8_t header[kPackageHeaderSize];
  if (length < uint64_t(kPackageHeaderSize) || std::fread(header, 1, sizeof header, f) != sizeof header) {
    error = "shorter than its header";
    return false;
  }
  if (std::memcmp(header, PackageMagic, kPackageMagicSize) != 0) {
    error = "not a package (wrong magic)";
    return false;
  }
  // The total follows 12 bytes of magic, 4 reserved bytes and the 32-byte name.
  const uint32_t total = U32At(header + 48);
  uint64_t offset = kPackageHeaderSize, sum = 0;
  for (;;) {
    uint8_t field[kPackageNameSize + 4];
    if (offset + kPackageNameSize > length ||
        std::fseek(f, long(offset), SEEK_SET) != 0 || std::fread(field, 1, kPackageNameSize, f) != kPackageNameSize) {
      error = "the list has no \"EOF\" entry";
      return false;
    }
    const std::string name = PackageFieldName(field);
    // Tested before a size is read, since the end entry is a name field alone.
    if (name == kPackageEnd) break;
    bool inCodePage = true;
    plat::Cp1251ToUtf8(name, &inCodePage);
    if (!IsPlainFileName(name) || !inCodePage) {
      error = "entry name \"" + plat::Cp1251ToUtf8(name) + "\" is not a plain file name";
      return false;
    }
    if (offset + kPackageNameSize + 4 > length || std::fread(field + kPackageNameSize, 1, 4, f) != 4) {
      error = "entry \"" + name + "\" has no size";
      return false;
    }
    const uint32_t size = U32At(field + kPackageNameSize);
    offset += kPackageNameSize + 4;
    // Compared by subtraction, which cannot wrap: the check above has shown that offset is not
    // beyond length.
    if (size > length - offset) {
      error = "entry \"" + name + "\" of " + std::to_string(size) + " bytes runs past the end";
      return false;
    }
    offset += size;
    sum += size;
  }
  if (sum != total) {
    error = "the entries hold " + std::to_string(sum) + " bytes, the header says " + std::to_string(total);
    return false;
  }
  return true;
}

std::string FindPackage() {
  std::string found;
  const uint32_t drives = plat::LogicalDrives();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (!(drives >> (letter - 'A') & 1)) continue;
    const std::vector<std::string> files = plat::FindFiles(letter, kPackagePattern);
    // A later drive replaces an earlier find, so the highest letter wins.
    if (!files.empty()) found = plat::DriveFolder(letter) + "/" + files.front();
  }
  return found;
}

// The name comes in Windows-1251, is checked in that form and converted for the target path. An
// entry of size 0 still opens and commits its file.
void WritePackageEntry(const std::string& name, uint32_t size) {
  if (!IsPlainFileName(name)) RefusePackage(gPackageName, "entry name is not a plain file name");
  const std::string target = PackageTarget(plat::Cp1251ToUtf8(name));
  plat::ReplacingFile out;
  std::string error;
  if (!out.Open(plat::LocalPath(target), error)) {
    LogAdd("update: " + error);
    FatalError("cannot write " + target);
  }
  bool written = true;
  for (uint32_t k = 0; k < size; ++k) {
    const uint8_t byte = ReadPackageByte();
    ++gPackageWritten;
    // Put stands first so that it runs for every byte; one failure keeps written false to the end.
    written = out.Put(byte) && written;
    if (k % kProgressStep == 0) ShowUpdateProgress();
  }
  // Tested before Commit, so zeros from the padding are not committed as file content. This also
  // catches a size field cut short, because the flag is still set from reading it.
  if (gReadPastEnd) {
    out.Abandon();
    RefusePackage(gPackageName, "it ended inside entry \"" + plat::Cp1251ToUtf8(name) + "\"");
  }
  // After a failed Put, Commit is skipped.
  if (!written || !out.Commit(error)) {
    out.Abandon();
    LogAdd("update: " + (error.empty() ? "cannot write " + target : error));
    FatalError("cannot write " + target);
  }
}

// State 290: find the package, check it whole and read its header.
extern "C" void v290() {
  const std::string path = FindPackage();
  if (path.empty()) {
    gState = kServicePageState;
    return;
  }
  std::string why;
  if (!CheckPackage(path, why)) RefusePackage(path, why);
  if (!OpenPackage(path)) RefusePackage(path, "cannot open it");
  // From here the reads must follow the header's order. They leave the reader at the first entry,
  // where v294 goes on, so the package stays open through state 293.
  if (ReadPackageMagic() != std::string(PackageMagic, kPackageMagicSize)) RefusePackage(path, "wrong magic");
  ReadPackageU32();  // reserved
  const std::string name = ReadPackageName();
  gPackageTotal = ReadPackageU32();
  gPackageName = plat::Cp1251ToUtf8(name);
  gState = 293;
}

// State 293: START installs, any other button gives up.
extern "C" void v293() {
  if (AnyButton()) gState = 296;
  // Placed second so that START wins when both conditions hold; with neither, the state stays.
  if (gBtnStart) gState = 294;
}

// State 294: the progress screen is shown for five ticks, then the whole copy runs in one tick.
extern "C" void v294() {
  if (gStateTicks < kCopyTick) return;
  gPackageWritten = 0;
  for (;;) {
    const std::string name = ReadPackageName();
    // Comes before the comparison with "EOF", so an end entry that is itself cut short is refused
    // too.
    if (gReadPastEnd) RefusePackage(gPackageName, "the list has no \"EOF\" entry");
    if (name == kPackageEnd) break;
    // The name has already been read, so the size is the only read in this call and the field
    // order is kept.
    WritePackageEntry(name, ReadPackageU32());
  }
  ClosePackage();
  gState = 295;
}

// State 295: the files are in place; the machine waits for its restart.
extern "C" void v295() {}

// State 296: the update was given up; back to the service page after two seconds.
extern "C" void v296() {
  // Releases the package that v290 left open for the copy.
  if (gStateTicks == 0) ClosePackage();
  if (gStateTicks >= kTerminatedTicks) gState = kServicePageState;
}
