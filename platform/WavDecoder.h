#pragma once
// Reads RIFF WAVE files of PCM (8, 16, 24, 32 bit) or 32-bit float samples, mixed down to mono.
// Files from outside are checked field by field against their size; a file that claims more
// than it holds, an absurd sample rate or a sound longer than maxWavSeconds is refused, so no
// header can make the player allocate more than a short sound needs.
#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

inline constexpr int minWavRate = 4000;
inline constexpr int maxWavRate = 192000;
inline constexpr int maxWavChannels = 32;
// The output converts every sound to the device's rate and format; one minute at 192 kHz
// stereo float stays below 100 MB.
inline constexpr int maxWavSeconds = 60;

struct DecodedWav {
    std::vector<int16_t> samples; // mono
    int sampleRate = 0;
};

// A data chunk cut short by the end of the file gives the whole frames present.
std::optional<DecodedWav> decodeWav(const QByteArray& file);

} // namespace platform
