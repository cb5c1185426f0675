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

// A device that takes whatever format the test gives it and records what it is fed.
struct FakeStream final : AudioStream {
    PcmFormat pcm;
    qint64 room = 0;
    QByteArray* fed = nullptr;
    bool* closed = nullptr;
    ~FakeStream() override { *closed = true; }
    PcmFormat format() const override { return pcm; }
    qint64 bytesFree() const override { return room; }
    qint64 write(const char* data, qint64 bytes) override
    {
        fed->append(data, bytes);
        return bytes;
    }
    bool failed() const override { return false; }
};

struct FakeBackend final : AudioBackend {
    PcmFormat format { 44100, 1, SampleType::int16 };
    qint64 room = 1 << 20;
    QByteArray fed;
    bool closed = false;
    int opened = 0;
    bool hasOutput() override { return true; }
    std::unique_ptr<AudioStream> openOutput(int, int) override
    {
        auto stream = std::make_unique<FakeStream>();
        stream->pcm = format;
        stream->room = room;
        stream->fed = &fed;
        stream->closed = &closed;
        closed = false;
        ++opened;
        return stream;
    }
    std::unique_ptr<MediaPlayback> playMedia(const QString&, bool, const QString&, QString&) override { return nullptr; }
};

QByteArray int16s(std::initializer_list<int16_t> values)
{
    return QByteArray(reinterpret_cast<const char*>(std::data(values)), qsizetype(values.size() * 2));
}
} // namespace

class SoundModuleTest : public QObject {
    Q_OBJECT
private slots:
    // Only a line of its own that sets the server counts; comments and look-alike keys do not.
    void aClientConfigurationNamesAServer_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("names");
        QTest::newRow("set") << QByteArray("default-server = unix:/run/pulse/native\n") << true;
        QTest::newRow("indented, no blanks") << QByteArray("; sound\n\t default-server=tcp:host\r\n") << true;
        QTest::newRow("among other lines") << QByteArray("autospawn = no\ndefault-server = x\nx = y") << true;
        QTest::newRow("commented out") << QByteArray("; default-server = x\n# default-server = y\n") << false;
        QTest::newRow("longer key") << QByteArray("default-server-name = x\n") << false;
        QTest::newRow("key without value sign") << QByteArray("default-server\n") << false;
        QTest::newRow("other key") << QByteArray("default-sink = x\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void aClientConfigurationNamesAServer()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, names);
        QCOMPARE(clientConfigNamesServer(text), names);
    }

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

    // What the device is fed: the sound converted to its format, notes queued behind each
    // other, then silence of that format.
    void theDeviceIsFedSoundThenSilence_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("sound");
        QTest::addColumn<char>("silence");
        QTest::newRow("16 bit") << int(SampleType::int16) << int16s({ 1000, -1000, 3 }) << char(0);
        QTest::newRow("8 bit silence is the middle") << int(SampleType::uint8) << QByteArray("\x84\x7c\x80", 3)
                                                     << char(0x80);
    }
    void theDeviceIsFedSoundThenSilence()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, sound);
        QFETCH(char, silence);
        FakeBackend backend;
        backend.format.type = SampleType(type);
        setAudioBackend(&backend);
        {
            SoundWorker worker;
            worker.play(SoundWorker::Line::notes, int16s({ 1000, -1000 }), 44100, SoundWorker::Queueing::append);
            worker.play(SoundWorker::Line::notes, int16s({ 3 }), 44100, SoundWorker::Queueing::append);
            QCOMPARE(backend.opened, 1);
            QTRY_VERIFY(backend.fed.size() > sound.size() + 100); // the timer adds silence
            QCOMPARE(backend.fed.left(sound.size()), sound);
            QCOMPARE(backend.fed.mid(sound.size()), QByteArray(backend.fed.size() - sound.size(), silence));
        }
        QVERIFY(backend.closed);
        setAudioBackend(nullptr);
    }

    void aWavSoundCutsTheOneBefore()
    {
        FakeBackend backend;
        backend.room = 2; // one sample fits at a time
        setAudioBackend(&backend);
        SoundWorker worker;
        worker.play(SoundWorker::Line::wav, int16s({ 5, 5, 5 }), 44100, SoundWorker::Queueing::replace);
        QCOMPARE(backend.fed, int16s({ 5 }));
        worker.play(SoundWorker::Line::wav, int16s({ 7 }), 44100, SoundWorker::Queueing::replace);
        QCOMPARE(backend.fed, int16s({ 5, 7 }));
        QCOMPARE(backend.opened, 1);
        setAudioBackend(nullptr);
    }

    // An idle trainer must not keep the device (and this thread) busy: after a quiet spell
    // the stream goes and the feeding stops; the next sound opens a new stream.
    void theStreamClosesAfterAQuietSpell()
    {
        FakeBackend backend;
        setAudioBackend(&backend);
        SoundWorker worker;
        worker.play(SoundWorker::Line::notes, int16s({ 9 }), 44100, SoundWorker::Queueing::append);
        QElapsedTimer spell;
        spell.start();
        QTRY_VERIFY_WITH_TIMEOUT(backend.closed, SoundWorker::quietMsBeforeRelease + 2000);
        QVERIFY(spell.elapsed() >= SoundWorker::quietMsBeforeRelease - 50);
        const qsizetype fed = backend.fed.size();
        QTest::qWait(100);
        QCOMPARE(backend.fed.size(), fed); // nothing fed any more
        backend.fed.clear();
        worker.play(SoundWorker::Line::notes, int16s({ 9 }), 44100, SoundWorker::Queueing::append);
        QCOMPARE(backend.opened, 2);
        QCOMPARE(backend.fed.left(2), int16s({ 9 }));
        setAudioBackend(nullptr);
    }
};

QTEST_MAIN(SoundModuleTest)
#include "tst_soundmodule.moc"
