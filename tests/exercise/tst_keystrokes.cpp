/*
 * Feeds single keys to the engine through an EngineRig and compares the counters, control texts,
 * key highlights and sounds they leave behind. Tests of a running lesson begin with startLesson,
 * so that typing runs against a known text; others set the state they need directly. At the start
 * five characters are already pending, with "_" filling up a shorter text, and nextPart names the
 * part after the one being typed. A method ending in _data supplies the rows with which Qt Test
 * runs the method of the same name.
 */
#include "tests/support/EngineRig.h"

#include <QTest>
#include <cmath>

// Judging keystrokes against the running text: counters, tallies, fields and the idle branch.
class KeystrokesTest : public QObject {
    Q_OBJECT

    // Starts lesson 1 whose part 1 is firstText.
    static void startLesson(EngineRig& rig, const QByteArray& firstText, const QByteArray& secondText = "xx yy")
    {
        // The second text matters as soon as the first is typed out, because the engine goes
        // straight on to part 2.
        rig.addLesson(1, firstText, secondText);
        rig.state.lessonNumber = 1;
        rig.engine.startExercise();
        QVERIFY(rig.state.exerciseRunning);
    }

private slots:
    // The mean starts from a 0 that counts as one sample: (0 + 300) / 2 = 150, then (150 * 2 +
    // 500) / 3 = 266.7, rounded to 267.
    void averageTimeIsTheRunningMean()
    {
        EngineRig rig;
        startLesson(rig, "ffjj");
        rig.press('f', false, 300);
        QCOMPARE(rig.state.ex.keyTally['f'].averageTime, 150);
        rig.press('f', false, 500);
        QCOMPARE(rig.state.ex.keyTally['f'].averageTime, 267);
        QCOMPARE(rig.state.ex.keyTally['f'].exerciseHits, int16_t(2));
        QCOMPARE(rig.state.ex.keyTally['f'].seriesHits, 2);
    }

