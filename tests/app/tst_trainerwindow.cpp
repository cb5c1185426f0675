/*
 * Tests the main window as a whole: start-up, quitting, menus and hints, keys, timers, help, the
 * status line and the drawing of keys and running text. Each test makes its own Fixture, which
 * lays out a program folder, puts recording services in place of the system's and builds the
 * window with the demo stopped. The tests act through commands, key and menu events or timer
 * ticks, some after setting the public state directly, and then check the services' records and
 * the window's texts, timers and state. Answers and dialog handlers must be set before the action
 * that needs them.
 */
#include "tests/support/ScriptedServices.h"
#include "trainer/app/StatusLine.h"
#include "trainer/app/TrainerWindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include "trainer/core/KeyStatsFile.h"

#include <QTest>
#include <memory>

namespace {

const QString methodText = QStringLiteral("Trainingsmethode : Lektionen");

// A program directory with or without the lesson file, scripted services and the window.
struct Fixture {
    // What lies at the path of FINGRAFO.DAT: an empty file, nothing, a directory of that name, or
    // a symbolic link that points to itself and so cannot be opened.
    enum class LessonFile { present, missing, directory, linkLoop };
    explicit Fixture(LessonFile lessonFile = LessonFile::present)
    {
        const QString lessons = dir.filePath(QStringLiteral("FINGRAFO.DAT"));
        if (lessonFile == LessonFile::present) {
            QFile f(lessons);
            f.open(QIODevice::WriteOnly);
        }
        else if (lessonFile == LessonFile::directory) {
            QDir(dir.path()).mkdir(QStringLiteral("FINGRAFO.DAT"));
        }
        else if (lessonFile == LessonFile::linkLoop) {
            QFile::link(lessons, lessons);
        }
        (void)KeyStatsFile::createFresh(dir.filePath(QStringLiteral("IDB.DAT")));
        // The window comes last, because its constructor already looks for the lesson file and
        // reports through the services.
        window = std::make_unique<TrainerWindow>(dir.path());
        // Start-up prepares the demo; the tests that want it running switch it on themselves.
        window->engine.stopDemo();
    }
    TrainerWindow& w() { return *window; }
    // By default a failing QVERIFY leaves only this helper; the test is marked as failed, but its
    // next lines still run.
    void showWindow()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    QTemporaryDir dir;
    platform::ScriptedServices services;
    std::unique_ptr<TrainerWindow> window;
};

} // namespace

