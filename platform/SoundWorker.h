#pragma once
// Feeds the audio device from its own thread, so sounds keep playing while the trainer's
// thread waits for notes or busy-waits. Two lines: notes queue up behind each other, a WAV
// sound cuts the one before. The device is opened at the first sound and let go after
// twenty quiet seconds; without a device everything is dropped silently.
#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <memory>

class QAudioSink;
class QIODevice;

namespace platform {

class SoundWorker final : public QObject {
    Q_OBJECT
public:
    enum class Line { notes = 0, wav = 1 };
    enum class Queueing { append, replace };

    explicit SoundWorker(QObject* parent = nullptr);
    ~SoundWorker() override;

    // pcm: signed 16-bit mono samples at sourceRate.
    void play(Line line, const QByteArray& pcm, int sourceRate, Queueing queueing);
    void stop(Line line);

private:
    struct Output {
        std::unique_ptr<QAudioSink> sink;
        QIODevice* io = nullptr;
        QAudioFormat format;
        QByteArray pending;
        QElapsedTimer clock; // since the device was opened
        qint64 framesWritten = 0; // sound and silence handed to the device
        int quietTicks = 0;
    };

    bool openOutput(Output& out);
    void closeOutput(Output& out);
    void feed();

    std::array<Output, 2> outputs;
    QTimer timer;
    QElapsedTimer lastFailure; // the last time no device could be opened
};

// Converts signed 16-bit mono samples to the given format (rate, channels, sample type).
QByteArray convertPcm(const QByteArray& pcm, int sourceRate, const QAudioFormat& to);

} // namespace platform
