/*
 * Drives the sound dialog by numeric control id and checks the controls, the TrainerState behind
 * them, and the notes, wav files and message boxes that the scripted services record. The dialog
 * writes at different moments: some clicks change the state at once and survive Cancel, while
 * other choices wait for OK. Radio buttons 108 to 111 stand for click modes 1 to 4, so the tests
 * convert between them by subtracting 107. The services live in the Fixture together with the
 * state, and the Fixture is made before the dialog that uses both.
 */
#include "tests/support/ScriptedServices.h"
#include "trainer/core/TrainerState.h"
#include "trainer/lessons/sound/SoundDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// The sound dialog: what it shows, what changes at once, what waits for OK, and its messages.
namespace {

struct Fixture {
    platform::ScriptedServices services;
    TrainerState state;
    // The trailing slash matters, as wav names are joined directly to it: "/prog/" and "Klick.wav"
    // give "/prog/Klick.wav".
    Fixture() { state.programDir = QStringLiteral("/prog/"); }
};

QAbstractButton* button(const SoundDialog& d, int id)
{
    return qobject_cast<QAbstractButton*>(d.control(id));
}
QLineEdit* pitchField(const SoundDialog& d)
{
    return qobject_cast<QLineEdit*>(d.control(105));
}
// True only if all ten controls are in the asked state. With a mixture it returns false for either
// value of enabled, so negating the result is not the same as asking for the opposite.
bool clickControlsEnabled(const SoundDialog& d, bool enabled)
{
    for (int id : { 104, 105, 108, 109, 110, 111, 112, 113, 114, 115 })
        if (d.control(id)->isEnabled() != enabled)
            return false;
    return true;
}
// The two sentences are separated by a bare '\r', which the comparison with the box text includes.
const QString pitchMessage
    = QStringLiteral("Fehler beim selbstdefinierten Ton.\rBitte geben Sie für die Tonhöhe Zahlen zwischen 1 und 80 ein!");

} // namespace

