#pragma once
// Asynchronous WAV playback: a new sound cuts the previous one; a missing file is silent.
#include <QString>
#include <vector>

namespace platform {

class WavPlayer {
public:
    virtual ~WavPlayer() = default;
    virtual void playAsync(const QString& path) = 0;
    virtual void stop() = 0;
};


} // namespace platform
