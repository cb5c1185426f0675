/*
 * Exercises three files of fixed-size records: lesson statistics, key statistics and highscores.
 * Practice results are folded into records in memory and checked as fields and as bytes, and whole
 * files are created, read and encoded again in a temporary directory. The read faults run through
 * one table of readers, so each file must report the same status and wording for the same damage.
 * Failed reads and writes must leave what was on disk unchanged.
 */
#include "trainer/core/HighscoreFile.h"
#include "trainer/core/KeyStatsFile.h"
#include "trainer/core/LessonStatsFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <unistd.h>

namespace {

// An empty result stands for a missing, unreadable or empty file alike.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed check in here marks the test as failed but returns only to the caller, which carries
// on.
void putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// toBytes() writes into memory of the caller, so the array must have the full record size
// beforehand.
QByteArray recordBytes(const LessonStatsRecord& r)
{
    QByteArray b(LessonStatsRecord::size, '\0');
    r.toBytes(b.data());
    return b;
}

// How a reader of each file is called, so one fault table serves all three.
struct Reader {
    const char* name;
    // The one length the reader accepts; the fault cases use it minus one and plus one.
    qint64 size;
    std::function<RecordFileResult(const QString&)> read;
};

// The lambdas drop the records they read and pass on the result alone, which hides the three
// different record types behind one signature.
QList<Reader> readers()
{
    return {
        {"lesson statistics", LessonStatsFile::fileSize,
         [](const QString& p) { LessonStatsFile::Records r; return LessonStatsFile::read(p, r); }},
        {"key statistics", KeyStatsFile::fileSize,
         [](const QString& p) { KeyStatsFile::Records r; return KeyStatsFile::read(p, r); }},
        {"highscore", HighscoreFile::fileSize,
         [](const QString& p) { HighscoreFile::Entries e; return HighscoreFile::read(p, e); }},
    };
}

} // namespace

class RecordFilesTest : public QObject {
    Q_OBJECT
private slots:
    void firstRunOfLessonThree()
    {
        LessonStatsFile::Records records = LessonStatsFile::emptyRecords();
        // The run holds lesson, correct strokes, wrong strokes and milliseconds. Speed counts
        // correct strokes only: 950 in 5 minutes is 190, or 0xbe. Errors are 50 of 1000, so 5 %.
        const LessonRun run{3, 950, 50, 300000};
        QVERIFY(isRecordableRun(run));
        // Records are held by lesson number minus one, so lesson 3 is at index 2.
        foldLessonRun(records[2], run);
        // The 20 bytes are lesson, speed and error, speed and error again, and the practice count.
        // Last and average values are equal after a first run.
        QCOMPARE(recordBytes(records[2]).toHex(' '),
                 QByteArray::fromHex("0300 be00 830000000020 be00 830000000020 0100").toHex(' '));

        // A second run at 160 keystrokes per minute with 2.5 % errors.
        foldLessonRun(records[2], LessonRun{3, 975, 25, 365625});
        // 975 correct strokes in 365625 ms, which is 6.09375 minutes, give 160 per minute.
        QCOMPARE(records[2].lastKpm, int16_t(160));
        QCOMPARE(records[2].lastErrorValue(), 2.5);
        // The old average is weighted with the runs behind it, here one: (190 + 160) / 2 = 175,
        // and below (5 + 2.5) / 2 = 3.75.
        QCOMPARE(records[2].averageKpm, int16_t(175));
        QCOMPARE(records[2].averageErrorValue(), 3.75);
        QCOMPARE(records[2].timesPractised, int16_t(2));
        QCOMPARE(records[2].lesson, int16_t(3));
    }

