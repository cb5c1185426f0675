/*
 * Hands sounds from the calling thread to a worker living on its own thread. Samples are copied
 * into a byte array and posted as a queued call, so callers return before anything is played. The
 * thread is made on demand and ended once, by the application's post routine or the destructor,
 * whichever comes first; after that no new one is started.
 */
#include "platform/SoundOutput.h"

#include "platform/AudioModule.h"
#include "platform/SoundWorker.h"

#include <QCoreApplication>
#include <QThread>
#include <cstring>

namespace platform {

namespace {
QByteArray toBytes(const std::vector<int16_t>& samples)
{
    QByteArray bytes(qsizetype(samples.size() * 2), Qt::Uninitialized);
    if (!samples.empty())
        std::memcpy(bytes.data(), samples.data(), samples.size() * 2);
    return bytes;
}

void shutdownShared()
{
    SoundOutput::shared().shutdown();
}
} // namespace

SoundOutput& SoundOutput::shared()
{
    static SoundOutput output;
    return output;
}

bool SoundOutput::silent()
{
    return soundOutputRuledOut();
}

SoundOutput::~SoundOutput()
{
    shutdown();
}

// Needs an application object, and refuses after shutdown so that a late sound cannot bring the
// thread back. The worker has no parent, which moveToThread requires, and is deleted through the
// thread's finished signal.
bool SoundOutput::ensureWorker()
{
    if (worker)
        return true;
    if (finished || !QCoreApplication::instance())
        return false;
    thread = new QThread;
    thread->setObjectName(QStringLiteral("sound"));
    worker = new SoundWorker;
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    thread->start();
    // The audio back end must be let go while the application object still exists.
    qAddPostRoutine(shutdownShared);
    return true;
}

void SoundOutput::queueNotes(const std::vector<int16_t>& samples)
{
    if (samples.empty() || silent() || !ensureWorker())
        return;
    QMetaObject::invokeMethod(
        worker,
        [w = worker, pcm = toBytes(samples)] {
            w->play(SoundWorker::Line::notes, pcm, sampleRate, SoundWorker::Queueing::append);
        },
        Qt::QueuedConnection);
}

void SoundOutput::playWav(const std::vector<int16_t>& samples, int rate)
{
    // Empty samples are not turned away here, unlike in queueNotes: replacing with nothing still
    // cuts the old sound.
    if (silent() || !ensureWorker())
        return;
    QMetaObject::invokeMethod(
        worker,
        [w = worker, pcm = toBytes(samples), rate] {
            w->play(SoundWorker::Line::wav, pcm, rate, SoundWorker::Queueing::replace);
        },
        Qt::QueuedConnection);
}

void SoundOutput::stopWav()
{
    // Without a worker no sound was ever posted, so none is created just to stop it.
    if (!worker)
        return;
    QMetaObject::invokeMethod(
        worker, [w = worker] { w->stop(SoundWorker::Line::wav); }, Qt::QueuedConnection);
}

// Must not be called on the sound thread, where the blocking call would wait for itself. The wait
// also keeps the local variable alive until the worker has written to it.
bool SoundOutput::hasOutput()
{
    if (silent() || !ensureWorker())
        return false;
    bool available = false;
    // The back end's device list belongs to the sound thread, like its streams.
    QMetaObject::invokeMethod(
        worker, [w = worker, &available] { available = w->hasOutput(); }, Qt::BlockingQueuedConnection);
    return available;
}

void SoundOutput::shutdown()
{
    // Set even when no thread was ever made, so later sounds are dropped too. A second call finds
    // no thread and returns.
    finished = true;
    if (!thread)
        return;
    thread->quit();
    // The thread must have ended before its object is deleted.
    thread->wait();
    delete thread;
    thread = nullptr;
    worker = nullptr; // deleted by the thread's end
}

} // namespace platform
