/*
 * Checks the choice of a training method at two levels. Table rows call selectTrainingMethod on a
 * bare TrainerState, with a FakeView keeping the check marks, status texts, fields and commands it
 * is given for comparison. The last test goes through a real TrainerWindow on a temporary
 * directory, where queued handlers operate the tempo and lesson dialogs from inside the command
 * that opens them.
 */
#include "tests/support/ScriptedServices.h"
#include "tests/support/FakeView.h"
#include "trainer/core/TrainerState.h"
#include "trainer/app/TrainerWindow.h"
#include "trainer/lessons/LessonDialog.h"
#include "trainer/lessons/SetupCommands.h"
#include "trainer/lessons/TempoDialog.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

class TrainingMethodTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with its test by the name plus _data and runs the test once per row.
    // QFETCH finds columns by name and type, so a rename has to be made in both.
    void switchesMethodAndStarts_data()
    {
        QTest::addColumn<int>("menuItem");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lessonAfter");
        QTest::newRow("lessons keep the lesson") << 511 << false << 1 << "Trainingsmethode : Lektionen" << 7;
        QTest::newRow("finger drill resets") << 512 << false << 2 << "Trainingsmethode : Finger" << 1;
        QTest::newRow("text template resets") << 513 << false << 3 << "Trainingsmethode : Textvorlage" << 1;
        QTest::newRow("finger drill during a run keeps") << 512 << true << 2 << "Trainingsmethode : Finger" << 7;
        QTest::newRow("template during a run keeps") << 513 << true << 3 << "Trainingsmethode : Textvorlage" << 7;
    }
    void switchesMethodAndStarts()
    {
        QFETCH(int, menuItem);
        QFETCH(bool, running);
        QFETCH(int, method);
        QFETCH(QString, text);
        QFETCH(int, lessonAfter);

        platform::ScriptedServices services;
        TrainerState state;
        state.method = TrainingMethod::textTemplate;
        state.lessonNumber = 7;
        state.exerciseRunning = running;
        state.settings.tempoPeriod = 300;
        FakeView host;
        // All three marks start set, so the test fails unless the two items not chosen are
        // actively cleared. With 512 chosen, 511 and 513 must turn false.
        host.checkMarks = { { 511, true }, { 512, true }, { 513, true } };

        selectTrainingMethod(state, host, CommandId(menuItem));

        QCOMPARE(int(state.method), method);
        QCOMPARE(state.methodText, text);
        QCOMPARE(int(state.lessonNumber), lessonAfter);
        for (int item : { 511, 512, 513 })
            QCOMPARE(host.checkMarks[item], item == menuItem);
        QCOMPARE(host.status[3], text);
        // A period of 300 reads as 71 here, and 310 reads as 70 in the window test below, so a
        // shorter period shows as a higher number.
        QCOMPARE(host.controlText(305), QStringLiteral("71"));
        QCOMPARE(host.controlText(306), QString::number(lessonAfter));
        QCOMPARE(host.commands, std::vector<int> { 501 });
    }

    void dictationOnlyMirrorsItsFlag_data()
    {
        QTest::addColumn<bool>("dictation");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void dictationOnlyMirrorsItsFlag()
    {
        QFETCH(bool, dictation);
        platform::ScriptedServices services;
        TrainerState state;
        state.method = TrainingMethod::fingerDrill;
        state.lessonNumber = 4;
        state.dictationMode = dictation;
        FakeView host;

        selectTrainingMethod(state, host, CommandId::dictation);

        // The whole map is compared, so a mark touched on 511, 512 or 513 would fail here just
        // like a wrong 515.
        QCOMPARE(host.checkMarks, (std::map<int, bool> { { 515, dictation } }));
        QCOMPARE(state.method, TrainingMethod::fingerDrill);
        QCOMPARE(int(state.lessonNumber), 4);
        QVERIFY(host.commands.empty());
        QVERIFY(host.status.empty());
        QVERIFY(host.texts.empty());
    }

    void chosenLessonStartsAtTheChosenTempo()
    {
        platform::ScriptedServices services;
        QTemporaryDir dir;
        QByteArray lessons;
        // The first text line of a lesson carries the lesson's number, so "lesson5" in the
        // exercise text later proves which block was read.
        for (int n = 1; n <= 6; ++n)
            lessons += "#LEKTION " + QByteArray::number(n) + "\r\n d und k\r\n \r\n \r\n \r\nlesson"
                + QByteArray::number(n) + " ddd kkk\r\ndkd kdk\r\n";
        QFile lessonFile(dir.filePath("FINGRAFO.DAT"));
        QVERIFY(lessonFile.open(QIODevice::WriteOnly));
        lessonFile.write(lessons);
        lessonFile.close();
        QFile settings(dir.filePath("FINGRAFO.INI"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[CMLek]\r\nVorDlg=0\r\n");
        settings.close();

        TrainerWindow w(dir.path());
        if (w.state.demoRunning)
            w.engine.stopDemo();
        w.state.method = TrainingMethod::fingerDrill;

        // The handler is queued before the command, because the dialog opens and closes inside it.
        // The cast is unchecked, so the next dialog to appear has to be the tempo dialog.
        services.dialogs.dialogHandlers.push_back([](QDialog& dialog) {
            auto& d = static_cast<TempoDialog&>(dialog);
            qobject_cast<QLineEdit*>(d.control(308))->setText("70");
            qobject_cast<QPushButton*>(d.control(1))->click();
        });
        w.command(521);
        QCOMPARE(w.controlText(305), QStringLiteral("70"));

        services.dialogs.dialogHandlers.push_back([](QDialog& dialog) {
            auto& d = static_cast<LessonDialog&>(dialog);
            // With tracking on, setSliderPosition raises actionTriggered as a drag does, which
            // setValue would not.
            qobject_cast<QScrollBar*>(d.control(306))->setSliderPosition(5);
            qobject_cast<QPushButton*>(d.control(1))->click();
        });
        w.command(511);

        QVERIFY(w.state.exerciseRunning);
        QCOMPARE(w.state.method, TrainingMethod::lessons);
        QCOMPARE(int(w.state.lessonNumber), 5);
        QVERIFY(w.state.ex.exerciseText.startsWith("lesson5 ddd kkk"));
        QVERIFY(services.dialogs.boxes.back().text.startsWith("Jetzt kommt der erste Teil der 5. Lektion!"));
        QCOMPARE(w.controlText(305), QStringLiteral("70"));
        QCOMPARE(w.controlText(306), QStringLiteral("5"));
        QVERIFY(w.timerActive(100));
        // The 70 entered in the tempo dialog comes back as a timer period of 310 ms, so it
        // outlived the change of method.
        QCOMPARE(w.timerInterval(100), 310);
        QCOMPARE(w.statusText(3), QStringLiteral("Trainingsmethode : Lektionen"));
    }
};

QTEST_MAIN(TrainingMethodTest)
#include "tst_trainingmethod.moc"
