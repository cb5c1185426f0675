/*
 * Tests the path of a sound from file name to device samples: finding the file, decoding WAV
 * bytes, caching the result and converting it to the output format. Most inputs are built in
 * memory by wavFile, and patched then damages a single header field, so a refused file differs
 * from a valid one in a known spot. The cache tests compare shared pointers, which tells a reused
 * sound from one decoded again. The shipped sounds are decoded as well and checked for length and
 * loudness.
 */
#include "platform/QtWavPlayer.h"
#include "platform/SoundWorker.h"
#include "platform/WavCache.h"
#include "platform/WavDecoder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>

using namespace platform;

namespace {
// Builds the chunks in the usual order and derives byte rate and block align from the other
// arguments, so the header agrees with itself unless patched afterwards. Format 1 is integer PCM
// and 3 is float.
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
    // A chunk of odd size is followed by a padding byte that its size does not count: a reader
    // that skips 3 bytes instead of 4 would miss the data chunk.
    if (extraChunk)
        body += "LIST" + u32(3) + QByteArray("abc") + QByteArray(1, 0); // odd size, padded
    body += "data" + u32(data.size()) + data;
    return "RIFF" + u32(body.size()) + body;
}

QByteArray floats(std::initializer_list<float> values)
{
    QByteArray b;
    for (float v : values)
        b.append(reinterpret_cast<const char*>(&v), 4);
    return b;
}

// A header field overwritten at a byte offset of a made file.
QByteArray patched(QByteArray file, int offset, quint32 value, int width = 4)
{
    for (int i = 0; i < width; ++i)
        file[offset + i] = char((value >> (8 * i)) & 0xFF);
    return file;
}

