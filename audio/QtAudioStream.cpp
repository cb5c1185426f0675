#include "audio/QtAudioStream.h"

#include <QAudioDevice>
#include <QAudioSink>

namespace {
platform::PcmFormat pcmFormatOf(const QAudioFormat& format)
{
    platform::PcmFormat pcm;
    pcm.sampleRate = format.sampleRate();
    pcm.channels = format.channelCount();
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8:
        pcm.type = platform::SampleType::uint8;
        break;
    case QAudioFormat::Int16:
        pcm.type = platform::SampleType::int16;
        break;
    case QAudioFormat::Int32:
        pcm.type = platform::SampleType::int32;
        break;
    case QAudioFormat::Float:
        pcm.type = platform::SampleType::float32;
        break;
    default:
        pcm.channels = 0; // a format the program cannot fill
        break;
    }
    return pcm;
}
} // namespace

QtAudioStream::QtAudioStream(const QAudioDevice& device, const QAudioFormat& format, platform::PcmSource& source)
    : pull(source)
    , sink(std::make_unique<QAudioSink>(device, format))
    , pcmFormat(pcmFormatOf(format))
{
}

QtAudioStream::~QtAudioStream()
{
    sink->stop();
}

bool QtAudioStream::start(int bufferMs)
{
    if (!pcmFormat.isValid() || !pull.open(QIODevice::ReadOnly))
        return false;
    sink->setBufferSize(sink->format().bytesForDuration(qint64(bufferMs) * 1000));
    sink->start(&pull);
    return !failed() && sink->state() != QAudio::StoppedState;
}

bool QtAudioStream::failed() const
{
    const QAudio::Error error = sink->error();
    return error != QAudio::NoError && error != QAudio::UnderrunError;
}
