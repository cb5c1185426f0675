/*
 * Turns a path into a decoded sound and passes its samples to the shared sound output. The path is
 * resolved to an existing file first, so the cache is asked only for names as they stand on disk.
 */
#include "platform/QtWavPlayer.h"

#include "platform/SoundOutput.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

// An exact match wins; only then is the directory scanned. Empty means no match.
QString QtWavPlayer::resolve(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return path;
    const QDir dir = info.dir();
    if (!dir.exists())
        return {};
    const QStringList names = dir.entryList(QDir::Files);
    for (const QString& name : names)
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return {};
}

std::shared_ptr<const DecodedWav> QtWavPlayer::soundFor(const QString& path)
{
    const QString file = resolve(path);
    return file.isEmpty() ? nullptr : cache.load(file);
}

void QtWavPlayer::playAsync(const QString& path)
{
    if (SoundOutput::silent())
        return; // nothing plays that a new sound would have to cut
    const auto wav = soundFor(path);
    if (!wav) {
        // A sound that cannot be loaded still cuts the previous one.
        stop();
        return;
    }
    SoundOutput::shared().playWav(wav->samples, wav->sampleRate);
}

void QtWavPlayer::stop()
{
    SoundOutput::shared().stopWav();
}

} // namespace platform