    void averagesAcrossManyRuns()
    {
        LessonStatsRecord r;
        r.lesson = 9;
        r.averageKpm = 250;
        r.timesPractised = 200;
        // The weighted sum starts from 250 * 200 = 50000, which no longer fits 16 bits although
        // the average does, so it must be formed in a wider type.
        foldLessonRun(r, LessonRun{9, 1250, 0, 300000}); // 250 per minute
        QCOMPARE(r.averageKpm, int16_t(250));
        QCOMPARE(r.timesPractised, int16_t(201));

        // The stored 10/3 is cut to 3.333 before it is averaged with a run without errors.
        r.timesPractised = 2;
        r.averageErrorPercent = Real6::encode(10.0 / 3.0);
        foldLessonRun(r, LessonRun{9, 1000, 0, 60000});
        // 3.333 * 2 / 3 = 2.222. Without the cut the result would be 2.2222..., far outside the
        // tolerance.
        QVERIFY(qAbs(r.averageErrorValue() - 2.222) < 1e-9);

        // Keystrokes per minute far beyond 16 bits stay at the largest value.
        foldLessonRun(r, LessonRun{9, 10000000, 0, 1000});
        // 10000000 strokes in one second would be 600000000 per minute. The value is held at the
        // 16-bit maximum, since wrapping could make it negative.
        QCOMPARE(r.lastKpm, int16_t(32767));
        QVERIFY(r.averageKpm > 0);
    }

    void damagedPracticeCountStartsAfresh()
    {
        LessonStatsRecord r;
        r.averageKpm = 500;
        r.averageErrorPercent = Real6::encode(50.0);
        r.timesPractised = -1; // would divide by zero
        foldLessonRun(r, LessonRun{1, 100, 0, 60000});
        // With a count of -1 the new count would be 0, the divisor of the average. The old 500 and
        // 50 % are dropped and the run counts as the first.
        QCOMPARE(r.averageKpm, int16_t(100));
        QCOMPARE(r.averageErrorValue(), 0.0);
        QCOMPARE(r.timesPractised, int16_t(1));
        r.timesPractised = 32767;
        foldLessonRun(r, LessonRun{1, 100, 0, 60000});
        // A full count stays where it is; one more would wrap to a negative number and discard the
        // averages on the next run.
        QCOMPARE(r.timesPractised, int16_t(32767));
    }

