/*
 * Recognises the signature and unpacks the fixed header fields by offset; the method is passed on
 * unjudged.
 */
#include "install/lz/SzddHeader.h"

#include <algorithm>

namespace lz {

bool hasSignature(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

std::optional<SzddHeader> readHeader(std::span<const std::uint8_t> bytes)
{
    if (!hasSignature(bytes) || bytes.size() < headerSize)
        return std::nullopt;
    SzddHeader h;
    h.method = bytes[8];
    h.missingChar = static_cast<char>(bytes[9]);
    // Widened before shifting, so a high top byte cannot overflow int. Bytes 00 10 00 00 give
    // 4096.
    h.expandedSize = std::uint32_t(bytes[10]) | std::uint32_t(bytes[11]) << 8 | std::uint32_t(bytes[12]) << 16
        | std::uint32_t(bytes[13]) << 24;
    return h;
}

} // namespace lz
