// libFuzzer harness for the LZ expander (libmspack behind our size check). Properties:
// - any input: no crash, no sanitizer report, a result from the known set;
// - on success the output has exactly the size the header announces;
// - the input's bytes, compressed by our own compressor, expand to themselves again;
// - the expanded name never leaves its folder.
#include "install/lz/SzddExpander.h"
#include "tools/szdd/SzddCompressor.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);

    std::vector<std::uint8_t> out;
    const lz::ExpandResult result = lz::expandSzddToVector(input, out);
    switch (result) {
    case lz::ExpandResult::ok: {
        const auto header = lz::readHeader(input);
        if (!header || out.size() != header->expandedSize)
            std::abort();
        break;
    }
    case lz::ExpandResult::badFormat:
    case lz::ExpandResult::unknownMethod:
    case lz::ExpandResult::noMemory:
        break;
    default:
        std::abort(); // memory in, memory out: nothing else can fail
    }

    const std::string name = lz::expandedName("DATEI.DA_", lz::readHeader(input));
    if (name.find('/') != std::string::npos || name == "." || name == "..")
        std::abort();

    const std::vector<std::uint8_t> packed = lz::compressSzdd(input, size ? static_cast<char>(data[0]) : 'X');
    std::vector<std::uint8_t> back;
    if (lz::expandSzddToVector(packed, back) != lz::ExpandResult::ok || back.size() != size
        || (size && std::memcmp(back.data(), data, size) != 0))
        std::abort();
    return 0;
}
