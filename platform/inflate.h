// zlib streams (RFC 1950): the packed form of the resource packs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Inflates one whole zlib stream. Fails, leaving out empty, when the stream is damaged or cut
// short, when bytes follow its end, or when the inflated data would exceed cap bytes.
bool Inflate(const uint8_t* data, size_t size, size_t cap, std::vector<uint8_t>& out,
             std::string& error);
// One zlib stream over data at the given level (0..9).
std::vector<uint8_t> Deflate(const uint8_t* data, size_t size, int level = 6);

}  // namespace plat
