#pragma once
// Reads RIFF WAVE files of PCM (8, 16, 24, 32 bit) or 32-bit float samples, mixed down to mono.
#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct DecodedWav {
    std::vector<int16_t> samples; // mono
    int sampleRate = 0;
};

std::optional<DecodedWav> decodeWav(const QByteArray& file);

} // namespace platform
