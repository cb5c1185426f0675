#pragma once
// Feeds the audio device from its own thread, so sounds keep playing while the trainer's
// thread waits for notes or busy-waits. Two lines: notes queue up behind each other, a WAV
// sound cuts the one before. The sound module is loaded and a line's stream opened at its
// first sound; the stream pulls its samples (silence between sounds, so a sound handed over
// later starts after the same short lead) and is closed after a quiet spell, so an idle
// trainer wakes up for nothing. Without the module or a device everything is dropped silently.
#include "platform/AudioBackend.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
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
    struct Output final : PcmSource {
        SoundWorker* owner = nullptr;
        std::unique_ptr<AudioStream> stream;
        PcmFormat format;
        QByteArray pending; // device samples not yet handed over, from readPos on
        qsizetype readPos = 0;
        QElapsedTimer sinceSound; // since the last sound sample was handed over
        bool closeQueued = false;

        qint64 readPcm(char* data, qint64 maxBytes) override;
        void dropPending();
    };

    bool openOutput(Output& out);
    void closeOutput(Output& out);

    std::array<Output, 2> outputs;
    QElapsedTimer lastFailure; // the last time no device could be opened
};

// Converts signed 16-bit mono samples to the given format (rate, channels, sample type).
QByteArray convertPcm(const QByteArray& pcm, int sourceRate, const PcmFormat& to);

} // namespace platform