    void runsThatAreNotRecorded_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<qint64>("correct");
        QTest::addColumn<qint64>("wrong");
        QTest::addColumn<qint64>("time");
        QTest::newRow("lesson 71 has no record") << 71 << 100LL << 0LL << 60000LL;
        QTest::newRow("lesson 0") << 0 << 100LL << 0LL << 60000LL;
        QTest::newRow("no time") << 5 << 100LL << 0LL << 0LL;
        QTest::newRow("no keystrokes") << 5 << 0LL << 0LL << 60000LL;
    }
    void runsThatAreNotRecorded()
    {
        QFETCH(int, lesson);
        QFETCH(qint64, correct);
        QFETCH(qint64, wrong);
        QFETCH(qint64, time);
        QVERIFY(!isRecordableRun(LessonRun{lesson, correct, wrong, time}));
        // The least that counts, one correct stroke in one millisecond, in the last lesson with a
        // record. It shows that the rows above fail only through the value they vary.
        QVERIFY(isRecordableRun(LessonRun{70, 1, 0, 1}));
    }

    // Real6 may return a value slightly below the one stored. Plain truncation would then turn
    // 3.333 into 3.332, so the cut must absorb that error, yet it must not round: 3.7999 becomes
    // 3.799, not 3.8.
    void cutKeepsTheStoredDecimals_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("cut");
        QTest::newRow("3.333 reads back below itself") << Real6::decode(Real6::encode(3.333)) << 3.333;
        QTest::newRow("3.8 reads back below itself") << Real6::decode(Real6::encode(3.8)) << 3.8;
        QTest::newRow("0.1") << Real6::decode(Real6::encode(0.1)) << 0.1;
        QTest::newRow("10/3") << Real6::decode(Real6::encode(10.0 / 3.0)) << 3.333;
        QTest::newRow("a true 3.7999 is still cut") << Real6::decode(Real6::encode(3.7999)) << 3.799;
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("100") << 100.0 << 100.0;
    }
    void cutKeepsTheStoredDecimals()
    {
        QFETCH(double, stored);
        QFETCH(double, cut);
        QCOMPARE(cutToThreeDecimals(stored), cut);
    }

    void keyResultsOfASeries()
    {
        // Indexed by character code, while the records below are indexed by code minus one. In
        // each tally the first three values are correct, wrong and time of this exercise, the next
        // two the counts of the whole series, and the last the time of the earlier strokes.
        std::array<KeyTally, 256> tallies{};
        // "e" due 40 times with 4 misses in one exercise.
        tallies['e'] = KeyTally{36, 4, 350, 36, 4, 0};
        // "n": 10 strokes at 250 ms now, 20 earlier ones at 400 ms.
        tallies['n'] = KeyTally{10, 0, 250, 30, 0, 400};
        // "x": counts beyond 16 bits.
        tallies['x'] = KeyTally{100, 0, 200, 70000, 0, 200};

        KeyStatsFile::Records records{};
        records['e' - 1] = KeyStatsRecord{0, 0, 0, 280, 0, 420};
        records['z' - 1] = KeyStatsRecord{5, 1, 300, 50, 5, 310}; // not typed this time
        records[9] = KeyStatsRecord{1, 2, 3, 4, 5, 6};            // code 10 is never touched
        foldKeyTallies(records, tallies);

        const KeyStatsRecord& e = records['e' - 1];
        QCOMPARE(e.lastCorrect, int16_t(36));
        QCOMPARE(e.lastWrong, int16_t(4));
        QCOMPARE(e.lastTimeMs, 350);
        // Times are weighted by all strokes, wrong ones included: (280 * 420 + 40 * 350) / 320 =
        // 411.25, cut to 411.
        QCOMPARE(e.totalTimeMs, 411);
        QCOMPARE(e.totalCorrect, 316);
        QCOMPARE(e.totalWrong, 4);

        // The earlier 20 strokes of the series count too: (10 * 250 + 20 * 400) / 30 = 350.
        QCOMPARE(records['n' - 1].lastTimeMs, 350);

        const KeyStatsRecord& x = records['x' - 1];
        // The last counts keep only their low 16 bits, 70000 - 65536 = 4464, while the totals are
        // 32 bits wide and keep the full number.
        QCOMPARE(x.lastCorrect, int16_t(70000 & 0xFFFF));
        QCOMPARE(x.totalCorrect, 70000);
        QCOMPARE(x.lastTimeMs, 200);

        const KeyStatsRecord& z = records['z' - 1];
        // A key without strokes in this series loses its last values but keeps its totals, so old
        // results are not shown as new.
        QCOMPARE(z.lastCorrect, int16_t(0));
        QCOMPARE(z.lastWrong, int16_t(0));
        QCOMPARE(z.lastTimeMs, 0);
        QCOMPARE(z.totalCorrect, 50);
        QCOMPARE(z.totalWrong, 5);
        QCOMPARE(z.totalTimeMs, 310);

        QCOMPARE(records[9].totalTimeMs, 6);
    }

    void keyRecordLayout()
    {
        const KeyStatsRecord r{-2, 3, 0x01020304, -5, 70000, 411};
        QByteArray b(KeyStatsRecord::size, '\0');
        r.toBytes(b.data());
        // Two 16-bit and four 32-bit numbers, lowest byte first and without padding, make 20
        // bytes. The mixed signs and the value 0x01020304 would expose a wrong width or byte
        // order.
        QCOMPARE(b.toHex(' '), QByteArray::fromHex("feff 0300 04030201 fbffffff 70110100 9b010000").toHex(' '));
        const KeyStatsRecord back = KeyStatsRecord::fromBytes(b.constData());
        QCOMPARE(back.totalWrong, 70000);
        QCOMPARE(back.lastCorrect, int16_t(-2));
    }

    void highscoreEntryLayout()
    {
        HighscoreEntry e;
        e.setName("ANNA");
        e.points = 890;
        e.lesson = 7;
        e.errorPercent = Real6::encode(1.0);
        e.setDate("16.12.26");
        QByteArray b(HighscoreEntry::size, '\0');
        e.toBytes(b.data());
        // Name and date are stored as a length byte followed by a zero-filled field of 20 and 10
        // bytes. Points are 16 bits, 890 = 0x037a, and the lesson is a single byte, which makes 41
        // bytes in all.
        QCOMPARE(b.toHex(' '),
                 QByteArray::fromHex("04 414e4e41 00000000000000000000000000000000 7a03 07 810000000000 "
                                     "08 31362e31322e3236 0000")
                     .toHex(' '));

        // Length bytes above their fields are cut when read.
        b[0] = char(200);
        // Byte 30 is the length of the date: 21 bytes of name, 2 of points, 1 of lesson and 6 of
        // error percentage come before it.
        b[30] = char(11);
        const HighscoreEntry damaged = HighscoreEntry::fromBytes(b.constData());
        QCOMPARE(damaged.name().size(), 20);
        QCOMPARE(damaged.date().size(), 10);
    }

    void freshFilesAndRoundTrip()
    {
        QTemporaryDir dir;
        const QString lessons = dir.filePath("STATIST.DAT");
        const QString keys = dir.filePath("IDB.DAT");
        const QString scores = dir.filePath("KERTE.DAT");
        QVERIFY(LessonStatsFile::createFresh(lessons).ok());
        QVERIFY(KeyStatsFile::createFresh(keys).ok());
        QVERIFY(HighscoreFile::createFresh(scores).ok());

        const QByteArray lessonBytes = fileBytes(lessons);
        QCOMPARE(lessonBytes.size(), 1400);
        // A fresh lesson record is zero except for its own number, and numbers up to 70 need only
        // the low byte.
        for (int n = 1; n <= 70; ++n) {
            QByteArray expected(20, '\0');
            expected[0] = char(n);
            QCOMPARE(lessonBytes.mid((n - 1) * 20, 20), expected);
        }
        // 255 key records of 20 bytes; the highscore file below has 15 entries of 41 bytes.
        QCOMPARE(fileBytes(keys), QByteArray(5100, '\0'));
        QCOMPARE(fileBytes(scores), QByteArray(615, '\0'));

        // Any bytes of the right length read and write back unchanged.
        for (const Reader& reader : readers()) {
            QByteArray random(reader.size, '\0');
            // The fixed seed gives the same bytes in each run. Their content is arbitrary, so the
            // readers may judge a file only by its length.
            QRandomGenerator gen(42);
            for (auto& c : random)
                c = char(gen.bounded(256));
            const QString path = dir.filePath("random.bin");
            putFile(path, random);
            QVERIFY2(reader.read(path).ok(), reader.name);
        }
        QByteArray random(1400, '\0');
        // The odd factor steps through all 256 byte values before repeating, so fields also get
        // values that no real run would store.
        for (int i = 0; i < random.size(); ++i)
            random[i] = char((i * 37 + 11) & 0xFF);
        QCOMPARE(LessonStatsFile::encode(LessonStatsFile::decode(random)), random);
        QByteArray random2(5100, '\0');
        for (int i = 0; i < random2.size(); ++i)
            random2[i] = char((i * 91 + 3) & 0xFF);
        QCOMPARE(KeyStatsFile::encode(KeyStatsFile::decode(random2)), random2);
        QByteArray random3(615, '\0');
        for (int i = 0; i < random3.size(); ++i)
            random3[i] = char((i * 53 + 7) & 0xFF);
        // The second entry begins with length byte (41 * 53 + 7) & 0xFF = 132, above the 20 of its
        // field. name() cuts such a length, but encoding must return the byte unchanged.
        QCOMPARE(HighscoreFile::encode(HighscoreFile::decode(random3)), random3);
    }

    void faultsAreToldApart_data()
    {
        // Holds an index into readers(), and the status travels as an int, so neither Reader nor
        // the enum has to be known to Qt's meta-type system.
        QTest::addColumn<int>("reader");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("wording");
        for (int i = 0; i < readers().size(); ++i) {
            const char* name = readers()[i].name;
            QTest::addRow("%s missing", name) << i << "missing" << int(RecordFileStatus::missing) << "nicht gefunden";
            QTest::addRow("%s short", name) << i << "short" << int(RecordFileStatus::wrongSize) << "beschädigt";
            QTest::addRow("%s long", name) << i << "long" << int(RecordFileStatus::wrongSize) << "beschädigt";
            QTest::addRow("%s empty", name) << i << "empty" << int(RecordFileStatus::wrongSize) << "0 Bytes";
            QTest::addRow("%s directory", name) << i << "directory" << int(RecordFileStatus::unreadable)
                                                << "Verzeichnis";
            QTest::addRow("%s unreadable", name) << i << "unreadable" << int(RecordFileStatus::unreadable)
                                                 << "Leseberechtigung";
        }
    }
    void faultsAreToldApart()
    {
        QFETCH(int, reader);
        QFETCH(QString, fault);
        QFETCH(int, status);
        QFETCH(QString, wording);
        const Reader r = readers()[reader];
        QTemporaryDir dir;
        const QString path = dir.filePath("DATA.DAT");
        if (fault == "short")
            putFile(path, QByteArray(r.size - 1, 'x'));
        else if (fault == "long")
            putFile(path, QByteArray(r.size + 1, 'x'));
        else if (fault == "empty")
            putFile(path, QByteArray());
        else if (fault == "directory")
            QVERIFY(QDir(dir.path()).mkdir("DATA.DAT"));
        else if (fault == "unreadable") {
            // Root may read a file whatever its permission bits say, so this fault cannot be set
            // up for root.
            if (geteuid() == 0)
                QSKIP("root reads every file");
            putFile(path, QByteArray(r.size, 'x'));
            QFile::setPermissions(path, QFileDevice::WriteOwner);
        }
        // This comparison matters for the files of wrong size. A missing, unreadable or directory
        // path gives empty bytes both before and after.
        const QByteArray before = fileBytes(path);
        const RecordFileResult result = r.read(path);
        QCOMPARE(int(result.status), status);
        QVERIFY2(result.message.contains(wording), qPrintable(result.message));
        QVERIFY2(result.message.contains(QDir::toNativeSeparators(path)), qPrintable(result.message));
        QCOMPARE(fileBytes(path), before);
    }

    void writeFailuresLeaveTheOldFile()
    {
        QTemporaryDir dir;
        // A directory in the file's place.
        QVERIFY(QDir(dir.path()).mkdir("STATIST.DAT"));
        RecordFileResult result = LessonStatsFile::createFresh(dir.filePath("STATIST.DAT"));
        QCOMPARE(result.status, RecordFileStatus::ioError);
        QVERIFY(result.message.contains("kann nicht geschrieben werden"));
        // The directory must not be removed or replaced to make room for the new file.
        QVERIFY(QFileInfo(dir.filePath("STATIST.DAT")).isDir());

        // A directory that cannot take the temporary file (only for users other than root).
        if (geteuid() != 0) {
            const QString path = dir.filePath("IDB.DAT");
            // A fresh key file is all zero bytes, so the 'k' filling would show if it had been
            // overwritten. Owner read permission is kept so that the bytes can be compared
            // afterwards.
            putFile(path, QByteArray(5100, 'k'));
            QFile::setPermissions(path, QFileDevice::ReadOwner);
            QVERIFY(!KeyStatsFile::createFresh(path).ok());
            QCOMPARE(fileBytes(path), QByteArray(5100, 'k'));
        }
        // A missing directory.
        result = HighscoreFile::createFresh(dir.filePath("nowhere/KERTE.DAT"));
        QVERIFY(!result.ok());
        // createFresh() does not create the missing directory on its way.
        QVERIFY(!QFile::exists(dir.filePath("nowhere/KERTE.DAT")));
    }
};

QTEST_MAIN(RecordFilesTest)
#include "tst_recordfiles.moc"
