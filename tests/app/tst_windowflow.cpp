/*
 * Plays exercises against a TrainerWindow and checks its fields, message boxes, timers and engine
 * state along the way. WindowRig prepares a small lesson file and scripted services, and its
 * helpers type whatever the exercise expects next, so a test can get through a part without
 * spelling out its text. Two kinds of time are in play: gaps between keystrokes come from the
 * scripted clock, while key buttons come up by real timers, for which a test has to let the event
 * loop run.
 */
#include "platform/Keyboard.h"
#include "platform/Codepage.h"
#include "tests/support/EngineRig.h"
#include "trainer/app/TrainerWindow.h"
#include "trainer/core/KeyStatsFile.h"
#include "trainer/core/LessonStatsFile.h"
#include "trainer/evaluation/EvaluationDialog.h"

#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Whole flows through the real main window: keys arrive as its commands, the
// text moves with its timer, and the strip, fields and key buttons are its own.
namespace {

// Holds one window and what it depends on. Members are destroyed in reverse order, so the window,
// declared last, goes first, while the services and the directory still exist.
struct WindowRig {
    WindowRig()
    {
        QFile f(dir.filePath(QStringLiteral("FINGRAFO.DAT")));
        // The umlauts are single bytes, C4 for Ä and E4 for ä. A hex escape swallows hex digits
        // that follow it, so a letter from a to f right after one would need the literal split
        // there.
        if (f.open(QIODevice::WriteOnly))
            f.write("#LEKTION 1\r\nfj\r\nLinke Hand auf a s d f.\r\n \r\n \r\nfff "
                    "jjj fjf\r\nddd kkk dkd\r\n"
                    "#LEKTION 2\r\nde\r\nDas e tippt der Mittelfinger.\r\n \r\n "
                    "\r\nded eee\r\n\xC4rger Esel\r\n"
                    "!!! Datei nicht selbst ver\xE4ndern !!!  \r\n\r\n");
        f.close();
        // The learner's statistics exist already, and every evaluation goes on to the next lesson.
        (void)KeyStatsFile::createFresh(dir.filePath(QStringLiteral("IDB.DAT")));
        (void)LessonStatsFile::createFresh(dir.filePath(QStringLiteral("STATIST.DAT")));
        services.dialogs.defaultDialogHandler = [](QDialog& d) {
            if (d.objectName() == QLatin1String("AUSWERTUNG"))
                d.done(EvaluationDialog::goOn);
            else
                d.reject();
        };
        window = std::make_unique<TrainerWindow>(dir.path());
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
        // Tests need the demo stopped first, since a key pressed during it only ends the demo, as
        // keyStopsTheDemoUnjudged shows.
        w().engine.stopDemo();
        w().state.settings.keyClicks = false;
        platform::setScriptedShift(false);
    }
    ~WindowRig() { platform::clearScriptedShift(); }
    TrainerWindow& w() { return *window; }
    ExerciseState& ex() { return window->state.ex; }
    QString text(int id) { return window->controlText(id); }

    void press(unsigned char c, uint32_t afterMs = 150)
    {
        // The clock moves before the key arrives, so afterMs becomes the gap since the previous
        // key. Shift is held for this one command and released again, so it cannot carry over to
        // the next letter.
        const auto [key, shift] = EngineRig::keyFor(c);
        services.clock.advance(afterMs);
        platform::setScriptedShift(shift);
        w().command(key);
        platform::setScriptedShift(false);
    }
    void typeExpected(uint32_t afterMs = 150)
    {
        // With nothing pending, one timer tick is run by hand to bring up the next character, so
        // typing need not wait for the real timer. Reading index 0 relies on that tick having
        // delivered one.
        if (ex().pendingText.isEmpty())
            w().onTimer(100);
        press(uchar(ex().pendingText[0]), afterMs);
    }
    QByteArray typeRun(uint32_t afterMs = 150)
    {
        // The run is copied first, because its last key already prepares the next run and replaces
        // exerciseText.
        const QByteArray run = ex().exerciseText.left(ex().textLength);
        for (int i = 0; i < run.size(); ++i)
            typeExpected(afterMs);
        return run;
    }
    QString lastBox() const { return services.dialogs.boxes.empty() ? QString() : services.dialogs.boxes.back().text; }

