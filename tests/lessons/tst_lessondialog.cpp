/*
 * Tests the lesson dialog on a small lesson file with lessons 1 to 3 in a temporary directory.
 * Scrolling writes the lesson number into the trainer state at once and refreshes field and
 * preview, while typing in the field counts only on OK. Cancel therefore has to restore the number
 * from before. The last two tests run the whole lesson command, with a handler acting as the user
 * inside the dialog and a fake view recording what is started.
 */
#include "tests/support/ScriptedServices.h"
#include "tests/support/FakeView.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"
#include "trainer/lessons/LessonDialog.h"
#include "trainer/lessons/SetupCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Lessons 1 to 3 in the file's own format: seven CR LF lines each, then the trailer.
QByteArray fixtureLessons()
{
    QByteArray file;
    for (int n = 1; n <= 3; ++n) {
        // Each record is a heading, four description lines and two practice texts, seven lines in
        // total, and the reader depends on that layout.
        file += "#LEKTION " + QByteArray::number(n) + "\r\n";
        // Lesson 1 has a short key list whose leading blank continues "Einführung der Taste". The
        // others have free text, which is longer.
        file += n == 1 ? QByteArray(" f und j") : "Lektion " + QByteArray::number(n) + " mit freiem Text";
        // The literal is split after \xfc because b and e are hexadecimal digits and would
        // otherwise be read as part of the escape.
        file += "\r\nZeigefinger \xfc"
                "ben\r\n \r\n \r\n";
        file += "fff jjj\r\nfj jf\r\n";
    }
    file += "!!! Datei nicht selbst ver\xe4ndern !!!  \r\n\r\n";
    return file;
}

struct Fixture {
    // Declared first, so the directory exists before paths are built from it and is removed after
    // the other members are gone.
    QTemporaryDir dir;
    platform::ScriptedServices services;
    TrainerState state;

    Fixture()
    {
        state.lessonFilePath = dir.filePath("FINGRAFO.DAT");
        state.settingsPath = dir.filePath("FINGRAFO.INI");
        QFile f(state.lessonFilePath);
        if (f.open(QIODevice::WriteOnly))
            f.write(fixtureLessons());
    }
    // Call this before the dialog is built, as the dialog reads the home row choice when it opens.
    void writeSettings(const QByteArray& text)
    {
        QFile f(state.settingsPath);
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
    }
};

QScrollBar* bar(LessonDialog& d)
{
    return qobject_cast<QScrollBar*>(d.control(306));
}
// Holds the typed lesson number, which may go beyond the bar's 100.
QLineEdit* field(LessonDialog& d)
{
    return qobject_cast<QLineEdit*>(d.control(309));
}
QString previewShown(LessonDialog& d)
{
    return qobject_cast<QPlainTextEdit*>(d.control(310))->toPlainText();
}

} // namespace

