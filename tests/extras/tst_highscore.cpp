/*
 * Runs the highscore step and the menu view against scripted dialogs and a temporary folder, then
 * checks the name prompt, the lines shown and the exact bytes of the list file. A test fills Rig's
 * state, queues the answer to the prompt and a handler for the dialog, and only then calls the
 * feature, because that call runs the whole exchange before it returns. The handler copies what
 * the list shows into Seen and clicks a button. The last test calls the list functions directly,
 * without dialog or file.
 */
#include "platform/DialogControls.h"
#include "tests/support/ScriptedServices.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"
#include "trainer/extras/highscore/HighscoreDialog.h"
#include "trainer/extras/highscore/HighscoreFeature.h"
#include "trainer/extras/highscore/HighscoreList.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An empty file and one that cannot be opened both give an empty array, so comparing with an empty
// array does not prove that the file exists.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// error is a percentage, not a fraction: 1.0 means 1 %. It is stored encoded, since the list is
// compared by its bytes.
HighscoreEntry entry(const char* name, int16_t points, uint8_t lesson, double error, const char* date)
{
    HighscoreEntry e;
    e.setName(name);
    e.points = points;
    e.lesson = lesson;
    e.errorPercent = Real6::encode(error);
    e.setDate(date);
    return e;
}

// What the dialog showed when it ran.
struct Seen {
    QStringList lines;
    // -2 means that no dialog has run; the handler sets -1 when no line is selected, otherwise the
    // row counted from 0.
    int selected = -2;
    bool asked = false;
};

// Gives a test its own folder, state and services. Queued handlers keep a pointer to this object,
// so it has to live until the feature call has returned.
struct Rig {
    QTemporaryDir dir;
    TrainerState state;
    platform::ScriptedServices services;
    Seen seen;
    QString path;
    Rig()
    {
        state.programDir = dir.path() + '/';
        state.settingsPath = dir.filePath("FINGRAFO.INI");
        path = dir.filePath("KERTE.DAT");
        // A fixed day makes the stored date predictable: 16.12.26.
        services.clock.dateTime = QDateTime(QDate(2026, 12, 16), QTime(15, 0));
    }
    // The dialog is closed with button, after noting what it shows; with askChecked it sets 150.
    void closeWith(int button, std::optional<bool> askChecked = std::nullopt)
    {
        // Only queued here, and run when the feature opens the dialog. The dialog must have a list
        // as control 101, a check box as 150 and a push button with the given number: 1 accepts, 2
        // cancels.
        services.dialogs.dialogHandlers.push_back([this, button, askChecked](QDialog& d) {
            auto* list = qobject_cast<QListWidget*>(findControl(&d, 101));
            seen.lines.clear();
            for (int i = 0; i < list->count(); ++i)
                seen.lines << list->item(i)->text();
            seen.selected = list->selectedItems().isEmpty() ? -1 : list->row(list->selectedItems().first());
            auto* box = qobject_cast<QCheckBox*>(findControl(&d, 150));
            seen.asked = box->isChecked();
            // Set after the first state was noted and before the click, since button 1 stores the
            // state the box has at that moment.
            if (askChecked)
                box->setChecked(*askChecked);
            qobject_cast<QPushButton*>(findControl(&d, button))->click();
        });
    }
    // Each wrong one costs ten points and the result stops at 0: 990 correct and 10 wrong give
    // 890. The points are stored apart from the counts, so changing a count afterwards does not
    // move them.
    void series(int correct, int wrong, int lesson)
    {
        state.ex.seriesCorrect = correct;
        state.ex.seriesWrong = wrong;
        state.points = int16_t(std::max(0, correct - 10 * wrong));
        state.lessonNumber = int16_t(lesson);
    }
    // A failed write marks the test as failed, but QVERIFY returns only from this helper and the
    // test goes on.
    void putEntries(const HighscoreFile::Entries& entries) { QVERIFY(HighscoreFile::write(path, entries).ok()); }
};

} // namespace