// QTest runs the private slots one after the other. A slot with the suffix _data is not a test
// itself: it fills the table from which the slot of the same name is run, once for each row.
class TrainerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startUpBuildsPathsAndControls()
    {
        Fixture f;
        TrainerWindow& w = f.w();
        const QString dir = f.dir.path() + '/';
        QCOMPARE(w.state.programDir, dir);
        QCOMPARE(w.state.lessonFilePath, dir + "FINGRAFO.DAT");
        QCOMPARE(w.state.settingsPath, dir + "FINGRAFO.INI");
        QCOMPARE(w.state.lessonStatsPath, dir + "STATIST.DAT");
        QCOMPARE(w.state.keyStatsPath, dir + "IDB.DAT");
        QVERIFY(f.services.dialogs.boxes.empty());
        QCOMPARE(f.services.dialogs.dialogsRun, std::vector<QString> { QStringLiteral("ABOUT") });
        // Posted events get their turn before the sound is checked, so a sound that start-up puts
        // off to the event loop counts as well.
        QCoreApplication::processEvents();
        QCOMPARE(f.services.wav.played, std::vector<QString> { dir + "ZIRPO.WAV" });

        // Letter keys have the Latin-1 code of the small letter as control id and show the
        // capital: 252 is ü and reads Ü, 97 is a and reads A. The digit 1 is 49.
        QCOMPARE(w.controlText(252), QStringLiteral("Ü"));
        QCOMPARE(w.controlText(246), QStringLiteral("Ö"));
        QCOMPARE(w.controlText(228), QStringLiteral("Ä"));
        QCOMPARE(w.controlText(97), QStringLiteral("A"));
        QCOMPARE(w.controlText(49), QStringLiteral("1"));
        QCOMPARE(w.controlText(305), QStringLiteral("60"));
        QCOMPARE(w.controlText(306), QStringLiteral("1"));
        QCOMPARE(w.areaWidth(), w.control(400)->width() - 2);
        QVERIFY(w.menuAction(511)->isChecked());
        QCOMPARE(w.menuAction(521)->text(), QStringLiteral("&Tempo\tF2"));
        QCOMPARE(w.windowTitle(), QStringLiteral("DER TASTAVOX"));
    }

    void unusableLessonFileIsReportedWithItsCause_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("directory") << int(Fixture::LessonFile::directory)
                                   << "FINGRAFO.DAT ist ein Verzeichnis, keine Datei.";
        QTest::newRow("link loop") << int(Fixture::LessonFile::linkLoop)
                                   << "FINGRAFO.DAT ist eine Verknüpfung, die im Kreis verweist.";
    }
    void unusableLessonFileIsReportedWithItsCause()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        Fixture f(static_cast<Fixture::LessonFile>(kind));
        const auto& boxes = f.services.dialogs.boxes;
        // One box only: the exact cause replaces the message for a missing file instead of
        // following it.
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(boxes[0].text, text);
        QCOMPARE(boxes[0].title, f.dir.path() + "/FINGRAFO.DAT");
    }

    void missingLessonFileIsReportedAndTheWindowOpens()
    {
        Fixture f(Fixture::LessonFile::missing);
        const auto& boxes = f.services.dialogs.boxes;
        QCOMPARE(int(boxes.size()), 1);
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("Kann die Datei FINGRAFO.DAT nicht finden! FINGRAFO.DAT muß "
                                                        "sich im gleichem Verzeichnis befinden wie FINGRAFO.EXE!")));
        QVERIFY(boxes[0].text.contains(QStringLiteral("angeben.\rFalls Sie die Datei nicht besitzen")));
        QCOMPARE(boxes[0].title, f.dir.path() + "/FINGRAFO.DAT");
        QCOMPARE(boxes[0].style, platform::mb::Ok | platform::mb::IconStop);
        QCOMPARE(boxes[0].beepBefore, 20);
        // The box title names the program folder that was searched, while the path kept in the
        // state now points to the current directory.
        QCOMPARE(f.w().state.lessonFilePath, QDir::current().absoluteFilePath("FINGRAFO.DAT"));
        f.showWindow();
        QVERIFY(f.w().isVisible());
        QCOMPARE(f.services.dialogs.dialogsRun.back(), QStringLiteral("ABOUT"));
    }

    void escapeStopsTheDemoBeforeAskingToQuit()
    {
        Fixture f;
        f.showWindow();
        TrainerWindow& w = f.w();
        auto& dialogs = f.services.dialogs;
        w.engine.startDemo();
        QVERIFY(w.state.demoRunning);
        QTest::keyClick(w.control(32), Qt::Key_Escape);
        QVERIFY(dialogs.boxes.empty());
        // Esc itself ended the demo; the next one asks.
        QVERIFY(!w.state.demoRunning);

        // The answer is set before the key is sent, as the question is put and answered within
        // keyClick. No must leave the window open.
        dialogs.answers = { platform::answer::No };
        QTest::keyClick(w.control(32), Qt::Key_Escape);
        QCOMPARE(int(dialogs.boxes.size()), 1);
        QCOMPARE(dialogs.boxes[0].text, QStringLiteral("Wollen Sie wirklich aufhören ?"));
        QCOMPARE(dialogs.boxes[0].title, QStringLiteral("TASTAVOX beenden"));
        QCOMPARE(dialogs.boxes[0].style, platform::mb::YesNo | platform::mb::IconQuestion);
        QCOMPARE(dialogs.boxes[0].beepBefore, 40);
        QVERIFY(w.isVisible());

        dialogs.answers = { platform::answer::Yes };
        w.command(502);
        QCOMPARE(int(dialogs.boxes.size()), 2);
        QVERIFY(!w.isVisible());
        // The list holds a single entry although quitting was asked for twice: the refused attempt
        // did not close the help.
        QCOMPARE(f.services.help.closed, std::vector<QString> { QStringLiteral("FINGRAFO.HLP") });
    }

    // A menu bar left with Esc keeps the focus when the window had no other focus widget; the
    // keys typed afterwards are the window's commands again.
    void keysWorkAgainAfterTheMenuBarWasLeft()
    {
        Fixture f;
        f.showWindow();
        TrainerWindow& w = f.w();
        w.activateWindow();
        w.menuBar()->setFocus();
        QVERIFY(!w.menuBar()->activeAction());
        // Esc typed at the bar leads to the quit question; No keeps the window open for the F1
        // that follows.
        f.services.dialogs.answers = { platform::answer::No };
        QTest::keyClick(w.menuBar(), Qt::Key_Escape);
        QCOMPARE(int(f.services.dialogs.boxes.size()), 1);
        QTest::keyClick(w.menuBar(), Qt::Key_F1);
        QCOMPARE(f.services.help.calls.size(), size_t(1));
    }

    // The Shift state belongs to the key event: the live state may already be the next key's.
    void shiftComesFromTheKeyEvent()
    {
        Fixture f;
        f.showWindow();
        TrainerWindow& w = f.w();
        // The test sets no live Shift state, so the flag has to follow the modifiers carried by
        // each key event, on and off again.
        QTest::keyClick(w.control(32), Qt::Key_B, Qt::ShiftModifier);
        QVERIFY(w.state.shiftHeld);
        QTest::keyClick(w.control(32), Qt::Key_B);
        QVERIFY(!w.state.shiftHeld);
    }

    void failedLessonSaveAtQuitIsReported()
    {
        Fixture f;
        f.showWindow();
        TrainerWindow& w = f.w();
        // The folder fehlt is not created, so the settings cannot be written there.
        w.state.settingsPath = f.dir.filePath(QStringLiteral("fehlt/FINGRAFO.INI"));
        f.services.dialogs.answers = { platform::answer::Yes };
        w.command(502);
        QVERIFY(!w.isVisible());
        // The first box is the quit question, the second reports the failed save; the window is
        // closed all the same.
        QCOMPARE(int(f.services.dialogs.boxes.size()), 2);
        QVERIFY(f.services.dialogs.boxes[1].text.startsWith(
            QStringLiteral("Die Nummer der Lektion konnte nicht gespeichert werden:")));
    }

    void quittingKeepsTheLessonOnlyInTheLessonMethod_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("lessonAfterRestart");
        // Lesson 7 is set in both rows: the lesson method brings it back after a restart, the
        // finger drill starts again at 1.
        QTest::newRow("lessons") << methodText << 7;
        QTest::newRow("finger drill") << QStringLiteral("Trainingsmethode : Finger") << 1;
    }
    void quittingKeepsTheLessonOnlyInTheLessonMethod()
    {
        QFETCH(QString, method);
        QFETCH(int, lessonAfterRestart);
        Fixture f;
        f.showWindow();
        // The state holds the method both as a value and as text, so the two are set together to
        // agree.
        f.w().state.method = method == methodText ? TrainingMethod::lessons : TrainingMethod::fingerDrill;
        f.w().state.methodText = method;
        f.w().state.lessonNumber = 7;
        f.services.dialogs.answers = {platform::answer::Yes};
        f.w().command(502);
        QVERIFY(!f.w().isVisible());

        // The new window is built before the assignment destroys the old one, so the lesson must
        // have been saved by the quit command, not by the destructor.
        f.window = std::make_unique<TrainerWindow>(f.dir.path());
        QCOMPARE(int(f.w().state.lessonNumber), lessonAfterRestart);
        QCOMPARE(f.w().controlText(306), QString::number(lessonAfterRestart));
    }

    void closingDuringAnExerciseAsksAndKeepsTheWindow()
    {
        Fixture f;
        f.showWindow();
        TrainerWindow& w = f.w();
        w.state.exerciseRunning = true;
        f.services.dialogs.answers = { platform::answer::Yes };
        // close() returns false when the window refuses the close event. The single question is
        // about the exercise, and Yes ends just that, so the help is not closed either.
        QVERIFY(!w.close());
        const auto& boxes = f.services.dialogs.boxes;
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Wollen Sie mit der Lektion aufhören ?"));
        QCOMPARE(boxes[0].title, QStringLiteral("Übung beenden"));
        QCOMPARE(boxes[0].style, platform::mb::YesNo | platform::mb::IconQuestion);
        QCOMPARE(boxes[0].beepBefore, 40);
        QVERIFY(w.isVisible());
        QVERIFY(f.services.help.closed.empty());
        // "Ja" ended the exercise, the window stays.
        QVERIFY(!w.state.exerciseRunning);
    }

    void menuHintStopsTheTextAndClosingRestoresIt()
    {
        Fixture f;
        f.showWindow();
        TrainerWindow& w = f.w();
        w.state.exerciseRunning = true;
        // The interval after closing is compared with settings.tempoPeriod, not with these 300 ms:
        // the text is restarted at the set tempo.
        w.startTimer(TimerId::runningText, 300);
        QMenu* settings = w.menuBar()->actions().at(4)->menu();
        QCOMPARE(settings->title(), QStringLiteral("&Einstellungen"));
        // The menu is really opened, because hiding it later sends the closing signal only if it
        // was shown.
        settings->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(settings));

        w.menuAction(521)->hover();
        const QString hint = QStringLiteral("Tempoeinstellung des Lauftextes für alle Übungen");
        QVERIFY(!w.timerActive(100));
        QCOMPARE(w.statusText(3), hint);
        // The title gets the hint with 100 blanks behind it, unlike the status field, which holds
        // the hint alone.
        QCOMPARE(w.windowTitle(), hint + QString(100, ' '));

        w.menuAction(547)->hover(); // no hint of its own
        QCOMPARE(w.statusText(3), methodText);

        w.menuAction(525)->hover();
        QCOMPARE(w.statusText(3), QStringLiteral("Speichern aller Einstellungen"));
        settings->hide();
        QVERIFY(w.timerActive(100));
        QCOMPARE(w.timerInterval(100), int(w.state.settings.tempoPeriod));
        QCOMPARE(w.statusText(3), methodText);
        QCOMPARE(w.windowTitle(), QStringLiteral("DER TASTAVOX"));
    }

    void menuHintWhileIdleKeepsTheTextStill()
    {
        Fixture f;
        f.showWindow();
        TrainerWindow& w = f.w();
        w.menuAction(501)->hover();
        QCOMPARE(w.statusText(3), QStringLiteral("Start der unter \"Trainiere..\" eingestellten Übung"));
        // The menu was not opened, so its closing signal is sent by hand. With neither exercise
        // nor demo running, closing must restore the title and leave the text timer off.
        w.menuBar()->actions().at(0)->menu()->aboutToHide();
        QVERIFY(!w.timerActive(100));
        QCOMPARE(w.windowTitle(), QStringLiteral("DER TASTAVOX"));
    }

    void passingTheMenuBarWithTheMouseStopsNothing()
    {
        Fixture f;
        f.showWindow();
        TrainerWindow& w = f.w();
        w.state.demoRunning = true;
        w.startTimer(TimerId::runningText, 200);
        for (int position : { 1, 2 }) {
            const QPoint at = w.menuBar()->actionGeometry(w.menuBar()->actions().at(position)).center();
            // A move with no button pressed is sent straight to the bar, over its second and third
            // menu, without depending on the real pointer.
            QMouseEvent move(
                QEvent::MouseMove, at, w.menuBar()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w.menuBar(), &move);
        }
        QVERIFY(w.timerActive(100));
        QCOMPARE(w.windowTitle(), QStringLiteral("DER TASTAVOX"));
    }

    void timersByIdentifier()
    {
        Fixture f;
        TrainerWindow& w = f.w();
        // Timers are started by TimerId and asked for by number; runningText is 100. A timer that
        // is not running reports the interval 0.
        QCOMPARE(w.timerInterval(100), 0);
        w.startTimer(TimerId::runningText, 250);
        QVERIFY(w.timerActive(100));
        QCOMPARE(w.timerInterval(100), 250);
        w.startTimer(TimerId::runningText, -40); // never faster than the platform's 10 ms
        QCOMPARE(w.timerInterval(100), 10);
        w.startTimer(TimerId::runningText, 100);
        QVERIFY(w.timerActive(100));
        w.stopTimer(TimerId::runningText);
        QVERIFY(!w.timerActive(100));
        // The scripted time is set first, then a 10 ms clock timer lets a real tick bring it to
        // the status line. The field is one blank, five characters and 14 blanks, 20 in all.
        f.services.clock.dateTime = QDateTime(QDate(2001, 2, 3), QTime(4, 5));
        w.startTimer(TimerId::clock, 10);
        QTRY_COMPARE(w.statusText(2), QStringLiteral(" 04:05") + QString(14, ' '));
    }

    void menuGreyingByPosition()
    {
        Fixture f;
        TrainerWindow& w = f.w();
        w.setExerciseMenusEnabled(false);
        const QList<QAction*> bar = w.menuBar()->actions();
        QStringList greyed;
        for (QAction* a : bar)
            if (a->menu() && !a->isEnabled())
                greyed << a->text();
        // Einstellungen is not in the list, so it stays usable while the exercise menus are off.
        // The labels are collected in bar order, so a moved menu fails here too.
        QCOMPARE(greyed, (QStringList { "&Trainiere", "&Auswertung", "Too&ls", "E&xtras", "&Hilfe" }));
        w.setExerciseMenusEnabled(true);
        for (QAction* a : bar)
            QVERIFY(a->isEnabled());
    }

    // Keys typed at the window become commands and never reach the button under them.
    void keysBecomeCommandsNotClicks()
    {
        Fixture f;
        f.showWindow();
        TrainerWindow& w = f.w();
        auto* space = qobject_cast<QPushButton*>(w.control(32));
        // A focused push button takes Space as a click by itself; the spy shows whether one got
        // through.
        QSignalSpy clicks(space, &QPushButton::clicked);
        QTest::keyClick(space, Qt::Key_Space);
        QTest::keyClick(space, Qt::Key_Return);
        QCOMPARE(clicks.count(), 0);
        // Space prepared an exercise; F1 follows a moment later.
        QTest::qWait(300);
        QTest::keyClick(space, Qt::Key_F1);
        QCOMPARE(f.services.help.calls.size(), size_t(1));
        // F1 is the index command, so it gives the same context 201 as command 541 in the table
        // below.
        QCOMPARE(f.services.help.calls[0], std::make_pair(QStringLiteral("FINGRAFO.HLP"), 201));
    }

    void helpCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("exerciseRunning");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("context"); // -1 contents, 0 nothing opened
        QTest::newRow("index") << 541 << false << "FINGRAFO.HLP" << 201;
        QTest::newRow("introduction") << 547 << false << "FINGRAFO.HLP" << 202;
        QTest::newRow("correspondence") << 543 << false << "FINGRAFO.HLP" << 203;
        QTest::newRow("typing tips") << 544 << false << "FINGRAFO.HLP" << 204;
        QTest::newRow("help on help") << 542 << false << "WINHELP.HLP" << -1;
        // Same command as in the row above; only the running exercise differs, and it keeps the
        // help shut.
        QTest::newRow("no help on help in an exercise") << 542 << true << "" << 0;
    }
    void helpCommands()
    {
        QFETCH(int, command);
        QFETCH(bool, exerciseRunning);
        QFETCH(QString, file);
        QFETCH(int, context);
        Fixture f;
        f.w().state.exerciseRunning = exerciseRunning;
        f.w().command(command);
        const auto& calls = f.services.help.calls;
        if (context == 0) {
            QVERIFY(calls.empty());
            return;
        }
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0], std::make_pair(file, context));
    }

    // The help window stays open beside the program; the running text rests until the
    // learner is back at the main window.
    void helpPausesTheExerciseUntilTheWindowIsActiveAgain_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("index (F1)") << 541;
        QTest::newRow("introduction") << 547;
        QTest::newRow("correspondence") << 543;
        QTest::newRow("typing tips") << 544;
    }
    void helpPausesTheExerciseUntilTheWindowIsActiveAgain()
    {
        QFETCH(int, command);
        Fixture f;
        f.showWindow();
        TrainerWindow& w = f.w();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.state.exerciseRunning = true;
        w.startTimer(TimerId::runningText, 100);
        w.command(command);
        QVERIFY(!w.timerActive(100));

        // The scripted help opens no window, so a plain widget takes the activation away. Without
        // it the later activateWindow() would change nothing, and no activation event would
        // restart the text.
        QWidget helpStandIn;
        helpStandIn.show();
        helpStandIn.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&helpStandIn));
        QVERIFY(!w.timerActive(100));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.timerActive(100));
    }

    // The window's context menu rests the exercise as the menu bar does: the running text stops
    // while it is open and while "Über den TASTAVOX ..." runs from it; only the dialog's time is
    // taken out of the exercise, once.
    void contextMenuRestsTheExercise()
    {
        Fixture f;
        f.showWindow();
        TrainerWindow& w = f.w();
        w.state.exerciseRunning = true;
        w.startTimer(TimerId::runningText, 100);
        const uint32_t pausedBefore = w.state.ex.pauseTotal;
        bool restingInMenu = false;
        bool restingInDialog = false;
        // Queued after start-up, whose own About dialog has already run, so this handler meets the
        // one opened from the menu.
        f.services.dialogs.dialogHandlers.push_back([&](QDialog& d) {
            restingInDialog = !w.timerActive(100);
            f.services.clock.advance(3000);
            d.reject();
        });
        // The context menu runs its own event loop inside sendEvent() below, so the work on it has
        // to be queued beforehand. The 0 ms timer fires in that loop, where Down selects the first
        // entry and Return triggers it.
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(popup);
            QCOMPARE(popup->actions().value(0)->text(), QStringLiteral("&Über den TASTAVOX ..."));
            restingInMenu = !w.timerActive(100);
            f.services.clock.advance(5000);
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(10, 10));
        QApplication::sendEvent(w.centralWidget(), &rightClick);

        QVERIFY(restingInMenu);
        QVERIFY(restingInDialog);
        QCOMPARE(f.services.dialogs.dialogsRun.back(), QStringLiteral("ABOUT"));
        QCOMPARE(f.services.dialogs.dialogsRun.size(), size_t(2));
        QVERIFY(w.timerActive(100));
        // Of 8000 ms on the scripted clock, 5000 pass in the menu and 3000 in the dialog; just the
        // 3000 are added to pauseTotal.
        QCOMPARE(w.state.ex.pauseTotal - pausedBefore, 3000u);
    }

    void keyboardSettingsTryTheDesktopsInTurn()
    {
        Fixture f;
        // A starter that reports failure makes the window go on to the next program, so the list
        // shows the candidates in order. With success the first one ends the search.
        f.services.starter.result = false;
        f.w().command(526);
        const auto& started = f.services.starter.started;
        QVERIFY(started.size() > 3);
        QCOMPARE(started[0].first, QStringLiteral("gnome-control-center"));
        QCOMPARE(started[1].first, QStringLiteral("systemsettings"));
        f.services.starter.result = true;
        f.services.starter.started.clear();
        f.w().command(526);
        QCOMPARE(f.services.starter.started.size(), size_t(1));
    }

    void statusFields()
    {
        // Day and month have no leading zero, the year has two digits and two blanks follow: 5
        // September 1994 ends in 5.9.94, and the year 2000 is written 00.
        QCOMPARE(StatusLine::dateText(QDate(1994, 9, 5)), QStringLiteral("Mo, 5.9.94  "));
        QCOMPARE(StatusLine::dateText(QDate(2000, 12, 31)), QStringLiteral("So, 31.12.00  "));
        QCOMPARE(StatusLine::dateText(QDate(2026, 1, 3)), QStringLiteral("Sa, 3.1.26  "));

        Fixture f;
        f.services.clock.dateTime = QDateTime(QDate(1994, 9, 5), QTime(9, 5));
        f.showWindow();
        QVERIFY(f.w().timerActive(102));
        QCOMPARE(f.w().timerInterval(102), 6000);
        QCOMPARE(f.w().statusText(2), QStringLiteral(" 09:05") + QString(14, ' '));
        f.services.clock.dateTime = QDateTime(QDate(1994, 9, 5), QTime(17, 40));
        f.w().onTimer(102);
        QCOMPARE(f.w().statusText(2), QStringLiteral(" 17:40") + QString(14, ' '));
        QCOMPARE(f.w().statusText(1), QStringLiteral("Mo, 5.9.94  "));
    }

    void firstPaintStartsTheDemoText()
    {
        Fixture f;
        // Only the flag is set, as the fixture stopped the demo; the timer must stay off until
        // showing the window starts it at 200 ms.
        f.w().state.demoRunning = true;
        QVERIFY(!f.w().timerActive(100));
        f.showWindow();
        QVERIFY(f.w().timerActive(100));
        QCOMPARE(f.w().timerInterval(100), 200);
    }

    void keyHighlightAndRunningText()
    {
        Fixture f;
        f.showWindow();
        TrainerWindow& w = f.w();
        auto* key = qobject_cast<QPushButton*>(w.control('f'));
        w.setKeyHighlight('f', true);
        QVERIFY(key->isDown());
        // A key released at once (no click sound held it) is still seen for a few frames,
        // then goes up by itself; pressed again meanwhile, it stays down.
        w.setKeyHighlight('f', false);
        QVERIFY(key->isDown());
        QTRY_VERIFY(!key->isDown());
        w.setKeyHighlight('f', true);
        w.setKeyHighlight('f', false);
        // This second press has to cancel the release still pending from the line before; the 200
        // ms that follow give a leftover one time to fire.
        w.setKeyHighlight('f', true);
        QTest::qWait(200);
        QVERIFY(key->isDown());
        w.setKeyHighlight('f', false);
        QTRY_VERIFY(!key->isDown());
        w.setKeyHighlight(999, true); // no such control: nothing happens

        // A pulsed key comes up by itself after its click, and a shorter pulse while a longer
        // one is pending keeps the later release.
        auto* g = qobject_cast<QPushButton*>(w.control('g'));
        w.pulseKeyHighlight('g', 1000);
        // A release due in 10 ms must not replace the one due in 1000 ms, hence more than 500 ms
        // are left.
        w.pulseKeyHighlight('g', 10);
        QVERIFY(g->isDown());
        QVERIFY(w.msUntilKeyRelease('g') > 500);
        w.setKeyHighlight('g', true); // held by the program: no release pending
        // -1 means that no release is pending, whether the key is held or already up.
        QCOMPARE(w.msUntilKeyRelease('g'), -1);
        // Even a pulse of 0 ms keeps the key down for a short time, so that it can be seen.
        w.pulseKeyHighlight('g', 0);
        QVERIFY(w.msUntilKeyRelease('g') > 0);
        QTRY_VERIFY(!g->isDown());
        QCOMPARE(w.msUntilKeyRelease('g'), -1);

        const QString text = QStringLiteral("\u00BBHallo");
        QCOMPARE(w.measureRunningText(text), QFontMetrics(w.runningTextFont()).horizontalAdvance(text));
        QVERIFY(w.defaultLetterWidth() > 0);
        w.paintRunningText(text, Qt::red, Qt::white);
        // The strip is grabbed as an image and its last 60 columns are searched for pure red. One
        // such pixel is enough, since smoothed letter edges blend into the white; the outermost
        // pixels are left out.
        const QImage shot = w.control(400)->grab().toImage();
        // Drawn at the right edge, nothing near the left edge.
        bool redRight = false;
        for (int x = shot.width() - 60; x < shot.width() - 1; ++x)
            for (int y = 1; y < shot.height() - 1; ++y)
                redRight = redRight || shot.pixelColor(x, y) == QColor(Qt::red);
        QVERIFY(redRight);
        QCOMPARE(shot.pixelColor(5, shot.height() / 2), QColor(Qt::white));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it.
QTEST_MAIN(TrainerWindowTest)
#include "tst_trainerwindow.moc"
