// Little-endian byte streams for the cabinet's data files: a writer that appends and a reader that
// checks every read against the bytes that remain, so damaged files fail cleanly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace plat {

// Wider values are built from U8, low byte first: U16(0x1234) appends 34, then 12. The vector is
// only referenced and must outlive the writer.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}
  void U8(uint8_t v) { out_.push_back(v); }
  void U16(uint16_t v) { U8(uint8_t(v)); U8(uint8_t(v >> 8)); }
  void U32(uint32_t v) { U16(uint16_t(v)); U16(uint16_t(v >> 16)); }
  void Bytes(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    out_.insert(out_.end(), b, b + n);
  }

 private:
  std::vector<uint8_t>& out_;
};

// Reads from memory it does not own. A read that finds too few bytes returns false and leaves both
// the position and the output unchanged.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size, size_t pos) : data_(data), size_(size), pos_(pos) {}
  size_t Pos() const { return pos_; }
  // The position can lie past the end after Skip; the test then gives 0 instead of a huge wrapped
  // difference.
  size_t Left() const { return pos_ <= size_ ? size_ - pos_ : 0; }
  bool U8(uint8_t& v) {
    if (Left() < 1) return false;
    v = data_[pos_++];
    return true;
  }
  bool U16(uint16_t& v) {
    if (Left() < 2) return false;
    v = uint16_t(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return true;
  }
  bool U32(uint32_t& v) {
    if (Left() < 4) return false;
    v = uint32_t(data_[pos_]) | (uint32_t(data_[pos_ + 1]) << 8) |
        (uint32_t(data_[pos_ + 2]) << 16) | (uint32_t(data_[pos_ + 3]) << 24);
    pos_ += 4;
    return true;
  }
  bool Bytes(void* p, size_t n) {
    if (Left() < n) return false;
    std::memcpy(p, data_ + pos_, n);
    pos_ += n;
    return true;
  }
  const uint8_t* Here() const { return data_ + pos_; }
  // Moves without a check; a position past the end makes the next read of at least one byte fail.
  void Skip(size_t n) { pos_ += n; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_;
};

}  // namespace plat
