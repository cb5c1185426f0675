// The WAV decoder on arbitrary bytes: click and voice files come from the program directory
// and the click file can be any file the user picks.
//
// Properties: no crash, no read outside the input (sanitizers); a decoded sound has a rate in
// the accepted range, holds at most one sample per byte of input and at most the longest
// accepted duration, and decoding is deterministic.
#include "platform/WavDecoder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto wav = platform::decodeWav(file);
    if (!wav)
        return 0;
    // RIFF header, a 16-byte format chunk and a data chunk header come first.
    require(size >= 44, "a sound decoded from fewer bytes than the smallest header");
    require(wav->sampleRate >= platform::minWavRate && wav->sampleRate <= platform::maxWavRate,
        "sample rate outside the accepted range");
    require(wav->samples.size() <= size - 44, "more samples than bytes of data");
    require(wav->samples.size() <= size_t(wav->sampleRate) * platform::maxWavSeconds, "sound longer than the limit");
    const auto again = platform::decodeWav(file);
    require(again && again->samples == wav->samples && again->sampleRate == wav->sampleRate,
        "decoding the same bytes twice differs");
    return 0;
}
