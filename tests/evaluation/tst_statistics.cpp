/*
 * Checks the lesson and key statistics, from the formatted list lines down to the bytes on disk.
 * The first tests call the line, row and sort functions directly. The later ones use a Rig, whose
 * state points at files in a temporary directory, and drive StatisticsDialog, KeyStatisticsDialog
 * and StatisticsFeature with answers queued beforehand. They then compare the message boxes, the
 * list contents and the files, since a refusal or a damaged file must leave the data on disk as it
 * was.
 */
#include "platform/DialogControls.h"
#include "tests/support/ScriptedServices.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/StatisticsLists.h"
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/KeyStatisticsDialog.h"
#include "trainer/evaluation/StatisticsDialog.h"
#include "trainer/evaluation/StatisticsFeature.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes the padding visible, so a column that is one space off can be counted in the failure
// output. The string is taken by value, which leaves the caller's line unchanged.
QString dots(QString s)
{
    return s.replace(QLatin1Char(' '), QChar(0xB7));
}

// Yields an empty array when the path cannot be opened, so a missing file, a directory and an
// empty file look alike. Tests that care about existence ask QFile::exists() as well.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from this helper only; the calling test carries on, though it is already marked
// as failed. The file is closed when f goes out of scope, so the bytes are on disk before the
// caller reads them.
void putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Reads the list control 101, which both statistics dialogs have. The pointer is used unchecked,
// so a dialog without that list crashes the test.
QStringList lines(const QWidget* dialog)
{
    const auto* list = qobject_cast<const QListWidget*>(findControl(dialog, 101));
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Takes the three values of the last exercise first, then the three totals, each time in the order
// error percentage, time in ms, count.
KeyRow row(int key, double lastError, int lastTime, int lastCount, double totalError, int totalTime, int totalCount)
{
    return KeyRow{key, lastError, lastTime, lastCount, totalError, totalTime, totalCount};
}

// One character per row, so that an order of rows can be compared as a short string.
QString keysOf(const std::vector<KeyRow>& rows)
{
    QString s;
    for (const KeyRow& r : rows)
        s += QChar(r.key);
    return s;
}

// A trainer state whose files live in a fresh directory.
struct Rig {
    // Declared first and therefore destroyed last: the directory is removed only after the state
    // and the services that work with it are gone.
    QTemporaryDir dir;
    TrainerState state;
    platform::ScriptedServices services;
    Rig()
    {
        state.programDir = dir.path() + '/';
        state.settingsPath = dir.filePath("FINGRAFO.INI");
        state.lessonStatsPath = dir.filePath("STATIST.DAT");
        state.keyStatsPath = dir.filePath("IDB.DAT");
    }
};

// These texts must match to the letter. \r is the line break inside the box.
const QString missingLessons = QStringLiteral("Datei STATIST.DAT im aktuellen Verzeichnis nicht gefunden!\rNeu anlegen ?");
const QString eraseQuestion = QStringLiteral("Es werden alle Daten auf Null gesetzt!\rWollen Sie das wirklich ?");

} // namespace

class StatisticsTest : public QObject {
    Q_OBJECT
private slots:
    void lessonLines()
    {
        LessonStatsFile::Records records = LessonStatsFile::emptyRecords();
        // 950 correct keystrokes in 300000 ms make 950 * 60000 / 300000 = 190 per minute, and 50
        // of 1000 is 5 %. Lesson 3 sits at index 2.
        foldLessonRun(records[2], LessonRun{3, 950, 50, 300000});
        const QStringList all = lessonStatsLines(records);
        // 70 lessons plus a separator after each five give 70 + 14 = 84 lines. From the sixth
        // lesson on, the line index is therefore no longer the lesson number less one: lesson 6 is
        // at index 6.
        QCOMPARE(all.size(), 84);
        QCOMPARE(dots(all[0]), QStringLiteral("···1·········0·····0.000%··········0·····0.000%·······0"));
        QCOMPARE(dots(all[2]), QStringLiteral("···3·······190·····5.000%········190·····5.000%·······1"));
        QCOMPARE(all[5], QString(71, '-'));
        QCOMPARE(all[6].left(4), QStringLiteral("   6"));
        QCOMPARE(all[83], QString(71, '-'));
        QCOMPARE(all.count(QString(71, '-')), 14);
        // The 16-bit fields are listed without sign.
        records[0].lastKpm = -1;
        QCOMPARE(lessonStatsLine(records[0]).mid(4, 10), QStringLiteral("     65535"));
    }

