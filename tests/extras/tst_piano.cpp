/*
 * Drives the piano through the command router and the engine's key hooks, and looks at the notes
 * played and the captions on the scripted host. Dispatching the piano command turns the mode on at
 * octave 3; from then on a key press sounds a note, changes the octave or does nothing, and a
 * release ends the sound. Opening a menu ends the mode and restores the captions. Time comes from
 * the scripted clock, so the sustain test has to move it and let the event loop run as well.
 */
#include "tests/support/EngineRig.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/exercise/FeatureContext.h"
#include "trainer/extras/piano/PianoFeature.h"

#include <QTest>

namespace {
constexpr int tab = 9;
constexpr int enter = 140;
constexpr int backspace = 8;

// The order of the members matters: context refers to rig and piano to context, so each must be
// built after the one it uses. The commands are registered in the constructor's body, when router
// exists too.
struct PianoRig {
    PianoRig()
    {
        // The captions the keyboard had before the piano, to see them come back.
        rig.host.texts[tab] = QStringLiteral("Tab");
        rig.host.texts['a'] = QStringLiteral("a");
        rig.host.texts['x'] = QStringLiteral("x");
        rig.host.texts[350] = QStringLiteral("Chaps");
        rig.host.texts[32] = QStringLiteral("STARTEN mit Leertaste");
        piano.registerCommands(router);
    }
    // A key pressed and let go after heldMs.
    void tap(int key, uint32_t heldMs = 50)
    {
        // The clock moves between press and release, so the key counts as held without any real
        // waiting.
        rig.press(key);
        rig.services.clock.advance(heldMs);
        rig.engine.hooks.instrumentKeyUp(key);
    }

    EngineRig rig;
    FeatureContext context { rig.state, rig.engine, rig.host };
    PianoFeature piano { context };
    CommandRouter router;
};
} // namespace

class TestPiano : public QObject {
    Q_OBJECT
private slots:
    // octaveKeys are tapped before the key itself: x goes up one octave, < goes down one.
    void keyPlaysItsNote_data()
    {
        QTest::addColumn<QByteArray>("octaveKeys");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("note");
        QTest::newRow("Tab is c") << QByteArray() << tab << "c" << 25;
        QTest::newRow("1 is cis") << QByteArray() << int('1') << "cis" << 26;
        QTest::newRow("t is a 440") << QByteArray() << int('t') << "a" << 34;
        QTest::newRow("Enter is h") << QByteArray() << enter << "h" << 48;
        QTest::newRow("Backspace is ais") << QByteArray() << backspace << "ais" << 47;
        QTest::newRow("space bar plays like acute") << QByteArray() << 32 << "gis" << 45;
        QTest::newRow("acute") << QByteArray() << 0xB4 << "gis" << 45;
        QTest::newRow("Tab at octave 1") << QByteArray("<<") << tab << "c" << 1;
        // The octave stops at 1: four steps down from 3 give the same note 1 as two.
        QTest::newRow("below octave 1 stays") << QByteArray("<<<<") << tab << "c" << 1;
        // Three of the five steps reach octave 6 and the others change nothing; Enter then gives 5
        // * 12 + 24 = 84.
        QTest::newRow("Enter at octave 6 is the top") << QByteArray("xxxxx") << enter << "h" << 84;
        QTest::newRow("home row key is silent") << QByteArray() << int('a') << "" << 0;
    }
    void keyPlaysItsNote()
    {
        QFETCH(QByteArray, octaveKeys);
        QFETCH(int, key);
        QFETCH(QString, name);
        QFETCH(int, note);
        PianoRig p;
        p.router.dispatch(idOf(CommandId::piano));
        // uchar keeps a character above 127 from becoming a negative key number where char is
        // signed.
        for (char c : octaveKeys)
            p.tap(uchar(c));
        // Cleared after the octave keys, so that whatever is found below comes from the one key
        // under test.
        p.rig.services.notes.played.clear();
        p.rig.host.texts[401].clear();
        p.rig.press(key);
        QCOMPARE(p.rig.host.stripText, QStringLiteral("»") + name); // the strip marks its start
        QVERIFY(!p.rig.state.exerciseRunning); // the space bar starts nothing
        if (note == 0) {
            QVERIFY(p.rig.services.notes.played.empty());
        }
        else {
            QVERIFY(!p.rig.services.notes.played.empty());
            QCOMPARE(p.rig.services.notes.played.front().note, note);
            QCOMPARE(p.rig.host.texts[401], QString::number(note));
        }
    }

