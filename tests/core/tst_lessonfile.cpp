/*
 * Checks reading lesson records by position, building display texts from a record's description
 * lines, and storing own lessons into a course file. The file tests write a course into a
 * QTemporaryDir, either from recordLines() or as a copy of the shipped one, call the functions and
 * compare what is read back. The storing tests also hold a ScriptedServices object, whose
 * dialogs.boxes shows whether an error box appeared. Refusals are expected to come back as a
 * StoreResult without a box, failures with exactly one.
 */
#include "tests/support/ScriptedServices.h"
#include "trainer/core/LessonFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {

// Closes a course file after the last record. It does not begin with "#", so a position that lands
// on it holds no lesson.
const QByteArray trailer = QByteArrayLiteral("!!! Datei nicht selbst ver\xe4"
                                             "ndern !!!  \r\n\r\n");
// The tests only read this file; whatever they store goes into a copy in a temporary directory.
const QByteArray shippedCourse = TASTAVOX_DATA_DIR "/FINGRAFO.DAT";

QByteArray recordLines(const QByteArray& header, const QByteArray& d0, const QByteArray& first,
    const QByteArray& second, const QByteArray& lineEnd = "\r\n")
{
    const QList<QByteArray> lines { header, d0, "zweite", "dritte", "vierte", first, second };
    QByteArray out;
    for (const auto& line : lines)
        out += line + lineEnd;
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // WriteOnly alone truncates an existing file, so nothing of a longer predecessor is left
    // behind the new bytes.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// the same to the caller.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

LessonRecord recordWith(
    const QByteArray& d0, const QByteArray& d1 = "b", const QByteArray& d2 = "c", const QByteArray& d3 = "d")
{
    LessonRecord record;
    record.headerLine = "#LEKTION 1";
    record.descriptionLines = { d0, d1, d2, d3 };
    return record;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the rows for its namesake,
// and QFETCH there must use the same column name and type.
class LessonFileTest : public QObject {
    Q_OBJECT
private slots:
    void readsLessonsByPosition_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("bare LF") << QByteArray("\n");
    }
    void readsLessonsByPosition()
    {
        QFETCH(QByteArray, lineEnd);
        QTemporaryDir dir;
        const QString path = dir.filePath("FINGRAFO.DAT");
        // Lesson 2 has lost its "#": it is missing, but its texts are still read by position.
        QVERIFY(writeFile(path,
            recordLines("#LEKTION 1", " a", "aaa", "sss", lineEnd)
                + recordLines("LEKTION 2", " b", "bbb", "ccc", lineEnd)
                + recordLines("#99", " c", "\xfc\xe4\xf6", "ddd", lineEnd) + trailer));

        const auto first = readLessonRecord(path, 1);
        QVERIFY(first);
        QCOMPARE(first->headerLine, QByteArray("#LEKTION 1"));
        QCOMPARE(first->descriptionLines[0], QByteArray(" a"));
        QCOMPARE(first->descriptionLines[3], QByteArray("vierte"));
        QCOMPARE(first->secondText, QByteArray("sss"));

        // Only readLessonRecord() insists on the "#". The record still takes up its seven lines,
        // which is why lesson 3 is found in its place.
        QVERIFY(!readLessonRecord(path, 2));
        QCOMPARE(readLessonTexts(path, 2).secondText, QByteArray("ccc"));

        // The number in the header is never read back; umlauts stay Windows-1252 bytes.
        const auto third = readLessonRecord(path, 3);
        QVERIFY(third);
        QCOMPARE(third->firstText, QByteArray("\xfc\xe4\xf6"));

        QVERIFY2(!readLessonRecord(path, 4), "the trailer is no lesson");
        QVERIFY2(!readLessonRecord(path, 5), "past the end of the file");
        // The texts have no way to report a missing lesson: beyond the end they simply come back
        // empty.
        const LessonTexts beyond = readLessonTexts(path, 5);
        QVERIFY(beyond.firstText.isEmpty() && beyond.secondText.isEmpty());
        QVERIFY(!readLessonRecord(dir.filePath("GIBTSNICHT.DAT"), 1));
    }

    // The rows surround the limit: 2000 bytes is the longest line returned whole, 2001 the
    // shortest that loses a byte.
    void longLinesAreCutAt2000_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("kept");
        QTest::newRow("1999") << 1999 << 1999;
        QTest::newRow("2000 read whole") << 2000 << 2000;
        QTest::newRow("2001 cut") << 2001 << 2000;
        QTest::newRow("5000 cut") << 5000 << 2000;
    }
    void longLinesAreCutAt2000()
    {
        QFETCH(int, length);
        QFETCH(int, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath("FINGRAFO.DAT");
        // The single 'y' at the end shows whether the tail survived. Of 2001 bytes the first 2000
        // are all 'x', so a cut line cannot end in 'y'.
        const QByteArray longLine = QByteArray(length - 1, 'x') + 'y';
        QVERIFY(writeFile(path, recordLines("#1", " a", longLine, "danach") + recordLines("#2", " b", "zwei", "drei")));

        const auto record = readLessonRecord(path, 1);
        QVERIFY(record);
        QCOMPARE(record->firstText.size(), kept);
        QCOMPARE(record->firstText.endsWith('y'), kept == length);
        // The unread rest of a cut line must be skipped. Otherwise it would count as the next
        // line, become the second text and shift lesson 2 by a line.
        QCOMPARE(record->secondText, QByteArray("danach"));
        QCOMPARE(readLessonTexts(path, 2).firstText, QByteArray("zwei"));
    }

    void descriptionTexts_data()
    {
        QTest::addColumn<QByteArray>("d0");
        QTest::addColumn<QByteArray>("introduction");
        QTest::addColumn<QByteArray>("consolidation");
        QTest::addColumn<QByteArray>("editorLeft");
        // A first description line of up to 9 characters is appended directly to "Taste". The
        // leading "n" of "n a und b" thus completes the plural "Tasten", and a line starting with
        // a space would leave the singular.
        QTest::newRow("9 characters: key list")
            << QByteArray("n a und b") << QByteArray("Einf\xfchrung der Tasten a und b\rb\rc\rd")
            << QByteArray("Festigung der Tasten a und b\rb\rc\rd")
            << QByteArray("Einf\xfchrung der Tasten a und b\r\rb\rc\r");
        // One character more and the line is used as it stands, without a prefix, so introduction
        // and consolidation read the same.
        QTest::newRow("10 characters: free text")
            << QByteArray("n a und bc") << QByteArray("n a und bc\rb\rc\rd") << QByteArray("n a und bc\rb\rc\rd")
            << QByteArray("n a und bc\r\rb\rc\r");
        // An empty line counts as short and leaves the prefix alone; the other three lines still
        // follow.
        QTest::newRow("empty: bare prefix")
            << QByteArray() << QByteArray("Einf\xfchrung der Taste\rb\rc\rd")
            << QByteArray("Festigung der Taste\rb\rc\rd") << QByteArray("Einf\xfchrung der Taste\r\rb\rc\r");
    }
    void descriptionTexts()
    {
        QFETCH(QByteArray, d0);
        const LessonRecord record = recordWith(d0);
        // QTEST compares with the named column of the current row, so the expected texts need no
        // QFETCH.
        QTEST(keyIntroductionText(record), "introduction");
        QTEST(keyConsolidationText(record), "consolidation");
        // The editor shows the record in two parts: left the first three lines with a blank line
        // after the first, right the fourth. Here each line ends in "\r", while the introduction
        // has "\r" only between lines.
        const auto [left, right] = editorSummaryTexts(record);
        QTEST(left, "editorLeft");
        QCOMPARE(right, QByteArray("d\r"));
    }

    void descriptionTextsAreCut()
    {
        // The 1500-byte lines push each of the texts over its limit: 300 bytes for introduction
        // and consolidation, 1000 for each editor part.
        const LessonRecord record = recordWith(" a", QByteArray(1500, 'b'), "c", QByteArray(1500, 'd'));
        QCOMPARE(keyIntroductionText(record).size(), 300);
        QCOMPARE(keyConsolidationText(record).size(), 300);
        const auto [left, right] = editorSummaryTexts(record);
        QCOMPARE(left.size(), 1000);
        QCOMPARE(right.size(), 1000);
    }

    // The editor's whole life cycle on a copy of the course that ships with the program.
    void storesOwnLessonsIntoTheCourse()
    {
        platform::ScriptedServices services;
        QTemporaryDir dir;
        const QString path = dir.filePath("FINGRAFO.DAT");
        const QString temporary = dir.filePath(lessonTempFileName);
        const QByteArray shipped = readFile(shippedCourse);
        // Guards the chopped() below, which removes a fixed number of bytes whatever they are. An
        // unreadable shipped file gives an empty array and also stops here.
        QVERIFY(shipped.endsWith(trailer));
        QVERIFY(writeFile(path, shipped));
        const QByteArray course = shipped.chopped(trailer.size());

        // The expected bytes of a stored lesson. The three unused description lines hold one space
        // each, which keeps the record at seven lines.
        auto ownLesson = [](int n, const QByteArray& first, const QByteArray& second) {
            return "#LEKTION " + QByteArray::number(n) + "\r\nSelbsterstellte Lektion\r\n \r\n \r\n \r\n" + first
                + "\r\n" + second + "\r\n";
        };

        QCOMPARE(storeOwnLesson(path, 21, "asdf jkl\xf6", "fj fj"), StoreResult::stored);
        // The new record goes between the shipped lessons and the trailer, which stays at the very
        // end.
        QCOMPARE(readFile(path), course + ownLesson(21, "asdf jkl\xf6", "fj fj") + trailer);

        // Lesson 22 is stored first so that replacing 21 afterwards has a successor to preserve.
        QCOMPARE(storeOwnLesson(path, 22, "zweiundzwanzig", "b"), StoreResult::stored);
        QCOMPARE(storeOwnLesson(path, 21, "neu", "auch neu"), StoreResult::stored);
        QCOMPARE(
            readFile(path), course + ownLesson(21, "neu", "auch neu") + ownLesson(22, "zweiundzwanzig", "b") + trailer);

        // Removing lesson 21 moves lesson 22 up; its header keeps the number it had.
        QCOMPARE(storeOwnLesson(path, 21, "", "egal"), StoreResult::stored);
        // The empty first text alone asks for the removal; the second text "egal" ends up nowhere.
        QCOMPARE(readFile(path), course + ownLesson(22, "zweiundzwanzig", "b") + trailer);
        const auto moved = readLessonRecord(path, 21);
        QVERIFY(moved);
        QCOMPARE(moved->headerLine, QByteArray("#LEKTION 22"));
        QVERIFY(!readLessonRecord(path, 22));

        const QByteArray before = readFile(path);
        // Only lesson 21 is left, so 23 would leave a gap at 22. As lessons are found by position,
        // a gap cannot be represented.
        QCOMPARE(storeOwnLesson(path, 23, "a", "b"), StoreResult::predecessorMissing);
        QCOMPARE(storeOwnLesson(path, 20, "a", "b"), StoreResult::fixedLesson);
        QCOMPARE(storeOwnLesson(path, 1, "a", "b"), StoreResult::fixedLesson);
        QCOMPARE(readFile(path), before);
        QVERIFY(!QFileInfo::exists(temporary));
        QVERIFY(services.dialogs.boxes.empty());
    }

    // Storing copies other lessons whole and writes only into a helper file of its own: a
    // planted link under the helper's name is replaced, its target left alone.
    void storingCopiesLongLinesAndFollowsNoPlantedLink()
    {
        platform::ScriptedServices services;
        QTemporaryDir dir;
        const QString path = dir.filePath("FINGRAFO.DAT");
        const QString victim = dir.filePath("fremd.txt");
        QVERIFY(writeFile(victim, "fremd"));
        QVERIFY(QFile::link(victim, dir.filePath(lessonTempFileName)));
        // Longer than lessonLineRoom by 500 bytes, so copying that cut lines to that room would
        // lose the tail and fail the startsWith() check below.
        const QByteArray longLine(lessonLineRoom + 500, 'x');
        QByteArray course;
        // With 21 lessons present, 22 has its predecessor. The long line sits in lesson 20, which
        // is copied rather than replaced.
        for (int n = 1; n <= 21; ++n)
            course += recordLines("#LEKTION " + QByteArray::number(n), "d", n == 20 ? longLine : "a", "b");
        QVERIFY(writeFile(path, course + trailer));
        QCOMPARE(storeOwnLesson(path, 22, "neu", "auch"), StoreResult::stored);
        const QByteArray stored = readFile(path);
        QVERIFY(stored.startsWith(course));
        QCOMPARE(readFile(victim), QByteArray("fremd"));
        // Had the planted link been renamed over the course, the course itself would now be a link
        // to the other file.
        QVERIFY(!QFileInfo(path).isSymLink());
        // exists() follows links, and the target is still there, so a leftover link would be
        // noticed as well.
        QVERIFY(!QFileInfo::exists(dir.filePath(lessonTempFileName)));
        QVERIFY(services.dialogs.boxes.empty());
    }

    // The lesson number is checked before any file is touched: with no course present the answer
    // is still fixedLesson, without a box and without a new file.
    void fixedLessonsOpenNoFile()
    {
        platform::ScriptedServices services;
        QTemporaryDir dir;
        const QString missing = dir.filePath("FINGRAFO.DAT");
        QCOMPARE(storeOwnLesson(missing, 20, "a", "b"), StoreResult::fixedLesson);
        QVERIFY(services.dialogs.boxes.empty());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void lineBreaksInATextCannotSplitTheRecord()
    {
        platform::ScriptedServices services;
        QTemporaryDir dir;
        const QString path = dir.filePath("FINGRAFO.DAT");
        QVERIFY(writeFile(path, readFile(shippedCourse)));
        QCOMPARE(storeOwnLesson(path, 21, "eins\r\nzwei", "drei\nvier"), StoreResult::stored);
        const auto record = readLessonRecord(path, 21);
        QVERIFY(record);
        // CR and LF are each replaced by one space, so "\r\n" gives two and "\n" one. A break left
        // in would add a line to the record and shift everything behind it.
        QCOMPARE(record->firstText, QByteArray("eins  zwei"));
        QCOMPARE(record->secondText, QByteArray("drei vier"));
        QVERIFY(readFile(path).endsWith(trailer));
    }

    void failedStoreLeavesTheLessonFile_data()
    {
        // fault selects how the directory is prepared; namedFile is the file the error box must
        // name, the helper for write faults and the course for read faults.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("namedFile");
        QTest::newRow("temporary name taken by a directory") << "blocked" << QString(lessonTempFileName);
        QTest::newRow("disk full while writing") << "full" << QString(lessonTempFileName);
        QTest::newRow("lesson file unreadable") << "unreadable"
                                                << "FINGRAFO.DAT";
        QTest::newRow("lesson file missing") << "missing"
                                             << "FINGRAFO.DAT";
    }
    void failedStoreLeavesTheLessonFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, namedFile);
        platform::ScriptedServices services;
        QTemporaryDir dir;
        const QString path = dir.filePath("FINGRAFO.DAT");
        const QString temporary = dir.filePath(lessonTempFileName);
        const QByteArray shipped = readFile(shippedCourse);
        if (fault != "missing")
            QVERIFY(writeFile(path, shipped));

        StoreResult result;
        if (fault == "full") {
            // A file-size limit makes the writes fail part-way, as a full disk would.
            rlimit previous {};
            QVERIFY(getrlimit(RLIMIT_FSIZE, &previous) == 0);
            // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit
            // return an error instead.
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = previous;
            // Only the soft limit is lowered. The hard limit stays, so an ordinary user can raise
            // the soft one again afterwards.
            small.rlim_cur = 4096;
            QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
            result = storeOwnLesson(path, 21, "a", "b");
            // Limit and handler are restored before the result is checked, because a failing check
            // leaves the function at once and the limit would stay in force for later output.
            setrlimit(RLIMIT_FSIZE, &previous);
            std::signal(SIGXFSZ, previousHandler);
        }
        else {
            if (fault == "blocked")
                QVERIFY(QDir(dir.path()).mkdir(lessonTempFileName));
            if (fault == "unreadable") {
                // A directory opens for reading but fails on the first read.
                QVERIFY(QFile::remove(path));
                QVERIFY(QDir(dir.path()).mkdir("FINGRAFO.DAT"));
            }
            result = storeOwnLesson(path, 21, "a", "b");
        }

        QCOMPARE(result, StoreResult::failed);
        // Only these two faults leave a regular course file in place to compare; in the others it
        // is a directory or was never written.
        if (fault == "blocked" || fault == "full")
            QCOMPARE(readFile(path), shipped);
        // Asks for a regular file, not for mere existence, since in the "blocked" case the
        // directory of that name is still there.
        QCOMPARE(QFileInfo(temporary).isFile(), false);
        QCOMPARE(services.dialogs.boxes.size(), size_t(1));
        const auto& box = services.dialogs.boxes.front();
        QCOMPARE(box.title, QStringLiteral("Fehler"));
        QCOMPARE(box.style & platform::mb::IconMask, platform::mb::IconStop);
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(dir.filePath(namedFile))), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("nicht gespeichert")), qPrintable(box.text));
    }
};

QTEST_MAIN(LessonFileTest)
#include "tst_lessonfile.moc"
