/*
 * Checks that a tempo number between 1 and 101, a timer period in milliseconds and a speed class
 * text stay in step, however the learner sets the tempo. Most tests work on a TrainerState
 * directly, with a fake view and scripted services in place of the real window, dialogs and clock.
 * Tests of the whole command queue a handler first, because runTempoCommand opens the dialog
 * itself and the handler must already be there to fill it in and press a button. The last test
 * runs a lesson in a real TrainerWindow and compares the typing rate with and without a dialog in
 * between.
 */
#include "platform/Keyboard.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/FakeView.h"
#include "trainer/core/TrainerState.h"
#include "trainer/app/TrainerWindow.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/lessons/SetupCommands.h"
#include "trainer/lessons/SpeedClass.h"
#include "trainer/lessons/TempoDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The helpers fetch controls by their numeric id. qobject_cast gives null when the id belongs to
// another widget class, and callers use the result unchecked, so changed ids or widget types in
// the dialog must be carried over here.
QScrollBar* bar(TempoDialog& d)
{
    return qobject_cast<QScrollBar*>(d.control(306));
}
QLineEdit* field(TempoDialog& d)
{
    return qobject_cast<QLineEdit*>(d.control(308));
}
QString classShown(TempoDialog& d)
{
    return qobject_cast<QLabel*>(d.control(307))->text();
}
QCheckBox* autoBox(TempoDialog& d)
{
    return qobject_cast<QCheckBox*>(d.control(101));
}

} // namespace