    // While the piano is on, note keys show their note, the octave keys < and >, the space bar the
    // octave, and keys without a use nothing.
    void captionsAndOctaves()
    {
        PianoRig p;
        auto& texts = p.rig.host.texts;
        p.router.dispatch(idOf(CommandId::piano));
        QVERIFY(p.rig.state.pianoMode);
        QCOMPARE(texts[tab], QStringLiteral("c"));
        QCOMPARE(texts['1'], QStringLiteral("cis"));
        QCOMPARE(texts[enter], QStringLiteral("h"));
        QCOMPARE(texts['a'], QString());
        QCOMPARE(texts[350], QString());
        QCOMPARE(texts['x'], QStringLiteral(">"));
        QCOMPARE(texts['<'], QStringLiteral("<"));
        QCOMPARE(texts[32], QStringLiteral("OKTAVE 3"));
        QCOMPARE(p.rig.host.status[3], QStringLiteral("Eingestrichene und zweigestrichene Oktave"));

        // One tap more than needed: octave 6 is reached after three, and the fourth must leave it
        // there.
        for (int i = 0; i < 4; ++i)
            p.tap('x');
        QCOMPARE(texts[32], QStringLiteral("OKTAVE 6"));
        QCOMPARE(p.rig.host.status[3], QStringLiteral("Viergestrichene und fünfgestrichene Oktave"));
        QCOMPARE(texts[121], QStringLiteral("6"));
        QVERIFY(p.rig.services.notes.played.empty()); // octave keys sound nothing

        // Any menu ends the piano and gives every key its caption back.
        p.router.menuOpened();
        QVERIFY(!p.rig.state.pianoMode);
        QCOMPARE(texts[tab], QStringLiteral("Tab"));
        QCOMPARE(texts['a'], QStringLiteral("a"));
        QCOMPARE(texts['x'], QStringLiteral("x"));
        QCOMPARE(texts[350], QStringLiteral("Chaps"));
        QCOMPARE(texts[351], QStringLiteral("Shift"));
        QCOMPARE(texts[32], QStringLiteral("STARTEN mit Leertaste"));
        QCOMPARE(p.rig.host.stripText, QStringLiteral("»Klavierspielen wurde beendet."));
        QCOMPARE(p.rig.host.status[3], p.rig.state.methodText);
        // Turned on again it starts at octave 3.
        p.router.dispatch(idOf(CommandId::piano));
        QCOMPARE(texts[32], QStringLiteral("OKTAVE 3"));
    }

    void noteSustainsUntilRelease()
    {
        PianoRig p;
        auto& played = p.rig.services.notes.played;
        p.router.dispatch(idOf(CommandId::piano));
        p.rig.press(tab);
        QCOMPARE(played.size(), size_t(1));
        // The key is still down, so this press must not strike the note a second time.
        p.rig.press(tab); // auto-repeat while held
        QCOMPARE(played.size(), size_t(1));
        // Both steps are needed: the scripted clock supplies the time that has passed, and qWait
        // runs the event loop so that timers can fire.
        for (int i = 0; i < 5; ++i) {
            p.rig.services.clock.advance(60);
            QTest::qWait(25);
        }
        const size_t held = played.size();
        // The first stroke and at least two renewals. How often a timer fires in real time varies,
        // so only a lower limit is checked.
        QVERIFY(held >= 3);
        for (const auto& n : played)
            QCOMPARE(n.note, 25);
        p.rig.engine.hooks.instrumentKeyUp(tab);
        for (int i = 0; i < 3; ++i) {
            p.rig.services.clock.advance(60);
            QTest::qWait(25);
        }
        // Another 180 ms on the scripted clock add no note once the key is up.
        QCOMPARE(played.size(), held);
    }
};

QTEST_MAIN(TestPiano)
#include "tst_piano.moc"
