/*
 * Gives the program sound output and media playback through Qt Multimedia, and exports the C
 * function that hands out the backend. Both openers return either a started object, which the
 * caller then owns, or null.
 */
#include "audio/QtAudioBackend.h"

#include "audio/QtAudioStream.h"
#include "audio/QtMediaPlayback.h"

#include <QAudioDevice>
#include <QMediaDevices>

bool QtAudioBackend::hasOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

std::unique_ptr<platform::AudioStream> QtAudioBackend::openOutput(int preferredRate, int bufferMs)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleRate(preferredRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // Mono 16-bit at the preferred rate is only a wish. A device that refuses it gets its own
    // preferred format, so callers must read the stream's format() before they fill it.
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    if (!format.isValid())
        return nullptr;
    auto stream = std::make_unique<QtAudioStream>(device, format);
    if (!stream->start(bufferMs))
        return nullptr;
    return stream;
}

std::unique_ptr<platform::MediaPlayback> QtAudioBackend::playMedia(const QString& absolutePath, bool withVideo,
    const QString& title, QString& error)
{
    auto playback = std::make_unique<QtMediaPlayback>(absolutePath, withVideo, title);
    if (!playback->ok()) {
        error = playback->errorString();
        return nullptr;
    }
    return playback;
}

extern "C" Q_DECL_EXPORT platform::AudioBackend* tastavox_audio_backend(int version)
{
    if (version != platform::audioBackendVersion)
        return nullptr;
    // Built on the first call with the matching version and shared by later ones, so the caller
    // must not delete it.
    static QtAudioBackend backend;
    return &backend;
}
