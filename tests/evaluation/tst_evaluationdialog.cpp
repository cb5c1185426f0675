/*
 * Checks the evaluation shown after a lesson, from its figures, comment and per-key chart to the
 * outcome of closing it. The tests build a TrainerState with finishedLesson(), then either
 * construct EvaluationDialog directly or go through runEvaluation(), which runs the dialog and
 * applies the outcome to the state. In the second case a handler and, where a question is
 * expected, an answer are queued in ScriptedServices before the call, because the handler acts as
 * the user while the dialog is running. Recorder takes the place of the statistics hooks, so what
 * was recorded or charted can be compared afterwards.
 */
#include "tests/support/ScriptedServices.h"
#include "trainer/core/RandomGenerator.h"
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/CommentComposer.h"
#include "trainer/evaluation/EvaluationDialog.h"
#include "trainer/evaluation/ResultBar.h"
#include "trainer/evaluation/RunEvaluation.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

// Lesson 5 has just been finished in a series that started with lesson 3.
TrainerState finishedLesson(int correct, int wrong)
{
    // lessonNumber already names the next lesson, so 6 means that lesson 5 was typed; starting at
    // 3 makes the series 3 to 5. The exercise lasts endTime minus startTick, 205300 ms or 3 min 25
    // s, and the start of 5000 would show up an end time used as a duration. The series has its
    // own, larger counts, so mixing up the scopes changes the figures.
    TrainerState state;
    state.lessonNumber = 6;
    state.settings.tempoPeriod = 410;
    state.settings.autoTempo = true;
    state.ex.lessonAtStart = 3;
    state.ex.adaptiveOffset = -152;
    state.ex.exerciseCorrect = correct;
    state.ex.exerciseWrong = wrong;
    state.ex.startTick = 5000;
    state.ex.endTime = 5000 + 205300;
    state.ex.seriesCorrect = 70000;
    state.ex.seriesWrong = 1200;
    state.ex.seriesTypingTime = 900000;
    return state;
}

// Gives null when the id belongs to a control that is not a push button, since qobject_cast checks
// the type. Callers dereference the result, so pass button ids only.
QPushButton* button(const EvaluationDialog& d, int id)
{
    return qobject_cast<QPushButton*>(d.control(id));
}

// The cast result is dereferenced unchecked, so the id must be that of a QLabel; the bars 105 and
// 108 are ResultBar objects and need a cast of their own.
QString label(const EvaluationDialog& d, int id)
{
    return qobject_cast<QLabel*>(d.control(id))->text();
}

// Relies on the controls carrying their numeric id as object name. -1 means that no widget has the
// focus, while a focused widget whose name is not a number yields 0.
int focusedId()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toInt() : -1;
}

// hooks() captures this, so the Recorder has to stay alive and in place as long as the returned
// hooks can be called. In the tests it is declared ahead of the dialog and so outlives it.
struct Recorder {
    int lessonsRecorded = 0;
    QList<EvaluationScope> chartsDrawn;
    EvaluationHooks hooks()
    {
        EvaluationHooks h;
        h.recordLesson = [this] { ++lessonsRecorded; };
        // Logs the scope and paints nothing, so a test sees which chart was requested and how
        // often.
        h.drawKeyChart = [this](QPainter&, const QRect&, EvaluationScope scope) { chartsDrawn.append(scope); };
        return h;
    }
};

} // namespace

