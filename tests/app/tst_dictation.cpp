/*
 * Drives a real TrainerWindow against scripted services and a small lesson file in a temporary
 * folder, then reads the results from the window's state, its controls and what the services
 * recorded. One test switches dictation on, saves, and switches it off again; the other holds a
 * key down while idle and counts the notes. Each test builds its own Rig, so neither sees the
 * other's boxes or notes.
 */
#include "platform/IniFile.h"
#include "tests/support/ScriptedServices.h"
#include "trainer/app/TrainerWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

// Dictation and the idle key click through the real main window.
namespace {

struct Rig {
    Rig()
    {
        QFile f(dir.filePath(QStringLiteral("FINGRAFO.DAT")));
        if (f.open(QIODevice::WriteOnly))
            f.write("#LEKTION 1\r\nfj\r\nLinke Hand auf a s d f.\r\n \r\n \r\nfff jjj\r\nddd kkk\r\n"
                    "!!! Datei nicht selbst ver\xE4ndern !!!  \r\n\r\n");
        // Closing writes out the buffered text before the window is built on this folder.
        f.close();
        window = std::make_unique<TrainerWindow>(dir.path());
        window->engine.stopDemo();
        // Boxes recorded during start-up are dropped, so that front() in a test is the first box
        // the test itself causes.
        services.dialogs.boxes.clear();
    }
    TrainerWindow& w() { return *window; }
    const platform::ScriptedDialogs::Box& lastBox() const { return services.dialogs.boxes.back(); }

    // Members are destroyed in reverse order, so the window goes first, while the services and the
    // folder still exist. Keep window last.
    QTemporaryDir dir;
    platform::ScriptedServices services;
    std::unique_ptr<TrainerWindow> window;
};

void sendKey(QWidget* target, QEvent::Type type, bool autoRepeat)
{
    // sendEvent delivers before it returns, so the event may live on the stack and the notes can
    // be counted right after.
    QKeyEvent event(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), autoRepeat);
    QApplication::sendEvent(target, &event);
}

} // namespace

class DictationTest : public QObject {
    Q_OBJECT
private slots:
    void switchedOnAndOff()
    {
        Rig rig;
        TrainerState& state = rig.w().state;
        // Dictation sets the click to 3, so a 2 found later can only be the learner's own choice.
        state.clickMode = 2;
        state.settings.tempoPeriod = 300;

        rig.w().command(CommandId::dictation);
        const auto& on = rig.services.dialogs.boxes.front();
        QCOMPARE(on.title, QStringLiteral("Information"));
        QCOMPARE(on.style, platform::mb::Ok | platform::mb::IconInformation);
        QCOMPARE(on.beepBefore, 50);
        QCOMPARE(on.text,
            QStringLiteral("Wählen Sie nun eine Trainingform aus, welche Ihnen diktiert wird, d.h Sie sehen ab jetzt den "
                           "Übungstext nicht , sondern hören ihn. \nDer Buchstabe wird solange wiederholt bis Sie Ihn "
                           "richtig gedrückt haben.\n Das Wort \"Leer\" bedeutet Leerzeichen. \n Sehen Sie nicht auf "
                           "Ihre Tastatur.\n Tempoänderung mit F2-Taste."));
        QVERIFY(state.dictationMode);
        QCOMPARE(rig.w().controlText(305), QStringLiteral("1"));
        QVERIFY(rig.w().menuAction(515)->isChecked());
        QCOMPARE(state.clickMode, uint8_t(3));

        // Saving now keeps the learner's own click and tempo, not dictation's.
        rig.w().command(CommandId::saveSettings);
        // state.clickMode is 3 at this point, yet the file must hold 2.
        QCOMPARE(platform::readIniInt("Ton", "Klick", 0, state.settingsPath), 2);
        QCOMPARE(platform::readIniInt("Tempo", "Tempo", 0, state.settingsPath), 300);

        rig.w().command(CommandId::dictation);
        QCOMPARE(rig.lastBox().text,
            QStringLiteral("Diktieren ist jetzt ausgeschaltet. Der Übungstext erscheint nun wieder auf Ihrem Bildschirm."));
        QCOMPARE(rig.lastBox().beepBefore, 10);
        QCOMPARE(rig.lastBox().title, QStringLiteral("Information"));
        QVERIFY(!state.dictationMode);
        QCOMPARE(rig.w().controlText(305), QStringLiteral("60"));
        QVERIFY(!rig.w().menuAction(515)->isChecked());
        QCOMPARE(state.clickMode, uint8_t(2));
        // Unlike the click mode, the period does not return to the 300 set above.
        QCOMPARE(state.settings.tempoPeriod, int16_t(410));
    }

    void heldIdleKeyClicksOnce()
    {
        Rig rig;
        rig.w().state.clickMode = 1;
        QWidget* target = rig.w().centralWidget();
        sendKey(target, QEvent::KeyPress, false);
        // Each round is a release and a press, both flagged as auto-repeat: ten events that must
        // add no note to that of the first press.
        for (int i = 0; i < 5; ++i) {
            sendKey(target, QEvent::KeyRelease, true);
            sendKey(target, QEvent::KeyPress, true);
        }
        QCOMPARE(rig.services.notes.played.size(), size_t(1));
        // An unflagged release ends the hold, so the next press sounds again and the count goes
        // from 1 to 2.
        sendKey(target, QEvent::KeyRelease, false);
        sendKey(target, QEvent::KeyPress, false);
        QCOMPARE(rig.services.notes.played.size(), size_t(2));
        sendKey(target, QEvent::KeyRelease, false);
    }
};

QTEST_MAIN(DictationTest)
#include "tst_dictation.moc"
