#pragma once
// Feeds the audio device from its own thread, so sounds keep playing while the trainer's
// thread waits for notes or busy-waits. Two lines: notes queue up behind each other, a WAV
// sound cuts the one before. The sound module is loaded and a line's stream opened at its
// first sound; a timer keeps the stream fed (silence between sounds, so a sound handed over
// later starts after the same short lead) until a quiet spell closes the stream and stops the
// timer, so an idle trainer wakes up for nothing. Without the module or a device everything is
// dropped silently.
#include "platform/AudioBackend.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <memory>

namespace platform {

class SoundWorker final : public QObject {
    Q_OBJECT
public:
    enum class Line { notes = 0, wav = 1 };
    enum class Queueing { append, replace };

    // How long a line's stream stays open after its last sound: typing keeps it open, a pause
    // lets the device go.
    static constexpr int quietMsBeforeRelease = 3000;

    explicit SoundWorker(QObject* parent = nullptr);
    ~SoundWorker() override;

    // pcm: signed 16-bit mono samples at sourceRate.
    void play(Line line, const QByteArray& pcm, int sourceRate, Queueing queueing);
    void stop(Line line);
    // Whether the system has an audio output; loads the module.
    bool hasOutput();

private:
    struct Output {
        std::unique_ptr<AudioStream> stream;
        PcmFormat format;
        QByteArray pending; // device samples not yet handed over, from readPos on
        qsizetype readPos = 0;
        QElapsedTimer clock; // since the stream was opened
        qint64 framesWritten = 0; // sound and silence handed to the device
        QElapsedTimer sinceSound; // since the last sound sample was handed over

        void dropPending();
    };

    bool openOutput(Output& out);
    void closeOutput(Output& out);
    void feed();

    std::array<Output, 2> outputs;
    QTimer timer;
    QElapsedTimer lastFailure; // the last time no device could be opened
};

// Converts signed 16-bit mono samples to the given format (rate, channels, sample type).
QByteArray convertPcm(const QByteArray& pcm, int sourceRate, const PcmFormat& to);

} // namespace platform
