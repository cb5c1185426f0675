/*
 * Walks the chunks of a file held in memory, picks up the first format header and the first data
 * chunk in either order, and checks them before any sample is read. Then each frame is read
 * channel by channel through sampleAt, averaged, and written as one 16-bit value. The checks come
 * first because sampleAt and the frame loop make none: they rely on a known bit depth, a block
 * size that matches it, and whole frames.
 */
#include "platform/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {
uint32_t le32(const char* p)
{
    // Without the unsigned view, a byte of 0x80 or more could be sign-extended and spoil the
    // higher bits.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(u[0]) | uint32_t(u[1]) << 8 | uint32_t(u[2]) << 16 | uint32_t(u[3]) << 24;
}

uint16_t le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint16_t(u[0] | u[1] << 8);
}

// One sample as a value in -1 ... 1.
double sampleAt(const char* p, int bits, bool isFloat)
{
    if (isFloat) {
        float f;
        std::memcpy(&f, p, 4);
        return f;
    }
    switch (bits) {
    case 8:
        // 8-bit samples are unsigned with silence at 128: 0 gives -1.0 and 255 gives 127 / 128.
        return (double(static_cast<unsigned char>(*p)) - 128.0) / 128.0;
    case 16:
        return double(int16_t(le16(p))) / 32768.0;
    case 24: {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        int32_t v = int32_t(u[0]) | int32_t(u[1]) << 8 | int32_t(u[2]) << 16;
        // Carries the sign in bit 23 into the 32-bit value: FF FF FF reads as 16777215, and less
        // 16777216 that is -1.
        if (u[2] & 0x80)
            v -= 1 << 24;
        return double(v) / 8388608.0;
    }
    case 32:
        return double(int32_t(le32(p))) / 2147483648.0;
    }
    return 0.0;
}
} // namespace

std::optional<DecodedWav> decodeWav(const QByteArray& file)
{
    const char* d = file.constData();
    const qsizetype size = file.size();
    if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return std::nullopt;

    // The RIFF size is not trusted (streaming writers leave it 0 or all ones); every chunk is
    // measured against the bytes really there instead.
    int format = 0, channels = 0, rate = 0, blockAlign = 0, bits = 0;
    bool haveFormat = false;
    const char* data = nullptr;
    qsizetype dataSize = 0;
    for (qsizetype pos = 12; pos + 8 <= size;) {
        const qsizetype chunkSize = le32(d + pos + 4);
        const char* body = d + pos + 8;
        const qsizetype available = std::min<qsizetype>(chunkSize, size - pos - 8);
        if (std::memcmp(d + pos, "fmt ", 4) == 0 && !haveFormat) {
            // A format header cut short is no format at all.
            if (chunkSize < 16 || available < chunkSize)
                return std::nullopt;
            haveFormat = true;
            format = le16(body);
            channels = le16(body + 2);
            // A rate above the limit becomes 0 and is refused below; converted straight to int, a
            // huge one could turn negative.
            const uint32_t claimedRate = le32(body + 4);
            rate = claimedRate > uint32_t(maxWavRate) ? 0 : int(claimedRate);
            blockAlign = le16(body + 12);
            bits = le16(body + 14);
            if (format == 0xFFFE && chunkSize >= 26)
                format = le16(body + 24); // the sub-format of an extensible header
        }
        else if (std::memcmp(d + pos, "data", 4) == 0 && !data) {
            data = body;
            dataSize = available;
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14. A size that
        // reaches past the end ends the loop.
        pos += 8 + chunkSize + (chunkSize & 1);
    }
    const bool isFloat = format == 3 && bits == 32;
    if (!haveFormat || !data || (format != 1 && !isFloat) || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return std::nullopt;
    const int bytesPerSample = bits / 8;
    // This also keeps blockAlign above 0 for the division below; 16-bit stereo must give 2 * 2 =
    // 4.
    if (channels < 1 || channels > maxWavChannels || blockAlign != channels * bytesPerSample)
        return std::nullopt;
    if (rate < minWavRate || rate > maxWavRate)
        return std::nullopt;
    const qsizetype frames = dataSize / blockAlign;
    if (frames > qsizetype(rate) * maxWavSeconds)
        return std::nullopt;

    DecodedWav wav;
    wav.sampleRate = rate;
    wav.samples.resize(size_t(frames));
    for (qsizetype i = 0; i < frames; ++i) {
        double sum = 0.0;
        for (int c = 0; c < channels; ++c)
            sum += sampleAt(data + i * blockAlign + c * bytesPerSample, bits, isFloat);
        double v = sum / channels;
        if (!std::isfinite(v)) // float files may hold NaN or infinity
            v = 0.0;
        v = std::clamp(v, -1.0, 1.0);
        // Scaling by 32767 keeps 1.0 inside int16_t; -1.0 becomes -32767, and 0.5 gives 16383.5,
        // rounded to 16384.
        wav.samples[size_t(i)] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
    return wav;
}

} // namespace platform
