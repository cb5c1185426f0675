#pragma once
// Decoded WAV files kept between plays: a click sounds on every keystroke and must not read and
// decode its file each time. An entry is valid while the file's modification time and size stay
// the same; the cache holds at most a fixed number of bytes and drops the longest unused first.
#include "platform/WavDecoder.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <memory>

namespace platform {

class WavCache {
public:
    static constexpr qsizetype defaultCapacityBytes = 8 * 1024 * 1024;
    static constexpr int maxEntries = 256;
    // Larger files are not even read: no sound the trainer plays comes near it.
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

    explicit WavCache(qsizetype capacityBytes = defaultCapacityBytes);

    // The decoded sound of the file, or null when it is missing, too large or no valid WAV.
    std::shared_ptr<const DecodedWav> load(const QString& path);

    qsizetype bytesHeld() const { return held; }

private:
    struct Entry {
        QDateTime modified;
        qint64 fileSize = 0;
        std::shared_ptr<const DecodedWav> wav; // null for a file that could not be used
        qsizetype cost = 0;
        quint64 lastUse = 0;
    };
    void makeRoom(qsizetype needed);

    QHash<QString, Entry> entries;
    qsizetype capacity;
    qsizetype held = 0;
    quint64 useCounter = 0;
};

} // namespace platform