// Offsets in a file made by wavFile (fmt chunk first, 16 bytes long).
constexpr int fmtSizeAt = 16, channelsAt = 22, rateAt = 24, blockAlignAt = 32, dataSizeAt = 40;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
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
        // Each frame becomes the mean of its channels: 1000 and 3000 give 2000, -2000 and 0 give
        // -1000.
        QTest::newRow("16 bit stereo mixed down")
            << wavFile(1, 2, 44100, 16, int16s({ 1000, 3000, -2000, 0 })) << 44100 << QList<int> { 2000, -1000 };
        // 8-bit samples are unsigned with silence at 128. The byte 255 is 127 steps above it, and
        // 127 / 128 * 32767 gives 32511; the byte 0 gives -32767.
        QTest::newRow("8 bit unsigned") << wavFile(1, 1, 11025, 8, QByteArray("\x80\xff\x00", 3)) << 11025
                                        << QList<int> { 0, 32511, -32767 };
        QTest::newRow("chunk before the data")
            << wavFile(1, 1, 8000, 16, int16s({ 5 }), true) << 8000 << QList<int> { 5 };
        // Five of the six data bytes are left, which is two whole frames and one byte to drop.
        QTest::newRow("data cut short gives the whole frames present")
            << wavFile(1, 1, 22050, 16, int16s({ 7, 8, 9 })).chopped(1) << 22050 << QList<int> { 7, 8 };
        // The claimed size may exceed the file; what counts is the bytes actually there, and the
        // claim must not decide how much is read.
        QTest::newRow("data chunk claims gigabytes")
            << patched(wavFile(1, 1, 22050, 16, int16s({ 7 })), dataSizeAt, 0xFFFFFFF0) << 22050 << QList<int> { 7 };
        QTest::newRow("odd data size drops the half frame")
            << wavFile(1, 1, 22050, 16, int16s({ 7 }) + QByteArray(1, 9)) << 22050 << QList<int> { 7 };
        // 0.5 * 32767 is rounded to 16384, -2.0 is limited to full scale, and values that are not
        // finite become 0.
        QTest::newRow("float, NaN and infinity silent")
            << wavFile(3, 1, 48000, 32, floats({ 0.5f, std::nanf(""), HUGE_VALF, -2.0f })) << 48000
            << QList<int> { 16384, 0, 0, -32767 };
        // Both ends of the rate range are allowed; refusedFiles has the first values outside, 3999
        // and 192001.
        QTest::newRow("lowest rate") << wavFile(1, 1, 4000, 8, QByteArray(1, char(0x80))) << 4000 << QList<int> { 0 };
        QTest::newRow("highest rate") << wavFile(1, 1, 192000, 16, int16s({ 1 })) << 192000 << QList<int> { 1 };
    }
    void decoding()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, rate);
        QFETCH(QList<int>, samples);
        const auto wav = decodeWav(file);
        // Stops the row here when decoding failed, before the result is dereferenced.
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
        // Twenty bytes end just after the size of the format chunk, so the fields it announces are
        // missing.
        QTest::newRow("cut header") << wavFile(1, 1, 8000, 16, int16s({ 1 })).left(20);
        const QByteArray good = wavFile(1, 1, 22050, 16, int16s({ 1, 2 }));
        // One byte per frame at 8 Hz would last 131072 seconds.
        QTest::newRow("8 Hz, one megabyte") << wavFile(1, 1, 8, 8, QByteArray(1 << 20, 0));
        QTest::newRow("rate below 4000") << patched(good, rateAt, 3999);
        QTest::newRow("rate above 192000") << patched(good, rateAt, 192001);
        QTest::newRow("rate with the top bit set") << patched(good, rateAt, 0x80000000);
        // One frame more than maxWavSeconds allows at 4000 frames per second.
        QTest::newRow("longer than a minute")
            << wavFile(1, 1, 4000, 8, QByteArray(4000 * maxWavSeconds + 1, char(0x80)));
        QTest::newRow("no channels") << patched(good, channelsAt, 0, 2);
        // The 33 bytes make one whole frame, so the channel count alone is the reason for refusal.
        QTest::newRow("too many channels") << wavFile(1, 33, 8000, 8, QByteArray(33, 0));
        // 16 bit mono needs a block align of 2.
        QTest::newRow("block align disagrees") << patched(good, blockAlignAt, 3, 2);
        QTest::newRow("format chunk shorter than 16") << patched(good, fmtSizeAt, 14);
        QTest::newRow("format chunk beyond the end") << patched(good, fmtSizeAt, 0xFFFFFF00);
        // The first 36 bytes are the RIFF header and the complete format chunk, so the file ends
        // exactly where the data chunk would begin.
        QTest::newRow("no data chunk") << good.left(36);
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!decodeWav(file));
    }

    // The shipped sounds: valid, audible, short (a spoken letter must end before the next
    // dictation tick cuts it off).
    void shippedSounds()
    {
        const QDir dir(QStringLiteral(TASTAVOX_DATA_DIR));
        const QStringList names = dir.entryList({ QStringLiteral("*.wav"), QStringLiteral("*.WAV") }, QDir::Files);
        QVERIFY(names.size() > 60);
        for (const QString& name : names) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const auto wav = decodeWav(f.readAll());
            QVERIFY2(wav, qPrintable(name));
            const double seconds = double(wav->samples.size()) / wav->sampleRate;
            // Names starting with a tilde get 0.7 seconds, the click 0.05 and other sounds a full
            // second. At 22050 Hz the click may thus have at most 1102 samples.
            const double limit = name.startsWith(u'~') ? 0.7 : name == QStringLiteral("Klick.wav") ? 0.05 : 1.0;
            QVERIFY2(seconds > 0.01 && seconds < limit, qPrintable(QStringLiteral("%1: %2 s").arg(name).arg(seconds)));
            const auto [low, high] = std::minmax_element(wav->samples.begin(), wav->samples.end());
            // The samples are widened to int because the negative of -32768 does not fit into 16
            // bits.
            const int peak = std::max(-int(*low), int(*high));
            QVERIFY2(peak > 8000, qPrintable(QStringLiteral("%1: peak %2").arg(name).arg(peak)));
        }
        QVERIFY(names.contains(QStringLiteral("ZIRPO.WAV")));
        QVERIFY(names.contains(QStringLiteral("Klick.wav")));
    }

    void cacheDecodesOnceUntilTheFileChanges()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Klick.wav"));
        QVERIFY(writeFile(path, wavFile(1, 1, 22050, 16, int16s({ 1, 2 }))));
        WavCache cache;
        const auto first = cache.load(path);
        QVERIFY(first);
        // The same pointer means that the file was not decoded a second time.
        QCOMPARE(cache.load(path), first);

        // Same size, new content and a new time stamp: decoded afresh.
        QVERIFY(writeFile(path, wavFile(1, 1, 22050, 16, int16s({ 3, 4 }))));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The stamp is set a minute ahead, because two quick writes could otherwise carry the same
        // time, and the size does not differ either.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        f.close();
        const auto second = cache.load(path);
        // As first is still held, its address cannot be reused, so a different pointer proves a
        // new decoding.
        QVERIFY(second && second != first);
        QCOMPARE(second->samples, (std::vector<int16_t> { 3, 4 }));

        QVERIFY(QFile::remove(path));
        // A cached sound must not outlive its file, nor may an undecodable file give the old one.
        QVERIFY(!cache.load(path));
        QVERIFY(writeFile(path, "not a sound"));
        QVERIFY(!cache.load(path));
    }

    void cacheHoldsABoundedAmount()
    {
        QTemporaryDir dir;
        const QByteArray sound = wavFile(1, 1, 22050, 16, QByteArray(4000, 1)); // 4000 bytes decoded
        QStringList paths;
        for (int i = 0; i < 4; ++i) {
            paths << dir.filePath(QStringLiteral("%1.wav").arg(i));
            QVERIFY(writeFile(paths.last(), sound));
        }
        // Two sounds of 4000 bytes fit into 10000, a third would make 12000, so an older one has
        // to leave.
        WavCache cache(10000);
        // Holds the sounds beyond their stay in the cache; otherwise a new one could get the
        // address of a dropped one and look the same.
        std::vector<std::shared_ptr<const DecodedWav>> kept;
        for (const QString& p : paths) {
            kept.push_back(cache.load(p));
            QVERIFY(kept.back());
            QVERIFY(cache.bytesHeld() <= 10000);
        }
        QCOMPARE(cache.load(paths[3]), kept[3]); // the latest stays
        QVERIFY(cache.load(paths[0]) != kept[0]); // the oldest had to go

        WavCache tiny(100); // a sound larger than the whole cache is played but not kept
        QVERIFY(tiny.load(paths[0]));
        QVERIFY(tiny.bytesHeld() <= 100);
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
        QVERIFY(!player.soundFor(dir.filePath(QStringLiteral("~a.wav"))));
        player.playAsync(dir.filePath(QStringLiteral("klick.wav"))); // empty file: silent too
        QVERIFY(!player.soundFor(dir.filePath(QStringLiteral("klick.wav"))));

        // Once the file holds a sound, any spelling of its name plays it.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("Klick.WAV")), wavFile(1, 1, 22050, 16, QByteArray(8, 0))));
        // The player met this file empty before, so that failure must not be remembered once there
        // is content. Eight data bytes are four 16-bit samples.
        const auto sound = player.soundFor(dir.filePath(QStringLiteral("KLICK.wav")));
        QVERIFY(sound);
        QCOMPARE(sound->sampleRate, 22050);
        QCOMPARE(sound->samples.size(), size_t(4));
    }

    void conversionToTheDeviceFormat()
    {
        const PcmFormat stereoFloat { 22050, 2, SampleType::float32 };
        // Four mono samples at 44100 Hz become two frames at half the rate, each doubled to two
        // channels of 4-byte floats: 16 bytes. Dividing by 32768 turns 16384 into exactly 0.5.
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
