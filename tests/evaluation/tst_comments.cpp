/*
 * Checks the German feedback text that composeComment builds from typing results, using seeded
 * random numbers so that each result can be repeated. Inputs are filled by a small helper, one
 * comment is composed per seed, and the text is split at carriage returns so that single sentences
 * can be compared. Table-driven tests run many seeds against the sentences allowed for an error
 * rate or speed, while another test replays the random draws by hand and predicts the text. The
 * remaining tests cover the closing part, the naming of keys and inputs with nothing to rate. The
 * expected texts are exact, so a changed wording or a changed order of draws shows up here.
 */
#include "trainer/core/RandomGenerator.h"
#include "trainer/evaluation/CommentComposer.h"

#include <QSet>
#include <QTest>

namespace {

// Carriage return, the separator between the sentences of a comment. The expected strings below
// append it too, so splitting and comparing depend on the same character.
constexpr QChar cr = QChar(13);

// The exercise counts drive the error sentence and the series values drive the speed sentence, so
// a test can vary one and hold the other still. The time is in milliseconds: the defaults of 200
// correct keystrokes in 60000 ms give 200 per minute. Fields not set here keep what CommentInputs
// gives them.
CommentInputs inputs(int correct, int wrong, int seriesCorrect = 200, uint32_t seriesTime = 60000)
{
    CommentInputs in;
    in.exerciseCorrect = correct;
    in.exerciseWrong = wrong;
    in.seriesCorrect = seriesCorrect;
    in.seriesTypingTime = seriesTime;
    return in;
}

// A new generator is seeded for each call, so the text depends on the inputs and the seed alone,
// not on earlier calls. The test that replays the draws with a second generator relies on this.
QString commentFor(const CommentInputs& in, uint32_t seed)
{
    RandomGenerator random;
    random.seed(seed);
    return composeComment(in, random);
}

// Empty pieces are kept, and the line counts below depend on that: a text ending in a separator
// yields a last empty string, and the blank line before the closing part is an element of its own.
QStringList linesOf(const QString& comment)
{
    return comment.split(cr);
}

// Over many seeds every comment holds exactly one sentence of the band, and every sentence
// of the band turns up: the band's edges and its number of sentences are both right.
void checkBand(const CommentInputs& in, const QStringList& band)
{
    // Collects the distinct sentences across the seeds. A sentence that is never drawn leaves this
    // set smaller than the band and fails the last comparison.
    QSet<QString> seen;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const QStringList lines = linesOf(commentFor(in, seed));
        int found = 0;
        // A sentence must match a whole line, so a number embedded in it is checked as well. The
        // count must be exactly one: zero means the input fell into another band, two means the
        // comment holds two sentences of the same band.
        for (const QString& sentence : band)
            if (lines.contains(sentence)) {
                ++found;
                seen.insert(sentence);
            }
        // A failing QCOMPARE returns from this helper only, not from the test that called it. The
        // callers therefore make this call their last step; code added after it would still run
        // after a failure.
        QCOMPARE(found, 1);
    }
    QCOMPARE(seen.size(), band.size());
}

} // namespace

