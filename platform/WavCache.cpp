/*
 * Hands out decoded sounds by path. A lookup compares the file's date and size on disk with the
 * remembered entry, and a difference or a missing file drops that entry first. A new result enters
 * the table only after makeRoom has evicted enough. held is the sum of the costs in entries, so
 * each insert and erase must adjust it alongside.
 */
#include "platform/WavCache.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

WavCache::WavCache(qsizetype capacityBytes)
    : capacity(capacityBytes)
{
}

std::shared_ptr<const DecodedWav> WavCache::load(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        if (auto old = entries.find(path); old != entries.end()) {
            held -= old->cost;
            entries.erase(old);
        }
        return nullptr;
    }
    const QDateTime modified = info.lastModified();
    const qint64 fileSize = info.size();
    if (auto hit = entries.find(path); hit != entries.end()) {
        if (hit->modified == modified && hit->fileSize == fileSize) {
            hit->lastUse = ++useCounter;
            return hit->wav;
        }
        held -= hit->cost;
        entries.erase(hit);
    }

    std::shared_ptr<const DecodedWav> wav;
    QFile in(path);
    if (fileSize <= maxFileBytes && in.open(QIODevice::ReadOnly)) {
        if (auto decoded = decodeWav(in.read(maxFileBytes)))
            wav = std::make_shared<const DecodedWav>(std::move(*decoded));
    }
    // A failed file is remembered too, so a broken click file is not reread on every key.
    const qsizetype cost
        = qsizetype(sizeof(Entry)) + path.size() * 2 + (wav ? qsizetype(wav->samples.size() * sizeof(int16_t)) : 0);
    // A sound that costs more than the whole capacity is returned but not kept, so the next call
    // decodes it anew.
    if (cost <= capacity) {
        makeRoom(cost);
        entries.insert(path, Entry { modified, fileSize, wav, cost, ++useCounter });
        held += cost;
    }
    return wav;
}

void WavCache::makeRoom(qsizetype needed)
{
    // The caller passes no more than capacity, so this ends at the latest with no entries and held
    // at 0.
    while (!entries.isEmpty() && (held + needed > capacity || entries.size() >= maxEntries)) {
        auto oldest = entries.begin();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        held -= oldest->cost;
        entries.erase(oldest);
    }
}

} // namespace platform
