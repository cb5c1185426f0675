#include "platform/SoundWorker.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {
constexpr int tickMs = 10;
constexpr int quietTicksBeforeRelease = 20000 / tickMs;
constexpr int bufferMs = 80;
constexpr int leadMs = 30;
constexpr int retryAfterMs = 10000;

void putSample(char* out, QAudioFormat::SampleFormat format, double v)
{
    v = std::clamp(v, -1.0, 1.0);
    switch (format) {
    case QAudioFormat::UInt8: {
        const auto s = static_cast<uint8_t>(std::lround(v * 127.0 + 128.0));
        std::memcpy(out, &s, 1);
        break;
    }
    case QAudioFormat::Int16: {
        const auto s = static_cast<int16_t>(std::lround(v * 32767.0));
        std::memcpy(out, &s, 2);
        break;
    }
    case QAudioFormat::Int32: {
        const auto s = static_cast<int32_t>(std::llround(v * 2147483647.0));
        std::memcpy(out, &s, 4);
        break;
    }
    case QAudioFormat::Float: {
        const auto s = static_cast<float>(v);
        std::memcpy(out, &s, 4);
        break;
    }
    default:
        std::memset(out, 0, 1);
        break;
    }
}
} // namespace

QByteArray convertPcm(const QByteArray& pcm, int sourceRate, const QAudioFormat& to)
{
    const auto inFrames = static_cast<qsizetype>(pcm.size() / 2);
    if (inFrames == 0 || sourceRate <= 0 || !to.isValid())
        return {};
    std::vector<int16_t> in(static_cast<size_t>(inFrames));
    std::memcpy(in.data(), pcm.constData(), size_t(inFrames) * 2);
    const double ratio = double(sourceRate) / to.sampleRate();
    const auto outFrames = static_cast<qsizetype>(std::floor(inFrames / ratio));
    const int bytesPerSample = to.bytesPerSample();
    const int channels = to.channelCount();
    QByteArray out(outFrames * bytesPerSample * channels, Qt::Uninitialized);
    char* p = out.data();
    for (qsizetype i = 0; i < outFrames; ++i) {
        const double pos = i * ratio;
        const auto k = static_cast<qsizetype>(pos);
        const double frac = pos - double(k);
        const double a = in[size_t(k)];
        const double b = k + 1 < inFrames ? in[size_t(k + 1)] : a;
        const double v = (a + (b - a) * frac) / 32768.0;
        for (int c = 0; c < channels; ++c, p += bytesPerSample)
            putSample(p, to.sampleFormat(), v);
    }
    return out;
}

SoundWorker::SoundWorker(QObject* parent)
    : QObject(parent)
    , timer(this)
{
    timer.setInterval(tickMs);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &SoundWorker::feed);
}

SoundWorker::~SoundWorker()
{
    for (Output& out : outputs)
        closeOutput(out);
}

void SoundWorker::play(Line line, const QByteArray& pcm, int sourceRate, Queueing queueing)
{
    Output& out = outputs[size_t(line)];
    // Cutting keeps the device open: reopening it costs more time than the few milliseconds
    // of the old sound already handed over.
    if (queueing == Queueing::replace)
        out.pending.clear();
    if (!out.sink && !openOutput(out))
        return;
    out.pending += convertPcm(pcm, sourceRate, out.format);
    out.quietTicks = 0;
    feed();
    if (!timer.isActive())
        timer.start();
}

void SoundWorker::stop(Line line)
{
    outputs[size_t(line)].pending.clear();
}

bool SoundWorker::openOutput(Output& out)
{
    // Without a device, asking again for every keystroke would only cost time; a device
    // plugged in later is found at the next try.
    if (lastFailure.isValid() && lastFailure.elapsed() < retryAfterMs)
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        lastFailure.start();
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    if (!format.isValid())
        return false;
    out.format = format;
    out.sink = std::make_unique<QAudioSink>(device, format);
    out.sink->setBufferSize(format.bytesForDuration(bufferMs * 1000));
    out.io = out.sink->start();
    out.clock.start();
    out.framesWritten = 0;
    if (!out.io || out.sink->error() != QAudio::NoError) {
        closeOutput(out);
        lastFailure.start();
        return false;
    }
    lastFailure.invalidate();
    return true;
}

void SoundWorker::closeOutput(Output& out)
{
    if (out.sink)
        out.sink->stop();
    out.sink.reset();
    out.io = nullptr;
    out.pending.clear();
    out.quietTicks = 0;
}

void SoundWorker::feed()
{
    bool anyOpen = false;
    for (Output& out : outputs) {
        if (!out.sink)
            continue;
        if (out.sink->error() != QAudio::NoError && out.sink->error() != QAudio::UnderrunError) {
            closeOutput(out);
            continue;
        }
        anyOpen = true;
        const int frame = out.format.bytesPerFrame();
        qsizetype room = out.sink->bytesFree();
        room -= room % frame;
        if (!out.pending.isEmpty()) {
            qsizetype n = std::min(room, out.pending.size());
            n -= n % frame;
            const qint64 written = n > 0 ? out.io->write(out.pending.constData(), n) : 0;
            if (written > 0) {
                out.pending.remove(0, written);
                out.framesWritten += written / frame;
            }
            continue;
        }
        // Between sounds the device gets silence up to a little ahead of the wall clock, so
        // the stream never runs dry and a sound handed over later starts after the same
        // short lead, in step with the keystroke that asked for it.
        const qint64 due
            = out.clock.nsecsElapsed() * out.format.sampleRate() / 1000000000 + out.format.sampleRate() * leadMs / 1000;
        const qint64 fillFrames = std::min<qint64>(due - out.framesWritten, room / frame);
        if (fillFrames > 0) {
            QByteArray silence(fillFrames * frame, 0);
            if (out.format.sampleFormat() == QAudioFormat::UInt8)
                silence.fill(char(0x80));
            const qint64 written = out.io->write(silence);
            if (written > 0)
                out.framesWritten += written / frame;
        }
        if (++out.quietTicks > quietTicksBeforeRelease)
            closeOutput(out);
    }
    if (!anyOpen)
        timer.stop();
}

} // namespace platform
