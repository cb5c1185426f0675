#pragma once
// The 14-byte header of an LZ-compressed ("SZDD") file: signature, method 'A', the last
// character of the original name, the expanded size (32 bits, little endian). The data that
// follows is LZSS over a 4096-byte window filled with spaces, writing from position 4096 - 16.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace lz {

inline constexpr std::array<std::uint8_t, 8> signature { 'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33 };
inline constexpr std::uint8_t methodA = 'A';
inline constexpr std::size_t headerSize = 14;
inline constexpr int windowSize = 4096;
inline constexpr int windowStart = windowSize - 16;
inline constexpr int minMatch = 3;
inline constexpr int maxMatch = 18;

struct SzddHeader {
    std::uint8_t method = methodA;
    char missingChar = 0; // 0: not stored
    std::uint32_t expandedSize = 0;
};

// True when the bytes begin with the eight-byte signature.
bool hasSignature(std::span<const std::uint8_t> bytes);
// The header, or nothing when the signature is missing or the header is cut short.
std::optional<SzddHeader> readHeader(std::span<const std::uint8_t> bytes);

} // namespace lz
