/*
 * Drives the finger drill dialog through its numbered controls and checks what OK, Cancel and the
 * information button do to the drill settings. The dialog writes its entries into the shared
 * trainer state when OK is pressed, even if it then refuses them, so Cancel has to restore the
 * earlier choice. Message boxes are recorded by the scripted services instead of being shown. The
 * last two tests open the dialog through command 512, where a handler queued beforehand plays the
 * user and the test then checks the method, the timer and the commands sent.
 */
#include "tests/support/EngineRig.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/exercise/FeatureContext.h"
#include "trainer/lessons/FingerDialog.h"
#include "trainer/lessons/TextSetupFeature.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The cast yields null for a control of another class, and callers dereference the result
// directly. Pass check box numbers only: 121 to 130 for fingers 1 to 10, and 136 for the digits.
QCheckBox* box(FingerDialog& d, int id)
{
    return qobject_cast<QCheckBox*>(d.control(id));
}
QLineEdit* field(FingerDialog& d, int id)
{
    return qobject_cast<QLineEdit*>(d.control(id));
}
// click() runs the button's connected action at once and needs no visible dialog, so the result
// can be checked on the next line.
void press(FingerDialog& d, int id)
{
    qobject_cast<QPushButton*>(d.control(id))->click();
}

// The feature on the engine rig, as the trainer registers it.
struct FeatureRig {
    // Members are built in this order: the context refers to the rig and the feature takes the
    // context, so neither may move up. The commands are registered in the constructor body, when
    // the router exists too.
    EngineRig rig;
    FeatureContext context { rig.state, rig.engine, rig.host };
    TextSetupFeature feature { context };
    CommandRouter router;
    FeatureRig() { feature.registerCommands(router); }
    // Queue the handler before dispatching the command, because it is called while the dialog
    // runs. The cast is unchecked and relies on the command opening a FingerDialog.
    void onFingerDialog(std::function<void(FingerDialog&)> handler)
    {
        rig.services.dialogs.dialogHandlers.push_back(
            [handler](QDialog& dialog) { handler(static_cast<FingerDialog&>(dialog)); });
    }
};

} // namespace

class FingerDialogTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheDrillSettings()
    {
        platform::ScriptedServices services;
        TrainerState state;
        state.drill.selectedFingers[1] = true;
        state.drill.selectedFingers[8] = true;
        state.drill.includeDigits = true;
        state.drill.spacing = 10000;
        state.drill.drillLength = -2; // shown as the 16-bit number it is
        FingerDialog d(state);
        QCOMPARE(d.objectName(), QStringLiteral("FINGER"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Gezieltes Tiptraining"));
        // Finger f has box 120 + f, so fingers 1 and 8 are boxes 121 and 128. Comparing the ten
        // boxes also catches a tick on the wrong finger.
        for (int f = 1; f <= 10; ++f)
            QCOMPARE(box(d, 120 + f)->isChecked(), f == 1 || f == 8);
        QCOMPARE(box(d, 125)->text(), QStringLiteral("Daumen"));
        QCOMPARE(box(d, 130)->text(), QStringLiteral("Kleiner Finger"));
        QVERIFY(box(d, 136)->isChecked());
        QCOMPARE(field(d, 131)->text(), QStringLiteral("10000"));
        // 65536 - 2 = 65534, the unsigned reading of the same 16 bits.
        QCOMPARE(field(d, 134)->text(), QStringLiteral("65534"));
        QVERIFY(d.control(135) && d.control(1) && d.control(2));
    }

    void fieldsOnOk_data()
    {
        QTest::addColumn<QString>("spacingEntry");
        QTest::addColumn<QString>("lengthEntry");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("drillLength");
        QTest::newRow("numbers taken") << "5"
                                       << "120" << 5 << 120;
        // Unusable entries fall back to a spacing of 10000 and a length of 1 instead of being
        // refused.
        QTest::newRow("empty fields") << ""
                                      << "" << 10000 << 1;
        QTest::newRow("zero") << "0"
                              << "0" << 10000 << 1;
        QTest::newRow("negative") << "-3"
                                  << "-3" << 10000 << 1;
        // The whole entry must be a number: "3x" is not taken as 3.
        QTest::newRow("not a number") << "drei"
                                      << "3x" << 10000 << 1;
        QTest::newRow("largest 16-bit numbers") << "32767"
                                                << "32767" << 32767 << 32767;
        // The two fields treat a number that is too large differently: the spacing falls back to
        // 10000, the length is held at 32767. Cut down to 16 bits, 32768 would become -32768 and
        // 40000 would become -25536.
        QTest::newRow("beyond 16 bits no wrap") << "32768"
                                                << "40000" << 10000 << 32767;
        // These don't fit a 32-bit integer either, yet the length must still count as too large
        // and give 32767, not as unreadable and give 1.
        QTest::newRow("far beyond 32 bits") << "99999999999"
                                            << "99999999999" << 10000 << 32767;
    }
    void fieldsOnOk()
    {
        QFETCH(QString, spacingEntry);
        QFETCH(QString, lengthEntry);
        QFETCH(int, spacing);
        QFETCH(int, drillLength);
        platform::ScriptedServices services;
        TrainerState state;
        FingerDialog d(state);
        // OK refuses a choice without fingers, so one is ticked to let the two number fields be
        // tested alone.
        box(d, 127)->setChecked(true);
        field(d, 131)->setText(spacingEntry);
        field(d, 134)->setText(lengthEntry);
        press(d, 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(int(state.drill.spacing), spacing);
        QCOMPARE(int(state.drill.drillLength), drillLength);
    }

    void noFingerIsRefusedAndCancelPutsBackTheOldChoice()
    {
        // The services are not handed to the dialog and still record its boxes, so they have to
        // exist before the dialog does anything.
        platform::ScriptedServices services;
        TrainerState state;
        state.settings.messageSounds = true;
        state.drill.selectedFingers[4] = true;
        // A copy from before the dialog exists, because the dialog changes state.drill itself.
        const FingerDrillSettings before = state.drill;
        FingerDialog d(state);
        // Box 124 is the one finger ticked at the start, so after this none is left.
        box(d, 124)->setChecked(false);
        box(d, 136)->setChecked(true);
        field(d, 131)->setText("7");
        press(d, 1);

        // Rejected is 0, which a dialog that is still open reports as well. The check therefore
        // says that OK did not accept, not that the dialog closed.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(services.dialogs.boxes.size(), size_t(1));
        const auto& refusal = services.dialogs.boxes.back();
        QCOMPARE(refusal.text, QStringLiteral("Bitte wählen Sie mindestens einen Finger aus!"));
        QCOMPARE(refusal.title, QStringLiteral("Das geht so nicht !"));
        QCOMPARE(refusal.style, platform::mb::Ok | platform::mb::IconStop);
        QCOMPARE(refusal.beepBefore, 20);
        QVERIFY(!state.drill.selectedFingers[4]); // the refused entries stay while the dialog is open

        press(d, 2);
        QCOMPARE(state.drill.selectedFingers, before.selectedFingers);
        QCOMPARE(state.drill.includeDigits, false);
        // The spacing of a fresh state, not the 7 typed above. The digits switch likewise returns
        // to its starting value.
        QCOMPARE(int(state.drill.spacing), 3);
    }

    void aThumbAloneIsAccepted()
    {
        platform::ScriptedServices services;
        TrainerState state;
        FingerDialog d(state);
        box(d, 126)->setChecked(true);
        press(d, 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(services.dialogs.boxes.empty());
        // Box 126 belongs to finger 6. No other finger may be ticked along with it.
        for (int f = 1; f <= 10; ++f)
            QCOMPARE(state.drill.selectedFingers[size_t(f)], f == 6);
    }

    void infoShowsTheKeysOfEachFinger()
    {
        platform::ScriptedServices services;
        TrainerState state;
        state.settings.messageSounds = true;
        FingerDialog d(state);
        press(d, 135);
        QCOMPARE(services.dialogs.boxes.size(), size_t(1));
        const auto& info = services.dialogs.boxes.back();
        QVERIFY(info.text.startsWith(QStringLiteral("Linke Hand : \n   Kleiner Finger :\ty a q\n")));
        QVERIFY(info.text.endsWith(
            QStringLiteral("   Daumen :\n\nRechte Hand : \n   Daumen :\tLeertaste\n   Zeigefinger :\tn m h j z u\n"
                           "   Mittelfinger :\t,   k i\n   Ringfinger :\t. l o\n"
                           "   Kleiner Finger :\t- ö ä # p ü +\n")));
        QCOMPARE(info.title, QStringLiteral("Information"));
        QCOMPARE(info.style, platform::mb::Ok);
        QCOMPARE(info.beepBefore, 50);
        // Still the initial result: the information button leaves the dialog open.
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void okSwitchesToTheDrillAndStarts()
    {
        FeatureRig fx;
        // Any lesson other than 1 would do, so that the reset to 1 by the switch to the drill can
        // be seen.
        fx.rig.state.lessonNumber = 9;
        fx.onFingerDialog([](FingerDialog& d) {
            box(d, 124)->setChecked(true);
            press(d, 1);
        });
        QVERIFY(fx.router.dispatch(512));
        QCOMPARE(fx.rig.services.dialogs.dialogsRun.front(), QStringLiteral("FINGER"));
        QCOMPARE(fx.rig.state.method, TrainingMethod::fingerDrill);
        QCOMPARE(int(fx.rig.state.lessonNumber), 1);
        QCOMPARE(fx.rig.host.checkMarks[512], true);
        // Command 501 goes out exactly once, after the method has changed.
        QCOMPARE(fx.rig.host.commands, std::vector<int> { 501 });
    }

    void cancelKeepsTheMethodAndResumesTheRunningText()
    {
        FeatureRig fx;
        fx.rig.state.exerciseRunning = true;
        // Differs from the 90 the timer is started with, so the 250 found at the end shows that
        // the period was taken from the settings on resuming.
        fx.rig.state.settings.tempoPeriod = 250;
        fx.rig.host.startTimer(TimerId::runningText, 90);
        fx.onFingerDialog([&fx](FingerDialog& d) {
            // A failing QVERIFY returns from this lambda only, but the test still counts as
            // failed. Timer 100 is the running text timer started above.
            QVERIFY(!fx.rig.host.timerRunning(100)); // paused while the dialog is open
            press(d, 2);
        });
        fx.router.dispatch(512);
        QCOMPARE(fx.rig.state.method, TrainingMethod::lessons);
        QVERIFY(fx.rig.host.commands.empty());
        QCOMPARE(fx.rig.host.timerPeriod(100), 250);
    }
};

QTEST_MAIN(FingerDialogTest)
#include "tst_fingerdialog.moc"