// Qt Test runs the private slots as tests and pairs each slot with the one of the same name ending
// in _data, whose rows it runs one by one.
class CommentsTest : public QObject {
    Q_OBJECT
private slots:
    void errorBands_data()
    {
        // The column names and types must agree with the QFETCH lines in errorBands, since they
        // are matched at run time. The e in the row names is wrong keystrokes per ten thousand of
        // all keystrokes, correct and wrong together.
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QStringList>("band");
        QTest::newRow("200 without error, e 0") << 200 << 0
                                                << QStringList { "Sie sind ein Perfektionist - Nur 0 Falschanschläge.",
                                                       "Ihre Fehlerquote ist super - steigern Sie jetzt Ihr Tempo.",
                                                       "Ihre Präzision ist beispielhaft - Nur 0 Falschanschläge." };
        // 1 wrong of 500 gives 1 × 10000 / 500 = 20, the highest value that still belongs to the
        // first band. Together with the next row it pins the edge between 20 and 21.
        QTest::newRow("e 20 in the first band") << 499 << 1
                                                << QStringList { "Sie sind ein Perfektionist - Nur 1 Falschanschläge.",
                                                       "Ihre Fehlerquote ist super - steigern Sie jetzt Ihr Tempo.",
                                                       "Ihre Präzision ist beispielhaft - Nur 1 Falschanschläge." };
        // A total of 10000 keystrokes makes e equal to the wrong count, here 21. The percentage in
        // the text is cut to a whole number, so 0.21 % appears as 0 %.
        QTest::newRow("e 21 in the second band")
            << 9979 << 21
            << QStringList { "Wenn Sie sich sicher fühlen, erhöhen Sie ruhig Ihr Tempo.",
                   "Die wenigen Falschanschläge (21) müssen noch weg.",
                   "Ihre Fehlerquote von 0 % ist wohl kaum zu unterbieten, ODER?" };
        QTest::newRow("e 80") << 992 << 8
                              << QStringList { "Die 8 falschen Anschläge dürften für Sie kein Problem sein.",
                                     "Trotz Ihrer guten Leistung - arbeiten Sie noch an Ihre Fehlerquote.",
                                     "Sie haben Ihre Schwachstellen schon fast im Griff - 0% Fehler." };
        QTest::newRow("e 150") << 985 << 15
                               << QStringList { "Ihre Fehlerquote kann sich noch sehen lassen - 1 %.",
                                      "Versuchen Sie, in der nächsten Lektion bewußt keine Fehler zu machen.",
                                      "Konzentrieren Sie sich immer auf den zu tippenden Buchstaben." };
        // 26 wrong of 1000 is 2.6 %, and the sentence says 2 %: the value is truncated, not
        // rounded.
        QTest::newRow("e 260")
            << 974 << 26
            << QStringList { "Bevor Sie den falschen Buchstaben drücken, lieber erst auf die Monitortastatur sehen.",
                   "Sie machen noch zu viele Fehler.", "Ihre Fehlerquote liegt bei 2 %." };
        QTest::newRow("37 of 1000, e 370, four sentences")
            << 963 << 37
            << QStringList { "Ihre Reserve liegt noch bei der Fehlerquote - 3 %.",
                   "Schauen Sie nie auf Ihre Tastatur, sondern nur auf den Monitor.",
                   "Versuchen Sie, Ihre Tippfehler zu veringern.",
                   "Denken Sie daran: Viele Fehler machen letztendlich langsam." };
        // 501 wrong of 10000 gives e 501, just over five percent, while the sentence shows 5 %.
        // The raw count 501 appears in another sentence of the same band.
        QTest::newRow("e 501") << 9499 << 501
                               << QStringList {
                                      "Konzentrieren Sie sich hautsächlich auf das RICHTIGE Abtippen der Buchstaben!",
                                      "Ihre Fehlerquote von 5 % müssen Sie unbedingt vermindern.",
                                      "501 falsche Anschläge sind zuviel."
                                  };
    }
    void errorBands()
    {
        QFETCH(int, correct);
        QFETCH(int, wrong);
        QFETCH(QStringList, band);
        checkBand(inputs(correct, wrong), band);
    }

    void speedBands_data()
    {
        QTest::addColumn<int>("perMinute");
        QTest::addColumn<QStringList>("band");
        // 70 and 71 are neighbouring values in different bands, as are 220 and 221, and 450 and
        // 451. Sentences that quote the speed carry the row's own number, so a new row needs its
        // number in the text too.
        QTest::newRow("70") << 70
                            << QStringList { "Sie tippen noch zu zaghaft.",
                                   "Ein gemütliches Tempo haben Sie beim Tippen drauf.",
                                   "Versuchen Sie schneller zu tippen." };
        QTest::newRow("71") << 71
                            << QStringList { "71 Anschläge je Minute läßt sich doch steigern, oder?",
                                   "Behalten Sie das langsame Tempo ruhig bei - Wenig Fehler machen ist wichtiger.",
                                   "Hauen Sie doch mal richtig auf die Tasten." };
        QTest::newRow("180") << 180
                             << QStringList { "Wenn Sie die Hände locker lassen, werden Sie noch schneller.",
                                    "Behalten Sie Ihr Tempo (180 Anschläge je Minute) ruhig bei.",
                                    "Ihre Tippgeschwindigkeit ist ausreichend." };
        QTest::newRow("220") << 220
                             << QStringList { "220 Anschläge je Minute kann sich sehen lassen.",
                                    "Sie tippen zwar recht zügig, aber Geschwindigkeit ist nicht das Wichtigste.",
                                    "Versuchen Sie, weiter in diesem Tempo zu tippen." };
        QTest::newRow("221") << 221
                             << QStringList { "Ihr Tempo ist ja recht flott.", "Keep your speed.",
                                    "Auch bei Ihrem Tempo von 221 Anschläge/Minute müssen die Hände locker bleiben." };
        QTest::newRow("450, four sentences")
            << 450
            << QStringList { "Mit Ihrem Tempo können Sie Sekretärin werden.", "Ihr Tempo stimmt.",
                   "Geschwindigkeit ist Ihre Stärke.", "Die nächste Übung können Sie ruhig mal langsamer angehen." };
        QTest::newRow("451") << 451
                             << QStringList { "Sie tippen fast so schnell, wie Sie lesen.",
                                    "Sie kommen ganz schön in Fahrt beim Tippen.",
                                    "451 Anschläge je Minute ist absolute Spitze." };
    }
    void speedBands()
    {
        QFETCH(int, perMinute);
        QFETCH(QStringList, band);
        // Two minutes of typing: 2 × perMinute correct keystrokes make perMinute exactly.
        checkBand(inputs(200, 0, 2 * perMinute, 120000), band);
    }

