/*
 * Opens the finger map through its menu command and checks which keys of the fake host's keyboard
 * it lights for each finger button. The host logs every highlight call, and the fixture replays
 * that log to find the keys still lit. Blinking is tested by calling the tick directly, without
 * waiting for the timer. Whichever way the window closes, it must release its keys and clear the
 * open flag, which otherwise keeps exercises from starting.
 */
#include "tests/support/EngineRig.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/lessons/FingerMapFeature.h"
#include "trainer/lessons/FingerMapWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <map>
#include <set>

namespace {

struct Fixture {
    // The rig comes first because the context refers to its state, engine and host, and the
    // feature in turn needs the context.
    EngineRig rig;
    CommandRouter router;
    FeatureContext context { rig.state, rig.engine, rig.host };
    FingerMapFeature feature { context };

    Fixture() { feature.registerCommands(router); }

    // The command toggles: sent while the map is open, it closes it. Call this only with the map
    // closed. The pointer stays valid until the closed window is deleted from the event loop.
    FingerMapWindow* open()
    {
        router.dispatch(idOf(CommandId::fingerMap));
        return feature.window();
    }
    // The keys shown pressed after everything the window did so far.
    std::set<int> litKeys() const
    {
        // The log holds switching on and off in order, and the later entry for a key overwrites
        // the earlier one. On, off, on for 'x' leaves x lit, while on, off leaves it dark.
        std::map<int, bool> last;
        for (const auto& [id, on] : rig.host.highlights)
            last[id] = on;
        std::set<int> lit;
        for (const auto& [id, on] : last)
            if (on)
                lit.insert(id);
        return lit;
    }
};

void click(FingerMapWindow& w, int id)
{
    qobject_cast<QPushButton*>(w.control(id))->click();
}

std::set<int> keys(QByteArrayView characters, std::initializer_list<int> named = {})
{
    // Characters become their unsigned byte values, so 0xF6 is key 246 and not -10 where char is
    // signed. Keys without a character are passed by number in the second argument.
    std::set<int> s(named);
    for (char c : characters)
        s.insert(uchar(c));
    return s;
}

} // namespace