    QTemporaryDir dir;
    platform::ScriptedServices services;
    bool exposed = false;
    std::unique_ptr<TrainerWindow> window;
};

} // namespace

class WindowFlowTest : public QObject {
    Q_OBJECT
private slots:
    void lessonOneToLessonTwo()
    {
        WindowRig rig;
        rig.press(' ');
        QVERIFY(rig.w().state.exerciseRunning);
        QVERIFY(rig.lastBox().startsWith("Jetzt kommt der erste Teil der 1. Lektion!"));
        QCOMPARE(rig.text(32), QStringLiteral("Leertaste"));
        QVERIFY(rig.exposed);
        // Five characters barely fill the strip, so the adapting tempo runs fast.
        QVERIFY(rig.w().timerActive(100));
        QVERIFY(rig.w().timerInterval(100) < 410);
        rig.typeExpected();
        rig.press('x');
        // One right and one wrong key so far, so 1 of 2 gives 50 %.
        QCOMPARE(rig.text(301), QStringLiteral("1"));
        QCOMPARE(rig.text(302), QStringLiteral("1"));
        QCOMPARE(rig.text(303), QStringLiteral("50 %"));
        QCOMPARE(rig.text(401), QStringLiteral("x"));
        QTRY_VERIFY(!qobject_cast<QPushButton*>(rig.w().control('x'))->isDown());
        // typeRun would type the full length, but this part has already taken two keys. The loop
        // therefore watches nextPart, which stays 2 while the first part runs.
        while (rig.ex().nextPart == 2)
            rig.typeExpected();
        QVERIFY(rig.lastBox().startsWith("Jetzt kommt der zweite Teil der 1. Lektion!"));
        rig.typeRun();
        QVERIFY(rig.lastBox().startsWith("Jetzt kommt der dritte Teil der 1. Lektion!"));
        // The wrong key at position 1 brings its word back right after the first
        // word.
        QVERIFY(rig.ex().exerciseText.startsWith("fff fff fff fff "));
        rig.typeRun();
        QVERIFY(rig.lastBox().startsWith("Die Abschlußprüfung zur 1. Lektion!"));
        rig.typeRun();
        QCOMPARE(rig.w().state.lessonNumber, int16_t(2));
        QCOMPARE(rig.text(306), QStringLiteral("2"));
        QVERIFY(rig.lastBox().startsWith("Jetzt kommt der erste Teil der 2. Lektion!"));
        QCOMPARE(rig.text(303), QStringLiteral("0"));
        rig.typeRun();
        // The second part of lesson 2 has a capital umlaut, typed with Shift.
        QCOMPARE(rig.typeRun(), QByteArray("\xC4rger Esel"));
        QCOMPARE(rig.ex().exerciseWrong, 0);
        QVERIFY(rig.lastBox().startsWith("Jetzt kommt der dritte Teil der 2. Lektion!"));
    }