    // With no wrong keystrokes a random offset still spreads the praise over several bands, so the
    // allowed sentences of all of them are pooled in one set.
    void praiseStaysInTheBlurredBands()
    {
        // e = 0: the praise metric lies from 0 to 79, so bands 0-25, 26-50 and 51-100 all occur.
        const QSet<QString> low { "Sie sind wirklich KLASSE!",
            "Wenn alle so gut wie Sie wären, wären wir Programmierer arbeitslos!",
            "Sie sind Chef-Sekräterin, stimmt's?!", "Prima, jetzt nur nicht nachlassen!", "Saubere Arbeit!",
            "Sie sind schon ganz nah am Profi-Tipper dran!", "Weiter so! In 3 Wochen sind Sie ein Schreib-Ass!",
            "Hut ab, gute Tipparbeit!", "Ihre Leistung kann sich sehen lassen." };
        QSet<QString> seen;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            // The praise is the first line of the comment, ahead of the error and speed sentences.
            const QString praise = linesOf(commentFor(inputs(200, 0), seed)).first();
            QVERIFY2(low.contains(praise), qPrintable(praise));
            seen.insert(praise);
        }
        // The check in the loop already rules out foreign sentences, so this comparison can fail
        // only when one of the listed sentences never turned up.
        QCOMPARE(seen, low);
    }

    void seededCommentInTheOrderOfTheDraws()
    {
        // 37 of 1000 wrong (e 370), 300 per minute, key times that make the uneven-typing tip possible.
        CommentInputs in = inputs(963, 37, 300, 60000);
        // The fastest key is e with 150 and the slowest x with 700; 700 / 150 is 4.67, which the
        // remark cuts to 4. The space lies between them and is not named.
        in.averageTime[' '] = 300;
        in.averageTime['e'] = 150;
        in.averageTime['x'] = 700;
        for (uint32_t seed : { 2u, 7u, 8u, 99u, 2024u, 31337u }) {
            // The twin has the same seed as the generator inside commentFor and must draw in the
            // same order with the same bounds. One draw added, dropped or moved in composeComment
            // shifts the values that follow and breaks the prediction.
            RandomGenerator twin;
            twin.seed(seed);
            const int offset = twin.next(150); // praise metric 300 + offset
            const int metric = 300 + offset;
            // The bound depends on the metric drawn just before: from 301 to 400 there are four
            // sentences to choose from, otherwise three. Offsets run from 0 to 149, so the metric
            // can reach 449 and all three praise lists below are in play.
            const int praisePick = twin.next(metric > 300 && metric <= 400 ? 4 : 3);
            const int errorPick = twin.next(4);
            const int speedPick = twin.next(4);
            // This draw is made even when the uneven-typing remark later replaces the tip, and the
            // speed sentence is likewise picked before it is known whether it will be used.
            // Skipping either would shift the later draws.
            const int tipPick = twin.next(60);
            const bool uneven = twin.next(3) == 0;
            const bool speedFirst = twin.next(3) == 0;

            const QStringList praise300 { "Gut, doch in Ihnen steckt mehr!",
                "Nur Ausdauer führt zum Erfolg - und die haben Sie!", "Wer sag's denn?" };
            const QStringList praise400 { "Schon ganz gut, aber Sie können es noch besser!",
                "War doch gar nicht so übel.", "Sie schaffen's locker, wenn Sie nur wirklich wollen!",
                "Sie sind schon besser, als Sie denken, aber schlechter als Sie wollen!" };
            const QStringList praise500 { "Das war wohl nicht das Gelbe vom Ei!",
                "Strengen Sie sich gefälligst ein wenig an.", "Nur Ausdauer führt zum Erfolg!" };
            const QStringList& praiseBand = metric <= 300 ? praise300 : metric <= 400 ? praise400 : praise500;
            const QStringList errors { "Ihre Reserve liegt noch bei der Fehlerquote - 3 %.",
                "Schauen Sie nie auf Ihre Tastatur, sondern nur auf den Monitor.",
                "Versuchen Sie, Ihre Tippfehler zu veringern.",
                "Denken Sie daran: Viele Fehler machen letztendlich langsam." };
            const QStringList speeds { "Mit Ihrem Tempo können Sie Sekretärin werden.", "Ihr Tempo stimmt.",
                "Geschwindigkeit ist Ihre Stärke.", "Die nächste Übung können Sie ruhig mal langsamer angehen." };

            // Each sentence carries its own separator, so leaving out the speed sentence as an
            // empty string removes its whole line and does not leave a gap.
            const QString error = errors[errorPick] + cr;
            const QString speed = uneven ? QString() : speeds[speedPick] + cr;
            // The last separator adds the blank line between the sentences and the closing part.
            // When the remark applies, the speed text is empty and speedFirst has no visible
            // effect.
            QString expected = praiseBand[praisePick] + cr + (speedFirst ? speed + error : error + speed) + cr;
            // The remark takes precedence over the tip and ends with a separator, whereas a tip
            // ends the text without one. Of the tips, number 17 is the one spelled out here.
            if (uneven)
                expected += QStringLiteral("Versuchen Sie gleichmäßiger zu schreiben! Sie schlagen das »e« 4 mal "
                                           "schneller an als das »x«.")
                    + cr;
            else if (tipPick == 17)
                expected += QStringLiteral("Tip : Vermeiden Sie Spiegelungen im Bildschirm.");
            const QString comment = commentFor(in, seed);
            // With the remark, with tip 17, or with a draw from 29 up, which gives no tip, the
            // full text is known and compared exactly. For the other tip numbers it is enough that
            // something follows the known beginning.
            if (uneven || tipPick >= 29 || tipPick == 17)
                QCOMPARE(comment, expected);
            else
                QVERIFY2(comment.startsWith(expected) && comment.size() > expected.size(), qPrintable(comment));
        }
        // Seed 99 spelled out: offset 15 puts the praise metric at 315 (four sentences), no tip,
        // no uneven-typing remark, the error sentence before the speed sentence.
        QCOMPARE(commentFor(in, 99),
            QStringLiteral("Schon ganz gut, aber Sie können es noch besser!\rVersuchen Sie, Ihre Tippfehler zu "
                           "veringern.\rMit Ihrem Tempo können Sie Sekretärin werden.\r\r"));
    }

    void closingTips()
    {
        // Across seeds: a tip from the table or none, the tempo advice above the 0.5 drift, and the
        // uneven-typing remark replacing both when a key is struck more than four times faster.
        QSet<QString> tipsSeen;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            const QStringList lines = linesOf(commentFor(inputs(200, 0), seed));
            // A tip ends the text without a separator and so is the last line. Without a tip the
            // text ends in a separator, and the last line is the empty string.
            tipsSeen.insert(lines.last());
        }
        QVERIFY(tipsSeen.contains(QString())); // k from 29 to 59
        QVERIFY(tipsSeen.contains(QStringLiteral("Sitzen Sie wirklich noch gerade?!")));
        QVERIFY(tipsSeen.contains(QStringLiteral("Für Vielschreiber ist der Monitor das Wichtigste!")));
        QVERIFY(tipsSeen.contains(QStringLiteral("Ist Ihr Monitor überhaupt flimmerfrei? (70Hz und mehr).")));
        // Draws 0 to 28 give 29 different tips, and the empty string for no tip makes 30.
        QCOMPARE(tipsSeen.size(), 30);

        // The numbers in this text belong to the adaptiveOffset of 320 used below: 60 less 28 is
        // 32, a tenth of that offset. Changing the offset means changing the text.
        const QString advice = QStringLiteral("Wir empfehlen Ihnen das Grundtempo von 60 auf 28 einzustellen, z.B. "
                                              "während der Übung mit der F2-Taste.")
            + cr;
        const QString uneven
            = QStringLiteral(
                  "Versuchen Sie gleichmäßiger zu schreiben! Sie schlagen das »e« 4 mal schneller an als das »x«.")
            + cr;
        int unevenCount = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            // Built anew for each seed, because the key times set further down would otherwise
            // carry over and let the remark displace the advice in the first check.
            CommentInputs drifting = inputs(200, 0, 200, 60000);
            drifting.adaptiveOffset = 320; // 320 / 600 > 0.5
            QString c = commentFor(drifting, seed);
            QVERIFY(c.endsWith(advice));
            // The fifth element is the empty string behind the advice's own separator.
            QCOMPARE(linesOf(c).size(), 5); // praise, error sentence, empty line, advice: no speed sentence

            drifting.adaptiveOffset = 300; // exactly 0.5: no advice
            QVERIFY(!commentFor(drifting, seed).contains(QStringLiteral("Wir empfehlen")));

            // Restores the drift above the limit, so that the advice and the remark are both
            // possible and the test can see which one wins.
            drifting.adaptiveOffset = 320;
            drifting.averageTime[' '] = 300;
            drifting.averageTime['e'] = 150;
            drifting.averageTime['x'] = 700;
            c = commentFor(drifting, seed);
            // The remark depends on a random draw even when the key times qualify, so both endings
            // are accepted here and the count is checked after the loop.
            if (c.endsWith(uneven)) {
                ++unevenCount;
                QVERIFY(!c.contains(QStringLiteral("Wir empfehlen")));
            }
            else {
                QVERIFY(c.endsWith(advice));
            }

            // With a time for a single key there is nothing to compare it with, so the remark must
            // not appear for any of the seeds.
            CommentInputs onlySpace = inputs(200, 0);
            onlySpace.averageTime[' '] = 250;
            QVERIFY(!commentFor(onlySpace, seed).contains(QStringLiteral("gleichmäßiger")));
        }
        // 300 seeds at one in three give about 100 remarks; the limits leave 40 on either side.
        // The seeds are fixed, so the count is the same on each run.
        QVERIFY(unevenCount > 60 && unevenCount < 140); // one draw of three
    }

    void unevenTypingNamesTheSpaceAndUmlauts()
    {
        CommentInputs in = inputs(200, 0);
        // Times are stored by character code, so ä sits at its Latin-1 position 0xE4. The space is
        // named by a word, as a blank between the quote marks could not be read.
        in.averageTime[' '] = 100;
        in.averageTime[0xE4] = 900; // ä
        bool found = false;
        // One seed with the remark is enough, and the loop stops there. Each seed has a chance of
        // about one in three, so 60 seeds leave ample room.
        for (uint32_t seed = 1; seed <= 60 && !found; ++seed)
            found = commentFor(in, seed).endsWith(
                QStringLiteral("Sie schlagen das »Leerzeichen« 9 mal schneller an als das »ä«.") + cr);
        QVERIFY(found);

        // Swaps the roles so that each of the two keys is named once as the faster and once as the
        // slower; 900 / 100 gives the factor 9 both times.
        in.averageTime[' '] = 900;
        in.averageTime[0xE4] = 100;
        found = false;
        for (uint32_t seed = 1; seed <= 60 && !found; ++seed)
            found = commentFor(in, seed).endsWith(
                QStringLiteral("Sie schlagen das »ä« 9 mal schneller an als das »Leerzeichen« ") + cr);
        QVERIFY(found);
    }

    void withoutKeystrokesOrTime()
    {
        // Nothing to rate: only the closing tip remains, and nothing divides by zero.
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            const QString c = commentFor(inputs(0, 0, 0, 0), seed);
            // With praise, error and speed sentences gone, the text begins with the separator of
            // the blank line. What follows is a tip or nothing, which makes two pieces either way.
            QVERIFY2(c.startsWith(cr) && linesOf(c).size() == 2, qPrintable(c));
        }
        // Keystrokes but no series time: praise and error sentence, no speed sentence.
        const QStringList lines = linesOf(commentFor(inputs(200, 0, 0, 0), 5));
        QCOMPARE(lines.size(), 4); // praise, error sentence, empty line, tip
        // The three sentences for an error-free exercise each contain one of these two words, so
        // the check holds whichever is drawn.
        QVERIFY(lines[1].contains(QStringLiteral("Fehlerquote")) || lines[1].contains(QStringLiteral("Falsch")));
        QVERIFY(lines[2].isEmpty());
    }
};

// Provides a main function without a GUI application, as the tests handle only strings. The moc
// file is included after the class because Q_OBJECT is used in a source file and the generated
// code needs the full class definition.
QTEST_GUILESS_MAIN(CommentsTest)
#include "tst_comments.moc"
