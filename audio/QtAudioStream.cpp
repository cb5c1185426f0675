/*
 * Plays raw PCM through a QAudioSink in push mode: start() opens the sink and keeps the QIODevice
 * it returns, and write() passes bytes to that device. The sample format is translated once, at
 * construction, and start() checks the result before it touches the sink.
 */
#include "audio/QtAudioStream.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>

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

QtAudioStream::QtAudioStream(const QAudioDevice& device, const QAudioFormat& format)
    : sink(std::make_unique<QAudioSink>(device, format))
    , pcmFormat(pcmFormatOf(format))
{
}

QtAudioStream::~QtAudioStream()
{
    sink->stop();
}

bool QtAudioStream::start(int bufferMs)
{
    if (!pcmFormat.isValid())
        return false;
    // bytesForDuration() takes microseconds, hence the factor 1000: 16-bit mono at 44100 Hz and
    // 100 ms gives 8820 bytes. The size must be set before the sink starts to take effect.
    sink->setBufferSize(sink->format().bytesForDuration(qint64(bufferMs) * 1000));
    io = sink->start();
    return io && !failed();
}

qint64 QtAudioStream::bytesFree() const
{
    return sink->bytesFree();
}

qint64 QtAudioStream::write(const char* data, qint64 bytes)
{
    // The sink owns the device, so it is not deleted here. Until start() has obtained one, nothing
    // is written and the result is 0.
    return io ? io->write(data, bytes) : 0;
}

bool QtAudioStream::failed() const
{
    const QAudio::Error error = sink->error();
    // An underrun only means that samples came too late. The stream can go on, so it does not
    // count as a failure.
    return error != QAudio::NoError && error != QAudio::UnderrunError;
}