class FingerMapTest : public QObject {
    Q_OBJECT
private slots:
    void fingersLightTheirKeysAndNameThem_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<std::set<int>>("lit");
        QTest::addColumn<QString>("text");
        QTest::newRow("left little") << 451 << "Kleiner" << keys("<yaq12^", { 9, 350, 351, 352, 353 })
                                     << "Die Tasten des kleinen Fingers der linken Hand";
        QTest::newRow("left ring") << 452 << "Ring-" << keys("xsw3") << "Die Tasten des Ringfingers der linken Hand";
        QTest::newRow("left middle") << 453 << "Mittel-" << keys("cde4")
                                     << "Die Tasten des Mittelfingers der linken Hand";
        QTest::newRow("left index") << 454 << "Zeige-" << keys("vbfgrt56")
                                    << "Die Tasten des Zeigefingers der linken Hand";
        QTest::newRow("thumb") << 455 << "Daumen" << std::set<int> { 32 } << "Die Leertaste ist für den rechten Daumen";
        QTest::newRow("right index") << 457 << "Zeige-" << keys("nmjhzu78")
                                     << "Die Tasten des Zeigefingers der rechten Hand";
        QTest::newRow("right middle") << 458 << "Mittel-" << keys(",ki9")
                                      << "Die Tasten des Mittelfingers der rechten Hand";
        QTest::newRow("right ring") << 459 << "Ring-" << keys(".lo0") << "Die Tasten des Ringfingers der rechten Hand";
        // The characters are Windows-1252 bytes: ö, ä, ü, ß and the acute accent are written as
        // escapes so that the encoding of the source doesn't change them.
        QTest::newRow("right little") << 460 << "Kleiner" << keys("-\xF6\xE4#p\xFC+\xDF\xB4", { 8, 140, 354, 355, 356 })
                                      << "Die Tasten des Kleinen Fingers der rechten Hand";
    }
    void fingersLightTheirKeysAndNameThem()
    {
        QFETCH(int, button);
        QFETCH(QString, label);
        QFETCH(std::set<int>, lit);
        QFETCH(QString, text);
        Fixture fx;
        FingerMapWindow* w = fx.open();
        QVERIFY(w);
        QCOMPARE(qobject_cast<QPushButton*>(w->control(button))->text(), label);
        click(*w, button);
        QCOMPARE(fx.litKeys(), lit);
        // The log accepts any number, so a lit key must also exist as a control on the host.
        // Otherwise a wrong number in both table and window would go unnoticed.
        for (int key : lit)
            QVERIFY2(fx.rig.host.hasControl(key), qPrintable(QString::number(key)));
        QCOMPARE(fx.rig.host.stripText, text);
        // Closed while the fixture is alive, since closing switches off keys on its host.
        w->closeMap();
    }

    void keysBlinkWithEveryTickAndTheTextIsWrittenOncePerClick()
    {
        Fixture fx;
        FingerMapWindow* w = fx.open();
        QVERIFY(fx.rig.state.fingerMapOpen);
        QVERIFY(w->isBlinking());
        QCOMPARE(FingerMapWindow::blinkPeriodMs, 100);
        // Ticks before any click light nothing.
        w->blink();
        w->blink();
        QVERIFY(fx.rig.host.highlights.empty());

        click(*w, 452);
        // Counted after the click, so that the four ticks below must not write the text again.
        const int strips = fx.rig.host.strips;
        std::vector<std::set<int>> seen;
        for (int tick = 0; tick < 4; ++tick) {
            // Called directly: the test doesn't return to the event loop here, so the window's own
            // timer can't add ticks in between.
            w->blink();
            seen.push_back(fx.litKeys());
        }
        const std::set<int> ring = keys("xsw3");
        // The flag starts off, so the first tick lights the keys (already lit) and the second dims them.
        QCOMPARE(seen, (std::vector<std::set<int>> { ring, {}, ring, {} }));
        QCOMPARE(fx.rig.host.strips, strips);

        // Another finger takes over: the first one's keys go dark.
        click(*w, 460);
        // x belongs to the left ring finger clicked before. It must go dark at the click, without
        // waiting for a tick.
        QVERIFY(fx.litKeys().count('x') == 0);
        QCOMPARE(fx.rig.host.stripText, QStringLiteral("Die Tasten des Kleinen Fingers der rechten Hand"));
        w->closeMap();
    }

    void everyWayOfClosingReleasesTheKeys_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("menu command again") << "command";
        QTest::newRow("main menu opened") << "menu";
        QTest::newRow("close box") << "close";
        QTest::newRow("Esc") << "escape";
    }
    void everyWayOfClosingReleasesTheKeys()
    {
        QFETCH(QString, way);
        Fixture fx;
        // The window is deleted some time after closing. QPointer then turns null, where a plain
        // pointer would dangle.
        QPointer<FingerMapWindow> w = fx.open();
        // Shown first, so that the check for invisibility below proves something, and so that the
        // close box and Esc act on a visible window.
        w->show();
        click(*w, 451);
        QVERIFY(!fx.litKeys().empty());
        if (way == "command")
            fx.router.dispatch(idOf(CommandId::fingerMap));
        else if (way == "menu")
            fx.router.menuOpened();
        else if (way == "close")
            w->close();
        else
            QTest::keyClick(w.data(), Qt::Key_Escape);
        // These checks come before the event loop runs again, because the closed window still
        // exists until then and w can be used.
        QVERIFY(fx.litKeys().empty());
        QVERIFY(!fx.rig.state.fingerMapOpen);
        QVERIFY(!w->isBlinking());
        QVERIFY(!w->isVisible());
        // Runs the event loop until the deferred deletion has happened. From here on w must not be
        // dereferenced.
        QTRY_VERIFY(w.isNull());
        QCOMPARE(fx.feature.window(), nullptr);

        // Closed, the map stays closed when the menu opens, and the next command opens it anew.
        fx.router.menuOpened();
        // Works as a fresh opening only if the menu call before it left the map closed, since the
        // command toggles.
        QVERIFY(fx.open());
        QVERIFY(fx.rig.state.fingerMapOpen);
    }

    void startIsRefusedWhileOpen()
    {
        Fixture fx;
        // With a lesson at hand, the refusal can come only from the open map and not from a
        // missing text.
        fx.rig.addLesson(1, "fff jjj", "ddd kkk");
        fx.open();
        fx.rig.press(' ');
        QVERIFY(!fx.rig.state.exerciseRunning);
        // The engine is asked directly as well, so the refusal doesn't depend on the key handling.
        // It is silent: no message box may appear.
        fx.rig.engine.startExercise();
        QVERIFY(!fx.rig.state.exerciseRunning);
        QVERIFY(fx.rig.services.dialogs.boxes.empty());

        // The second command closes the map, after which the same blank starts the exercise.
        fx.router.dispatch(idOf(CommandId::fingerMap));
        fx.rig.press(' ');
        QVERIFY(fx.rig.state.exerciseRunning);
    }
};

QTEST_MAIN(FingerMapTest)
#include "tst_fingermap.moc"