    // The rate is wrong / (correct + wrong): 1 of 20 gives 5.0 %, 1 of 40 gives 2.5 %. The rows
    // also fix the format, since 5.0 still has a decimal while 7 of 100 and 2 of 20 are shown
    // without one.
    void errorRateField_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("shown");
        QTest::newRow("19/1") << 19 << 1 << "5.0 %";
        QTest::newRow("18/2") << 18 << 2 << "10 %";
        QTest::newRow("39/1") << 39 << 1 << "2.5 %";
        QTest::newRow("93/7") << 93 << 7 << "7 %";
        QTest::newRow("no errors") << 20 << 0 << "0.0 %";
    }
    void errorRateField()
    {
        QFETCH(int, correct);
        QFETCH(int, wrong);
        QFETCH(QString, shown);
        EngineRig rig;
        auto& ex = rig.state.ex;
        // One hit short, because the 'a' judged below adds the last one and makes the engine write
        // the field. No lesson is started, so pendingText has to be given the expected character
        // by hand.
        ex.exerciseCorrect = correct - 1;
        ex.exerciseWrong = wrong;
        ex.pendingText = "a";
        rig.engine.judgeKeystroke('a');
        QCOMPARE(rig.host.controlText(303), shown);
    }

    // After a wrong key the same character stays expected, so the 'j' costs an error but none of
    // the four letters. The miss is booked on the expected 'a', not on 'j', and the error list is
    // filled from index 1.
    void wrongKeyKeepsTheStripWithoutImmer()
    {
        EngineRig rig;
        startLesson(rig, "asdf");
        rig.press('j');
        QCOMPARE(rig.state.ex.pendingText, QByteArray("asdf_"));
        QCOMPARE(rig.host.controlText(302), QStringLiteral("1"));
        QCOMPARE(rig.host.stripText, QStringLiteral("»asdf_"));
        for (char c : QByteArray("asd"))
            rig.press(c);
        QCOMPARE(rig.state.ex.nextPart, uint8_t(2));
        rig.press('f');
        // Four correct keystrokes end the run: part 2 is being typed now.
        QCOMPARE(rig.state.ex.nextPart, uint8_t(3));
        QCOMPARE(rig.runText(), QByteArray("xx yy"));
        QCOMPARE(rig.state.ex.keyTally['a'].exerciseMisses, int16_t(1));
        QCOMPARE(rig.state.ex.errorList[1], int16_t(0));
    }

    // With noWaitForCorrectKey the expected character is dropped whatever is typed: j for a, s for
    // s, x for d and y for f make one hit and three misses, and the four keystrokes end the part.
    void everyKeyAdvancesWithImmer()
    {
        EngineRig rig;
        rig.state.settings.noWaitForCorrectKey = true;
        startLesson(rig, "asdf");
        rig.press('j');
        QCOMPARE(rig.state.ex.pendingText, QByteArray("sdf_"));
        rig.press('s');
        rig.press('x');
        QCOMPARE(rig.state.ex.nextPart, uint8_t(2));
        rig.press('y');
        QCOMPARE(rig.state.ex.nextPart, uint8_t(3));
        QCOMPARE(rig.state.ex.seriesCorrect, 1);
        QCOMPARE(rig.state.ex.seriesWrong, 3);
        // With every key advancing, the position of an error counts the wrong keystrokes too:
        // "j" stood for the "a" at 0, "x" for the "d" at 2.
        QCOMPARE(rig.state.ex.errorList[1], int16_t(0));
        QCOMPARE(rig.state.ex.errorList[2], int16_t(2));
    }

    // Keys arrive as the Latin-1 code of the unshifted character plus a Shift flag: 252 with Shift
    // has to match \xDC, and 223 with Shift the question mark.
    void shiftGivesCapitalsAndUmlauts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("correct");
        QTest::newRow("Shift+a is A") << QByteArray("Aa") << int('a') << true << true;
        QTest::newRow("a is not A") << QByteArray("Aa") << int('a') << false << false;
        QTest::newRow("Shift+ue is UE") << QByteArray("\xDC") << 252 << true << true;
        QTest::newRow("ue is not UE") << QByteArray("\xDC") << 252 << false << false;
        QTest::newRow("Shift+sz is question mark") << QByteArray("?") << 223 << true << true;
        QTest::newRow("Shift+1 is exclamation mark") << QByteArray("!") << int('1') << true << true;
        QTest::newRow("Shift+a is not a") << QByteArray("a") << int('a') << true << false;
    }
    void shiftGivesCapitalsAndUmlauts()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(bool, correct);
        EngineRig rig;
        startLesson(rig, text);
        rig.press(key, shift);
        // One key was pressed, so exactly one of the two counters may stand at 1.
        QCOMPARE(rig.state.ex.seriesCorrect, correct ? 1 : 0);
        QCOMPARE(rig.state.ex.seriesWrong, correct ? 0 : 1);
    }

    void shiftedKeyPressesBothShiftButtons()
    {
        EngineRig rig;
        startLesson(rig, "A");
        // Starts the record afresh, so the comparison below covers this one press alone.
        rig.host.highlights.clear();
        rig.press('a', true);
        const std::vector<std::pair<int, bool>> pressed = { { 'a', true }, { 351, true }, { 356, true } };
        QCOMPARE(rig.host.highlights, pressed);
        // All three come up together, by the window's timer.
        const int ms = rig.host.pulses.empty() ? -1 : rig.host.pulses.back().second;
        const std::vector<std::pair<int, int>> released = { { 351, ms }, { 356, ms }, { 'a', ms } };
        QCOMPARE(rig.host.pulses, released);
        // Field 401 shows the unshifted character although a capital was typed.
        QCOMPARE(rig.host.controlText(401), QStringLiteral("a"));
    }

    // In downMs, -1 makes the test add up the notes itself, 0 is the value for a spelled letter,
    // and the metronome row expects the key's own code as milliseconds, 97 for 'a'.
    void keyClickGoesOnWithoutWaiting_data()
    {
        QTest::addColumn<int>("clickMode");
        QTest::addColumn<bool>("metronome");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("noteStarted");
        QTest::addColumn<bool>("wavStarted");
        QTest::addColumn<int>("downMs"); // -1: the length of the notes started
        QTest::newRow("own pitch") << 1 << false << int('a') << true << false << -1;
        QTest::newRow("tone per key") << 2 << false << int('a') << true << false << -1;
        QTest::newRow("spelled letter") << 3 << false << int('a') << false << true << 0;
        QTest::newRow("melody") << 5 << false << int('a') << true << false << -1;
        QTest::newRow("wrong key: jingle, then click") << 5 << false << int('j') << true << false << -1;
        QTest::newRow("metronome holds the key by its code") << 5 << true << int('a') << false << false << int('a');
    }
    void keyClickGoesOnWithoutWaiting()
    {
        QFETCH(int, clickMode);
        QFETCH(bool, metronome);
        QFETCH(int, key);
        QFETCH(bool, noteStarted);
        QFETCH(bool, wavStarted);
        QFETCH(int, downMs);
        EngineRig rig;
        rig.state.settings.keyClicks = true;
        rig.state.settings.errorSound = true;
        startLesson(rig, "asdf");
        rig.state.clickMode = uint8_t(clickMode);
        rig.state.settings.metronome = metronome;
        rig.host.highlights.clear();
        auto& notes = rig.services.notes;
        notes.played.clear();
        const uint32_t before = rig.services.clock.tickCount();
        rig.press(key);
        // Key down first, then the sound starts, and nothing has waited on the clock.
        QCOMPARE(rig.host.highlights.front(), std::make_pair(key, true));
        QCOMPARE(!notes.played.empty(), noteStarted);
        QCOMPARE(!rig.services.wav.played.empty(), wavStarted);
        QCOMPARE(rig.services.clock.tickCount(), before);
        QVERIFY(rig.services.clock.waited.empty());
        // The key comes up when the sound has ended: the queue's whole length, so a click
        // behind the error jingle holds the key for both.
        int notesMs = 0;
        // Each note is rounded up before it is added, so two notes of 100.2 ms would count as 202
        // ms and not 201.
        for (const platform::QueuedNote& n : notes.played)
            notesMs += int(std::ceil(platform::noteDurationMs(n.tempo, n.length, n.dots)));
        const int expected = downMs >= 0 ? downMs : notesMs;
        QCOMPARE(rig.host.pulses.back(), std::make_pair(key, expected));
        // The wrong key has to start both jingle and click; with a single note the sum above would
        // not show that the key is held for the two together.
        if (key == 'j')
            QCOMPARE(int(notes.played.size()), 2);
    }

    // Five of the six letters are pending at the start and no timer tick feeds the sixth, so after
    // "asdfg" nothing is expected. The 'h' then counts as an error even though the text goes on
    // with it.
    void keyAheadOfTheTextIsWrong()
    {
        EngineRig rig;
        startLesson(rig, "asdfgh");
        for (char c : QByteArray("asdfg"))
            rig.press(c);
        QVERIFY(rig.state.ex.pendingText.isEmpty());
        rig.press('h');
        QCOMPARE(rig.state.ex.seriesWrong, 1);
        QVERIFY(rig.state.ex.pendingText.isEmpty());
    }

    // Positions in part 2 are stored with 10000 added, which keeps them apart from those in part
    // 1: twelve right keys and an error at index 12 give 10012. errorCount is the next free index,
    // so a single error leaves it at 2.
    void errorsOfPartTwoAreOffset()
    {
        EngineRig rig;
        startLesson(rig, "ab", "0123456789012345");
        rig.typeRun();
        QCOMPARE(rig.state.ex.nextPart, uint8_t(3));
        for (int i = 0; i < 12; ++i)
            rig.typeExpected();
        rig.press('x');
        QCOMPARE(rig.state.ex.errorList[1], int16_t(10012));
        QCOMPARE(rig.state.ex.errorCount, int16_t(2));
    }

    // Indexes 1 to 50 take errors and errorCount stops at 51, while exerciseWrong goes on to 70.
    // The text stays at its 'a', so the recorded position is 0.
    void errorListKeepsFiftyAndNoMore()
    {
        EngineRig rig;
        startLesson(rig, "abc");
        for (int i = 0; i < 70; ++i)
            rig.press('x');
        QCOMPARE(rig.state.ex.errorCount, int16_t(51));
        QCOMPARE(rig.state.ex.errorList[50], int16_t(0));
        QCOMPARE(rig.state.ex.exerciseWrong, 70);
    }

    // Ten keystrokes at 1000 ms make 10 s and thus 60 per minute; with the 50 s pause counted in,
    // the field would show 10. The dialog advances the clock itself, between the fifth and the
    // sixth letter.
    void enterPauseStaysOutOfKeystrokesPerMinute()
    {
        EngineRig rig;
        startLesson(rig, "asdfasdfasdf");
        ClockAdvancingDialogs dialogs(rig.services.dialogs, rig.services.clock);
        dialogs.title = QStringLiteral("PAUSE");
        dialogs.advanceMs = 50000;
        for (int i = 0; i < 5; ++i)
            rig.typeExpected(1000);
        rig.press(140);
        QCOMPARE(rig.services.dialogs.boxes.back().title, QStringLiteral("PAUSE"));
        QCOMPARE(rig.services.dialogs.boxes.back().beepBefore, 70);
        QVERIFY(rig.host.timerRunning(100));
        // These five are s, d, f, a and s. With the 's' typed before the pause that makes three
        // hits, whose running mean goes 500, 667, 750.
        for (int i = 0; i < 5; ++i)
            rig.typeExpected(1000);
        QCOMPARE(rig.host.controlText(304), QStringLiteral("60"));
        // The keystroke right after the pause is timed without it.
        QCOMPARE(rig.state.ex.keyTally['s'].averageTime, 750); // 1000 ms each, as without a pause
    }

    // A wrong key right after a pause ends the pause too: the next key is not timed with it
    // subtracted a second time.
    void pauseBeforeAWrongKeyCountsOnce()
    {
        EngineRig rig;
        startLesson(rig, "asdfasdfasdf");
        ClockAdvancingDialogs dialogs(rig.services.dialogs, rig.services.clock);
        dialogs.title = QStringLiteral("PAUSE");
        dialogs.advanceMs = 50000;
        for (int i = 0; i < 5; ++i)
            rig.typeExpected(1000);
        rig.press(140);
        // The 'j' misses the expected 's' and uses up the pause. Were the 50 s taken off the next
        // key as well, its 1000 ms would no longer give (500 * 2 + 1000) / 3 = 667.
        rig.press('j', false, 1000);
        rig.typeExpected(1000);
        // "s" is timed as if there had been no pause: mean 500 after its first hit, then 1000 ms.
        QCOMPARE(rig.state.ex.keyTally['s'].averageTime, 667);
    }

    // Outside an exercise a letter is merely echoed on the strip, while a blank sends command 501.
    // The later checks need the exercise to have started within that same press.
    void idleKeyIsShownAndBlankStarts()
    {
        EngineRig rig;
        rig.addLesson(1, "fff", "jjj");
        rig.press('k');
        QCOMPARE(rig.host.stripText, QStringLiteral("»k"));
        QVERIFY(!rig.state.exerciseRunning);
        rig.press(' ');
        QCOMPARE(rig.host.commands, std::vector<int> { 501 });
        QVERIFY(rig.state.exerciseRunning);
        // Three letters and two "_" make up the five characters shown at the start.
        QCOMPARE(rig.host.stripText, QStringLiteral("»fff__"));
        QCOMPARE(rig.host.controlText(32), QStringLiteral("Leertaste"));
        QVERIFY(!rig.host.menusEnabled);
    }

    // While hangmanRunning is set, the character goes to hangmanGuess with Shift already applied,
    // so 'e' arrives as 'E'.
    void gameTakesTheCharacter()
    {
        EngineRig rig;
        rig.state.hangmanRunning = true;
        rig.press('e', true);
        QCOMPARE(rig.host.guesses, std::vector<unsigned char> { 'E' });
    }

    // The timer is started by hand, so the test can show that the key removes it. The strip then
    // falls back to its empty form.
    void keyDuringDemoStopsItUnjudged()
    {
        EngineRig rig;
        rig.engine.prepareDemo();
        rig.host.startTimer(TimerId::runningText, 200);
        rig.press('a');
        QVERIFY(!rig.state.demoRunning);
        QVERIFY(!rig.host.timerRunning(100));
        QCOMPARE(rig.host.stripText, QStringLiteral("»_"));
    }
};

// KeystrokesTest has Q_OBJECT inside a .cpp file, so its moc output is included here, after the
// class it refers to.
QTEST_MAIN(KeystrokesTest)
#include "tst_keystrokes.moc"
