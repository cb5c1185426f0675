/*
 * Plays whole exercises through an EngineRig: typeRun types one part to its end, and the
 * announcement box, text and counters that follow show what the engine chose next. Tests that need
 * a filling strip or a running demo call onRunningTextTimer themselves, since time passes only
 * when a test moves the rig's clock. A lesson goes through two given parts, a repetition part and
 * a final test, then an evaluation, whose answer decides whether the next lesson begins. Dialog
 * answers have to be queued before the step that asks for them.
 */
#include "tests/support/EngineRig.h"
#include "trainer/core/Helpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

// Whole series on the fake window: lessons through their four parts, the overflow, the strip's
// colour and tempo, text templates, dictation and the demo.
namespace {

// Runs the demo as the window's timer would: each tick comes after the period the timer
// has at that moment. Returns the ticks of the clock at which a character was typed.
// A character without a key button (the "!") is typed without a sound.
struct Typed {
    uint32_t at = 0;
    // Stays 0 when the character started no note.
    uint32_t noteMs = 0;
};
// Ends when the demo is over or its timer is gone, so a demo stopped half way gives a shorter list
// than demoText. Callers compare the sizes to notice that.
std::vector<Typed> runDemoByTimer(EngineRig& rig)
{
    std::vector<Typed> typed;
    const auto& notes = rig.services.notes.played;
    while (rig.state.demoRunning && rig.host.timerRunning(100)) {
        // The period is read anew for every tick, because the engine changes it while it waits for
        // a letter or a note.
        rig.services.clock.advance(uint32_t(rig.host.timerPeriod(100)));
        const int before = rig.state.ex.feedIndex;
        const size_t notesBefore = notes.size();
        rig.engine.onRunningTextTimer();
        // An unchanged feedIndex means the tick was spent waiting and typed nothing, so it gets no
        // entry. Its time still shows in the gap to the next character.
        if (rig.state.ex.feedIndex == before)
            continue;
        Typed t { rig.services.clock.tickCount(), 0 };
        // Without this check a silent character would be given the length of an earlier note, as
        // back() would still return that one.
        if (notes.size() > notesBefore)
            t.noteMs = uint32_t(std::ceil(platform::noteDurationMs(notes.back().tempo, notes.back().length, notes.back().dots)));
        typed.push_back(t);
    }
    return typed;
}

} // namespace

class SeriesTest : public QObject {
    Q_OBJECT

