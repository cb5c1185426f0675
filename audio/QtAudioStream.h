#pragma once
// One stream on an audio device: the program writes its samples (and silence between sounds)
// whenever the device has room.
#include "platform/AudioBackend.h"

#include <QAudioFormat>
#include <memory>

class QAudioDevice;
class QAudioSink;
class QIODevice;

class QtAudioStream final : public platform::AudioStream {
public:
    QtAudioStream(const QAudioDevice& device, const QAudioFormat& format);
    ~QtAudioStream() override;

    bool start(int bufferMs);
    platform::PcmFormat format() const override { return pcmFormat; }
    qint64 bytesFree() const override;
    qint64 write(const char* data, qint64 bytes) override;
    bool failed() const override;

private:
    std::unique_ptr<QAudioSink> sink;
    QIODevice* io = nullptr;
    platform::PcmFormat pcmFormat;
};