class SoundDialogTest : public QObject {
    Q_OBJECT
private slots:
    void setUpShowsTheValues()
    {
        Fixture fx;
        fx.state.settings.errorSound = false;
        fx.state.settings.clickPitch = 33;
        // Button 114 shows the opposite of autoTempo, so false here means that it is ticked.
        fx.state.settings.autoTempo = false;
        // Mode 3 belongs to radio button 110, since 107 + 3 = 110.
        fx.state.clickMode = 3;
        SoundDialog d(fx.state);
        QCOMPARE(d.objectName(), QStringLiteral("TON"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Ton-Einstellungen"));
        QVERIFY(button(d, 101)->isChecked());
        QVERIFY(!button(d, 102)->isChecked());
        QVERIFY(button(d, 103)->isChecked());
        QCOMPARE(pitchField(d)->text(), QStringLiteral("33"));
        QVERIFY(button(d, 110)->isChecked());
        QVERIFY(button(d, 112)->isChecked());
        QVERIFY(button(d, 114)->isChecked());
        QVERIFY(!button(d, 114)->isEnabled()); // "konst. Tempo" only with the metronome
        QVERIFY(button(d, 200) && button(d, 1) && button(d, 2));
    }

    void keyClickOffGreysTheClickUntilTicked()
    {
        Fixture fx;
        fx.state.settings.keyClicks = false;
        SoundDialog d(fx.state);
        QVERIFY(clickControlsEnabled(d, false));
        // Ticking opens all ten controls, 114 among them, although the metronome is off in this
        // state.
        button(d, 103)->click();
        QVERIFY(fx.state.settings.keyClicks);
        QVERIFY(clickControlsEnabled(d, true));
        button(d, 2)->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(fx.state.settings.keyClicks); // changed at once, Cancel keeps it
    }

    void metronomeChoosesTheOwnPitch()
    {
        Fixture fx;
        fx.state.clickMode = 2;
        SoundDialog d(fx.state);
        // Choosing the metronome writes to the state at once and also moves the click from mode 2
        // to mode 1, so the radio button changes from 109 to 108.
        button(d, 113)->click();
        QVERIFY(fx.state.settings.metronome);
        QCOMPARE(fx.state.clickMode, uint8_t(1));
        QVERIFY(button(d, 108)->isChecked() && !button(d, 109)->isChecked());
        QVERIFY(button(d, 114)->isEnabled());
        button(d, 114)->click();
        // Going back to 112 greys the constant tempo button but keeps its tick, so the choice is
        // still there if the metronome is chosen again.
        button(d, 112)->click();
        QVERIFY(!button(d, 114)->isEnabled());
        QVERIFY(button(d, 114)->isChecked());
        button(d, 2)->click();
        QVERIFY(fx.state.settings.metronome); // only OK reads the radio buttons back
    }

    void okStoresTheChoice_data()
    {
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("storedPitch");
        // The pitch may be 1 to 80 inclusive. The rows with 0, 81 and a word are refused and leave
        // the preset 70 in the settings.
        QTest::newRow("mode 1, pitch 1") << 108 << "1" << true << 1;
        QTest::newRow("mode 1, pitch 80") << 108 << "80" << true << 80;
        QTest::newRow("mode 1, pitch 0") << 108 << "0" << false << 70;
        QTest::newRow("mode 1, pitch 81") << 108 << "81" << false << 70;
        QTest::newRow("mode 1, no number") << 108 << "hoch" << false << 70;
        // The 0 would be refused in mode 1; in mode 2 the field plays no part, so OK succeeds and
        // 70 stays.
        QTest::newRow("mode 2 never reads the pitch") << 109 << "0" << true << 70;
    }
    void okStoresTheChoice()
    {
        QFETCH(int, radio);
        QFETCH(QString, pitch);
        QFETCH(bool, accepted);
        QFETCH(int, storedPitch);
        Fixture fx;
        SoundDialog d(fx.state);
        button(d, 101)->click();
        button(d, radio)->click();
        pitchField(d)->setText(pitch);
        button(d, 1)->click();
        QCOMPARE(d.result() == QDialog::Accepted, accepted);
        QCOMPARE(int(fx.state.settings.clickPitch), storedPitch);
        // This and the next check hold in the refused rows too: a bad pitch blocks closing and its
        // own storing, but not the mode or the switch for message sounds.
        QCOMPARE(fx.state.clickMode, uint8_t(radio - 107));
        QVERIFY(!fx.state.settings.messageSounds);
        QCOMPARE(fx.services.dialogs.boxes.size(), size_t(accepted ? 0 : 1));
        if (!accepted) {
            const auto& box = fx.services.dialogs.boxes.back();
            QCOMPARE(box.text, pitchMessage);
            QCOMPARE(box.title, QStringLiteral("INFO"));
            QCOMPARE(box.style, platform::mb::Ok | platform::mb::IconExclamation);
        }
    }

    void okReadsMetronomeAndConstantTempo()
    {
        Fixture fx;
        // The metronome has to be on before the dialog is built; otherwise button 114 is grey, and
        // click() does nothing on a disabled button.
        fx.state.settings.metronome = true;
        SoundDialog d(fx.state);
        button(d, 114)->click();
        button(d, 1)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(fx.state.settings.metronome);
        // Ticking the constant tempo button arrives in the state as autoTempo false.
        QVERIFY(!fx.state.settings.autoTempo);
    }

    void testClick_data()
    {
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<int>("note");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("wav");
        // A note of -1 means that no note is expected, and an empty wav name that no file is
        // played.
        QTest::newRow("own pitch") << 108 << "33" << 33 << 5000 << QString();
        QTest::newRow("invalid pitch") << 108 << "81" << -1 << 0 << QString();
        // Mode 2 plays its own note 17 whatever the field says, so the 81 is neither used nor
        // refused.
        QTest::newRow("per key") << 109 << "81" << 17 << 121 << QString();
        QTest::newRow("spelling") << 110 << "" << -1 << 0 << "/prog/~a.wav";
        QTest::newRow("wav file") << 111 << "" << -1 << 0 << "/prog/Klick.wav";
    }
    void testClick()
    {
        QFETCH(int, radio);
        QFETCH(QString, pitch);
        QFETCH(int, note);
        QFETCH(int, length);
        QFETCH(QString, wav);
        Fixture fx;
        // Set before the dialog is built, so that it opens with the wanted radio button already
        // on.
        fx.state.clickMode = radio - 107; // a radio already on needs no file choice
        SoundDialog d(fx.state);
        pitchField(d)->setText(pitch);
        // The test button stores a valid pitch by itself: in the first row 33 is in the settings
        // afterwards without OK.
        button(d, 115)->click();
        QCOMPARE(fx.state.clickMode, uint8_t(radio - 107));
        const auto& notes = fx.services.notes.played;
        QCOMPARE(notes.size(), size_t(note < 0 ? 0 : 1));
        if (note >= 0) {
            QCOMPARE(notes[0].note, note);
            QCOMPARE(notes[0].length, length);
            QCOMPARE(notes[0].dots, 2);
        }
        QCOMPARE(fx.services.wav.played, wav.isEmpty() ? std::vector<QString> {} : std::vector<QString> { wav });
        // An invalid pitch is refused, not stored.
        QCOMPARE(int(fx.state.settings.clickPitch), pitch == "33" ? 33 : 70);
        QCOMPARE(fx.services.dialogs.boxes.size(), size_t(pitch == "81" && radio == 108 ? 1 : 0));
    }

    void wavFileChoice_data()
    {
        QTest::addColumn<QString>("chosen"); // relative to the temporary directory; empty = Cancel
        QTest::addColumn<QString>("stored"); // likewise, or a plain name
        // A file in the program directory is stored by its bare name, a file elsewhere with its
        // full path. The '@' stands for the temporary directory, whose path is known only at run
        // time.
        QTest::newRow("program directory") << "prog/Ding.wav" << "Ding.wav";
        QTest::newRow("another directory") << "Musik/Glocke.wav" << "@/Musik/Glocke.wav";
        // Cancelling the file choice keeps the preset name "Klick.wav".
        QTest::newRow("cancel") << "" << "Klick.wav";
    }
    void wavFileChoice()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("prog") && QDir(dir.path()).mkpath("Musik"));
        Fixture fx;
        fx.state.programDir = dir.filePath("prog") + '/';
        if (!chosen.isEmpty()) {
            QFile file(dir.filePath(chosen));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Left unset in the cancel row, which makes the scripted file dialog answer as if
            // nothing had been chosen.
            fx.services.fileDialogs.nextFile = file.fileName();
        }
        const QString workingDir = QDir::currentPath();
        SoundDialog d(fx.state);
        button(d, 111)->click();
        stored.replace('@', dir.path());
        QCOMPARE(QString::fromLatin1(fx.state.settings.clickWav), stored);
        // Rebuilds the full path that should have been played: a stored bare name is relative to
        // the program directory.
        const QString played = stored.startsWith('/') ? stored : fx.state.programDir + stored;
        // One file is played in the cancel row as well, namely the one that was already set.
        QCOMPARE(fx.services.wav.played, std::vector<QString> { played });
        // Choosing a file in another directory must not move the process's working directory.
        QCOMPARE(QDir::currentPath(), workingDir);
        QCOMPARE(fx.services.fileDialogs.openRequests.size(), size_t(1));
        QCOMPARE(fx.services.fileDialogs.openRequests[0].directory, fx.state.programDir);
        QCOMPARE(fx.services.fileDialogs.openRequests[0].filters, QStringList { "Wave-Dateien (*.wav)" });
        QVERIFY(fx.services.dialogs.boxes.empty()); // this machine has sound: no driver question
    }