    void keyLines()
    {
        // Times are kept in ms and listed in seconds, so 350 becomes 0.35.
        QCOMPARE(dots(keyStatsLine(row('a', 2.5, 350, 40, 3.125, 410, 320))),
                 QStringLiteral("··a·········2.500%·······0.35······40······3.125%·······0.41······320"));
        // A blank would be invisible in the key column, so the space key is spelled out and
        // reaches further to the right.
        QCOMPARE(dots(keyStatsLine(row(' ', 0, 180, 120, 0, 180, 900))),
                 QStringLiteral("·Space······0.000%·······0.18·····120······0.000%·······0.18······900"));
        QCOMPARE(keyStatsLine(row(0xE4, 0, 0, 1, 0, 0, 1)).at(2), QChar(0xE4)); // ä from Windows-1252
        // Counts are listed by their low 16 bits: 70000 - 65536 = 4464.
        QCOMPARE(keyStatsLine(row('x', 0, 0, 1, 0, 0, 70000)).right(9), QStringLiteral("     4464"));
    }

    void keyRowsFromTheFile()
    {
        KeyStatsFile::Records records{};
        // Key code n is stored at index n - 1, as code 0 has no record. The last exercise gives 4
        // of 36 + 4, or 10 %, and the totals give 8 of 312 + 8, or 2.5 %.
        records['a' - 1] = KeyStatsRecord{36, 4, 350, 312, 8, 411};
        records['b' - 1] = KeyStatsRecord{0, 0, 0, 0, 0, 0};
        // Typed earlier but not in the last exercise: the total alone is enough for a row, whereas
        // b with nothing but zeros gets none.
        records['c' - 1] = KeyStatsRecord{0, 0, 0, 10, 0, 200};
        const auto rows = keyRowsFrom(records);
        QCOMPARE(keysOf(rows), QStringLiteral("ac"));
        QCOMPARE(rows[0].lastErrorPercent, 10.0);
        QCOMPARE(rows[0].totalErrorPercent, 2.5);
        QCOMPARE(rows[0].lastCount, 40);
        QCOMPARE(rows[1].lastErrorPercent, 0.0); // nothing typed last time

        // Every key with data is listed, far beyond 101 keys.
        KeyStatsFile::Records full{};
        for (auto& r : full)
            r.totalCorrect = 1;
        // 255 is the full table, codes 1 to 255.
        QCOMPARE(int(keyRowsFrom(full).size()), 255);
    }

    void sortOrders_data()
    {
        // The order numbers equal the positions in the dialog's combo box, which is why 4, the
        // separator between the last and the total figures, has a number too. Errors and times
        // rise, counts fall.
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("keys");
        QTest::newRow("0 by code") << 0 << "abcde";
        QTest::newRow("1 last error rising, ties in code order") << 1 << "bcdae";
        QTest::newRow("2 last time rising") << 2 << "dbcae";
        QTest::newRow("3 last count falling") << 3 << "eacbd";
        QTest::newRow("4 separator leaves the order") << 4 << "abcde";
        QTest::newRow("5 total error rising") << 5 << "ebcda";
        QTest::newRow("6 total time rising") << 6 << "eabcd";
        QTest::newRow("7 total count falling") << 7 << "dcbae";
    }
    void sortOrders()
    {
        QFETCH(int, order);
        QFETCH(QString, keys);
        // b and c tie on both error columns and on the last time, a and c on the last count, and
        // a, b and c on the total time. Each expected string thus also fixes the order among
        // equals.
        std::vector<KeyRow> rows{
            row('a', 5.0, 300, 20, 9.0, 250, 100),
            row('b', 1.0, 200, 10, 2.0, 250, 200),
            row('c', 1.0, 200, 20, 2.0, 250, 300),
            row('d', 1.0, 100, 5, 3.0, 300, 400),
            row('e', 7.0, 400, 90, 1.0, 100, 50),
        };
        sortKeyRows(rows, static_cast<KeyOrder>(order));
        QCOMPARE(keysOf(rows), keys);
    }

