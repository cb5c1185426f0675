#pragma once
// Plays WAV files without waiting for them: a new sound cuts the one before, a file that is
// missing or unreadable stays silent. Decoded files are kept (WavCache), so a click costs no
// file read.
#include "platform/Media.h"
#include "platform/WavCache.h"

namespace platform {

class QtWavPlayer final : public WavPlayer {
public:
    void playAsync(const QString& path) override;
    void stop() override;

    // The file to play for a path: the path itself, or a file of the same directory whose name
    // differs only in case (the old file system ignored case, the names in settings do too).
    static QString resolve(const QString& path);
    // The sound a path plays: null for a file that is missing or no usable WAV (silence).
    std::shared_ptr<const DecodedWav> soundFor(const QString& path);

private:
    WavCache cache;
};

} // namespace platform