class HighscoreTest : public QObject {
    Q_OBJECT
private slots:
    void annaEntersTheFirstList()
    {
        Rig rig;
        rig.state.currentUser = QStringLiteral("ANNA");
        rig.series(990, 10, 7);
        rig.services.dialogs.inputAnswers.push_back(QStringLiteral("ANNA"));
        rig.closeWith(1);
        HighscoreFeature(rig.state, nullptr).runHighscoreStep();

        QCOMPARE(int(rig.services.dialogs.inputs.size()), 1);
        const auto& input = rig.services.dialogs.inputs[0];
        QCOMPARE(input.title, QStringLiteral("Highscore"));
        QCOMPARE(input.prompt, QStringLiteral("Highscore-verdächtig! Gib Deinen Name ein:"));
        QCOMPARE(input.initial, QStringLiteral("ANNA"));
        QCOMPARE(input.maxLength, 17);

        // 15 records of 41 bytes make 615. The first holds the name length 04 with 20 name bytes,
        // the points 7a 03 (0x037A = 890, low byte first), lesson 07, six bytes for 1.0 %, and the
        // date length 08 with 10 date bytes. Unused bytes are zero.
        QByteArray expected(615, '\0');
        expected.replace(0, 41, QByteArray::fromHex("04414e4e4100000000000000000000000000000000"
                                                    "7a0307810000000000083136"
                                                    "2e31322e323600 00"));
        QCOMPARE(fileBytes(rig.path).toHex(' '), expected.toHex(' '));
        QCOMPARE(rig.seen.lines.size(), 15);
        // The number takes 3 columns, the centred name 20, the points 7, the lesson 6 and the
        // percentage 10; three blanks and the date follow.
        QCOMPARE(rig.seen.lines[0], QStringLiteral("  1        ANNA            890     7    1.000%   16.12.26"));
        QCOMPARE(rig.seen.lines[14], QStringLiteral(" 15                          0     0    0.000%   "));
        QCOMPARE(rig.seen.selected, 0);
    }