    // Needs a stable sort. With a and b tied at 5, an unstable one could swap them, and falling
    // back to code order would give "cab".
    void sortKeepsThePreviousOrderOfTies()
    {
        std::vector<KeyRow> rows{row('a', 2, 0, 5, 0, 0, 1), row('b', 1, 0, 5, 0, 0, 1), row('c', 0, 0, 9, 0, 0, 1)};
        sortKeyRows(rows, KeyOrder::lastErrorPercent); // c b a
        sortKeyRows(rows, KeyOrder::lastCount);        // c, then b and a as they were, not in code order
        QCOMPARE(keysOf(rows), QStringLiteral("cba"));
        sortKeyRows(rows, KeyOrder::totalCount); // all equal: unchanged
        QCOMPARE(keysOf(rows), QStringLiteral("cba"));
    }

    void separatorsOfTheKeyList_data()
    {
        QTest::addColumn<int>("keys");
        // A separator follows each fifth key and closes the list, but never twice in a row: ten
        // keys end with one, not two. An empty table still gets its closing line.
        QTest::addColumn<QString>("shape"); // k = key line, - = separator
        QTest::newRow("empty table") << 0 << "-";
        QTest::newRow("two") << 2 << "kk-";
        QTest::newRow("ten") << 10 << "kkkkk-kkkkk-";
        QTest::newRow("twelve") << 12 << "kkkkk-kkkkk-kk-";
    }
    void separatorsOfTheKeyList()
    {
        QFETCH(int, keys);
        QFETCH(QString, shape);
        std::vector<KeyRow> rows;
        for (int i = 0; i < keys; ++i)
            rows.push_back(row('a' + i, 0, 0, 1, 0, 0, 1));
        QString got;
        for (const QString& l : keyStatsLines(rows)) {
            // Key lines have 69 characters and separators 101, so the length alone tells the two
            // apart.
            QVERIFY(l == QString(101, '-') || l.size() == 69);
            got += l == QString(101, '-') ? '-' : 'k';
        }
        QCOMPARE(got, shape);
    }