    void keysTypedAheadOfTheNextRunAreDropped()
    {
        WindowRig rig;
        rig.press(' ');
        for (int i = 0; i < rig.ex().textLength - 1; ++i)
            rig.typeExpected();
        // Typed now on the desktop's clock, before the run ends and the next one is prepared.
        platform::noteInputTime(7000);
        // postEvent takes ownership of the heap events and only queues them. They are delivered by
        // processEvents below, when the second part is already prepared, and their stamp equals
        // the input time noted above.
        for (int i = 0; i < 3; ++i) {
            auto* key = new QKeyEvent(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
            key->setTimestamp(7000);
            QCoreApplication::postEvent(rig.w().control(32), key);
        }
        const int keystrokes = rig.ex().seriesKeystrokes;
        rig.typeExpected();
        QCoreApplication::processEvents();
        QCOMPARE(rig.ex().nextPart, uint8_t(3));
        // The one extra keystroke is the key that finished the run; none of the three d is
        // counted.
        QCOMPARE(rig.ex().seriesKeystrokes, keystrokes + 1);
        QCOMPARE(rig.ex().partCorrect + rig.ex().partWrong, 0);
    }

    void textMovesAndOverflows()
    {
        WindowRig rig;
        rig.w().state.settings.autoTempo = false;
        rig.press(' ');
        const auto boxes = rig.services.dialogs.boxes.size();
        rig.services.dialogs.answers = { platform::answer::Yes };
        int ticks = 0;
        // The limit of 500 ticks ends the loop if no box comes. The range check after it then
        // fails and returns before boxes[boxes], the first new box, is read.
        while (rig.services.dialogs.boxes.size() == boxes && ticks < 500) {
            rig.w().onTimer(100);
            ++ticks;
        }
        // The strip fills, slows down above 90 % and overflows: with no points the
        // series ends.
        QVERIFY(ticks > 20 && ticks < 200);
        QVERIFY(rig.services.dialogs.boxes[boxes].text.startsWith("Es ist noch kein Meister vom Himmel gefallen!"));
        QCOMPARE(rig.lastBox(), QStringLiteral("Du hast leider noch keine 1000 Punkte. Versuch's nochmal!"));
        QVERIFY(!rig.w().state.exerciseRunning);
        QVERIFY(!rig.w().timerActive(100));
        QCOMPARE(rig.text(32), QStringLiteral("STARTEN mit Leertaste"));
    }

    void enterPauseThroughTheWindow()
    {
        WindowRig rig;
        rig.press(' ');
        ClockAdvancingDialogs dialogs(rig.services.dialogs, rig.services.clock);
        dialogs.title = QStringLiteral("PAUSE");
        dialogs.advanceMs = 30000;
        rig.typeExpected(1000);
        rig.typeExpected(1000);
        rig.w().command(140);
        QVERIFY(rig.w().timerActive(100));
        rig.typeExpected(1000);
        // One key per second makes 60 a minute. Had the 30 seconds of the pause counted, three
        // keys would have taken more than 30 seconds and the rate would be below 6.
        QCOMPARE(rig.text(304), QStringLiteral("60"));
    }

    void typedKeyComesUpByItself()
    {
        WindowRig rig;
        rig.w().state.settings.metronome = true;
        rig.press(' ');
        QVERIFY(rig.w().state.exerciseRunning);
        // With the metronome a typed key stays down as many milliseconds as its code, 252 for
        // the ü, by a timer: the command has returned and the loop runs meanwhile.
        rig.press(0xFC);
        auto* key = qobject_cast<QPushButton*>(rig.w().control(252));
        QVERIFY(key->isDown());
        // Read once, since the value shrinks as time passes and both limits and the failure text
        // need the same number.
        const int left = rig.w().msUntilKeyRelease(252);
        QVERIFY2(left > 0 && left <= 252, qPrintable(QString::number(left)));
        QVERIFY(rig.services.clock.waited.empty());
        QTRY_VERIFY(!key->isDown());
    }

    void keyStopsTheDemoUnjudged()
    {
        WindowRig rig;
        rig.w().engine.startDemo();
        QVERIFY(rig.w().timerActive(100));
        for (int i = 0; i < 5; ++i)
            rig.w().onTimer(100);
        QCOMPARE(rig.w().state.demoRunning, true);
        rig.press('k');
        QVERIFY(!rig.w().state.demoRunning);
        QVERIFY(!rig.w().timerActive(100));
        // A lone underscore is pending after the key: k ended the demo without being taken as an
        // answer.
        QCOMPARE(rig.ex().pendingText, QByteArray("_"));
    }
};

QTEST_MAIN(WindowFlowTest)
#include "tst_windowflow.moc"