    // Lesson 1 and 2 use disjoint letters, so every word tells its lesson.
    static void addTwoLessons(EngineRig& rig)
    {
        rig.addLesson(1, "fff jjj fjf jfj", "ddd kkk dkd kdk");
        rig.addLesson(2, "ggg hhh ghg hgh", "rrr uuu rur uru");
    }
    // Blanks are skipped, and an empty text passes, so a length check has to stand beside this one
    // where that matters.
    static bool onlyLetters(const QByteArray& text, const QByteArray& letters)
    {
        for (char c : text)
            if (c != ' ' && !letters.contains(c))
                return false;
        return true;
    }

private slots:
    // Follows lesson 1 through its four parts and into lesson 2. Each typeRun returns the part
    // just typed and leaves the engine at the next announcement, so the box checked after a call
    // belongs to the part that follows.
    void lessonWithoutErrors()
    {
        EngineRig rig;
        addTwoLessons(rig);
        rig.engine.startExercise();
        QCOMPARE(rig.services.dialogs.dialogsRun, std::vector<QString> { "VORBEREITUNG" });
        QVERIFY(rig.boxTexts().last().startsWith("Jetzt kommt der erste Teil der 1. Lektion!\r\r"));
        QVERIFY(rig.boxTexts().last().endsWith("Hilfe / Einführung."));
        QCOMPARE(rig.services.dialogs.boxes.back().title, QStringLiteral("Information"));
        QCOMPARE(rig.services.dialogs.boxes.back().style, platform::mb::OkCancel | platform::mb::IconInformation);
        QCOMPARE(rig.typeRun(), QByteArray("fff jjj fjf jfj"));
        QVERIFY(rig.boxTexts().last().startsWith("Jetzt kommt der zweite Teil der 1. Lektion!"));
        QCOMPARE(rig.typeRun(), QByteArray("ddd kkk dkd kdk"));
        QVERIFY(rig.boxTexts().last().endsWith(
            "Da Sie keine Fehler in Teil 1 und 2 gemacht haben, kommen ein paar Wiederholungen!"));
        const QByteArray part3 = rig.typeRun();
        // Without errors there is no word to repeat but the first one of the lesson, so the row
        // consists of "fff" alone, in the same pattern of pairs that errorsFeedTheRepetitionPart
        // shows with three words.
        QVERIFY(part3.startsWith("fff fff  fff fff  "));
        QVERIFY(part3.size() >= 200 && part3.size() < 220);
        QVERIFY(onlyLetters(part3, "fjdk"));
        QVERIFY(rig.boxTexts().last().startsWith("Die Abschlußprüfung zur 1. Lektion!"));
        const QByteArray part4 = rig.typeRun();
        QVERIFY(part4.size() >= 300);
        QVERIFY(onlyLetters(part4, "fjdk"));
        // Lesson complete: the evaluation comes, then lesson 2 begins, without the hint of lesson 1.
        QCOMPARE(rig.host.evaluations, 1);
        QCOMPARE(rig.state.lessonNumber, int16_t(2));
        QVERIFY(rig.boxTexts().last().startsWith("Jetzt kommt der erste Teil der 2. Lektion!"));
        QVERIFY(!rig.boxTexts().last().contains("Hilfe / Einführung."));
        // The preparation dialog was run once, for the start of the series, and not again for
        // lesson 2.
        QCOMPARE(rig.services.dialogs.dialogsRun.size(), size_t(1));
        // Three runs cover parts 1 to 3 of lesson 2; the text of its final test is then read
        // without being typed.
        rig.typeRun();
        rig.typeRun();
        rig.typeRun();
        QVERIFY(rig.boxTexts().last().startsWith("Die Abschlußprüfung zur 2. Lektion!"));
        const QByteArray part4of2 = rig.runText();
        // The final test of lesson 2 opens with at least 80 characters of lesson 1.
        qsizetype split = part4of2.size();
        // Finds the first letter of lesson 2. indexOf gives -1 for a letter that does not occur,
        // which std::min would take as the smallest position, so such letters are left out. Before
        // split there may be lesson 1 letters only, after it lesson 2 letters only.
        for (const char c : QByteArray("ghru"))
            if (part4of2.indexOf(c) >= 0)
                split = std::min(split, part4of2.indexOf(c));
        QVERIFY2(split >= 80, part4of2.constData());
        QVERIFY(onlyLetters(part4of2.left(split), "fjdk"));
        QVERIFY(onlyLetters(part4of2.mid(split), "ghru"));
        QVERIFY(part4of2.size() >= 300);
    }

    // The words in which errors happened are repeated after the lesson's first word: position 8
    // lies in "fjf" and position 13 of part 2 in "kdk". The words fff, fjf and kdk then appear
    // twice per group, with two blanks between groups.
    void errorsFeedTheRepetitionPart()
    {
        EngineRig rig;
        addTwoLessons(rig);
        rig.engine.startExercise();
        // Lesson part 1 "fff jjj fjf jfj": a wrong key where the "f" of "fjf" is expected (position 8).
        for (int i = 0; i < 8; ++i)
            rig.typeExpected();
        rig.press('k');
        // The wrong key did not advance the text, so the 'f' is still due. The loop types the rest
        // of part 1 and stops once nextPart becomes 3, with part 2 at its first character.
        while (rig.state.ex.nextPart == 2)
            rig.typeExpected();
        // Lesson part 2 "ddd kkk dkd kdk": wrong where the "d" of "kdk" is expected (position 13).
        for (int i = 0; i < 13; ++i)
            rig.typeExpected();
        rig.press('a');
        // The 'd' that was missed and the closing 'k' finish part 2 and bring up the repetition
        // part.
        rig.typeExpected();
        rig.typeExpected();
        QCOMPARE(rig.state.ex.errorList[1], int16_t(8));
        QCOMPARE(rig.state.ex.errorList[2], int16_t(10013));
        QVERIFY(rig.boxTexts().last().endsWith("Hier werden IHRE Schwachstellen aus Teil 1 und 2 geübt!"));
        QVERIFY2(
            rig.runText().startsWith("fff fjf kdk fff fjf kdk  fff fjf kdk fff fjf kdk  "), rig.runText().constData());
        QCOMPARE(rig.host.controlText(302), QStringLiteral("2"));
    }

