// The resource pack and the common picture file, as bytes.
//
// A pack is one of two forms:
//   plain:  the 8 bytes "NOPACKED", the picture collection, the wave collection, back to back;
//   packed: one zlib stream over the whole file; inflated, the two collections (no marker).
// "stndres.dat" is one picture collection. The collection streams are told in
// platform/pictures.h and platform/waves.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pictures.h"
#include "platform/waves.h"

inline constexpr char kPlainPackMarker[] = "NOPACKED";
inline constexpr size_t kPlainPackMarkerSize = 8;
// Largest pack file read and largest inflated pack accepted: packs arrive through software
// updates, so a stream that claims more is refused before it eats the memory.
inline constexpr size_t kMaxPackFileSize = 96u << 20;
inline constexpr size_t kMaxPackInflated = 192u << 20;

std::vector<uint8_t> EncodePack(const plat::PictureList& pictures, const plat::WaveList& waves,
                                bool packed, int level = 6);
// Both collections, whole and consistent, or false with the reason; the lists are untouched then.
bool DecodePack(const std::vector<uint8_t>& file, plat::PictureList& pictures,
                plat::WaveList& waves, std::string& error);

// Replaces the stream's whole content by its inflated content (at most kMaxPackInflated bytes).
bool DecompressStream(std::vector<uint8_t>& stream, std::string& error);

std::vector<uint8_t> EncodePictureFile(const plat::PictureList& pictures);
bool DecodePictureFile(const std::vector<uint8_t>& file, plat::PictureList& pictures,
                       std::string& error);

// The whole file into memory, refusing files above maxSize.
bool ReadWholeFile(const std::string& path, size_t maxSize, std::vector<uint8_t>& out,
                   std::string& error);
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& data, std::string& error);
