#pragma once
// Our own LZ compressor for the installation medium: writes SZDD files (method 'A', LZSS over a
// 4096-byte window filled with spaces, first byte at position 4096 - 16) that any SZDD expander
// restores. libmspack only expands this format, so the build brings its own compressor.
#include <cstdint>
#include <span>
#include <vector>

namespace lz {

// The complete compressed file: header with the expanded size and missingChar (the last
// character of the original name, 0 when not stored), then the LZSS data.
std::vector<std::uint8_t> compressSzdd(std::span<const std::uint8_t> data, char missingChar);

} // namespace lz