    void onlyPointsAboveTheWeakestAreOffered_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("high");
        QTest::addColumn<bool>("offered");
        // The comparison is strict: a result of 100 does not displace an entry of 100.
        QTest::newRow("equal to the weakest") << 100 << 1 << false;
        QTest::newRow("one point more") << 101 << 1 << true;
        QTest::newRow("switched off") << 5000 << 0 << false;
    }
    void onlyPointsAboveTheWeakestAreOffered()
    {
        QFETCH(int, correct);
        QFETCH(int, high);
        QFETCH(bool, offered);
        Rig rig;
        // All 15 places are filled, so the weakest entry really has 100 points and not the 0 of a
        // free place.
        HighscoreFile::Entries entries{};
        for (auto& e : entries)
            e = entry("OTTO", 100, 1, 0.0, "01.01.95");
        rig.putEntries(entries);
        QVERIFY(writeIniLong(rig.state.settingsPath, "Allgem", "High", high));
        rig.series(correct, 0, 3);
        HighscoreFeature(rig.state, nullptr).runHighscoreStep(); // input cancelled by the script
        QCOMPARE(rig.services.dialogs.inputs.size(), size_t(offered ? 1 : 0));
        QVERIFY(rig.services.dialogs.dialogsRun.empty());
        // Whether the name was never asked for or the prompt was cancelled, the file must keep its
        // bytes.
        QCOMPARE(fileBytes(rig.path), HighscoreFile::encode(entries));
    }

    void aTieGoesBelowTheOlderEntry()
    {
        Rig rig;
        HighscoreFile::Entries entries{};
        entries[0] = entry("ERSTER", 900, 7, 1.0, "01.02.95");
        entries[1] = entry("BERT", 500, 7, 1.0, "01.03.95");
        rig.putEntries(entries);
        // 990 - 10 * 49 = 500 ties with BERT, but the percentage differs, so the selection finds
        // ANNA's own line.
        rig.series(990, 49, 7); // 500 points, 4.715 %
        rig.services.dialogs.inputAnswers.push_back(QStringLiteral("ANNA"));
        rig.closeWith(1);
        HighscoreFeature(rig.state, nullptr).runHighscoreStep();
        HighscoreFile::Entries after;
        QVERIFY(HighscoreFile::read(rig.path, after).ok());
        QCOMPARE(after[1].name(), QByteArray("BERT"));
        QCOMPARE(after[2].name(), QByteArray("ANNA"));
        QCOMPARE(rig.seen.selected, 2);

        // Same points, lesson and error percentage as the older entry: the older line is selected.
        Rig same;
        same.putEntries(entries);
        same.series(600, 10, 7); // 500 points, 1.639 %
        // Has to follow series, which set the points to 600 - 100 = 500. Now 10 wrong of 1000 give
        // 1.0 % while the points stay; series(990, 10, 7) would give 890 points.
        same.state.ex.seriesCorrect = 990; // 1.0 % as BERT
        same.services.dialogs.inputAnswers.push_back(QStringLiteral("ANNA"));
        same.closeWith(1);
        HighscoreFeature(same.state, nullptr).runHighscoreStep();
        QCOMPARE(same.seen.selected, 1);
        QVERIFY(same.seen.lines[2].contains("ANNA"));
    }

    void viewingFromTheMenu()
    {
        Rig rig;
        HighscoreFile::Entries entries{};
        entries[0] = entry("BERT", 500, 7, 1.0, "01.03.95");
        rig.putEntries(entries);
        // These points would lead the list, yet viewing it must not ask for a name, add an entry
        // or select a line.
        rig.series(5000, 0, 7);
        rig.closeWith(2);
        HighscoreFeature(rig.state, nullptr).openHighscore();
        QVERIFY(rig.services.dialogs.inputs.empty());
        QCOMPARE(rig.seen.selected, -1);
        QVERIFY(rig.seen.lines[0].contains("BERT"));
        QCOMPARE(fileBytes(rig.path), HighscoreFile::encode(entries));

        // Without a file the menu creates the empty list and shows it.
        QFile::remove(rig.path);
        rig.closeWith(2);
        HighscoreFeature(rig.state, nullptr).openHighscore();
        QCOMPARE(fileBytes(rig.path), QByteArray(615, '\0'));
        QCOMPARE(rig.seen.lines.size(), 15);
    }

    void okStoresTheCheckBoxAndCancelKeepsTheEntry()
    {
        Rig rig;
        rig.series(300, 0, 2);
        rig.services.dialogs.inputAnswers.push_back(QStringLiteral("EVA"));
        // Button 2 discards the cleared check box but not the entry, which is in the file
        // whichever button closes the dialog.
        rig.closeWith(2, false);
        HighscoreFeature(rig.state, nullptr).runHighscoreStep();
        QVERIFY(rig.seen.asked);
        HighscoreFile::Entries after;
        QVERIFY(HighscoreFile::read(rig.path, after).ok());
        QCOMPARE(after[0].name(), QByteArray("EVA"));
        // -1 is the fallback passed in, so getting it back shows that no High value was written.
        QCOMPARE(readIniLong("Allgem", "High", -1, rig.state.settingsPath), -1);

        rig.closeWith(1, false);
        HighscoreFeature(rig.state, nullptr).openHighscore();
        QCOMPARE(readIniLong("Allgem", "High", -1, rig.state.settingsPath), 0);
    }

    void emptyNameOrCancelledPrompt()
    {
        Rig rig;
        rig.series(300, 0, 2);
        // std::nullopt is a cancelled prompt and ends the step without the list; the empty string
        // further down is an accepted prompt, so the list is shown.
        rig.services.dialogs.inputAnswers.push_back(std::nullopt);
        HighscoreFeature(rig.state, nullptr).runHighscoreStep();
        QVERIFY(rig.services.dialogs.dialogsRun.empty());

        rig.services.dialogs.inputAnswers.push_back(QString());
        rig.closeWith(1);
        HighscoreFeature(rig.state, nullptr).runHighscoreStep();
        QCOMPARE(rig.services.dialogs.dialogsRun.size(), size_t(1));
        // An entry would have left its 300 points in the bytes, so all zeros prove that the empty
        // name stored nothing.
        QCOMPARE(fileBytes(rig.path), QByteArray(615, '\0'));
    }

    void damagedFilesAreLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("directory");
        // One byte less or more than 615 is enough for the file to be refused.
        QTest::newRow("short") << QByteArray(614, 'x') << false;
        QTest::newRow("long") << QByteArray(616, 'x') << false;
        QTest::newRow("directory") << QByteArray() << true;
    }
    void damagedFilesAreLeftAlone()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, directory);
        Rig rig;
        if (directory) {
            QVERIFY(QDir().mkdir(rig.path));
        } else {
            QFile f(rig.path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contents);
        }
        rig.series(300, 0, 2);
        rig.services.dialogs.inputAnswers.push_back(QStringLiteral("EVA"));
        HighscoreFeature feature(rig.state, nullptr);
        feature.runHighscoreStep();
        feature.openHighscore();
        QVERIFY(rig.services.dialogs.inputs.empty());
        QVERIFY(rig.services.dialogs.dialogsRun.empty());
        // One message from each of the two calls; the queued name EVA stays unused.
        QCOMPARE(int(rig.services.dialogs.boxes.size()), 2);
        QCOMPARE(rig.services.dialogs.boxes[0].title, QStringLiteral("Fehler"));
        QVERIFY(rig.services.dialogs.boxes[0].text.contains(QDir::toNativeSeparators(rig.path)));
        QCOMPARE(fileBytes(rig.path), directory ? QByteArray() : contents);
    }

    void listRules()
    {
        // With nothing typed there is no total to divide by, and the result is plain zero.
        QCOMPARE(highscoreErrorPercent(0, 0), Real6::Bytes{});
        QCOMPARE(Real6::decode(highscoreErrorPercent(990, 10)), 1.0);
        QCOMPARE(highscoreDateText(QDate(1996, 3, 5)), QByteArray("05.03.96"));
        QCOMPARE(highscoreDateText(QDate(2026, 12, 16)), QByteArray("16.12.26"));

        // A name of 20 characters takes the whole field; a long length byte is cut to it.
        HighscoreEntry full = entry("ABCDEFGHIJKLMNOPQRST", 12, 1, 0.0, "01.01.00");
        QCOMPARE(highscoreLine(10, full), QStringLiteral(" 10ABCDEFGHIJKLMNOPQRST     12     1    0.000%   01.01.00"));
        full.nameLength = 255;
        QCOMPARE(highscoreLine(10, full).mid(3, 20), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));

        // Selection compares the stored bytes of the error percentage.
        HighscoreFile::Entries entries{};
        entries[3] = entry("X", 50, 2, 1.0 / 3.0, "");
        // The same double encodes to the same six bytes, so even the inexact 1/3 matches. Name and
        // date differ from the entry because they take no part in the match.
        HighscoreResult result{50, 2, Real6::encode(1.0 / 3.0), "Y", QDate(2026, 1, 1)};
        QCOMPARE(selectedEntry(entries, result), 3);
        // Flips the lowest mantissa bit: invisible in the three decimals of the list, but enough
        // to lose the match.
        result.errorPercent[1] ^= 1;
        QCOMPARE(selectedEntry(entries, result), -1);
        result.points = 0;
        QCOMPARE(selectedEntry(entries, result), -1);
    }
};

QTEST_MAIN(HighscoreTest)
#include "tst_highscore.moc"
