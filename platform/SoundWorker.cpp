#include "platform/SoundWorker.h"

#include "platform/AudioModule.h"
#include "platform/SoundOutput.h"

#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {
// The feed runs every tickMs while a stream is open and keeps silence leadMs ahead of the wall
// clock: the lead of every sound, and the room the sound thread has to be late without a gap.
constexpr int tickMs = 20;
constexpr int leadMs = 45;
constexpr int bufferMs = 100;
constexpr int retryAfterMs = 10000;

void putSample(char* out, SampleType type, double v)
{
    v = std::clamp(v, -1.0, 1.0);
    switch (type) {
    case SampleType::uint8: {
        const auto s = static_cast<uint8_t>(std::lround(v * 127.0 + 128.0));
        std::memcpy(out, &s, 1);
        break;
    }
    case SampleType::int16: {
        const auto s = static_cast<int16_t>(std::lround(v * 32767.0));
        std::memcpy(out, &s, 2);
        break;
    }
    case SampleType::int32: {
        const auto s = static_cast<int32_t>(std::llround(v * 2147483647.0));
        std::memcpy(out, &s, 4);
        break;
    }
    case SampleType::float32: {
        const auto s = static_cast<float>(v);
        std::memcpy(out, &s, 4);
        break;
    }
    }
}
} // namespace

QByteArray convertPcm(const QByteArray& pcm, int sourceRate, const PcmFormat& to)
{
    const auto inFrames = static_cast<qsizetype>(pcm.size() / 2);
    if (inFrames == 0 || sourceRate <= 0 || !to.isValid())
        return {};
    std::vector<int16_t> in(static_cast<size_t>(inFrames));
    std::memcpy(in.data(), pcm.constData(), size_t(inFrames) * 2);
    const double ratio = double(sourceRate) / to.sampleRate;
    const auto outFrames = static_cast<qsizetype>(std::floor(inFrames / ratio));
    const int bytesPerSample = to.bytesPerSample();
    const int channels = to.channels;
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
            putSample(p, to.type, v);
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
    // Cutting keeps the stream open: reopening it costs more time than the few milliseconds
    // of the old sound already handed over.
    if (queueing == Queueing::replace)
        out.dropPending();
    if (out.stream && out.stream->failed())
        closeOutput(out);
    if (!out.stream && !openOutput(out))
        return;
    const QByteArray converted = convertPcm(pcm, sourceRate, out.format);
    if (out.readPos > 0) {
        out.pending.remove(0, out.readPos);
        out.readPos = 0;
    }
    out.pending += converted;
    out.sinceSound.start();
    feed();
    if (!timer.isActive())
        timer.start();
}

void SoundWorker::stop(Line line)
{
    outputs[size_t(line)].dropPending();
}

bool SoundWorker::hasOutput()
{
    AudioBackend* backend = audioOutputBackend();
    return backend && backend->hasOutput();
}

bool SoundWorker::openOutput(Output& out)
{
    // Without a device, asking again for every keystroke would only cost time; a device
    // plugged in later is found at the next try. A missing module stays missing.
    if (lastFailure.isValid() && lastFailure.elapsed() < retryAfterMs)
        return false;
    AudioBackend* backend = audioOutputBackend();
    std::unique_ptr<AudioStream> stream = backend ? backend->openOutput(SoundOutput::sampleRate, bufferMs) : nullptr;
    if (!stream || !stream->format().isValid()) {
        if (backend && !lastFailure.isValid())
            qInfo("Keine Tonausgabe: kein Audiogerät verfügbar.");
        lastFailure.start();
        return false;
    }
    lastFailure.invalidate();
    out.format = stream->format();
    out.stream = std::move(stream);
    out.dropPending();
    out.clock.start();
    out.framesWritten = 0;
    out.sinceSound.start();
    return true;
}

void SoundWorker::closeOutput(Output& out)
{
    // The line is emptied before the stream goes: closing it may run this thread's events,
    // and a sound arriving then opens a fresh stream.
    std::unique_ptr<AudioStream> old = std::move(out.stream);
    out.dropPending();
    old.reset();
}

void SoundWorker::Output::dropPending()
{
    pending.clear();
    readPos = 0;
}

void SoundWorker::feed()
{
    bool anyOpen = false;
    for (Output& out : outputs) {
        if (!out.stream)
            continue;
        if (out.stream->failed()) {
            closeOutput(out);
            continue;
        }
        const int frame = out.format.bytesPerFrame();
        qint64 room = out.stream->bytesFree();
        room -= room % frame;
        if (out.readPos < out.pending.size()) {
            qint64 n = std::min<qint64>(room, out.pending.size() - out.readPos);
            n -= n % frame;
            const qint64 written = n > 0 ? out.stream->write(out.pending.constData() + out.readPos, n) : 0;
            if (written > 0) {
                out.readPos += written;
                out.framesWritten += written / frame;
                out.sinceSound.start();
                if (out.readPos >= out.pending.size())
                    out.dropPending();
            }
            anyOpen = true;
            continue;
        }
        // An idle trainer lets the device go; the next sound opens it again.
        if (out.sinceSound.elapsed() >= quietMsBeforeRelease) {
            closeOutput(out);
            continue;
        }
        anyOpen = true;
        // Between sounds the device gets silence up to a little ahead of the wall clock, so
        // the stream never runs dry and a sound handed over later starts after the same
        // short lead, in step with the keystroke that asked for it.
        const qint64 due = out.clock.nsecsElapsed() * out.format.sampleRate / 1000000000
            + qint64(out.format.sampleRate) * leadMs / 1000;
        const qint64 fillFrames = std::min<qint64>(due - out.framesWritten, room / frame);
        if (fillFrames > 0) {
            QByteArray silence(fillFrames * frame, out.format.type == SampleType::uint8 ? char(0x80) : char(0));
            const qint64 written = out.stream->write(silence.constData(), silence.size());
            if (written > 0)
                out.framesWritten += written / frame;
        }
    }
    if (!anyOpen)
        timer.stop();
}

} // namespace platform
