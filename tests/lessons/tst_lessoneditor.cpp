/*
 * Works the lesson editor dialog against a small lesson file in a temporary directory and then
 * compares the widgets, the shared state and the bytes on disk with what is expected. A Fixture
 * writes the file and registers the editor's command; its edit() sets the current lesson, queues a
 * callback and dispatches the command. The callback runs while the dialog is open and drives it by
 * numeric control id, so it has to be queued before the dispatch. Message boxes are not shown but
 * recorded in the rig, where the tests read them afterwards.
 */
#include "tests/support/EngineRig.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/core/LessonFile.h"
#include "trainer/lessons/LessonEditorDialog.h"
#include "trainer/lessons/LessonEditorFeature.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one record of exactly seven CRLF lines: the header, four description lines and the two
// texts that the dialog shows in fields 140 and 141. The index sums further down, such as 21 * 7 +
// 5, depend on that count.
QByteArray record(int n, const QByteArray& d0, const QByteArray& first, const QByteArray& second)
{
    return "#LEKTION " + QByteArray::number(n) + "\r\n" + d0 + "\r\nZweite Zeile\r\nDritte\r\nVierte\r\n" + first
        + "\r\n" + second + "\r\n";
}

// The shipped course is stood in for by 20 short lessons; lesson 21 is a user-made one.
QByteArray fixtureFile(int lastLesson)
{
    QByteArray file;
    // Lesson 20 gets a first line that begins with a blank, which the dialog is expected to
    // complete to "Einführung der Taste ü und ä". Its umlauts are single bytes, as the file is not
    // UTF-8. Lessons above 20 also take seven lines, three of them holding one blank, so record n
    // starts at line (n - 1) * 7 counted from zero.
    for (int n = 1; n <= lastLesson; ++n)
        file += n <= 20 ? record(n, n == 20 ? QByteArray(" \xfc und \xe4") : "Lektion " + QByteArray::number(n),
                              "erste" + QByteArray::number(n), "zweite" + QByteArray::number(n))
                        : "#LEKTION " + QByteArray::number(n) + "\r\nSelbsterstellte Lektion\r\n \r\n \r\n \r\n"
                + "eigene " + QByteArray::number(n) + "\r\nnoch eine\r\n";
    // The trailer and the empty line after it close the file behind the last record, and they must
    // still be there after a lesson is added or removed.
    return file + "!!! Datei nicht selbst ver\xe4ndern !!!  \r\n\r\n";
}

// Splits at the line feed alone, so a line keeps its '\r' and a file ending in a line feed gives
// one empty element at the end.
QList<QByteArray> fileLines(const QByteArray& bytes)
{
    return bytes.split('\n');
}

// The members are initialised in the order of declaration: context is made from rig, and feature
// from context, so they must not be reordered. The directory comes first and is therefore removed
// last.
struct Fixture {
    QTemporaryDir dir;
    EngineRig rig;
    CommandRouter router;
    FeatureContext context { rig.state, rig.engine, rig.host };
    LessonEditorFeature feature { context };

    explicit Fixture(int lastLesson = 21)
    {
        rig.state.lessonFilePath = dir.filePath("FINGRAFO.DAT");
        QFile f(rig.state.lessonFilePath);
        // Opened without QIODevice::Text so that the CRLF pairs reach the disk unchanged. The file
        // is closed when f goes out of scope, before a test can open the editor.
        if (f.open(QIODevice::WriteOnly))
            f.write(fixtureFile(lastLesson));
        // Must happen before edit() dispatches the command, since the router finds the editor
        // through this registration.
        feature.registerCommands(router);
    }
    QByteArray fileBytes() const
    {
        QFile f(rig.state.lessonFilePath);
        // A file that can't be opened gives an empty array, which no comparison in these tests
        // expects.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opens the editor on lesson n and lets the test work the dialog.
    void edit(int n, std::function<void(LessonEditorDialog&)> work)
    {
        // The editor opens on the lesson in the shared state, so this is set before the dispatch.
        rig.state.lessonNumber = int16_t(n);
        // The cast is unchecked: the next dialog to open must be the lesson editor. The callback
        // may capture locals of the test by reference, because it has run by the time edit()
        // returns.
        rig.services.dialogs.dialogHandlers.push_back([work](QDialog& d) { work(static_cast<LessonEditorDialog&>(d)); });
        router.dispatch(idOf(CommandId::lessonEditor));
    }
};

// Reads a control whatever its kind, trying label, then multi-line edit, then line edit. The last
// cast is not tested for null, so the id must belong to one of these three.
QString text(LessonEditorDialog& d, int id)
{
    if (auto* label = qobject_cast<QLabel*>(d.control(id)))
        return label->text();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(d.control(id)))
        return edit->toPlainText();
    return qobject_cast<QLineEdit*>(d.control(id))->text();
}

