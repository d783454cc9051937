/*
 * Turns picture and wave lists into file bytes and back, and moves whole files between disk and
 * memory. Loading a pack is ReadWholeFile followed by DecodePack, which tells the two forms apart
 * by the marker and hands both to DecodeCollections. Decoders and the reader build their result in
 * locals and move it out only after the last check, so a failure returns false with a reason and
 * leaves the caller's output as it was.
 */
#include "presentation/pack_format.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/files.h"
#include "platform/inflate.h"

namespace {

bool DecodeCollections(const uint8_t* data, size_t size, size_t pos, plat::PictureList& pictures,
                       plat::WaveList& waves, std::string& error) {
  plat::PictureList p;
  plat::WaveList w;
  if (!plat::ReadPictures(data, size, pos, p, error)) return false;
  // Reading the pictures has moved pos to the byte after them, which is where the waves must
  // begin.
  if (!plat::ReadWaves(data, size, pos, w, error)) return false;
  // The collections must fill the data exactly; left-over bytes make the whole pack invalid, even
  // though both lists were readable.
  if (pos != size) {
    error = "unexpected bytes after the wave collection";
    return false;
  }
  pictures = std::move(p);
  waves = std::move(w);
  return true;
}

}  // namespace

std::vector<uint8_t> EncodePack(const plat::PictureList& pictures, const plat::WaveList& waves,
                                bool packed, int level) {
  // The plain form starts with room for the marker, and the collections are appended behind it.
  // The packed form starts empty, as its stream carries no marker.
  std::vector<uint8_t> body(packed ? 0 : kPlainPackMarkerSize);
  if (!packed) std::memcpy(body.data(), kPlainPackMarker, kPlainPackMarkerSize);
  plat::WritePictures(pictures, body);
  plat::WriteWaves(waves, body);
  if (!packed) return body;
  return plat::Deflate(body.data(), body.size(), level);
}

bool DecodePack(const std::vector<uint8_t>& file, plat::PictureList& pictures,
                plat::WaveList& waves, std::string& error) {
  // Keeps the marker comparison inside the buffer. The limit holds for packed files too, as the
  // form is not known yet.
  if (file.size() < kPlainPackMarkerSize) {
    error = "shorter than 8 bytes";
    return false;
  }
  if (std::memcmp(file.data(), kPlainPackMarker, kPlainPackMarkerSize) == 0)
    return DecodeCollections(file.data(), file.size(), kPlainPackMarkerSize, pictures, waves,
                             error);
  // Anything else is the packed form: the collections start at offset 0 of the inflated data.
  std::vector<uint8_t> inflated = file;
  // Works on a copy because DecompressStream overwrites its argument and the caller's file bytes
  // are const.
  if (!DecompressStream(inflated, error)) return false;
  return DecodeCollections(inflated.data(), inflated.size(), 0, pictures, waves, error);
}

bool DecompressStream(std::vector<uint8_t>& stream, std::string& error) {
  // The output needs its own vector, as the input is still being read while it grows; the stream
  // is replaced only on success.
  std::vector<uint8_t> inflated;
  if (!plat::Inflate(stream.data(), stream.size(), kMaxPackInflated, inflated, error)) return false;
  stream = std::move(inflated);
  return true;
}

std::vector<uint8_t> EncodePictureFile(const plat::PictureList& pictures) {
  std::vector<uint8_t> out;
  plat::WritePictures(pictures, out);
  return out;
}

bool DecodePictureFile(const std::vector<uint8_t>& file, plat::PictureList& pictures,
                       std::string& error) {
  size_t pos = 0;
  plat::PictureList p;
  if (!plat::ReadPictures(file.data(), file.size(), pos, p, error)) return false;
  if (pos != file.size()) {
    error = "unexpected bytes after the picture collection";
    return false;
  }
  pictures = std::move(p);
  return true;
}

bool ReadWholeFile(const std::string& path, size_t maxSize, std::vector<uint8_t>& out,
                   std::string& error) {
  FILE* opened = nullptr;
  if (plat::OpenRegularFile(path, opened, error) != plat::FileOpen::Ok) return false;
  // From here on every return closes the file.
  std::unique_ptr<FILE, int (*)(FILE*)> f(opened, std::fclose);
  if (std::fseek(f.get(), 0, SEEK_END) != 0) {
    error = "cannot read the file";
    return false;
  }
  const long size = std::ftell(f.get());
  // The size was found by seeking to the end, so the position must go back to the start or the
  // read would find nothing.
  if (size < 0 || std::fseek(f.get(), 0, SEEK_SET) != 0) {
    error = "cannot read the file";
    return false;
  }
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size_t(size) > maxSize) {
    error = "file larger than " + std::to_string(maxSize) + " bytes";
    return false;
  }
  std::vector<uint8_t> data(static_cast<size_t>(size));
  // An empty file is not an error: it skips the read and yields an empty vector.
  if (size > 0 && std::fread(data.data(), 1, data.size(), f.get()) != data.size()) {
    error = "cannot read the file";
    return false;
  }
  out = std::move(data);
  return true;
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& data, std::string& error) {
  // The data goes to a neighbouring name first and path is touched only by the rename, so a write
  // that fails half way does not damage an existing file.
  const std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    error = "cannot create " + tmp;
    return false;
  }
  const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // The order matters: fclose runs even after a short write, and it flushes buffered bytes, so a
  // full disk may show only here. The rename is tried only when both succeeded; otherwise the
  // temporary file is removed.
  if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    error = "cannot write " + path;
    return false;
  }
  return true;
}
