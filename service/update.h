// The software update: the package format and its buffered reader, the states that find a
// package on a drive, confirm it and copy its files to C:, and their screens.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// The first 12 bytes of every package: "**", five spaces, "ЖРК" in Windows-1251, "**".
inline constexpr char PackageMagic[] = "**     \xC6\xD0\xCA**";
inline constexpr int32_t kPackageMagicSize = 12;
inline constexpr int32_t kPackageHeaderSize = 52;
inline constexpr int32_t kPackageNameSize = 32;
inline constexpr int32_t kPackageBlock = 65536;
inline constexpr const char* kPackageEnd = "EOF";
inline constexpr const char* kPackagePattern = "*.vp";

extern std::FILE* gPackageStream;             // the open package
extern uint8_t gPackageBuffer[kPackageBlock];  // the current block
extern int32_t gPackagePos;                   // next byte in the block; 65536 means empty
extern std::string gPackageName;              // the header's name (as UTF-8), shown on the screens
extern uint32_t gPackageTotal;                // the header's total of all entry sizes
extern uint32_t gPackageWritten;              // data bytes written so far

// Opens a package for reading with an empty block; false when it cannot be opened.
bool OpenPackage(const std::string& path);
void ClosePackage();
uint8_t ReadPackageByte();
std::string ReadPackageMagic();
uint32_t ReadPackageU32();
// 32 bytes less their trailing characters 0 to 32, still in Windows-1251.
std::string ReadPackageName();
// Copies one entry of size bytes to its target, redrawing the progress every 1024 bytes.
void WritePackageEntry(const std::string& name, uint32_t size);

// A 32-byte name field less its trailing characters 0 to 32.
std::string PackageFieldName(const uint8_t* field);
// A plain file name: not empty, not "." or "..", no folder, drive, control or wildcard
// character. Every entry of a package must have one.
bool IsPlainFileName(const std::string& name);
// "C:\UPDATE\" + name for programs and libraries (.EXE, .DLL in any case), else "C:\" + name.
std::string PackageTarget(const std::string& name);
// The whole package checked before anything is written: the magic, every entry's name and size
// against the file's length, the "EOF" entry and the sizes' sum against the total.
bool CheckPackage(const std::string& path, std::string& error);
// The package an update installs: the first "*.vp" in the root of the highest drive that has
// one; "" when no drive has one.
std::string FindPackage();

// Screens of the update states.
void DrawUpdateScreen();
void DrawUpdateConfirm();
void DrawUpdateProgress();
void DrawUpdateDone();
void DrawUpdateTerminated();
// One frame of the copy: the progress screen with the bar and percentage of the bytes written,
// shown at once.
void ShowUpdateProgress();