    // Starts directly in lesson 2, read from a file. There a lesson is its "#LEKTION" line, a line
    // with the new keys, three hint lines, of which a lone blank is an unused one, and the two
    // texts.
    void lessonTwoFromALessonFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("FINGRAFO.DAT");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#LEKTION 1\r\nfj\r\n \r\n \r\n \r\nfff jjj fjf jfj\r\nddd kkk dkd kdk\r\n"
                "#LEKTION 2\r\ngh\r\nDie Zeigefinger greifen nach innen.\r\n \r\n \r\nggg hhh ghg hgh\r\n"
                "rrr uuu rur uru\r\n!!! Datei nicht selbst ver\xE4ndern !!!  \r\n\r\n");
        f.close();
        EngineRig rig;
        rig.useLessonFile(path);
        rig.state.lessonNumber = 2;
        rig.engine.startExercise();
        QVERIFY(rig.boxTexts().last().startsWith("Jetzt kommt der erste Teil der 2. Lektion!\r\rEinführung der Taste"));
        QCOMPARE(rig.typeRun(), QByteArray("ggg hhh ghg hgh"));
        QVERIFY(rig.boxTexts().last().contains("Festigung der Taste"));
        QCOMPARE(rig.typeRun(), QByteArray("rrr uuu rur uru"));
        QVERIFY(onlyLetters(rig.typeRun(), "ghru"));
        QVERIFY(rig.boxTexts().last().startsWith("Die Abschlußprüfung zur 2. Lektion!\r\rFestigung der Taste"));
        // The final test opens with words of lesson 1, so that lesson has to be found in the file
        // although the series never ran it.
        QVERIFY(rig.runText().startsWith("fff "));
        rig.typeRun();
        // Lesson 3 is not in the file: the series ends after the evaluation of lesson 2.
        QCOMPARE(rig.host.evaluations, 1);
        QCOMPARE(rig.boxTexts().last(), QStringLiteral("Diese Lektion gibt es noch nicht!"));
        QVERIFY(!rig.state.exerciseRunning);
    }

    // Four runs complete lesson 1, the evaluation answers 1 by default, and the engine looks for
    // lesson 2 in vain. Key results and highscore step still have to happen exactly once, and the
    // series counter is back at 0.
    void missingLessonEndsTheSeriesWithAMessage()
    {
        EngineRig rig;
        rig.addLesson(1, "ab", "cd");
        rig.engine.startExercise();
        for (int part = 0; part < 4; ++part)
            rig.typeRun();
        QVERIFY(!rig.state.exerciseRunning);
        QCOMPARE(rig.boxTexts().last(), QStringLiteral("Diese Lektion gibt es noch nicht!"));
        QCOMPARE(rig.services.dialogs.boxes.back().title, QStringLiteral("Achtung"));
        QCOMPARE(rig.services.dialogs.boxes.back().beepBefore, 50);
        QCOMPARE(rig.host.keyResultsRecorded, 1);
        QCOMPARE(rig.host.highscoreSteps, 1);
        QCOMPARE(rig.host.controlText(32), QStringLiteral("STARTEN mit Leertaste"));
        QVERIFY(rig.host.menusEnabled);
        QCOMPARE(rig.state.ex.seriesCorrect, 0);
    }

    // The answer is queued before startExercise, because the announcement box comes up inside that
    // call. After Cancel neither the timer nor the disabled menus may remain.
    void cancelledAnnouncementLeavesStartUndone()
    {
        EngineRig rig;
        rig.addLesson(1, "ab", "cd");
        rig.services.dialogs.answers = { platform::answer::Cancel };
        rig.engine.startExercise();
        QVERIFY(!rig.state.exerciseRunning);
        QVERIFY(rig.host.menusEnabled);
        QVERIFY(!rig.host.timerRunning(100));
    }

    // The queued answer replaces the default of 1, which would let the series go on to the next
    // lesson.
    void stopInTheEvaluationEndsTheSeries()
    {
        EngineRig rig;
        rig.addLesson(1, "ab", "cd");
        rig.host.evaluationAnswers = { EvaluationResult::stop };
        rig.engine.startExercise();
        for (int part = 0; part < 4; ++part)
            rig.typeRun();
        QCOMPARE(rig.host.evaluations, 1);
        QVERIFY(!rig.state.exerciseRunning);
    }

    // Two limits lie close together: 1000 points are enough to go on, but the better opening needs
    // more than 1000. Hence 1000 keeps the first text and still continues, while 1001 gets the
    // second.
    void overflow_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("999 points") << 999 << "Es ist noch kein Meister vom Himmel gefallen!" << false;
        QTest::newRow("1000 points") << 1000 << "Es ist noch kein Meister vom Himmel gefallen!" << true;
        QTest::newRow("1001 points") << 1001 << "Das war schon recht gut." << true;
        QTest::newRow("2001 points") << 2001 << "Du bist besser als Du glaubst!" << true;
        QTest::newRow("3001 points") << 3001 << "In Dir steckt das Potential" << true;
        QTest::newRow("5001 points") << 5001 << "Hut ab !" << true;
    }
    void overflow()
    {
        QFETCH(int, correct);
        QFETCH(QString, opening);
        QFETCH(bool, goesOn);
        EngineRig rig;
        // At 20 pixels per character 200 pixels hold ten, so the 24 characters of the text
        // overflow the strip after a few ticks without typing.
        rig.host.width = 200;
        rig.addLesson(1, "asdf jkl\xF6 asdf jkl\xF6 asdf", "cd");
        rig.engine.startExercise();
        rig.typeExpected();
        // Set after the typed key, so that keystroke is not added on top of the row's value.
        rig.state.ex.seriesCorrect = correct;
        const auto boxesBefore = rig.services.dialogs.boxes.size();
        // Stops as soon as the question appears; the limit of ten ticks keeps the loop finite if
        // it does not.
        for (int i = 0; i < 10 && rig.services.dialogs.boxes.size() == boxesBefore; ++i)
            rig.engine.onRunningTextTimer();
        // Indexed rather than taken from the end, because another box follows the question: the
        // new announcement, or the refusal below 1000 points.
        const auto& box = rig.services.dialogs.boxes[boxesBefore];
        QVERIFY(box.text.startsWith(opening));
        QVERIFY(box.text.endsWith("\r\rWenn Du möchtest, kannst Du weiter machen. Dann werden Dir aber 1000 Punkte "
                                  "von Deinem Konto abgezogen.\r\tWeiter üben ?!"));
        QCOMPARE(box.title, QStringLiteral("Weiter üben ?"));
        QCOMPARE(box.style, platform::mb::YesNo | platform::mb::IconQuestion);
        QCOMPARE(box.beepBefore, 40);
        QCOMPARE(rig.state.exerciseRunning, goesOn);
        if (goesOn) {
            // The lesson starts again at part 1, paid with 1000 correct keystrokes.
            QCOMPARE(rig.state.ex.nextPart, uint8_t(2));
            QCOMPARE(rig.runText(), QByteArray("asdf jkl\xF6 asdf jkl\xF6 asdf"));
            rig.typeExpected();
            // For 1001 points, 1000 are paid and the key just typed adds one, so the field shows
            // 2.
            QCOMPARE(rig.host.controlText(301), QString::number(correct - 1000 + 1));
        }
        else {
            QCOMPARE(
                rig.boxTexts().last(), QStringLiteral("Du hast leider noch keine 1000 Punkte. Versuch's nochmal!"));
            QCOMPARE(rig.services.dialogs.boxes.back().title, QStringLiteral("Nicht aufgeben !"));
            QCOMPARE(rig.host.highscoreSteps, 1);
        }
    }

    // The No is queued after startExercise, otherwise the announcement of part 1 would use it up.
    void overflowAnsweredNoEndsTheSeries()
    {
        EngineRig rig;
        rig.host.width = 200;
        rig.addLesson(1, "asdf jkl\xF6 asdf jkl\xF6 asdf", "cd");
        rig.engine.startExercise();
        rig.services.dialogs.answers = { platform::answer::No };
        for (int i = 0; i < 10 && rig.state.exerciseRunning; ++i)
            rig.engine.onRunningTextTimer();
        QVERIFY(!rig.state.exerciseRunning);
        QCOMPARE(rig.host.highscoreSteps, 1);
    }

    // When adapting, the rows follow tempo = 100 - 0.8 * fill and period = 10 * (100 - tempo) +
    // 10: a fill of 25 % gives tempo 80 and 210 ms, 75 % gives 40 and 610 ms. With a fixed tempo
    // of 60 the period is 410 ms, and 95 % adds 10 ms for each percent above 90, making 460. The
    // other rows lie on the borders of the colours.
    void stripColourAndTempo_data()
    {
        QTest::addColumn<bool>("autoTempo");
        QTest::addColumn<int>("fill");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("tempoField");
        const QColor green(0, 255, 0), yellow(255, 255, 0), red(255, 0, 0);
        QTest::newRow("adapting, 25 %") << true << 25 << green << 210 << "80";
        QTest::newRow("adapting, 75 %") << true << 75 << yellow << 610 << "40";
        QTest::newRow("adapting, 50 %") << true << 50 << yellow << 410 << "60";
        QTest::newRow("fixed, 39 % green") << false << 39 << green << 410 << "60";
        QTest::newRow("fixed, 40 % yellow") << false << 40 << yellow << 410 << "60";
        QTest::newRow("fixed, 85 % yellow") << false << 85 << yellow << 410 << "60";
        QTest::newRow("fixed, 86 % red, no slowdown") << false << 86 << red << 410 << "60";
        QTest::newRow("fixed, 95 % slows down") << false << 95 << red << 460 << "60";
    }
    void stripColourAndTempo()
    {
        QFETCH(bool, autoTempo);
        QFETCH(int, fill);
        QFETCH(QColor, colour);
        QFETCH(int, period);
        QFETCH(QString, tempoField);
        EngineRig rig;
        rig.state.settings.autoTempo = autoTempo;
        rig.state.settings.runningTextColour = 1;
        // Ten pixels per character in an area of 1000 make one character equal to one percent.
        rig.host.charWidth = 10;
        rig.addLesson(1, "ab", "cd");
        rig.engine.startExercise();
        // The cursor character and fill - 1 characters make fill percent of the 1000 pixels.
        rig.engine.drawRunningText(QByteArray(fill - 1, 'a'));
        QCOMPARE(rig.state.ex.fillPercent, int16_t(fill));
        QCOMPARE(rig.host.stripColour, colour);
        QCOMPARE(rig.host.timerPeriod(100), period);
        QCOMPARE(rig.host.controlText(305), tempoField);
    }

    // 96 characters and the cursor fill 97 %, so 7 * 10 ms are added to 410. At 88 % the addition
    // has to be gone again, which shows that it is worked out for each drawing and not kept.
    void slowdownEndsOnceTheStripDropsBelow90()
    {
        EngineRig rig;
        rig.state.settings.autoTempo = false;
        rig.host.charWidth = 10;
        rig.addLesson(1, "ab", "cd");
        rig.engine.startExercise();
        rig.engine.drawRunningText(QByteArray(96, 'a'));
        QCOMPARE(rig.host.timerPeriod(100), 480);
        rig.engine.drawRunningText(QByteArray(87, 'a'));
        QCOMPARE(rig.host.timerPeriod(100), 410);
    }

    // Drawing the strip also sets timer and tempo while an exercise runs. An idle drawing has to
    // leave both alone, or text would start to flow before anyone has begun.
    void idleRedrawDoesNotStartTheFeed()
    {
        EngineRig rig;
        rig.state.settings.autoTempo = true;
        rig.host.setControlText(305, QStringLiteral("60"));
        rig.press('k');
        QVERIFY(!rig.host.timerRunning(100));
        // Nor does it show a tempo adapted to the idle strip.
        rig.host.charWidth = 10;
        // Even with autoTempo on, this nearly empty strip must leave the 60 written above in the
        // field.
        rig.engine.drawRunningText(QByteArray(10, 'a'));
        QCOMPARE(rig.host.controlText(305), QStringLiteral("60"));
    }

    // A drawing between begin and end must not bring the timer back, or text would be fed behind
    // an open dialog. At the end it runs again at 410 ms, the period for tempo 60, and both pause
    // sums have taken the full 4000 ms.
    void pauseClockStopsAndRestarts()
    {
        EngineRig rig;
        rig.addLesson(1, "ab", "cd");
        rig.engine.startExercise();
        rig.engine.pauseClock(PauseEdge::begin);
        QVERIFY(!rig.host.timerRunning(100));
        rig.engine.drawRunningText("abc"); // e.g. a font sample while the dialog is open
        QVERIFY(!rig.host.timerRunning(100));
        rig.services.clock.advance(4000);
        rig.engine.pauseClock(PauseEdge::end);
        QCOMPARE(rig.host.timerPeriod(100), 410);
        QCOMPARE(rig.state.ex.pauseTotal, 4000u);
        QCOMPARE(rig.state.ex.pauseSinceKey, 4000u);
    }

    void textTemplateBlocksToTheEndOfTheFile()
    {
        EngineRig rig;
        QTemporaryDir dir;
        const QString path = dir.filePath("brief.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The byte \x81 is the "ü" of the DOS code pages; the typed text has to contain it as
        // Latin-1 \xFC.
        f.write("eins \r\nzwei \r\ndrei \r\nvier \r\nf\x81nf \r\nsechs \r\nsieben\r\n");
        f.close();
        rig.state.method = TrainingMethod::textTemplate;
        rig.state.templatePath = path;
        rig.state.lessonNumber = 9;
        rig.engine.startExercise();
        QCOMPARE(rig.boxTexts().last(), QStringLiteral("Jetzt kommen die Zeilen 1 bis 5 in der Textdatei: brief.txt!"));
        QCOMPARE(rig.typeRun(), QByteArray("eins zwei drei vier f\xFCnf "));
        QCOMPARE(rig.host.evaluations, 1);
        QCOMPARE(
            rig.boxTexts().last(), QStringLiteral("Jetzt kommen die Zeilen 6 bis 10 in der Textdatei: brief.txt!"));
        QCOMPARE(rig.typeRun(), QByteArray("sechs sieben"));
        QCOMPARE(
            rig.boxTexts().last(), QStringLiteral("Textdatei ist zu Ende.\rDamit endet auch Ihre Textvorlage-Übung."));
        QVERIFY(!rig.state.exerciseRunning);
        QCOMPARE(rig.host.evaluations, 2);
    }

    // The message has to contain the full path, so that the user can see which file could not be
    // read.
    void unreadableTemplateIsNamed()
    {
        EngineRig rig;
        rig.state.method = TrainingMethod::textTemplate;
        rig.state.templatePath = QStringLiteral("/nicht/da/brief.txt");
        rig.engine.startExercise();
        QVERIFY(!rig.state.exerciseRunning);
        QVERIFY(rig.boxTexts().last().contains("/nicht/da/brief.txt"));
    }

    // The text grows by whole groups, three characters and a blank, until it has at least 300
    // characters; this is why the length may pass 300 a little but stays below 303.
    void fingerDrillRun()
    {
        EngineRig rig;
        rig.state.method = TrainingMethod::fingerDrill;
        rig.state.drill.selectedFingers[4] = true;
        rig.state.drill.selectedFingers[7] = true;
        rig.state.lessonNumber = 3;
        rig.engine.startExercise();
        QCOMPARE(rig.boxTexts().last(), QStringLiteral("Jetzt kommt das 3. Fingertraining!"));
        QVERIFY(rig.runText().size() >= 300 && rig.runText().size() < 303);
        QCOMPARE(rig.runText()[3], ' ');
    }

    // With no finger selected there are no keys to build a text from, so the start has to leave
    // exerciseRunning false.
    void fingerDrillWithoutFingersDoesNotStart()
    {
        EngineRig rig;
        rig.state.method = TrainingMethod::fingerDrill;
        rig.engine.startExercise();
        QVERIFY(!rig.state.exerciseRunning);
    }

    // In dictation the text is heard, not seen, so the ticks go on feeding it without drawing the
    // strip. With nothing typed during 1200 ticks the pending text must stop at pendingTextRoom
    // instead of growing on.
    void dictationSpeaksAndBoundsThePendingText()
    {
        EngineRig rig;
        rig.state.dictationMode = true;
        rig.state.settings.keyClicks = true;
        rig.state.programDir = QStringLiteral("/prog/");
        rig.addLesson(1, "\xC4rger Aber " + QByteArray(1000, 'x'), "cd");
        rig.engine.startExercise();
        // The "A" of "Aber" is turned into a small letter, while the capital umlaut at the
        // beginning stays.
        QVERIFY(rig.runText().startsWith("\xC4rger aber x"));
        const int strips = rig.host.strips;
        for (int i = 0; i < 1200; ++i)
            rig.engine.onRunningTextTimer();
        QCOMPARE(rig.state.ex.pendingText.size(), qsizetype(pendingTextRoom));
        QCOMPARE(rig.host.strips, strips);
        QCOMPARE(rig.state.clickMode, uint8_t(3));
        // The last sound is still that of the first character, since nothing has been typed yet;
        // ticks alone do not speak further letters.
        QCOMPARE(rig.services.wav.played.back(), QStringLiteral("/prog/~\u00c4.wav"));
        // 228 is the Latin-1 code of the small "ä", and with Shift it matches the expected
        // capital.
        rig.press(228, true);
        QCOMPARE(rig.state.ex.seriesCorrect, 1);
    }

    void earlierAverageTimeFoldsFinishedExercises()
    {
        EngineRig rig;
        QTemporaryDir dir;
        const QString path = dir.filePath("t.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Four empty lines fill each block up to five, so "aaaa", "aa" and "a" become three
        // separate exercises. The third keeps the series running while the values of the second
        // are checked.
        f.write("aaaa\r\n\r\n\r\n\r\n\r\naa\r\n\r\n\r\n\r\n\r\na\r\n");
        f.close();
        rig.state.method = TrainingMethod::textTemplate;
        rig.state.templatePath = path;
        rig.engine.startExercise();
        rig.typeRun(400);
        // Exercise 1: four "a" at 400 ms -> running mean 200, 267, 300, 320.
        const KeyTally& a = rig.state.ex.keyTally['a'];
        QCOMPARE(a.earlierAverageTime, 320);
        QCOMPARE(a.averageTime, 0);
        QCOMPARE(a.seriesHits, 4);
        // The fold gives (320 * 4 + 67 * 2) / 6 = 235.7, rounded to 236.
        rig.typeRun(100);
        // Exercise 2 ("aa" at 100 ms, mean 50 then 67) folds in weighted 4 : 2.
        QCOMPARE(a.earlierAverageTime, 236);
    }

    // Checks the demo tick by tick on a narrow strip. No character of its text may be untypeable,
    // and the demo has to be over after as many ticks as the text has characters.
    void demoTypesItsTextWithinTheStrip()
    {
        EngineRig rig;
        rig.host.width = 400;
        rig.host.charWidth = 10;
        rig.engine.prepareDemo();
        QVERIFY(rig.state.demoRunning);
        QVERIFY(rig.state.clickMode == 3 || rig.state.clickMode == 5);
        const QByteArray text = ExerciseEngine::demoText();
        QVERIFY(text.size() > 200 && text.size() <= 2000);
        for (unsigned char c : text)
            QVERIFY(!isUntypeable(c));
        for (int i = 0; i < text.size(); ++i) {
            rig.engine.onRunningTextTimer();
            // At 10 pixels per character this allows at most 37 characters on the strip, counting
            // the "»" and the cursor.
            QVERIFY(rig.host.stripText.size() * 10 + 20 <= 400 - 10);
        }
        QVERIFY(!rig.state.demoRunning);
        QCOMPARE(rig.host.userDialogs, 1);
        // When it ends, the demo puts back the configured click mode.
        QCOMPARE(rig.state.clickMode, rig.state.settings.configuredClickMode);
        QVERIFY(rig.host.stripText.endsWith("\u00dcben!"));
    }

    // In click mode 3 a letter is announced by one tick and typed by a later one. The first
    // therefore comes at 200 + 300 = 500 ms, and the following ones 300 ms apart.
    void spelledDemoWaitsBeforeEachLetterByTimer()
    {
        EngineRig rig;
        rig.state.settings.keyClicks = true;
        rig.state.clickMode = 3;
        rig.engine.startDemo();
        const uint32_t start = rig.services.clock.tickCount();
        const std::vector<Typed> typed = runDemoByTimer(rig);
        QCOMPARE(int(typed.size()), int(ExerciseEngine::demoText().size()));
        QVERIFY(!rig.state.demoRunning);
        QCOMPARE(rig.host.userDialogs, 1);
        // The first tick after 200 ms, then 300 ms of waiting before every letter.
        QCOMPARE(typed.front().at - start, 500u);
        for (size_t i = 1; i < typed.size(); ++i)
            QCOMPARE(typed[i].at - typed[i - 1].at, 300u);
        // Each spoken letter's key pulses for the window's minimum; nothing blocks.
        QVERIFY(!rig.services.wav.played.empty());
        // A character without a key button has neither sound nor pulse, so the two counts agree
        // with each other but need not equal the length of the text.
        QCOMPARE(rig.host.pulses.size(), rig.services.wav.played.size());
        QCOMPARE(rig.host.pulses.front().second, 0);
        QVERIFY(rig.services.clock.waited.empty());
    }

    // In click mode 5 a letter is typed with the first tick, and the wait comes after it: a note
    // of 350 ms would put the next letter 350 ms later, one of 120 ms still 200 ms later.
    void melodyDemoLetsEachNoteSoundToItsEnd()
    {
        EngineRig rig;
        rig.state.settings.keyClicks = true;
        rig.state.clickMode = 5;
        rig.engine.startDemo();
        const uint32_t start = rig.services.clock.tickCount();
        const std::vector<Typed> typed = runDemoByTimer(rig);
        const auto& notes = rig.services.notes.played;
        QCOMPARE(int(typed.size()), int(ExerciseEngine::demoText().size()));
        QCOMPARE(typed.front().at - start, 200u);
        // The next letter comes with the next tick, or when a longer note has ended.
        bool longNote = false;
        for (size_t i = 1; i < typed.size(); ++i) {
            // Remembers whether a note outlasted the 200 ms period at all. Without one, the max
            // below would always give 200 and the test would show nothing about waiting.
            longNote = longNote || typed[i - 1].noteMs > 200;
            QCOMPARE(typed[i].at - typed[i - 1].at, std::max(200u, typed[i - 1].noteMs));
        }
        QVERIFY(longNote);
        // Each key stays down while its note sounds.
        const auto& pulses = rig.host.pulses;
        QCOMPARE(pulses.size(), notes.size());
        // Notes and pulses are recorded in the same order, so equal indexes belong to the same
        // key.
        for (size_t i = 0; i < notes.size(); ++i)
            QCOMPARE(pulses[i].second, int(std::ceil(platform::noteDurationMs(notes[i].tempo, notes[i].length, notes[i].dots))));
        QVERIFY(rig.services.clock.waited.empty());
        // Back on its own period after every held tick, until the demo ends.
        QVERIFY(!rig.host.timerRunning(100));
    }

    // The first tick in click mode 3 types nothing and sets the timer to 300 ms. A key pressed in
    // that state has to end the demo and also drop the pending wait.
    void keyDuringAHeldDemoTickStopsIt()
    {
        EngineRig rig;
        rig.state.clickMode = 3;
        rig.engine.startDemo();
        rig.services.clock.advance(200);
        rig.engine.onRunningTextTimer();
        QCOMPARE(rig.host.timerPeriod(100), 300);
        rig.press('k');
        QVERIFY(!rig.state.demoRunning);
        QVERIFY(!rig.host.timerRunning(100));
        // A new demo starts on its own period, not on the wait the old one left.
        rig.engine.startDemo();
        QCOMPARE(rig.host.timerPeriod(100), 200);
        rig.services.clock.advance(200);
        rig.engine.onRunningTextTimer();
        QCOMPARE(rig.host.timerPeriod(100), 300);
        // Still at 0, because the tick of the new demo again only announced its first letter; a
        // wait carried over would have typed it at once.
        QCOMPARE(rig.state.ex.feedIndex, 0);
    }

    // startDemo plays with the click mode it finds, here 2, and stopDemo must not replace it
    // either.
    void startDemoKeepsTheConfiguredClick()
    {
        EngineRig rig;
        rig.state.clickMode = 2;
        rig.engine.startDemo();
        QCOMPARE(rig.host.timerPeriod(100), 200);
        QCOMPARE(rig.state.clickMode, uint8_t(2));
        rig.engine.stopDemo();
        QCOMPARE(rig.state.clickMode, uint8_t(2));
        QVERIFY(!rig.host.timerRunning(100));
    }
};

// As SeriesTest is declared in this .cpp file, the moc output is included below it, where the
// class is already known.
QTEST_MAIN(SeriesTest)
#include "tst_series.moc"