    void standardResetsTheControlsOnly()
    {
        Fixture fx;
        // These values differ from what the Standard button sets, so a control that isn't reset
        // stands out.
        fx.state.settings.messageSounds = false;
        fx.state.settings.keyClicks = false;
        fx.state.settings.metronome = true;
        fx.state.settings.clickPitch = 20;
        fx.state.clickMode = 4;
        SoundDialog d(fx.state);
        button(d, 200)->click();
        for (int id : { 101, 102, 103, 108, 112 })
            QVERIFY2(button(d, id)->isChecked(), qPrintable(QString::number(id)));
        QVERIFY(!button(d, 111)->isChecked() && !button(d, 113)->isChecked());
        QCOMPARE(pitchField(d)->text(), QStringLiteral("70"));
        QVERIFY(!button(d, 114)->isEnabled()); // grey again with "Tastenanschlag"
        // The click was off when the dialog opened, so these controls were grey and must have been
        // opened by the button.
        for (int id : { 104, 105, 108, 113, 115 })
            QVERIFY2(d.control(id)->isEnabled(), qPrintable(QString::number(id)));
        // The key click switch is the exception and is written at once. The other settings keep
        // their values until OK: the field shows 70 while the state still holds 20.
        QVERIFY(fx.state.settings.keyClicks);
        QVERIFY(!fx.state.settings.messageSounds);
        QVERIFY(fx.state.settings.metronome);
        QCOMPARE(fx.state.settings.clickPitch, int16_t(20));
        QCOMPARE(fx.state.clickMode, uint8_t(4));
    }

    void keyboardAloneReachesEveryControl()
    {
        Fixture fx;
        fx.state.settings.metronome = true; // "konst. Tempo" is open to the keyboard too
        SoundDialog d(fx.state);
        d.show();
        // Until the window is active there may be no focus widget, and the loop below sends its
        // keys to that widget.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QSet<int> reached;
        // Twenty steps are more than the nine controls asked for below, so the focus can come
        // round to each of them wherever it starts.
        for (int i = 0; i < 20; ++i) {
            if (QWidget* w = QApplication::focusWidget())
                reached.insert(w->property("controlId").toInt());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (int id : { 101, 102, 103, 105, 114, 115, 1, 200, 2 })
            QVERIFY2(reached.contains(id), qPrintable(QString::number(id)));
        QTest::keyClick(&d, Qt::Key_S, Qt::AltModifier); // "&Standard"
        QCOMPARE(pitchField(d)->text(), QStringLiteral("70"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(SoundDialogTest)
#include "tst_sounddialog.moc"