// The private slots run as tests, and a slot with the _data suffix supplies the rows for the slot
// of the same name.
class TempoDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Class and rate change at different periods, so the rows check them separately: 129 and 130
    // ms both give 280 keystrokes but name different classes, while 621 and 650 ms share 40 and
    // differ only in the class.
    void speedClassAtTheBorders_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("text");
        QTest::newRow("fastest step") << 1 << "Schreibprofi mit 350 Anschlägen pro Minute";
        QTest::newRow("129 fastest class") << 129 << "Schreibprofi mit 280 Anschlägen pro Minute";
        QTest::newRow("130 secretary") << 130 << "Sekretärin mit 280 Anschlägen pro Minute";
        QTest::newRow("260 expert") << 260 << "Computerfachmann mit 220 Anschlägen pro Minute";
        QTest::newRow("410 default") << 410 << "Student mit 140 Anschlägen pro Minute";
        QTest::newRow("519 student") << 519 << "Student mit 90 Anschlägen pro Minute";
        QTest::newRow("620 last computed") << 620 << "Spielfreak mit 40 Anschlägen pro Minute";
        QTest::newRow("621 gamer") << 621 << "Spielfreak mit 40 Anschlägen pro Minute";
        QTest::newRow("650 beginner") << 650 << "Anfänger mit 40 Anschlägen pro Minute";
        QTest::newRow("1000 beginner") << 1000 << "Anfänger mit 40 Anschlägen pro Minute";
    }
    void speedClassAtTheBorders()
    {
        QFETCH(int, period);
        QFETCH(QString, text);
        QCOMPARE(speedClassText(period), text);
    }

    // For numbers 1 to 100 the period is (101 - number) * 10 ms, so 70 gives 310 ms. Moving right
    // raises the number and shortens the period.
    void scrollRules_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("thumb");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("tempoNumber");
        // A page is 100 ms and is normally added as it is, as 20 -> 120 in the next row shows.
        // From 10 ms the result is 100, not 110.
        QTest::newRow("page left from 10 lands on 100")
            << 10 << int(QAbstractSlider::SliderPageStepSub) << 0 << 100 << 91;
        QTest::newRow("page left from 20") << 20 << int(QAbstractSlider::SliderPageStepSub) << 0 << 120 << 89;
        // 950 + 100 would be 1050 ms; the period is held at 1000, which is tempo number 1.
        QTest::newRow("page left held at 1000") << 950 << int(QAbstractSlider::SliderPageStepSub) << 0 << 1000 << 1;
        QTest::newRow("page right") << 410 << int(QAbstractSlider::SliderPageStepAdd) << 0 << 310 << 70;
        QTest::newRow("page right held at 10") << 50 << int(QAbstractSlider::SliderPageStepAdd) << 0 << 10 << 100;
        QTest::newRow("line left") << 410 << int(QAbstractSlider::SliderSingleStepSub) << 0 << 420 << 59;
        QTest::newRow("line right") << 410 << int(QAbstractSlider::SliderSingleStepAdd) << 0 << 400 << 61;
        // 1 ms is off the ten-millisecond grid and below the bar's shortest step, so one step
        // right ends at 10 ms, which makes the text slower here.
        QTest::newRow("line right from 1 ms") << 1 << int(QAbstractSlider::SliderSingleStepAdd) << 0 << 10 << 100;
        QTest::newRow("thumb") << 410 << int(QAbstractSlider::SliderMove) << 70 << 310 << 70;
    }
    void scrollRules()
    {
        QFETCH(int, start);
        QFETCH(int, action);
        QFETCH(int, thumb);
        QFETCH(int, period);
        QFETCH(int, tempoNumber);
        platform::ScriptedServices services;
        TrainerState state;
        state.settings.tempoPeriod = int16_t(start);
        TempoDialog d(state);
        // Triggering SliderMove alone would not move the thumb. setSliderPosition sets the new
        // position and, with tracking on, raises the SliderMove action itself.
        if (action == QAbstractSlider::SliderMove)
            bar(d)->setSliderPosition(thumb);
        else
            bar(d)->triggerAction(QAbstractSlider::SliderAction(action));
        // The state is read while the dialog is still open and no button was pressed: the bar
        // writes each change to the settings at once.
        QCOMPARE(int(state.settings.tempoPeriod), period);
        QCOMPARE(bar(d)->value(), tempoNumber);
        QCOMPARE(field(d)->text(), QString::number(tempoNumber));
        QCOMPARE(classShown(d), speedClassText(period));
    }

    void typedTempoNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("period"); // 0: refused
        QTest::addColumn<QString>("tempoField");
        // Numbers outside the range are limited, not refused: 0 becomes 1000 ms and is shown as 1.
        QTest::newRow("0 slowest") << "0" << 1000 << "1";
        QTest::newRow("70") << "70" << 310 << "70";
        QTest::newRow("100 fastest of the bar") << "100" << 10 << "100";
        QTest::newRow("101 one millisecond") << "101" << 1 << "101";
        // 4000000000 does not fit into a signed 32-bit int, so this row also covers reading large
        // input. It ends at 1 ms, shown as 101, one above the bar's highest number.
        QTest::newRow("far above") << "4000000000" << 1 << "101";
        QTest::newRow("letters refused") << "abc" << 0 << "";
        QTest::newRow("minus refused") << "-5" << 0 << "";
        QTest::newRow("empty refused") << "" << 0 << "";
    }
    void typedTempoNumber()
    {
        QFETCH(QString, typed);
        QFETCH(int, period);
        QFETCH(QString, tempoField);
        platform::ScriptedServices services;
        TrainerState state;
        // Starts switched on so that the handler's unchecking leaves a visible change.
        state.settings.autoTempo = true;
        FakeView host;
        ExerciseEngine engine(state, host);
        services.dialogs.dialogHandlers.push_back([&](QDialog& dialog) {
            auto& d = static_cast<TempoDialog&>(dialog);
            autoBox(d)->setChecked(false);
            field(d)->setText(typed);
            qobject_cast<QPushButton*>(d.control(1))->click();
        });
        runTempoCommand(state, host, engine);

        QVERIFY(!state.settings.autoTempo); // taken from the box even when the number is refused
        if (period == 0) {
            // 410 ms is the default period of a fresh TrainerState, so a refused entry has left
            // the tempo alone.
            QCOMPARE(int(state.settings.tempoPeriod), 410);
            QCOMPARE(services.dialogs.boxes.size(), size_t(1));
            QCOMPARE(
                services.dialogs.boxes[0].text, QStringLiteral("Bitte eine positive Zahl für das Tempo eingeben!"));
            QCOMPARE(services.dialogs.boxes[0].title, QStringLiteral("Fehler"));
            QCOMPARE(services.dialogs.boxes[0].style, platform::mb::Ok);
            QCOMPARE(services.dialogs.boxes[0].beepBefore, 20);
            // Control 305 gets its text only when a number is accepted; the fake view knows no
            // such control until then.
            QVERIFY(!host.hasControl(305));
        }
        else {
            QCOMPARE(int(state.settings.tempoPeriod), period);
            QVERIFY(services.dialogs.boxes.empty());
            QCOMPARE(host.controlText(305), tempoField);
        }
    }

    void cancelPutsBackTheTempo()
    {
        platform::ScriptedServices services;
        TrainerState state;
        state.settings.autoTempo = true;
        FakeView host;
        ExerciseEngine engine(state, host);
        services.dialogs.dialogHandlers.push_back([](QDialog& dialog) {
            auto& d = static_cast<TempoDialog&>(dialog);
            QCOMPARE(d.objectName(), QStringLiteral("TEMPO"));
            QCOMPARE(d.windowTitle(), QStringLiteral("Tempo einstellen"));
            QCOMPARE(autoBox(d)->text(), QStringLiteral(" &Tempo paßt sich Ihnen automatisch an"));
            QVERIFY(autoBox(d)->isChecked());
            QCOMPARE(classShown(d), QStringLiteral("Student mit 140 Anschlägen pro Minute"));
            // This already changes the period in the settings to 310 ms, so Cancel has to restore
            // the old value, not merely drop the input.
            bar(d)->triggerAction(QAbstractSlider::SliderPageStepAdd);
            autoBox(d)->setChecked(false);
            qobject_cast<QPushButton*>(d.control(2))->click();
        });
        runTempoCommand(state, host, engine);
        QCOMPARE(int(state.settings.tempoPeriod), 410);
        QVERIFY(state.settings.autoTempo);
        QVERIFY(!host.hasControl(305));
    }

    void keyboardAloneSetsTheTempo()
    {
        platform::ScriptedServices services;
        TrainerState state;
        FakeView host;
        ExerciseEngine engine(state, host);
        services.dialogs.dialogHandlers.push_back([](QDialog& dialog) {
            // Key events need a real focus widget, so the dialog is shown and exposed before the
            // focus is checked.
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QCOMPARE(QApplication::focusWidget(), static_cast<TempoDialog&>(dialog).control(306));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown); // 410 -> 310 ms
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // -> 300 ms
            // The scroll bar has no use for Return, so the key passes up to the dialog and
            // confirms it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        runTempoCommand(state, host, engine);
        QCOMPARE(int(state.settings.tempoPeriod), 300);
        QCOMPARE(host.controlText(305), QStringLiteral("71"));
    }

    // A learner who sits a minute in the tempo dialog is not typing: that minute must not
    // lower the keystrokes per minute, and the text moves on at the new tempo.
    void dialogTimeStaysOutOfKeystrokesPerMinute()
    {
        const QString withoutDialog = typeTwentyKeys(DialogBetween::none);
        // An error text from typeTwentyKeys converts to 0, so it fails here and is printed. The
        // plain run then serves as the expected value for the run with the dialog.
        QVERIFY2(withoutDialog.toInt() > 0, qPrintable(withoutDialog));
        QCOMPARE(typeTwentyKeys(DialogBetween::tempoDialogForAMinute), withoutDialog);
    }

private:
    enum class DialogBetween { none, tempoDialogForAMinute };

    // Runs lesson 1 in the real window, one correct key a second, and returns the keystrokes
    // per minute shown after twenty keys.
    static QString typeTwentyKeys(DialogBetween between)
    {
        // Must exist before the window is built, so that the window works with the scripted clock
        // and dialogs from its start.
        platform::ScriptedServices services;
        platform::setScriptedShift(false);
        QTemporaryDir dir;
        QFile lessonFile(dir.filePath("FINGRAFO.DAT"));
        if (lessonFile.open(QIODevice::WriteOnly))
            lessonFile.write("#LEKTION 1\r\n f und j\r\n \r\n \r\n \r\nfff jjj fjf jfj fff jjj fjf\r\njjj fff\r\n");
        // Closing writes out the buffered data before the window reads the file.
        lessonFile.close();
        QFile settings(dir.filePath("FINGRAFO.INI"));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[CMLek]\r\nVorDlg=0\r\n");
        settings.close();

        TrainerWindow w(dir.path());
        if (w.state.demoRunning)
            w.engine.stopDemo();
        w.command(501);
        // The real timer is not waited for: when no character is pending, one timer call brings
        // the next. The clock moves before the key, so each key comes exactly 1000 ms after the
        // last step.
        auto typeExpected = [&] {
            if (w.state.ex.pendingText.isEmpty())
                w.onTimer(100);
            services.clock.advance(1000);
            w.command(uchar(w.state.ex.pendingText[0]));
        };
        for (int i = 0; i < 10; ++i)
            typeExpected();
        if (between == DialogBetween::tempoDialogForAMinute) {
            bool stoodStill = false;
            services.dialogs.dialogHandlers.push_back([&](QDialog& dialog) {
                // Whether the text timer rests can only be seen while the dialog is open, so the
                // result is noted here and judged after the command returns.
                stoodStill = !w.timerActive(100);
                // If this minute counted, twenty keys would take about 80 seconds instead of 20
                // and the rate would fall to about a quarter.
                services.clock.advance(60000);
                auto& d = static_cast<TempoDialog&>(dialog);
                field(d)->setText("70");
                qobject_cast<QPushButton*>(d.control(1))->click();
            });
            w.command(521);
            // Tempo number 70 means (101 - 70) * 10 = 310 ms. Failures come back as text because
            // QVERIFY returns without a value and cannot be used in a function that returns a
            // QString.
            if (!stoodStill || !w.timerActive(100) || w.timerInterval(100) != 310)
                return QStringLiteral("the running text did not pause and resume at the new tempo");
        }
        for (int i = 0; i < 10; ++i)
            typeExpected();
        platform::clearScriptedShift();
        // Two runs with ignored or wrong keys could still show equal rates, so the count is
        // checked before the rate is handed back.
        if (w.state.ex.exerciseCorrect != 20)
            return QStringLiteral("not twenty correct keystrokes");
        return w.controlText(304);
    }
};

// Creates the QApplication that the widgets need and runs the private slots; typeTwentyKeys is an
// ordinary private function and is not run as a test.
QTEST_MAIN(TempoDialogTest)
#include "tst_tempodialog.moc"