class EvaluationDialogTest : public QObject {
    Q_OBJECT
private slots:
    // The rows start at lessonNumber 6: lessonAfter 5 means the lesson is repeated, 6 that the
    // trainer moves on. The counts straddle the limit, as 50 of 1000 is exactly 5.0 % and still
    // passes while 51 is 5.1 % and does not. boxes lists the expected message titles in order of
    // appearance, and answer 0 marks a row where no question is expected.
    void resultsOfTheButtons_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer"); // to "Wollen Sie mit der Übung aufhören ?"
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("lessonAfter");
        QTest::addColumn<int>("recorded");
        QTest::addColumn<QStringList>("boxes");
        const int lessons = int(TrainingMethod::lessons);
        const int no = platform::answer::No;
        const int yes = platform::answer::Yes;
        QTest::newRow("Weiter, 50 of 1000") << "weiter" << 0 << lessons << 950 << 50 << 1 << 6 << 1 << QStringList {};
        QTest::newRow("Weiter, 51 of 1000 repeats")
            << "weiter" << 0 << lessons << 949 << 51 << 1 << 5 << 1 << QStringList { "Achtung" };
        // After No the run goes on as with Weiter, 5 % rule included, but the lesson is not
        // recorded.
        QTest::newRow("Beenden then No, 51 of 1000")
            << "beenden" << no << lessons << 949 << 51 << 1 << 5 << 0 << QStringList { "Übung beenden", "Achtung" };
        QTest::newRow("Beenden then No, 50 of 1000")
            << "beenden" << no << lessons << 950 << 50 << 1 << 6 << 0 << QStringList { "Übung beenden" };
        // Yes ends the run before the rule is applied: 51 errors bring neither the warning nor a
        // step back.
        QTest::newRow("Beenden then Yes stops")
            << "beenden" << yes << lessons << 949 << 51 << 2 << 6 << 0 << QStringList { "Übung beenden" };
        QTest::newRow("Esc then Yes stops")
            << "escape" << yes << lessons << 950 << 50 << 2 << 6 << 0 << QStringList { "Übung beenden" };
        // Choosing to repeat already sets the lesson back from 6 to 5, so the same 51 errors raise
        // no warning. The button's id 116 is the code returned.
        QTest::newRow("Wiederhole Lektion, no 5 % rule")
            << "repeat" << 0 << lessons << 949 << 51 << 116 << 5 << 0 << QStringList {};
        QTest::newRow("Weiter in the finger drill records nothing")
            << "weiter" << 0 << int(TrainingMethod::fingerDrill) << 949 << 51 << 1 << 5 << 0
            << QStringList { "Achtung" };
        QTest::newRow("Weiter without keystrokes")
            << "weiter" << 0 << lessons << 0 << 0 << 1 << 6 << 1 << QStringList {};
    }
    void resultsOfTheButtons()
    {
        QFETCH(QString, press);
        QFETCH(int, answer);
        QFETCH(int, method);
        QFETCH(int, correct);
        QFETCH(int, wrong);
        QFETCH(int, result);
        QFETCH(int, lessonAfter);
        QFETCH(int, recorded);
        QFETCH(QStringList, boxes);

        platform::ScriptedServices services;
        TrainerState state = finishedLesson(correct, wrong);
        state.method = TrainingMethod(method);
        Recorder recorder;
        RandomGenerator random;
        if (answer)
            services.dialogs.answers.push_back(answer);
        // Starts at -1 so that a handler that never ran cannot pass for the expected 0.
        int recordedWhileOpen = -1;
        services.dialogs.dialogHandlers.push_back([&](QDialog& dialog) {
            // Valid only as long as runEvaluation() runs this one kind of dialog, which the
            // comparison of dialogsRun below confirms.
            auto& d = static_cast<EvaluationDialog&>(dialog);
            recordedWhileOpen = recorder.lessonsRecorded;
            if (press == QLatin1String("weiter"))
                button(d, 1)->click();
            else if (press == QLatin1String("beenden"))
                button(d, 2)->click();
            else if (press == QLatin1String("repeat"))
                button(d, 116)->click();
            else
                d.reject();
        });

        const int code = runEvaluation(state, nullptr, random, recorder.hooks());
        QCOMPARE(code, result);
        // Among the codes tested only 2 means stop; 1 and 116 both map to goOn.
        QCOMPARE(engineResult(code), result == 2 ? EvaluationResult::stop : EvaluationResult::goOn);
        QCOMPARE(services.dialogs.dialogsRun, std::vector<QString> { "AUSWERTUNG" });
        // The lesson is recorded after the dialog has closed: the count is still 0 inside the
        // handler and has its final value once runEvaluation() returns.
        QCOMPARE(recordedWhileOpen, 0);
        QCOMPARE(recorder.lessonsRecorded, recorded);
        QCOMPARE(int(state.lessonNumber), lessonAfter);
        QStringList titles;
        for (const auto& box : services.dialogs.boxes) {
            titles << box.title;
            if (box.title == QLatin1String("Achtung")) {
                QCOMPARE(box.text,
                    QStringLiteral("Die Fehlerquote der letzten Übung lag über 5,0%. \r\r\tDAS IST "
                                   "ZUVIEL !\r\rOhne Fleiß kein Preis, also : Übung wiederholen."));
                QCOMPARE(box.style, platform::mb::Ok | platform::mb::IconExclamation);
                QCOMPARE(box.beepBefore, 70);
            }
            else {
                QCOMPARE(box.text, QStringLiteral("Wollen Sie mit der Übung aufhören ?"));
                QCOMPARE(box.style, platform::mb::YesNo | platform::mb::IconQuestion);
                QCOMPARE(box.beepBefore, 40);
            }
        }
        // Comparing the whole list catches a missing, an extra and a misplaced box at once.
        QCOMPARE(titles, boxes);
    }

    void figuresOfBothScopes()
    {
        platform::ScriptedServices services;
        // 4 of 800 is exactly 0.5 %, the lowest share that gets the second rating word.
        const TrainerState state = finishedLesson(796, 4);
        Recorder recorder;
        RandomGenerator random;
        EvaluationDialog d(state, random, recorder.hooks());

        QCOMPARE(d.objectName(), QStringLiteral("AUSWERTUNG"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Leistungsbewertung der 5. Lektion"));
        QCOMPARE(button(d, 117)->text(), QStringLiteral("Übersicht Ihrer 5. &Lektion"));
        QCOMPARE(label(d, 100), QStringLiteral("796"));
        QCOMPARE(label(d, 101), QStringLiteral("4"));
        QCOMPARE(label(d, 102), QStringLiteral("3 min 25  sec"));
        QCOMPARE(label(d, 103), QStringLiteral("60+16=76"));
        QCOMPARE(label(d, 104), QStringLiteral("großartig"));
        auto* errorBar = qobject_cast<ResultBar*>(d.control(105));
        auto* comparison = qobject_cast<ResultBar*>(d.control(108));
        QCOMPARE(errorBar->text(), QStringLiteral("0.500%"));
        QCOMPARE(errorBar->colour(), QColor(255, 0, 0));
        QCOMPARE(comparison->text(), QStringLiteral("3. bis 5. Lektion"));
        QCOMPARE(comparison->colour(), QColor(0, 128, 0));
        // At first neither scope button is checked, although the figures shown are those of the
        // exercise; a press is what checks one.
        QVERIFY(!button(d, 110)->isChecked() && !button(d, 117)->isChecked());
        for (int id : { 1, 2, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 112, 113, 114, 115, 116, 117 })
            QVERIFY2(d.control(id), qPrintable(QString::number(id)));

        // Without the focus the button switches the figures but leaves the comment in place.
        button(d, 110)->click();
        QCOMPARE(d.scope(), EvaluationScope::series);
        QCOMPARE(d.windowTitle(), QStringLiteral("Leistungsbewertung der 3. bis 5. Lektion"));
        QCOMPARE(label(d, 100), QStringLiteral("70000")); // in full, not its low 16 bits
        QCOMPARE(label(d, 102), QStringLiteral("15 min 0  sec"));
        QCOMPARE(label(d, 104), QStringLiteral("vielversprechend")); // 1200 of 71200 = 1.69 %
        // The comparison bar shows the scope that is not selected, so its text changes along with
        // the window title. The text of button 117 stays the same in both scopes.
        QCOMPARE(comparison->text(), QStringLiteral("5. Lektion"));
        QCOMPARE(button(d, 117)->text(), QStringLiteral("Übersicht Ihrer 5. &Lektion"));
        QVERIFY(button(d, 110)->isChecked() && !button(d, 117)->isChecked());
        QVERIFY(!d.keyChartShown());

        button(d, 117)->click();
        QCOMPARE(d.scope(), EvaluationScope::exercise);
        QCOMPARE(label(d, 100), QStringLiteral("796"));
        QVERIFY(!button(d, 110)->isChecked() && button(d, 117)->isChecked());
    }

    void commentIsKeptAndTheChartTakesItsPlace()
    {
        platform::ScriptedServices services;
        const TrainerState state = finishedLesson(963, 37);
        Recorder recorder;
        RandomGenerator random;
        random.seed(99);
        // Seeded alike, the twin draws the same sequence as random, so composing with it predicts
        // the dialog's comment without touching the generator handed to the dialog.
        RandomGenerator twin;
        twin.seed(99);
        const QString expected = composeComment(CommentInputs::fromState(state), twin);

        EvaluationDialog d(state, random, recorder.hooks());
        QCOMPARE(d.comment(), expected);
        const uint32_t afterComposing = random.currentSeed();
        d.show();
        // Keyboard focus needs an active window, and the chart below depends on the button getting
        // the focus.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.repaint();
        d.control(109)->grab();
        QCOMPARE(d.comment(), expected);
        QCOMPARE(random.currentSeed(), afterComposing); // repainting draws nothing
        QVERIFY(recorder.chartsDrawn.isEmpty());

        // A click gives the button the focus: the per-key chart of the chosen scope is drawn.
        QTest::mouseClick(button(d, 110), Qt::LeftButton);
        QVERIFY(d.keyChartShown());
        // grab() renders the widget at once, so the hook has run before the next line looks at the
        // log.
        d.control(109)->grab();
        QCOMPARE(recorder.chartsDrawn, QList<EvaluationScope> { EvaluationScope::series });
        QTest::mouseClick(button(d, 117), Qt::LeftButton);
        d.control(109)->grab();
        QCOMPARE(recorder.chartsDrawn.last(), EvaluationScope::exercise);

        // Painting the whole dialog brings the same comment back.
        d.repaint();
        QVERIFY(!d.keyChartShown());
        QCOMPARE(d.comment(), expected);
    }

    void keyboardOnly()
    {
        platform::ScriptedServices services;
        TrainerState state = finishedLesson(949, 51);
        Recorder recorder;
        RandomGenerator random;
        services.dialogs.answers.push_back(platform::answer::No);
        QList<int> focusOrder;
        bool typedAheadDropped = false;
        bool repeatDropped = false;
        // QVERIFY in a lambda leaves only the lambda. The flags and focusOrder are therefore
        // compared after runEvaluation(), and their initial values fail there if the handler stops
        // early.
        services.dialogs.dialogHandlers.push_back([&](QDialog& dialog) {
            auto& d = static_cast<EvaluationDialog&>(dialog);
            d.show();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            // Keys struck while the dialog came up never reach its buttons.
            QVERIFY(d.dropsKeysNow());
            // Any of these could press Weiter: Return and Space through the focused button, Alt+W
            // through its mnemonic.
            QTest::keyClick(&d, Qt::Key_Return);
            QTest::keyClick(&d, Qt::Key_Space);
            QTest::keyClick(&d, Qt::Key_W, Qt::AltModifier);
            QTest::qWait(200); // longer than a mnemonic's delayed click
            typedAheadDropped = d.isVisible() && focusedId() == 1;

            // The time for dropping keys is taken from the scripted clock, so the test moves it on
            // by hand instead of waiting.
            services.clock.advance(300);
            QVERIFY(!d.dropsKeysNow());
            focusOrder << focusedId();
            // Five tabs go round the five buttons and end on the first, which also leaves the
            // focus on Weiter for the repeated Return below.
            for (int i = 0; i < 5; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                focusOrder << focusedId();
            }
            // A held key repeating is never taken as a press.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(QApplication::focusWidget(), &repeat);
            repeatDropped = d.isVisible();

            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });

        QCOMPARE(runEvaluation(state, nullptr, random, recorder.hooks()), 1);
        QVERIFY(typedAheadDropped);
        QVERIFY(repeatDropped);
        QCOMPARE(focusOrder, (QList<int> { 1, 116, 110, 117, 2, 1 }));
        // Esc is "Beenden": the question, No, then the 5 % rule; nothing recorded.
        QCOMPARE(services.dialogs.boxes.size(), size_t(2));
        QCOMPARE(int(state.lessonNumber), 5);
        QCOMPARE(recorder.lessonsRecorded, 0);
    }

    void mnemonicsPressTheButtons()
    {
        platform::ScriptedServices services;
        // 50 of 1000 stays within the limit and Weiter asks nothing, so this run needs no scripted
        // answer.
        TrainerState state = finishedLesson(950, 50);
        Recorder recorder;
        RandomGenerator random;
        services.dialogs.dialogHandlers.push_back([&](QDialog& dialog) {
            auto& d = static_cast<EvaluationDialog&>(dialog);
            d.show();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            services.clock.advance(1000);
            // A mnemonic focuses its button and clicks it a moment later.
            QTest::keyClick(&d, Qt::Key_G, Qt::AltModifier);
            QTRY_COMPARE(d.scope(), EvaluationScope::series);
            // Unlike click() in figuresOfBothScopes(), the mnemonic moves the focus, and so the
            // chart replaces the comment.
            QVERIFY(d.keyChartShown());
            QTest::keyClick(&d, Qt::Key_W, Qt::AltModifier);
            QTRY_VERIFY(!d.isVisible());
        });
        QCOMPARE(runEvaluation(state, nullptr, random, recorder.hooks()), 1);
        QCOMPARE(recorder.lessonsRecorded, 1);
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(EvaluationDialogTest)
#include "tst_evaluationdialog.moc"
