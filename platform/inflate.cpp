/*
 * Unpacks and packs whole zlib streams in memory. Inflate feeds the input in pieces into a buffer
 * that grows up to one byte past the cap, then judges the result after the loop; Deflate does its
 * work in one call.
 */
#include "platform/inflate.h"

#include <zlib.h>

#include <algorithm>

namespace plat {

bool Inflate(const uint8_t* data, size_t size, size_t cap, std::vector<uint8_t>& out,
             std::string& error) {
  out.clear();
  z_stream z{};
  if (inflateInit(&z) != Z_OK) {
    error = "zlib could not start";
    return false;
  }
  std::vector<uint8_t> buf;
  // Packs shrink to roughly a quarter; start there and grow as needed.
  buf.resize(std::min<size_t>(std::max<size_t>(size * 4, 4096), cap + 1));
  size_t done = 0;
  size_t fed = 0;
  int rc = Z_OK;
  while (true) {
    if (z.avail_in == 0 && fed < size) {
      // zlib counts in uInt, which may be narrower than size_t, so input and output are both
      // handed over in pieces of at most 1 GiB.
      const size_t n = std::min<size_t>(size - fed, 1u << 30);
      z.next_in = const_cast<Bytef*>(data + fed);
      z.avail_in = uInt(n);
      fed += n;
    }
    if (done == buf.size()) {
      if (buf.size() > cap) break;
      buf.resize(std::min<size_t>(buf.size() * 2, cap + 1));
    }
    const size_t room = std::min<size_t>(buf.size() - done, 1u << 30);
    z.next_out = buf.data() + done;
    z.avail_out = uInt(room);
    rc = inflate(&z, Z_NO_FLUSH);
    done += room - z.avail_out;
    if (rc == Z_STREAM_END) break;
    if (rc == Z_BUF_ERROR && z.avail_in == 0 && fed == size) break;  // input ran out
    if (rc != Z_OK && rc != Z_BUF_ERROR) break;
  }
  // Counts bytes zlib was given but did not use as well as those never fed.
  const size_t unread = z.avail_in + (size - fed);
  const char* msg = z.msg;
  inflateEnd(&z);
  if (done > cap) {
    error = "inflated size above the limit of " + std::to_string(cap) + " bytes";
    return false;
  }
  if (rc != Z_STREAM_END) {
    if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT)
      error = std::string("zlib data error: ") + (msg ? msg : "bad stream");
    else if (rc == Z_MEM_ERROR)
      error = "zlib out of memory";
    else
      error = "zlib stream cut short";
    return false;
  }
  if (unread != 0) {
    error = "bytes after the end of the zlib stream";
    return false;
  }
  buf.resize(done);
  out = std::move(buf);
  return true;
}

std::vector<uint8_t> Deflate(const uint8_t* data, size_t size, int level) {
  // compressBound gives the worst-case size, so the buffer cannot be too small; compress2 then
  // sets n to the real length. A failure returns an empty vector, which no valid stream is.
  uLongf n = compressBound(uLong(size));
  std::vector<uint8_t> out(n);
  if (compress2(out.data(), &n, data, uLong(size), level) != Z_OK) return {};
  out.resize(n);
  return out;
}

}  // namespace plat