    void dateLine_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("text");
        QTest::newRow("1994") << 5 << 9 << 1994 << "Letzte Übung am 5.9.94";
        QTest::newRow("2026 keeps two digits") << 16 << 12 << 2026 << "Letzte Übung am 16.12.26";
        QTest::newRow("2003") << 1 << 2 << 2003 << "Letzte Übung am 1.2.03";
        // 1900 is the year used when no date has been stored, and it shows as a single 0. Compare
        // 2003, which keeps its leading zero as 03.
        QTest::newRow("never recorded") << 0 << 0 << 1900 << "Letzte Übung am 0.0.0";
    }
    void dateLine()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, text);
        QCOMPARE(lastSeriesText(day, month, year), text);
    }

    void lessonDialogWithoutFile_data()
    {
        // The first answer is for the offer to create the file, the second for the warning that
        // all data will be set to zero. Only two times Yes creates the file; with any No the list
        // stays empty.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("created");
        QTest::newRow("declined") << QList<int>{platform::answer::No} << 0 << false;
        QTest::newRow("accepted, erase declined") << QList<int>{platform::answer::Yes, platform::answer::No} << 0
                                                  << false;
        QTest::newRow("accepted and confirmed") << QList<int>{platform::answer::Yes, platform::answer::Yes} << 84
                                                << true;
    }
    void lessonDialogWithoutFile()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, lines);
        QFETCH(bool, created);
        Rig rig;
        // The answers have to be queued before the dialog exists, because its constructor already
        // asks.
        for (int a : answers)
            rig.services.dialogs.answers.push_back(a);
        StatisticsDialog dialog(rig.state);
        QCOMPARE(dialog.objectName(), QStringLiteral("STATISTIK"));
        // The fetched variable lines hides the helper of the same name, hence the leading colons.
        QCOMPARE(::lines(&dialog).size(), lines);
        QCOMPARE(QFile::exists(rig.state.lessonStatsPath), created);
        auto& boxes = rig.services.dialogs.boxes;
        QCOMPARE(int(boxes.size()), answers.size());
        QCOMPARE(boxes[0].text, missingLessons);
        QCOMPARE(boxes[0].title, QStringLiteral("Fehler"));
        QCOMPARE(boxes[0].beepBefore, 20);
        QCOMPARE(boxes[0].style, platform::mb::YesNo | platform::mb::IconStop);
        if (answers.size() > 1) {
            QCOMPARE(boxes[1].text, eraseQuestion);
            QCOMPARE(boxes[1].beepBefore, 40);
            // DefButton2 makes No the preselected button, so a hasty Return does not erase
            // anything.
            QCOMPARE(boxes[1].style, platform::mb::YesNo | platform::mb::IconQuestion | platform::mb::DefButton2);
        }
        // A newly created file is not empty: it holds all 70 lesson records in their initial
        // state.
        if (created)
            QCOMPARE(fileBytes(rig.state.lessonStatsPath), LessonStatsFile::encode(LessonStatsFile::emptyRecords()));
    }

    void damagedFilesAreNeverOfferedForCreation_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("directory");
        // The lesson file has exactly 1400 bytes, 70 records of 20, so these rows miss it by one
        // byte either way.
        QTest::newRow("short") << QByteArray(1399, 'x') << false;
        QTest::newRow("long") << QByteArray(1401, 'x') << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("directory") << QByteArray() << true;
    }
    void damagedFilesAreNeverOfferedForCreation()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, directory);
        Rig rig;
        for (const QString& path : {rig.state.lessonStatsPath, rig.state.keyStatsPath}) {
            // A directory in place of the file exists but cannot be read as one, and its message
            // differs from that for a wrong size. Four times 1399 or 1401 bytes is 5596 or 5604,
            // which also misses the 5100 of the key file.
            if (directory)
                QVERIFY(QDir().mkdir(path));
            else
                putFile(path, path == rig.state.keyStatsPath ? contents.repeated(4) : contents);
        }
        const QByteArray lessonBefore = fileBytes(rig.state.lessonStatsPath);
        const QByteArray keyBefore = fileBytes(rig.state.keyStatsPath);

        // A finished lesson and a key tally are both supplied, so the refusals below come from the
        // files and not from a lack of data.
        rig.state.lessonNumber = 4;
        rig.state.ex.exerciseCorrect = 950;
        rig.state.ex.exerciseWrong = 50;
        rig.state.ex.startTick = 1000;
        rig.state.ex.endTime = 301000;
        rig.state.ex.keyTally['e'] = KeyTally{1, 0, 100, 1, 0, 0};
        StatisticsFeature feature(rig.state, nullptr);
        QVERIFY(!feature.recordLesson());
        QVERIFY(!feature.recordKeyResults());
        { StatisticsDialog lessons(rig.state); QVERIFY(lines(&lessons).isEmpty()); }
        { KeyStatisticsDialog keys(rig.state); QVERIFY(!keys.cancelledAtSetup()); QVERIFY(lines(&keys).isEmpty()); }

        // The style offers Ok only, so the user is told about the damage but gets no chance to
        // overwrite the file.
        for (const auto& box : rig.services.dialogs.boxes) {
            QVERIFY2(!box.text.contains("Neu anlegen"), qPrintable(box.text));
            QVERIFY2(box.text.contains(directory ? "Verzeichnis" : "beschädigt"), qPrintable(box.text));
            QCOMPARE(box.style, platform::mb::Ok | platform::mb::IconStop);
        }
        // One message for each of the four attempts: two recordings and two dialogs.
        QCOMPARE(int(rig.services.dialogs.boxes.size()), 4);
        QCOMPARE(fileBytes(rig.state.lessonStatsPath), lessonBefore);
        QCOMPARE(fileBytes(rig.state.keyStatsPath), keyBefore);
        // 1900 is the fallback passed in, so getting it back shows that no date was stored for the
        // failed recording.
        QCOMPARE(readIniLong("LastLek", "Jahr", 1900, rig.state.settingsPath), 1900);
    }

    void eraseAllEmptiesTheLessonFile()
    {
        Rig rig;
        LessonStatsFile::Records records = LessonStatsFile::emptyRecords();
        // A single run sets the last column to 1, and the checks below use it to see whether the
        // record survived.
        foldLessonRun(records[0], LessonRun{1, 100, 1, 60000});
        QVERIFY(LessonStatsFile::write(rig.state.lessonStatsPath, records).ok());
        StatisticsDialog dialog(rig.state);
        QVERIFY(lines(&dialog)[0].endsWith("       1"));
        auto* erase = qobject_cast<QPushButton*>(dialog.control(103));
        // Assigning replaces the queue, so each click finds just the one answer meant for it.
        rig.services.dialogs.answers = {platform::answer::No};
        erase->click();
        QVERIFY(lines(&dialog)[0].endsWith("       1"));
        rig.services.dialogs.answers = {platform::answer::Yes};
        erase->click();
        QCOMPARE(lines(&dialog).size(), 84);
        QVERIFY(lines(&dialog)[0].endsWith("       0"));
        QCOMPARE(fileBytes(rig.state.lessonStatsPath), LessonStatsFile::encode(LessonStatsFile::emptyRecords()));
    }

    void recordingALesson()
    {
        Rig rig;
        // The lesson recorded is lessonNumber - 1.
        rig.state.lessonNumber = 4; // lesson 3 was just finished
        rig.state.ex.exerciseCorrect = 950;
        rig.state.ex.exerciseWrong = 50;
        rig.state.ex.startTick = 1000;
        rig.state.ex.endTime = 301000;
        StatisticsFeature feature(rig.state, nullptr);

        // Declining leaves no file behind. The second attempt then meets the same question, and
        // one Yes is enough to create and fill the file.
        rig.services.dialogs.answers = {platform::answer::No};
        QVERIFY(!feature.recordLesson());
        QVERIFY(!QFile::exists(rig.state.lessonStatsPath));

        rig.services.dialogs.answers = {platform::answer::Yes};
        QVERIFY(feature.recordLesson());
        QByteArray expected = LessonStatsFile::encode(LessonStatsFile::emptyRecords());
        // Lesson 3 follows two records of 20 bytes, hence offset 40. Replacing only these 20 bytes
        // also proves that the neighbouring records stay untouched.
        expected.replace(40, 20, QByteArray::fromHex("0300be00830000000020be008300000000200100"));
        QCOMPARE(fileBytes(rig.state.lessonStatsPath).toHex(), expected.toHex());
        QCOMPARE(rig.services.dialogs.boxes.back().text, missingLessons);

        // Beyond the file's 70 lessons nothing is written and nobody is asked.
        const auto boxesBefore = rig.services.dialogs.boxes.size();
        // 72 stands for finished lesson 71, one more than the file can hold.
        rig.state.lessonNumber = 72;
        QVERIFY(!feature.recordLesson());
        QCOMPARE(fileBytes(rig.state.lessonStatsPath).toHex(), expected.toHex());
        QCOMPARE(rig.services.dialogs.boxes.size(), boxesBefore);

        // A finger drill has a number too, but no lesson record.
        rig.state.lessonNumber = 4;
        rig.state.method = TrainingMethod::fingerDrill;
        QVERIFY(!feature.recordLesson());
        QCOMPARE(fileBytes(rig.state.lessonStatsPath).toHex(), expected.toHex());
    }

    void recordingKeyResults()
    {
        Rig rig;
        rig.state.ex.keyTally['e'] = KeyTally{36, 4, 350, 36, 4, 0};
        StatisticsFeature feature(rig.state, nullptr);

        rig.services.dialogs.answers = {platform::answer::No};
        QVERIFY(!feature.recordKeyResults());
        QVERIFY(!QFile::exists(rig.state.keyStatsPath));
        // The box for the key file carries the full path as its title, unlike the lesson dialog
        // with its "Fehler".
        QCOMPARE(rig.services.dialogs.boxes.back().title, rig.state.keyStatsPath);
        QCOMPARE(rig.services.dialogs.boxes.back().text,
                 QStringLiteral("Datei IDB.DAT im aktuellen Verzeichnis nicht gefunden!\rNeu anlegen ?"));
        // The date goes with the data: after No there is neither a file nor a stored date.
        QCOMPARE(readIniLong("LastLek", "Jahr", 1900, rig.state.settingsPath), 1900);

        rig.services.dialogs.answers = {platform::answer::Yes};
        QVERIFY(feature.recordKeyResults());
        KeyStatsFile::Records records;
        QVERIFY(KeyStatsFile::read(rig.state.keyStatsPath, records).ok());
        QCOMPARE(records['e' - 1].totalCorrect, 36);
        QCOMPARE(records['e' - 1].lastTimeMs, 350);
        // The date stored is the one the scripted services report, 5.9.1994. The fallback is 0
        // here, so a missing entry cannot pass for a stored one.
        QCOMPARE(readIniLong("LastLek", "Jahr", 0, rig.state.settingsPath), 1994);
        QCOMPARE(readIniLong("LastLek", "Mon", 0, rig.state.settingsPath), 9);
        QCOMPARE(readIniLong("LastLek", "Tag", 0, rig.state.settingsPath), 5);

        // The dialog lists it under the stored date.
        KeyStatisticsDialog dialog(rig.state);
        QCOMPARE(qobject_cast<QLabel*>(dialog.control(102))->text(), QStringLiteral("Letzte Übung am 5.9.94"));
        // One key line and the closing separator. 4 wrong of 40 keystrokes give the 10.000%.
        QCOMPARE(lines(&dialog).size(), 2);
        QVERIFY(lines(&dialog)[0].startsWith("  e        10.000%"));
    }

    void keyDialogSortsAndErases()
    {
        Rig rig;
        KeyStatsFile::Records records{};
        // The counts fall as b, c, a while the times rise as c, b, a, so both sort orders differ
        // from the code order and from each other.
        records['a' - 1] = KeyStatsRecord{10, 0, 300, 10, 0, 300};
        records['b' - 1] = KeyStatsRecord{50, 0, 200, 50, 0, 200};
        records['c' - 1] = KeyStatsRecord{30, 0, 100, 30, 0, 100};
        QVERIFY(KeyStatsFile::write(rig.state.keyStatsPath, records).ok());
        KeyStatisticsDialog dialog(rig.state);
        QCOMPARE(dialog.objectName(), QStringLiteral("IDB_STAT"));
        auto* combo = qobject_cast<QComboBox*>(dialog.control(100));
        QCOMPARE(combo->count(), 8);
        QCOMPARE(combo->itemText(3), QStringLiteral(" Vorkommen der Tasten (letzte Übung)"));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(qobject_cast<QLabel*>(dialog.control(102))->text(), QStringLiteral("Letzte Übung am 0.0.0"));
        // Skips the separators and takes the character at position 2, the key column. It reads the
        // list anew on each call, so it can be used after each sort.
        const auto firstKeys = [&] {
            QString s;
            for (const QString& l : lines(&dialog))
                if (!l.startsWith('-'))
                    s += l.at(2);
            return s;
        };
        QCOMPARE(firstKeys(), QStringLiteral("abc"));
        combo->setCurrentIndex(3);
        // setCurrentIndex() does not emit activated(), which is meant for choices by the user, so
        // the test emits it itself.
        emit combo->activated(3);
        QCOMPARE(firstKeys(), QStringLiteral("bca"));
        // Picking the separator entry must leave the list as the previous sort left it.
        combo->setCurrentIndex(4);
        emit combo->activated(4);
        QCOMPARE(firstKeys(), QStringLiteral("bca"));
        combo->setCurrentIndex(6);
        emit combo->activated(6);
        QCOMPARE(firstKeys(), QStringLiteral("cba"));

        rig.services.dialogs.answers = {platform::answer::Yes};
        qobject_cast<QPushButton*>(dialog.control(103))->click();
        // Erasing clears the list completely, without even a separator. Choosing an order
        // afterwards builds it again from the empty table, which then gives the single closing
        // line.
        QVERIFY(lines(&dialog).isEmpty());
        // 255 records of 20 bytes, all zero.
        QCOMPARE(fileBytes(rig.state.keyStatsPath), QByteArray(5100, '\0'));
        emit combo->activated(2);
        QCOMPARE(lines(&dialog), QStringList{QString(101, '-')});
    }

    void keyDialogWithoutFile()
    {
        Rig rig;
        StatisticsFeature feature(rig.state, nullptr);
        rig.services.dialogs.answers = {platform::answer::No};
        feature.openKeyStatistics();
        // With No the dialog is not run at all, whereas the lesson dialog is still built with an
        // empty list.
        QVERIFY(rig.services.dialogs.dialogsRun.empty());
        // The file name is spelled IdB.DAT here but IDB.DAT when recording, so the two texts
        // cannot share a constant.
        QCOMPARE(rig.services.dialogs.boxes.back().text,
                 QStringLiteral("Datei IdB.DAT im aktuellen Verzeichnis nicht gefunden!\rNeu anlegen ?"));
        QVERIFY(!QFile::exists(rig.state.keyStatsPath));

        // A single Yes is scripted for creating the key file, where the lesson dialog needs a
        // second one to confirm.
        rig.services.dialogs.answers = {platform::answer::Yes};
        feature.openKeyStatistics();
        QCOMPARE(rig.services.dialogs.dialogsRun, std::vector<QString>{QStringLiteral("IDB_STAT")});
        QCOMPARE(fileBytes(rig.state.keyStatsPath), QByteArray(5100, '\0'));
    }
};

// The dialogs are widgets, so a full QApplication is needed even though most tests show no window.
QTEST_MAIN(StatisticsTest)
#include "tst_statistics.moc"
