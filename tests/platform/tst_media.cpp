#include "platform/QtWavPlayer.h"
#include "platform/SoundWorker.h"
#include "platform/WavDecoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace platform;

namespace {
QByteArray wavFile(int format, int channels, int rate, int bits, const QByteArray& data, bool extraChunk = false)
{
    auto u16 = [](int v) {
        QByteArray b(2, 0);
        qToLittleEndian<quint16>(quint16(v), b.data());
        return b;
    };
    auto u32 = [](qint64 v) {
        QByteArray b(4, 0);
        qToLittleEndian<quint32>(quint32(v), b.data());
        return b;
    };
    QByteArray fmt = u16(format) + u16(channels) + u32(rate) + u32(rate * channels * bits / 8)
        + u16(channels * bits / 8) + u16(bits);
    QByteArray body = "WAVE";
    body += "fmt " + u32(fmt.size()) + fmt;
    if (extraChunk)
        body += "LIST" + u32(3) + QByteArray("abc") + QByteArray(1, 0); // odd size, padded
    body += "data" + u32(data.size()) + data;
    return "RIFF" + u32(body.size()) + body;
}

QByteArray int16s(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values) {
        char two[2];
        qToLittleEndian<qint16>(qint16(v), two);
        b.append(two, 2);
    }
    return b;
}
} // namespace

class MediaTest : public QObject {
    Q_OBJECT
private slots:
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QList<int>>("samples");
        QTest::newRow("16 bit mono") << wavFile(1, 1, 22050, 16, int16s({ 0, 1000, -1000 })) << 22050
                                     << QList<int> { 0, 1000, -1000 };
        QTest::newRow("16 bit stereo mixed down")
            << wavFile(1, 2, 44100, 16, int16s({ 1000, 3000, -2000, 0 })) << 44100 << QList<int> { 2000, -1000 };
        QTest::newRow("8 bit unsigned") << wavFile(1, 1, 11025, 8, QByteArray("\x80\xff\x00", 3)) << 11025
                                        << QList<int> { 0, 32511, -32767 };
        QTest::newRow("chunk before the data")
            << wavFile(1, 1, 8000, 16, int16s({ 5 }), true) << 8000 << QList<int> { 5 };
    }
    void decoding()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, rate);
        QFETCH(QList<int>, samples);
        const auto wav = decodeWav(file);
        QVERIFY(wav);
        QCOMPARE(wav->sampleRate, rate);
        QCOMPARE(QList<int>(wav->samples.begin(), wav->samples.end()), samples);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no RIFF") << QByteArray("hello, this is text");
        QTest::newRow("compressed") << wavFile(2, 1, 8000, 4, QByteArray(10, 0));
        QTest::newRow("cut header") << wavFile(1, 1, 8000, 16, int16s({ 1 })).left(20);
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!decodeWav(file));
    }

    void fileNamesIgnoreCase()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("Klick.WAV")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(
            QtWavPlayer::resolve(dir.filePath(QStringLiteral("klick.wav"))), dir.filePath(QStringLiteral("Klick.WAV")));
        QCOMPARE(
            QtWavPlayer::resolve(dir.filePath(QStringLiteral("Klick.WAV"))), dir.filePath(QStringLiteral("Klick.WAV")));
        QVERIFY(QtWavPlayer::resolve(dir.filePath(QStringLiteral("~a.wav"))).isEmpty());
        QtWavPlayer player;
        player.playAsync(dir.filePath(QStringLiteral("~a.wav"))); // missing: silent, no error
        player.playAsync(dir.filePath(QStringLiteral("klick.wav"))); // empty file: silent too
    }

    void conversionToTheDeviceFormat()
    {
        QAudioFormat stereoFloat;
        stereoFloat.setSampleRate(22050);
        stereoFloat.setChannelCount(2);
        stereoFloat.setSampleFormat(QAudioFormat::Float);
        const QByteArray out = convertPcm(int16s({ 16384, 16384, -16384, -16384 }), 44100, stereoFloat);
        QCOMPARE(out.size(), qsizetype(2 * 2 * 4));
        const auto* f = reinterpret_cast<const float*>(out.constData());
        QCOMPARE(f[0], 0.5f);
        QCOMPARE(f[1], 0.5f);
        QCOMPARE(f[2], -0.5f);
    }
};

QTEST_MAIN(MediaTest)
#include "tst_media.moc"