// Replaces the whole content of a multi-line field; nothing is appended. The id must be that of a
// QPlainTextEdit.
void type(LessonEditorDialog& d, int id, const QString& t)
{
    qobject_cast<QPlainTextEdit*>(d.control(id))->setPlainText(t);
}

void store(LessonEditorDialog& d)
{
    qobject_cast<QPushButton*>(d.control(1))->click();
}

} // namespace

// Qt Test runs the private slots in order. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row; QFETCH needs the column's exact name and type.
class LessonEditorTest : public QObject {
    Q_OBJECT
private slots:
    void showsLessonsAndTheirAbsence()
    {
        Fixture fx;
        // Shows that the callback ran at all. Without it the checks inside could be skipped
        // unnoticed if no dialog opened.
        bool ran = false;
        fx.edit(20, [&](LessonEditorDialog& d) {
            ran = true;
            QCOMPARE(d.objectName(), QStringLiteral("NEUELEKTION"));
            QCOMPARE(d.windowTitle(), QStringLiteral("Neue Lektionen erstellen"));
            QCOMPARE(qobject_cast<QPushButton*>(d.control(1))->text(), QStringLiteral("&Speichern"));
            QCOMPARE(text(d, 309), QStringLiteral("20"));
            QCOMPARE(text(d, 310), QStringLiteral("Einführung der Taste ü und ä\n\nZweite Zeile\nDritte\n"));
            QCOMPARE(text(d, 311), QStringLiteral("Vierte\n"));
            QCOMPARE(text(d, 140), QStringLiteral("erste20"));
            QCOMPARE(text(d, 141), QStringLiteral("zweite20"));
            // Control 305 shows the length of both texts together: "erste20" has 7 characters and
            // "zweite20" has 8, which makes 15.
            QCOMPARE(text(d, 305), QStringLiteral("15"));

            // Moving the bar replaces what was typed, without a question.
            type(d, 140, QStringLiteral("getippt"));
            auto* bar = qobject_cast<QScrollBar*>(d.control(306));
            // A page step is ten lessons, from 20 to 30, and the fixture file ends at 21, so 30 is
            // a lesson that doesn't exist yet.
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            QCOMPARE(int(fx.rig.state.lessonNumber), 30);
            QCOMPARE(text(d, 309), QStringLiteral("30"));
            QCOMPARE(text(d, 310), QStringLiteral("Diese Lektion gibt es noch nicht!"));
            QCOMPARE(text(d, 311), QStringLiteral("Diese Lektion gibt es noch nicht!"));
            QCOMPARE(text(d, 140), QString());
            QCOMPARE(text(d, 141), QString());
            QCOMPARE(text(d, 305), QStringLiteral("0"));
            // Back from 30 to 20, then one single step to 21, the lesson made by the user.
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QCOMPARE(text(d, 140), QStringLiteral("eigene 21"));
            d.reject();
        });
        QVERIFY(ran);
        // Cancel keeps the lesson the bar chose, and the main window shows it.
        QCOMPARE(int(fx.rig.state.lessonNumber), 21);
        QCOMPARE(fx.rig.host.controlText(ControlId::lessonField), QStringLiteral("21"));
        QVERIFY(fx.rig.services.dialogs.boxes.empty());
    }

