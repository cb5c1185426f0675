#include "tools/szdd/SzddCompressor.h"

#include <algorithm>
#include <array>

namespace lz {

namespace {

constexpr std::uint8_t signatureBytes[] = { 'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33 };
constexpr int window = 4096;
constexpr int firstPosition = window - 16;
constexpr int shortest = 3;
constexpr int longest = 18;
// The furthest back a match may start: one less than the window, so the source is never the
// slot the decoder is about to overwrite.
constexpr int reach = window - 1;
constexpr int chainDepth = 512;
constexpr int hashBits = 13;

// Matching runs over a virtual stream of one window of spaces followed by the data: that is
// exactly what the decoder's window holds before the first byte, so matches may reach into the
// spaces and, as usual with LZSS, overlap the bytes being produced.
class Matcher {
public:
    explicit Matcher(std::span<const std::uint8_t> data)
        : stream(window + data.size(), ' ')
    {
        std::copy(data.begin(), data.end(), stream.begin() + window);
        head.fill(-1);
        previous.assign(stream.size(), -1);
        for (int i = 0; i < window; ++i)
            insert(i);
    }

    int size() const { return static_cast<int>(stream.size()); }

    // Longest match for the bytes from position at, as (source, length); length 0 for none.
    std::pair<int, int> find(int at) const
    {
        const int available = std::min(longest, size() - at);
        if (available < shortest)
            return { 0, 0 };
        int bestLength = 0, bestSource = 0, depth = 0;
        for (int candidate = head[hash(at)]; candidate >= 0 && at - candidate <= reach && depth < chainDepth;
             candidate = previous[candidate], ++depth) {
            int length = 0;
            while (length < available && stream[candidate + length] == stream[at + length])
                ++length;
            if (length > bestLength) {
                bestLength = length;
                bestSource = candidate;
                if (length == available)
                    break;
            }
        }
        return bestLength >= shortest ? std::pair { bestSource, bestLength } : std::pair { 0, 0 };
    }

    void insert(int at)
    {
        if (at + shortest > size())
            return;
        const int h = hash(at);
        previous[at] = head[h];
        head[h] = at;
    }

private:
    int hash(int at) const
    {
        const unsigned v = unsigned(stream[at]) << 16 | unsigned(stream[at + 1]) << 8 | stream[at + 2];
        return static_cast<int>((v * 2654435761u) >> (32 - hashBits));
    }

    std::vector<std::uint8_t> stream;
    std::array<int, 1 << hashBits> head {};
    std::vector<int> previous;
};

} // namespace

std::vector<std::uint8_t> compressSzdd(std::span<const std::uint8_t> data, char missingChar)
{
    std::vector<std::uint8_t> out(std::begin(signatureBytes), std::end(signatureBytes));
    out.push_back('A');
    out.push_back(static_cast<std::uint8_t>(missingChar));
    const auto size = static_cast<std::uint32_t>(data.size());
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(size >> shift));

    Matcher matcher(data);
    std::size_t flagsAt = 0;
    int bit = 8;
    auto startItem = [&] {
        if (bit == 8) {
            flagsAt = out.size();
            out.push_back(0);
            bit = 0;
        }
    };
    int at = window;
    while (at < matcher.size()) {
        const auto [source, length] = matcher.find(at);
        startItem();
        if (length == 0) {
            out[flagsAt] |= std::uint8_t(1u << bit); // a set bit is a literal byte
            out.push_back(data[at - window]);
            matcher.insert(at);
            ++at;
        } else {
            // Window position of the source: stream position window lands on firstPosition.
            const int position = (source - window + firstPosition) & (window - 1);
            out.push_back(static_cast<std::uint8_t>(position & 0xFF));
            out.push_back(static_cast<std::uint8_t>(((position >> 4) & 0xF0) | (length - shortest)));
            for (int i = 0; i < length; ++i)
                matcher.insert(at + i);
            at += length;
        }
        ++bit;
    }
    return out;
}

} // namespace lz
