#include "platform/AudioModule.h"
#include "platform/AudioNoteDriver.h"
#include "platform/QtMediaCommands.h"
#include "platform/QtWavPlayer.h"
#include "platform/SoundOutput.h"
#include "platform/SoundWorker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

using namespace platform;

namespace {
QStringList logged;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    logged << text;
}

// A device that takes whatever format the test gives it; the test pulls as the device would.
struct FakeStream final : AudioStream {
    PcmFormat pcm;
    PcmSource* source = nullptr;
    bool* closed = nullptr;
    ~FakeStream() override { *closed = true; }
    PcmFormat format() const override { return pcm; }
    bool failed() const override { return false; }
};

struct FakeBackend final : AudioBackend {
    PcmFormat format { 44100, 1, SampleType::int16 };
    PcmSource* source = nullptr;
    bool closed = false;
    int opened = 0;
    bool hasOutput() override { return true; }
    std::unique_ptr<AudioStream> openOutput(int, int, PcmSource& from) override
    {
        auto stream = std::make_unique<FakeStream>();
        stream->pcm = format;
        stream->closed = &closed;
        source = &from;
        closed = false;
        ++opened;
        return stream;
    }
    std::unique_ptr<MediaPlayback> playMedia(const QString&, bool, const QString&, QString&) override { return nullptr; }

    QByteArray pull(qint64 bytes)
    {
        QByteArray out(bytes, 'x');
        out.resize(source->readPcm(out.data(), bytes));
        return out;
    }
};

QByteArray int16s(std::initializer_list<int16_t> values)
{
    return QByteArray(reinterpret_cast<const char*>(std::data(values)), qsizetype(values.size() * 2));
}
} // namespace

class SoundModuleTest : public QObject {
    Q_OBJECT
private slots:
    // A machine without the sound module (or without a sound server): every sound is silent,
    // a media file is refused with a reason, and the log says so once, not at every key.
    void withoutTheModuleAllIsSilent()
    {
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("klick.wav"));
        QFile::copy(QStringLiteral(TASTAVOX_DATA_DIR "/Klick.wav"), wav);
        setAudioModuleFile(dir.filePath(QStringLiteral("libtastavox_audio.so")));
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);

        QtWavPlayer player;
        AudioNoteDriver notes;
        for (int key = 0; key < 5; ++key) {
            player.playAsync(wav);
            notes.setNote(0, 34, 16, 0);
            notes.start();
        }
        QVERIFY(!SoundOutput::shared().hasOutput()); // waits for the sound thread's work
        const qsizetype noted = logged.filter(QStringLiteral("Keine Tonausgabe")).size();
        QtMediaCommands media;
        const MediaResult r = media.send(QStringLiteral("play ") + wav);
        qInstallMessageHandler(previous);

        QVERIFY(!audioBackend());
        QVERIFY(!r.ok);
        QVERIFY2(r.message.contains(QStringLiteral("Tonausgabe ist nicht eingerichtet")), qPrintable(r.message));
        QCOMPARE(noted, qsizetype(1));
    }

    // What the device pulls: the sound converted to its format, then silence of that format;
    // a WAV sound cuts the one before, notes queue behind each other.
    void theDevicePullsSoundThenSilence_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("16 bit") << int(SampleType::int16) << int16s({ 1000, -1000, 0, 0 });
        QTest::newRow("8 bit silence is the middle")
            << int(SampleType::uint8) << QByteArray("\x84\x7c\x80\x80", 4);
    }
    void theDevicePullsSoundThenSilence()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, expected);
        FakeBackend backend;
        backend.format.type = SampleType(type);
        setAudioBackend(&backend);
        {
            SoundWorker worker;
            worker.play(SoundWorker::Line::notes, int16s({ 1000, -1000 }), 44100, SoundWorker::Queueing::append);
            QCOMPARE(backend.opened, 1);
            QCOMPARE(backend.pull(expected.size()), expected);

            worker.play(SoundWorker::Line::notes, int16s({ 1, 2 }), 44100, SoundWorker::Queueing::append);
            worker.play(SoundWorker::Line::notes, int16s({ 3 }), 44100, SoundWorker::Queueing::append);
            if (type == int(SampleType::int16)) {
                QCOMPARE(backend.pull(3), int16s({ 1 })); // whole frames only
                QCOMPARE(backend.pull(8), int16s({ 2, 3, 0, 0 }));
            }
        }
        QVERIFY(backend.closed);
        setAudioBackend(nullptr);
    }

    void aWavSoundCutsTheOneBefore()
    {
        FakeBackend backend;
        setAudioBackend(&backend);
        SoundWorker worker;
        worker.play(SoundWorker::Line::wav, int16s({ 5, 5, 5 }), 44100, SoundWorker::Queueing::replace);
        QCOMPARE(backend.pull(2), int16s({ 5 }));
        worker.play(SoundWorker::Line::wav, int16s({ 7 }), 44100, SoundWorker::Queueing::replace);
        QCOMPARE(backend.pull(4), int16s({ 7, 0 }));
        worker.stop(SoundWorker::Line::wav);
        QCOMPARE(backend.pull(2), int16s({ 0 }));
        QCOMPARE(backend.opened, 1);
        setAudioBackend(nullptr);
    }

    // An idle trainer must not keep the device (and this thread) busy: after a quiet spell
    // the stream goes, and the next sound opens a new one.
    void theStreamClosesAfterAQuietSpell()
    {
        FakeBackend backend;
        setAudioBackend(&backend);
        SoundWorker worker;
        worker.play(SoundWorker::Line::notes, int16s({ 9 }), 44100, SoundWorker::Queueing::append);
        QElapsedTimer spell;
        spell.start();
        while (!backend.closed && spell.elapsed() < SoundWorker::quietMsBeforeRelease + 2000) {
            backend.pull(882); // the device asks every 20 ms
            QTest::qWait(20);
        }
        QVERIFY(backend.closed);
        QVERIFY(spell.elapsed() >= SoundWorker::quietMsBeforeRelease);
        worker.play(SoundWorker::Line::notes, int16s({ 9 }), 44100, SoundWorker::Queueing::append);
        QCOMPARE(backend.opened, 2);
        QCOMPARE(backend.pull(2), int16s({ 9 }));
        setAudioBackend(nullptr);
    }
};

QTEST_MAIN(SoundModuleTest)
#include "tst_soundmodule.moc"
