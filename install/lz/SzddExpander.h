#pragma once
// Expands LZ-compressed ("SZDD") files with libmspack. libmspack decodes until its input ends
// and calls a cut-off file a success, so the result is checked against the size in the header
// here. The caller decides where the bytes go: a sink receives them as they are decoded.
#include "install/lz/SzddHeader.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lz {

// The outcomes, numbered as the installer reports them.
enum class ExpandResult {
    ok = 0,
    badInput = -1,       // the source could not be read
    badOutput = -2,      // the target could not be written
    badFormat = -3,      // damaged or cut-off data, size differs from the header
    writeFailed = -4,    // the target ran out of space
    noMemory = -5,
    unknownMethod = -8,  // signature present, method other than 'A'
};

// Receives decoded bytes; returns false when they could not be stored.
using ByteSink = std::function<bool(std::span<const std::uint8_t>)>;

// Expands a complete SZDD file held in memory into the sink. A file without the signature is
// not this function's business: the caller copies it as it is.
ExpandResult expandSzdd(std::span<const std::uint8_t> compressed, const ByteSink& sink);

// Convenience for tests and checks: the expanded bytes, or the failure.
ExpandResult expandSzddToVector(std::span<const std::uint8_t> compressed, std::vector<std::uint8_t>& out);

// The file name a compressed file expands to: a name ending in '_' gets the character stored
// in the header back. A missing character, or one that cannot stand in a file name ('/',
// control characters), leaves the name as it is.
std::string expandedName(const std::string& storedName, const std::optional<SzddHeader>& header);

} // namespace lz
