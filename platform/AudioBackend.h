#pragma once
// What the sound module (audio/, loaded by AudioModule) offers the program. The module holds
// everything that needs Qt Multimedia and the sound server's client library, so the trainer
// maps none of it before the first sound. Both sides are built together: the interface is
// plain C++ with one factory function of C linkage, checked by a version number.
#include <QString>
#include <QtGlobal>
#include <memory>

namespace platform {

enum class SampleType { uint8, int16, int32, float32 };

// The layout of the samples a device takes: interleaved frames of `channels` samples.
struct PcmFormat {
    int sampleRate = 0;
    int channels = 0;
    SampleType type = SampleType::int16;

    int bytesPerSample() const
    {
        switch (type) {
        case SampleType::uint8:
            return 1;
        case SampleType::int16:
            return 2;
        case SampleType::int32:
        case SampleType::float32:
            return 4;
        }
        return 0;
    }
    int bytesPerFrame() const { return bytesPerSample() * channels; }
    bool isValid() const { return sampleRate > 0 && channels > 0 && bytesPerSample() > 0; }
};

// One open stream on the default output. Deleting it closes the stream; that must happen on
// the thread that opened it.
class AudioStream {
public:
    virtual ~AudioStream() = default;
    virtual PcmFormat format() const = 0;
    // Room in the device's buffer, in bytes; write() takes at most that much.
    virtual qint64 bytesFree() const = 0;
    virtual qint64 write(const char* data, qint64 bytes) = 0;
    // The device went away or the sound server failed: the stream plays nothing more.
    virtual bool failed() const = 0;
};

// A media file being played (see MediaCommands); deleting it stops it.
class MediaPlayback {
public:
    virtual ~MediaPlayback() = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Whether the system offers any audio output at all.
    virtual bool hasOutput() = 0;
    // Opens the default output, mono signed 16-bit at preferredRate when the device takes it,
    // else in the device's own format, with a buffer of bufferMs. Null when there is no device
    // or it cannot be opened.
    virtual std::unique_ptr<AudioStream> openOutput(int preferredRate, int bufferMs) = 0;
    // Starts a WAV or video file without waiting (on the GUI thread: a video gets a window
    // of its own, titled title). Null with a German reason in error when it cannot be played.
    virtual std::unique_ptr<MediaPlayback> playMedia(const QString& absolutePath, bool withVideo,
        const QString& title, QString& error) = 0;
};

// Raised whenever the interface above changes, so a stale module is refused, not called.
inline constexpr int audioBackendVersion = 1;
inline constexpr char audioBackendFactoryName[] = "tastavox_audio_backend";
// The module's factory: its one back end, or null for a version it was not built for.
using AudioBackendFactory = AudioBackend* (*)(int version);

} // namespace platform