    void refusalsLeaveTheFileAndTheDialogAsTheyWere_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("beep");
        QTest::newRow("fixed lesson 20") << 20 << "Die Lektionen 1 bis 20 können nicht verändert werden."
                                        << "Information" << (platform::mb::Ok | platform::mb::IconInformation) << 50;
        // The file ends at lesson 21, so storing 23 would leave a gap at 22. The message names
        // both numbers.
        QTest::newRow("lesson 23 after 21")
            << 23 << "Sie müssen erst die 22. Lektion anlegen, bevor Sie die 23. Lektion erstellen können!" << "Fehler"
            << (platform::mb::Ok | platform::mb::IconStop) << 20;
    }
    void refusalsLeaveTheFileAndTheDialogAsTheyWere()
    {
        QFETCH(int, lesson);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, style);
        QFETCH(int, beep);
        Fixture fx;
        const QByteArray before = fx.fileBytes();
        fx.edit(lesson, [&](LessonEditorDialog& d) {
            type(d, 140, QStringLiteral("neue Worte"));
            store(d);
            // Rejected is also the result of a dialog that nobody has closed. Together with the
            // text still standing in field 140 it shows that storing did not accept the dialog.
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QCOMPARE(text(d, 140), QStringLiteral("neue Worte"));
        });
        QCOMPARE(fx.fileBytes(), before);
        // A refusal must not leave the temporary file behind either.
        QVERIFY(!QFile::exists(fx.dir.filePath(lessonTempFileName)));
        QCOMPARE(fx.rig.services.dialogs.boxes.size(), size_t(1));
        const auto& box = fx.rig.services.dialogs.boxes.front();
        QCOMPARE(box.text, message);
        QCOMPARE(box.title, title);
        QCOMPARE(box.style, style);
        QCOMPARE(box.beepBefore, beep);

        // Without message sounds the box comes without its beep.
        fx.rig.state.settings.messageSounds = false;
        fx.edit(lesson, [](LessonEditorDialog& d) { store(d); });
        QCOMPARE(fx.rig.services.dialogs.boxes.back().beepBefore, 0);
    }

    void typedTextBecomesOneLineOfTheFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("line");
        // Characters are replaced one at a time, so the pair \r\n gives two blanks while a lone
        // \n, \r or Unicode separator gives one.
        QTest::newRow("line breaks become blanks")
            << QStringLiteral("a\r\nb\nc\rd\u2029e\u2028f") << QByteArray("a  b c d e f");
        QTest::newRow("tab and other controls become blanks") << QStringLiteral("a\tb\u0001c\u0085d") << QByteArray("a b c d");
        QTest::newRow("code page characters keep their byte")
            << QStringLiteral("äöüß€„“") << QByteArray("\xe4\xf6\xfc\xdf\x80\x84\x93");
        // U+1F600 takes two UTF-16 units in a QString but has to give a single question mark, so
        // surrogate pairs must be converted as one character.
        QTest::newRow("other characters become one question mark each")
            << QStringLiteral("a\u0142b\U0001F600c") << QByteArray("a?b?c");
        QTest::newRow("1200 characters store as 999") << QString(1200, QLatin1Char('x')) << QByteArray(999, 'x');
        // The input has 998 + 2 + 2 = 1002 UTF-16 units and converts to 998 + 1 + 2 = 1001 bytes.
        // The first 999 of these are kept, so the question mark is the last byte and "yz" is lost.
        QTest::newRow("cut after conversion") << QString(998, QLatin1Char('x')) + QStringLiteral("\U0001F600yz")
                                              << QByteArray(998, 'x') + '?';
    }
    void typedTextBecomesOneLineOfTheFile()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, line);
        QCOMPARE(LessonEditorDialog::lessonLine(typed), line);
    }

    void storingWritesTheLessonAndCloses()
    {
        Fixture fx;
        // 600 + 1 + 599 = 1200 characters, longer than a stored line may be and with a line break
        // inside the part that is kept.
        const QString longText = QString(600, QLatin1Char('a')) + QStringLiteral("\n") + QString(599, QLatin1Char('b'));
        fx.edit(22, [&](LessonEditorDialog& d) {
            type(d, 140, longText);
            type(d, 141, QStringLiteral("zwei\nZeilen"));
            store(d);
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        QVERIFY(fx.rig.services.dialogs.boxes.empty());
        const QList<QByteArray> lines = fileLines(fx.fileBytes());
        // 22 records, the trailer, the empty line and what follows its line feed.
        QCOMPARE(lines.size(), 22 * 7 + 3);
        QCOMPARE(lines[21 * 7], QByteArray("#LEKTION 22\r"));
        // Of the 999 bytes kept, 600 are 'a' and one is the blank that replaces the line break,
        // which leaves 398 for 'b'. The '\r' is not counted in the limit.
        QCOMPARE(lines[21 * 7 + 5], QByteArray(600, 'a') + ' ' + QByteArray(398, 'b') + '\r');
        QCOMPARE(lines[21 * 7 + 6], QByteArray("zwei Zeilen\r"));
        const auto stored = readLessonRecord(fx.rig.state.lessonFilePath, 22);
        QVERIFY(stored);
        QCOMPARE(stored->firstText.size(), 999);
    }

    void emptyFirstFieldRemovesAnOwnLesson()
    {
        Fixture fx;
        fx.edit(21, [](LessonEditorDialog& d) {
            // Clearing the first field is enough: the second one still holds "noch eine" when the
            // dialog stores.
            type(d, 140, QString());
            store(d);
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        QVERIFY(!readLessonRecord(fx.rig.state.lessonFilePath, 21));
        // The result equals a file that never had lesson 21, so its seven lines are gone and the
        // trailer is untouched.
        QCOMPARE(fx.fileBytes(), fixtureFile(20));
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file gets
// its meta-object code from there.
QTEST_MAIN(LessonEditorTest)
#include "tst_lessoneditor.moc"
