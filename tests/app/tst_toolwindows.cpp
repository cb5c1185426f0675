/*
 * Runs the tool windows from the real main window: the tests build a WindowRig, send commands or
 * keys and check the window's state, its key buttons or the settings file. For a modal dialog the
 * test first queues a handler with answer(), because the dialog is worked and closed inside
 * command(). The finger map and the studio stay open beside the main window and are found among
 * the top-level widgets. Changed settings reach the file through a separate save command, so state
 * and file are checked apart.
 */
#include "platform/DialogControls.h"
#include "platform/Keyboard.h"
#include "tests/support/EngineRig.h"
#include "trainer/app/TrainerWindow.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/lessons/ColourList.h"
#include "trainer/lessons/FingerMapWindow.h"
#include "trainer/lessons/FontColourDialog.h"
#include "trainer/lessons/LessonEditorDialog.h"
#include "trainer/extras/studio/MusicStudio.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The font and colour dialog, the finger map and the lesson editor through the real main window.
namespace {

// A temporary program folder, the scripted services and a shown window with the demo stopped, key
// clicks off and Shift up, so that the tests start from the same state.
struct WindowRig {
    explicit WindowRig(const std::function<void(const QString& ini)>& prepare = {})
    {
        QFile f(dir.filePath(QStringLiteral("FINGRAFO.DAT")));
        if (f.open(QIODevice::WriteOnly))
            f.write("#LEKTION 1\r\nfj\r\nLinke Hand auf a s d f.\r\n \r\n \r\nfff jjj fjf\r\nddd kkk dkd\r\n"
                    "!!! Datei nicht selbst ver\xE4ndern !!!  \r\n\r\n");
        f.close();
        // Must run before the window is made, since start-up takes its settings from the file; a
        // test can thus put its own FINGRAFO.INI in place first.
        if (prepare)
            prepare(ini());
        window = std::make_unique<TrainerWindow>(dir.path());
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
        w().engine.stopDemo();
        w().state.settings.keyClicks = false;
        platform::setScriptedShift(false);
    }
    ~WindowRig() { platform::clearScriptedShift(); }
    TrainerWindow& w() { return *window; }
    QString ini() const { return dir.filePath(QStringLiteral("FINGRAFO.INI")); }
    QByteArray iniBytes() const
    {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Queues work for a coming dialog. The static_cast is unchecked, so Dialog must be the type
    // that the next command really opens.
    template <typename Dialog>
    void answer(std::function<void(Dialog&)> work)
    {
        services.dialogs.dialogHandlers.push_back([work](QDialog& d) { work(static_cast<Dialog&>(d)); });
    }
    // Key buttons have the character code as their control id, so 'x' or '3' can be passed as it
    // is.
    bool keyDown(int id) const { return qobject_cast<QPushButton*>(window->control(id))->isDown(); }
    // Only a visible map counts: a closed one that still exists as a widget gives null, just as no
    // map at all does.
    FingerMapWindow* fingerMap() const
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* map = qobject_cast<FingerMapWindow*>(top); map && map->isVisible())
                return map;
        return nullptr;
    }

    // Members are destroyed in reverse order: the window goes first, while its services and its
    // folder still exist.
    QTemporaryDir dir;
    platform::ScriptedServices services;
    bool exposed = false;
    std::unique_ptr<TrainerWindow> window;
};

void press(QDialog& d, int id)
{
    qobject_cast<QPushButton*>(findControl(&d, id))->click();
}

} // namespace

class ToolWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void defaultsThenCancelLeaveTheSettingsFileAsItWas()
    {
        Settings own;
        own.runningFontName = "Liberation Serif";
        own.runningFontSize = 26;
        own.keyboardFontName = "Liberation Sans";
        own.runningTextBackground = 0xFFFFFF;
        own.keyboardBackground = 3;
        own.runningTextColour = 1;
        own.keyClicks = false; // as the rig sets it after start-up
        WindowRig rig([&](const QString& ini) { QVERIFY(saveSettings(own, own.configuredClickMode, ini)); });
        const QByteArray before = rig.iniBytes();
        // iniBytes() gives an empty array when the file cannot be read; this check keeps the
        // comparison below from passing on two empty arrays.
        QVERIFY(before.contains("TColor=3"));

        // Button 200 puts the defaults into the dialog and button 2 leaves it without taking them
        // over, so the save that follows must write the very bytes that were there before.
        rig.answer<FontColourDialog>([](FontColourDialog& d) {
            press(d, 200);
            press(d, 2);
        });
        rig.w().command(CommandId::fontColour);
        rig.w().command(CommandId::saveSettings);
        QCOMPARE(rig.iniBytes(), before);

        rig.answer<FontColourDialog>([](FontColourDialog& d) {
            press(d, 200);
            qobject_cast<QCheckBox*>(findControl(&d, 105))->setChecked(false);
            press(d, 1);
        });
        rig.w().command(CommandId::fontColour);
        QCOMPARE(rig.iniBytes(), before); // nothing is written before the save command
        rig.w().command(CommandId::saveSettings);
        Settings saved;
        loadSettings(saved, rig.ini());
        const Settings defaults;
        QCOMPARE(saved.runningFontName, QByteArray("Courier New"));
        QCOMPARE(saved.runningFontSize, defaults.runningFontSize);
        QCOMPARE(saved.runningFontWeight, defaults.runningFontWeight);
        QCOMPARE(saved.keyboardFontName, QByteArray("System"));
        QCOMPARE(saved.keyboardFontSize, defaults.keyboardFontSize);
        QCOMPARE(saved.runningTextBackground, 12632256);
        QCOMPARE(saved.keyboardBackground, 1);
        QCOMPARE(saved.runningTextColour, 0);
    }

    void secondPatternFillsTheMainWindow()
    {
        WindowRig rig;
        rig.answer<FontColourDialog>([](FontColourDialog& d) {
            // findData looks for the stored pattern number 2, not for a row, so the test does not
            // depend on the order of the list.
            auto* list = qobject_cast<ColourList*>(findControl(&d, 104));
            list->setCurrentIndex(list->findData(2));
            press(d, 1);
        });
        rig.w().command(CommandId::fontColour);
        QCOMPARE(rig.w().state.settings.keyboardBackground, 2);
        QCOMPARE(rig.w().backgroundBrush().textureImage(), backgroundPattern(2));
        // RGB32 makes every pixel opaque, so pixel() can be compared with the pattern directly.
        // Equal coordinates on both sides mean that the tiling must start at the corner of the
        // client area.
        const QImage client = rig.w().centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage pattern = backgroundPattern(2);
        // The corner above the strip and left of it shows nothing but the background.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                QCOMPARE(client.pixel(x, y), pattern.pixel(x, y));
    }

    void fingerMapClosedByItsCloseBoxReleasesEveryKey()
    {
        WindowRig rig;
        rig.w().command(CommandId::fingerMap);
        FingerMapWindow* map = rig.fingerMap();
        QVERIFY(map);
        qobject_cast<QPushButton*>(map->control(452))->click();
        for (char c : { 'x', 's', 'w', '3' })
            QVERIFY(rig.keyDown(uchar(c)));
        QVERIFY(!rig.keyDown('a'));
        QTRY_VERIFY(!rig.keyDown('x')); // the blink timer dims them within two ticks

        // Space and Start do nothing while the map is open.
        rig.w().command(' ');
        rig.w().command(CommandId::start);
        QVERIFY(!rig.w().state.exerciseRunning);
        QVERIFY(rig.services.dialogs.boxes.empty());

        // Waits for the lit half of the blink, so that close() meets keys that are really down and
        // has something to release.
        QTRY_VERIFY(rig.keyDown('x'));
        map->close();
        // A key is shown down for a few frames at the least, then released.
        for (char c : { 'x', 's', 'w', '3' })
            QTRY_VERIFY(!rig.keyDown(uchar(c)));
        QVERIFY(!rig.w().state.fingerMapOpen);
        // A further blink tick after closing would press the keys again; the wait gives it time to
        // show up.
        QTest::qWait(250);
        QVERIFY(!rig.keyDown('x'));
        QVERIFY(!rig.fingerMap());

        rig.w().command(' ');
        QVERIFY(rig.w().state.exerciseRunning);
    }

    void openingTheMenuClosesTheFingerMap()
    {
        WindowRig rig;
        rig.w().command(CommandId::fingerMap);
        QVERIFY(rig.w().state.fingerMapOpen);
        QMenu* tools = rig.w().menuBar()->actions().at(3)->menu();
        QVERIFY(tools);
        // The signal is emitted by hand, so no popup opens and takes the input. The flag must have
        // changed on return, while the map itself may vanish with a later event.
        emit tools->aboutToShow();
        QVERIFY(!rig.w().state.fingerMapOpen);
        QTRY_VERIFY(!rig.fingerMap());
    }

    void keysReachTheWindowWhenTheMenuBarKeptTheFocus()
    {
        // After a menu command chosen with the keyboard the bar keeps the focus without an active
        // item; the space bar must still start the exercise.
        WindowRig rig;
        rig.w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
        rig.w().menuBar()->setFocus(Qt::MenuBarFocusReason);
        QCOMPARE(QApplication::focusWidget(), rig.w().menuBar());
        QVERIFY(!rig.w().menuBar()->activeAction());
        QTest::keyClick(rig.w().menuBar(), Qt::Key_Space, Qt::NoModifier);
        QVERIFY(rig.w().state.exerciseRunning);
    }

    void studioKeysPlayWhileTheStudioHasTheFocus()
    {
        // Tab and the space bar are piano keys: in the studio they must sound, not move the focus
        // or press the focused button.
        WindowRig rig;
        rig.w().command(CommandId::studio);
        MusicStudio* studio = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<MusicStudio*>(top); s && s->isVisible())
                studio = s;
        QVERIFY(studio);
        studio->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(studio));
        QWidget* play = studio->control(600);
        play->setFocus();
        // Press and release are sent apart, so that label 612 is read while the key is still down.
        QTest::keyPress(play, Qt::Key_Tab);
        QCOMPARE(static_cast<QLabel*>(studio->control(612))->text(), QStringLiteral("25"));
        QTest::keyRelease(play, Qt::Key_Tab);
        QCOMPARE(studio->focusWidget(), play);
        QTest::keyClick(play, Qt::Key_Space);
        // Space would click the focused button and start playing if the studio did not take the
        // key first.
        QVERIFY(!studio->isPlaying());
    }

    void lessonEditorLeavesTheLessonItShowed()
    {
        WindowRig rig;
        rig.answer<LessonEditorDialog>([](LessonEditorDialog& d) {
            // One page step moves the editor on to lesson 10. Button 2 then closes it, and the
            // main window must show the lesson last seen there, in the state as well as in the
            // field.
            qobject_cast<QScrollBar*>(findControl(&d, 306))->triggerAction(QAbstractSlider::SliderPageStepAdd);
            press(d, 2);
        });
        rig.w().command(CommandId::lessonEditor);
        QCOMPARE(rig.services.dialogs.dialogsRun.back(), QStringLiteral("NEUELEKTION"));
        QCOMPARE(int(rig.w().state.lessonNumber), 10);
        QCOMPARE(rig.w().controlText(ControlId::lessonField), QStringLiteral("10"));
    }
};

QTEST_MAIN(ToolWindowsTest)
#include "tst_toolwindows.moc"