class LessonDialogTest : public QObject {
    Q_OBJECT
private slots:
    void controlsCarryTheirNumbers()
    {
        Fixture fx;
        LessonDialog d(fx.state);
        QCOMPARE(d.objectName(), QStringLiteral("LEKTIONEN"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Lektion auswählen"));
        QVERIFY(bar(d) && field(d) && d.control(310) && d.control(150) && d.control(1) && d.control(2));
        QCOMPARE(qobject_cast<QCheckBox*>(d.control(150))->text(), QStringLiteral("Anzeige der Grundreihe vor Übung"));
        QVERIFY(qobject_cast<QPushButton*>(d.control(1))->isDefault());
        QCOMPARE(bar(d)->minimum(), 1);
        // Limits scrolling only: OK takes typed numbers up to 32767.
        QCOMPARE(bar(d)->maximum(), 100);
    }

    void scrollRules_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("thumb");
        QTest::addColumn<int>("expected");
        // A page is ten lessons, but from 1 it leads to 10 and not to 11. From 2 the plain sum
        // holds: 2 + 10 = 12.
        QTest::newRow("page down from 1 lands on 10") << 1 << int(QAbstractSlider::SliderPageStepAdd) << 0 << 10;
        QTest::newRow("page down from 2") << 2 << int(QAbstractSlider::SliderPageStepAdd) << 0 << 12;
        // 95 + 10 = 105 is held at 100, and in the next row 5 - 10 = -5 is held at 1.
        QTest::newRow("page down held at 100") << 95 << int(QAbstractSlider::SliderPageStepAdd) << 0 << 100;
        QTest::newRow("page up from 5 held at 1") << 5 << int(QAbstractSlider::SliderPageStepSub) << 0 << 1;
        QTest::newRow("page up from 30") << 30 << int(QAbstractSlider::SliderPageStepSub) << 0 << 20;
        QTest::newRow("line down") << 3 << int(QAbstractSlider::SliderSingleStepAdd) << 0 << 4;
        QTest::newRow("line up held at 1") << 1 << int(QAbstractSlider::SliderSingleStepSub) << 0 << 1;
        QTest::newRow("thumb") << 3 << int(QAbstractSlider::SliderMove) << 42 << 42;
    }
    void scrollRules()
    {
        QFETCH(int, start);
        QFETCH(int, action);
        QFETCH(int, thumb);
        QFETCH(int, expected);
        Fixture fx;
        fx.state.lessonNumber = int16_t(start);
        LessonDialog d(fx.state);
        // A thumb move needs a target position, so it is made by setting the position. The step
        // actions carry their own distance.
        if (action == QAbstractSlider::SliderMove)
            bar(d)->setSliderPosition(thumb); // tracking turns this into a thumb action
        else
            bar(d)->triggerAction(QAbstractSlider::SliderAction(action));
        // State, bar and field must agree after each action. Correcting only one of them, as for
        // the step from 1 to 10, would leave the others at 11.
        QCOMPARE(int(fx.state.lessonNumber), expected);
        QCOMPARE(bar(d)->value(), expected);
        QCOMPARE(field(d)->text(), QString::number(expected));
    }

    void previewShowsTheLessonOrItsAbsence()
    {
        Fixture fx;
        fx.state.lessonNumber = 1;
        LessonDialog d(fx.state);
        QVERIFY(!d.lessonMissing());
        // The first line is the fixed beginning joined with " f und j" from the file. The two
        // blank description lines remain as lines with one blank.
        QCOMPARE(previewShown(d), QStringLiteral("Einführung der Taste f und j\nZeigefinger üben\n \n \n"));
        QVERIFY(fx.services.dialogs.beeps.empty());

        // The file ends with lesson 3, so 4 is the first one missing. The number is still
        // accepted, with a notice in the preview and a beep.
        bar(d)->setSliderPosition(4);
        QVERIFY(d.lessonMissing());
        QCOMPARE(previewShown(d), QStringLiteral("Diese Lektion gibt es noch nicht!"));
        QCOMPARE(fx.services.dialogs.beeps, std::vector<int> { 50 });

        fx.state.settings.messageSounds = false;
        bar(d)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(int(fx.state.lessonNumber), 5);
        // Lesson 5 is missing too, but with the message sounds off the earlier beep remains the
        // only one.
        QCOMPARE(fx.services.dialogs.beeps.size(), size_t(1));
    }

    void typingChangesNeitherPreviewNorLesson()
    {
        Fixture fx;
        fx.state.lessonNumber = 2;
        LessonDialog d(fx.state);
        const QString before = previewShown(d);
        // The digit lands in the field alone. State and preview keep lesson 2 until OK reads the
        // field.
        QTest::keyClicks(field(d), "9");
        QCOMPARE(int(fx.state.lessonNumber), 2);
        QCOMPARE(previewShown(d), before);
        QVERIFY(!d.lessonMissing());
    }

    void okChecksTheField_data()
    {
        // The lesson the dialog opens with, which decides whether OK can refuse for a missing
        // lesson. The typed text replaces the number in the field afterwards.
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("lessonAfter");
        const QString noNumber = QStringLiteral("Bitte eine positive Zahl für die Lektion eingeben!");
        const QString noLesson = QStringLiteral("Bitte eine vorhandene Lektion angeben!");
        QTest::newRow("not a number") << 2 << "abc" << noNumber << 2;
        QTest::newRow("zero") << 2 << "0" << noNumber << 2;
        QTest::newRow("negative") << 2 << "-3" << noNumber << 2;
        // The number is kept in 16 signed bits, so 32768 is the first one too large and gets the
        // same refusal as text.
        QTest::newRow("above 32767") << 2 << "32768" << noNumber << 2;
        QTest::newRow("missing lesson shown") << 7 << "7" << noLesson << 7;
        // OK looks at whether the lesson in the preview is missing, not the typed one. So 2 is
        // refused while 7 is shown, and in the next row 7 is accepted while 2 is shown.
        QTest::newRow("missing shown, existing typed") << 7 << "2" << noLesson << 7;
        QTest::newRow("existing shown, missing typed") << 2 << "7" << QString() << 7;
        // Blanks around the number are ignored.
        QTest::newRow("existing") << 1 << " 3 " << QString() << 3;
        QTest::newRow("largest") << 3 << "32767" << QString() << 32767;
    }
    void okChecksTheField()
    {
        QFETCH(int, shown);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(int, lessonAfter);
        Fixture fx;
        fx.state.lessonNumber = int16_t(shown);
        LessonDialog d(fx.state);
        // Setting the text refreshes no preview, so the lesson passed at the start stays the one
        // shown.
        field(d)->setText(typed);
        qobject_cast<QPushButton*>(d.control(1))->click();

        QCOMPARE(int(fx.state.lessonNumber), lessonAfter);
        if (refusal.isEmpty()) {
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QVERIFY(fx.services.dialogs.boxes.empty());
        }
        else {
            // A dialog that is still open also reports Rejected, so this shows that OK did not
            // accept the entry.
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QCOMPARE(fx.services.dialogs.boxes.size(), size_t(1));
            const auto& box = fx.services.dialogs.boxes[0];
            QCOMPARE(box.text, refusal);
            QCOMPARE(box.title, QStringLiteral("Fehler"));
            QCOMPARE(box.style, platform::mb::Ok);
            QCOMPARE(box.beepBefore, 20);
        }
    }

    void homeRowChoiceIsReadAndWrittenAtOnce()
    {
        Fixture fx;
        fx.writeSettings("[CMLek]\r\nVorDlg=0\r\n");
        LessonDialog d(fx.state);
        auto* box = qobject_cast<QCheckBox*>(d.control(150));
        QVERIFY(!box->isChecked());
        box->setChecked(true);
        // Text that is no number makes OK refuse, which shows that the tick is saved apart from
        // the lesson choice.
        field(d)->setText("abc"); // refused, but the choice is kept anyway
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // The fallback -1 tells a missing entry from a stored 0, which matters for the unticked
        // case below.
        QCOMPARE(readIniLong("CMLek", "VorDlg", -1, fx.state.settingsPath), 1);

        box->setChecked(false);
        field(d)->setText("1");
        d.accept();
        QCOMPARE(readIniLong("CMLek", "VorDlg", -1, fx.state.settingsPath), 0);
    }

    void homeRowWriteFailureIsReportedAndOkGoesOn()
    {
        Fixture fx;
        // The directory "fehlt" is never created, so the settings can't be written there.
        fx.state.settingsPath = fx.dir.filePath("fehlt/FINGRAFO.INI");
        fx.state.lessonNumber = 2;
        LessonDialog d(fx.state);
        d.accept();
        QCOMPARE(fx.services.dialogs.boxes.size(), size_t(1));
        QVERIFY(fx.services.dialogs.boxes[0].text.contains(fx.state.settingsPath));
        // The failed write is reported in a box that names the file, but the choice of lesson
        // still goes through.
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void cancelPutsBackTheLessonAndStartsNothing()
    {
        Fixture fx;
        fx.state.lessonNumber = 3;
        FakeView host;
        fx.services.dialogs.dialogHandlers.push_back([](QDialog& dialog) {
            auto& d = static_cast<LessonDialog&>(dialog);
            // Moves from 3 to 13 and writes that into the state right away, so Esc has something
            // to put back.
            bar(d)->triggerAction(QAbstractSlider::SliderPageStepAdd);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        runLessonCommand(fx.state, host);
        QCOMPARE(fx.services.dialogs.dialogsRun, std::vector<QString> { "LEKTIONEN" });
        QCOMPARE(int(fx.state.lessonNumber), 3);
        // No command may go out, or the cancelled dialog would start an exercise.
        QVERIFY(host.commands.empty());
    }

    void keyboardAloneChoosesAndStarts()
    {
        Fixture fx;
        fx.state.lessonNumber = 1;
        // Starts in the other method, so the switch to lessons can be seen.
        fx.state.method = TrainingMethod::fingerDrill;
        FakeView host;
        fx.services.dialogs.dialogHandlers.push_back([](QDialog& dialog) {
            dialog.show();
            // Focus and key input need a window that is really on screen, so the handler waits for
            // it before sending keys.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            auto& d = static_cast<LessonDialog&>(dialog);
            // The bar must have the focus from the start, or the page and arrow keys below would
            // go elsewhere.
            QCOMPARE(QApplication::focusWidget(), d.control(306));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown); // 1 -> 10
            QCOMPARE(field(d)->text(), QStringLiteral("10"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp); // 10 -> 1
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // 1 -> 2
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // 2 -> 3
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), d.control(309));
            QCOMPARE(field(d)->text(), QStringLiteral("3"));
            // Selects the 3 so that typing replaces it. Without this the field would not hold just
            // the 2.
            field(d)->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), "2");
            // Return presses the default button OK, which closes the dialog and ends the command's
            // wait.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        runLessonCommand(fx.state, host);
        QCOMPARE(int(fx.state.lessonNumber), 2);
        QCOMPARE(fx.state.method, TrainingMethod::lessons);
        // This is control 306 of the main view, not the dialog's scroll bar, which has the same
        // number.
        QCOMPARE(host.controlText(306), QStringLiteral("2"));
        QCOMPARE(host.commands, std::vector<int> { 501 });
    }
};

QTEST_MAIN(LessonDialogTest)
#include "tst_lessondialog.moc"
