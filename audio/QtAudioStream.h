#pragma once
// One stream on an audio device in pull mode: the sink asks for samples whenever it has room,
// from the thread that opened it, and the program's source answers (with silence between
// sounds). The program feeds no timer of its own.
#include "platform/AudioBackend.h"

#include <QAudioFormat>
#include <QIODevice>
#include <memory>

class QAudioDevice;
class QAudioSink;

class QtAudioStream final : public platform::AudioStream {
public:
    QtAudioStream(const QAudioDevice& device, const QAudioFormat& format, platform::PcmSource& source);
    ~QtAudioStream() override;

    bool start(int bufferMs);
    platform::PcmFormat format() const override { return pcmFormat; }
    bool failed() const override;

private:
    // What the sink reads from: the program's source.
    class Pull final : public QIODevice {
    public:
        explicit Pull(platform::PcmSource& from)
            : source(from)
        {
        }
        bool isSequential() const override { return true; }

    protected:
        qint64 readData(char* data, qint64 maxSize) override { return source.readPcm(data, maxSize); }
        qint64 writeData(const char*, qint64) override { return -1; }

    private:
        platform::PcmSource& source;
    };

    Pull pull;
    std::unique_ptr<QAudioSink> sink;
    platform::PcmFormat pcmFormat;
};
