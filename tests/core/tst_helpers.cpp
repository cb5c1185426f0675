/*
 * Tests MessageText and the free helper functions one by one, without a window. Character rules
 * are checked from tables of codes. Where a helper reaches the platform, ScriptedServices is
 * created first, so that boxes, beeps and waiting are recorded and can be compared.
 */
#include "tests/support/ScriptedServices.h"
#include "trainer/core/Helpers.h"

#include <QTest>

class HelpersTest : public QObject {
    Q_OBJECT
private slots:
    void messageTextIsCutAt512()
    {
        MessageText t;
        t.append(QString(200, 'a'));
        t.append(QString(400, 'b'));
        // 200 and 400 make 600 characters, so 88 are left out. The closing b shows that the second
        // text was taken in part, not refused whole.
        QCOMPARE(t.text().size(), 512);
        QCOMPARE(t.text().right(1), QStringLiteral("b"));
        t.appendNumber(-5);
        QCOMPARE(t.text().size(), 512);
        t.clear();
        t.append("Lektion ").appendNumber(-12);
        QCOMPARE(t.text(), QStringLiteral("Lektion -12"));
    }

    void twoDigits_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("one digit") << 7 << "07";
        QTest::newRow("two digits") << 12 << "12";
        QTest::newRow("zero") << 0 << "00";
    }
    // The leading :: is needed, because inside the class the slot of the same name hides the
    // helper.
    void twoDigits() { QFETCH(int, value); QFETCH(QString, text); QCOMPARE(::twoDigits(value), text); }

    void shifted_data()
    {
        // Codes above 127 are Latin-1 values, for example 252 for ü and 220 for Ü. The last two
        // rows show that a capital or a blank comes back unchanged.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shifted");
        QTest::newRow("a") << int('a') << int('A');
        QTest::newRow("x") << int('x') << int('X');
        QTest::newRow("1") << int('1') << int('!');
        QTest::newRow("3 paragraph") << int('3') << 167;
        QTest::newRow("sz") << 223 << int('?');
        QTest::newRow("circumflex degree") << int('^') << 176;
        QTest::newRow("acute grave") << 180 << int('`');
        QTest::newRow("ue") << 252 << 220;
        QTest::newRow("capital unchanged") << int('A') << int('A');
        QTest::newRow("blank unchanged") << int(' ') << int(' ');
    }
    void shifted() { QFETCH(int, key); QFETCH(int, shifted); QCOMPARE(int(shiftedCharacter(key)), shifted); }

    void untypeable_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<bool>("untypeable");
        QTest::newRow("at") << 64 << true;
        QTest::newRow("tab") << 9 << true;
        // The acute, 180, counts as untypeable although the grave, its shifted partner in the
        // table above, does not.
        QTest::newRow("acute") << 180 << true;
        QTest::newRow("backslash") << int('\\') << true;
        QTest::newRow("tilde") << int('~') << true;
        QTest::newRow("paragraph") << 167 << false;
        QTest::newRow("degree") << 176 << false;
        QTest::newRow("ue") << 252 << false;
        QTest::newRow("question") << int('?') << false;
        QTest::newRow("grave") << int('`') << false;
        QTest::newRow("blank") << int(' ') << false;
    }
    void untypeable() { QFETCH(int, c); QFETCH(bool, untypeable); QCOMPARE(isUntypeable(c), untypeable); }

    void beepFollowsMessageSounds()
    {
        platform::ScriptedServices s;
        s.dialogs.answers = {platform::answer::No};
        QCOMPARE(beepMessageBox(true, 40, nullptr, "Frage?", "Titel",
                                platform::mb::YesNo | platform::mb::IconQuestion),
                 platform::answer::No);
        QCOMPARE(s.dialogs.boxes.size(), size_t(1));
        QCOMPARE(s.dialogs.boxes[0].beepBefore, 40);
        QCOMPARE(s.dialogs.boxes[0].title, QStringLiteral("Titel"));
        QCOMPARE(s.dialogs.boxes[0].style, platform::mb::YesNo | platform::mb::IconQuestion);
        beepMessageBox(false, 20, nullptr, "Ohne", "T", platform::mb::Ok);
        // A value of 20 was passed, but with sounds off the box records 0 and the beep list keeps
        // just the entry from the first box.
        QCOMPARE(s.dialogs.boxes[1].beepBefore, 0);
        QCOMPARE(s.dialogs.beeps.size(), size_t(1));
    }

    void realTextAndBusyWait()
    {
        // 2.50 has four characters and gets two blanks in front to reach the width of six. The
        // next value needs seven and is not cut to its width of three.
        QCOMPARE(realText(2.5, 6, 2), QStringLiteral("  2.50"));
        QCOMPARE(realText(12345.678, 3, 1), QStringLiteral("12345.7"));
        // The lowest 16-bit value is the edge case, since its positive counterpart does not fit
        // into 16 signed bits.
        QCOMPARE(numberText(-32768), QStringLiteral("-32768"));
        platform::ScriptedServices s;
        const auto before = s.clock.ticks;
        // The wait shows up on the scripted clock, so it is measured as a difference and no
        // starting value is assumed.
        busyWait(300);
        QCOMPARE(s.clock.ticks - before, 300u);
    }
};

// QTEST_MAIN supplies main for this one class. The moc file is included after it because a class
// with Q_OBJECT defined in a source file needs its generated code compiled in the same place.
QTEST_MAIN(HelpersTest)
#include "tst_helpers.moc"
