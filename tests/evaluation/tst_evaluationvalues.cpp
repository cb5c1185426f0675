/*
 * Checks the arithmetic and texts behind the evaluation without opening a dialog. The free
 * functions for rating, error limit, time and tempo are called directly with edge values. The rest
 * goes through EvaluationValues, filled by fromState() or by hand, whose shown() turns the counts
 * of the selected scope into captions, figures and bars, with the other scope as comparison. No
 * test here needs a widget or scripted services.
 */
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/EvaluationValues.h"

#include <QTest>

class EvaluationValuesTest : public QObject {
    Q_OBJECT
private slots:
    // The index is the error share in steps of 0.5 %, rounded down and held at 9: 44 of 1000 is
    // 4.4 %, 4.4 / 0.5 = 8.8, index 8. The limit is decided separately, so 5.0 % and 5.1 % share
    // the last word but only the second exceeds it.
    void ratingWordAndErrorLimit_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("limitExceeded");
        QTest::newRow("3 of 800 just below 0.5 %") << 797 << 3 << 0 << "hervorragend" << false;
        QTest::newRow("4 of 800 at 0.5 %") << 796 << 4 << 1 << "großartig" << false;
        QTest::newRow("1.0 %") << 990 << 10 << 2 << "sehr schön" << false;
        QTest::newRow("4.4 %") << 956 << 44 << 8 << "übel" << false;
        QTest::newRow("50 of 1000 is 5.0 %, index 10 held at 9") << 950 << 50 << 9 << "katastrophal" << false;
        QTest::newRow("51 of 1000 above the limit") << 949 << 51 << 9 << "katastrophal" << true;
        // 5.01 % would become 5.0 if it were rounded to one decimal before the comparison, and
        // would then pass.
        QTest::newRow("501 of 10000 is above 5.0 % by a tenth") << 9499 << 501 << 9 << "katastrophal" << true;
        // With a total of 0 there is no share to divide out; it counts as free of errors.
        QTest::newRow("no keystrokes") << 0 << 0 << 0 << "hervorragend" << false;
        QTest::newRow("only wrong keystrokes") << 0 << 3 << 9 << "katastrophal" << true;
    }
    void ratingWordAndErrorLimit()
    {
        QFETCH(int, correct);
        QFETCH(int, wrong);
        QFETCH(int, index);
        QFETCH(QString, word);
        QFETCH(bool, limitExceeded);
        // The third value is the typing time. It is the same in each row, so only the two counts
        // decide the outcome.
        const ScopeCounts counts { correct, wrong, 60000 };
        QCOMPARE(ratingIndex(counts), index);
        QCOMPARE(ratingWord(ratingIndex(counts)), word);
        QCOMPARE(errorLimitExceeded(correct, wrong), limitExceeded);
    }

    void timeAndTempoTexts()
    {
        // Started seconds are dropped, not rounded: 205300 ms gives 205 s, which is 3 * 60 + 25,
        // and 59999 ms stays at 59. The two spaces before "sec" belong to the text.
        QCOMPARE(timeText(205300), QStringLiteral("3 min 25  sec"));
        QCOMPARE(timeText(59999), QStringLiteral("0 min 59  sec"));
        QCOMPARE(timeText(60000), QStringLiteral("1 min 0  sec"));
        // A negative offset raises the tempo and a positive one lowers it, and equal offsets do
        // not give equal steps: -152 adds 16 while 152 takes off 15. With automatic tempo off, the
        // offset is left out altogether.
        QCOMPARE(tempoText(410, -152, true), QStringLiteral("60+16=76"));
        QCOMPARE(tempoText(410, 152, true), QStringLiteral("60-15=45"));
        QCOMPARE(tempoText(410, 0, true), QStringLiteral("60+0=60"));
        QCOMPARE(tempoText(410, -152, false), QStringLiteral("60"));
    }

    void shownForBothScopes()
    {
        TrainerState state;
        state.lessonNumber = 6; // lesson 5 has just been finished
        state.settings.tempoPeriod = 410;
        state.settings.autoTempo = true;
        auto& ex = state.ex;
        ex.lessonAtStart = 3;
        ex.adaptiveOffset = -152;
        ex.exerciseCorrect = 370; // 7.5 % wrong, 480 per minute
        ex.exerciseWrong = 30;
        ex.startTick = 1000;
        ex.endTime = 1000 + 46250;
        // 70000 * 60000 = 4200000000 lies above the signed 32-bit maximum of 2147483647, so this
        // count also guards the width of the speed calculation.
        ex.seriesCorrect = 70000; // beyond 16 bits
        ex.seriesWrong = 66000;
        ex.seriesTypingTime = 205300;

        const EvaluationValues values = EvaluationValues::fromState(state);
        const ShownEvaluation exercise = values.shown(EvaluationScope::exercise);
        QCOMPARE(exercise.caption, QStringLiteral("Leistungsbewertung der 5. Lektion"));
        QCOMPARE(exercise.exerciseButton, QStringLiteral("Übersicht Ihrer 5. &Lektion"));
        QCOMPARE(exercise.correct, QStringLiteral("370"));
        QCOMPARE(exercise.wrong, QStringLiteral("30"));
        QCOMPARE(exercise.time, QStringLiteral("0 min 46  sec"));
        QCOMPARE(exercise.tempo, QStringLiteral("60+16=76"));
        // 7.5 / 0.5 would be index 15; it is held at 9, the last word.
        QCOMPARE(exercise.rating, QStringLiteral("katastrophal"));
        QCOMPARE(exercise.errorBar.text, QStringLiteral("7.500%"));
        // The error bar is full at 5 %. 7.5 / 5 = 1.5 is held at 1.0, while the text keeps the
        // true share.
        QCOMPARE(exercise.errorBar.fraction, 1.0);
        QCOMPARE(exercise.errorBar.rgb, barRed);
        // Only correct keystrokes count towards speed: 370 * 60000 / 46250 = 480. The bar is full
        // at 400, so its fraction is held at 1.0 as well.
        QCOMPARE(exercise.speedBar.text, QStringLiteral("480"));
        QCOMPARE(exercise.speedBar.fraction, 1.0);
        QCOMPARE(exercise.speedBar.rgb, barGreen);
        QCOMPARE(exercise.errorComparison.text, QStringLiteral("3. bis 5. Lektion"));
        QCOMPARE(exercise.errorComparison.rgb, barDarkRed);
        QCOMPARE(exercise.speedComparison.text, QStringLiteral("3. bis 5. Lektion"));
        QCOMPARE(exercise.speedComparison.rgb, barDarkGreen);

        const ShownEvaluation series = values.shown(EvaluationScope::series);
        QCOMPARE(series.caption, QStringLiteral("Leistungsbewertung der 3. bis 5. Lektion"));
        QCOMPARE(series.exerciseButton, QStringLiteral("Übersicht Ihrer 5. &Lektion"));
        QCOMPARE(series.correct, QStringLiteral("70000"));
        QCOMPARE(series.wrong, QStringLiteral("66000"));
        QCOMPARE(series.time, QStringLiteral("3 min 25  sec"));
        QCOMPARE(series.tempo, QStringLiteral("60+16=76"));
        QCOMPARE(series.errorBar.text, QStringLiteral("48.529%")); // 66000 / 136000
        QCOMPARE(series.speedBar.text, QStringLiteral("20458")); // 70000 * 60000 / 205300
        QCOMPARE(series.errorComparison.text, QStringLiteral("5. Lektion"));
        // The comparison now stands for the exercise and its 7.5 %, which again fills the bar.
        QCOMPARE(series.errorComparison.fraction, 1.0);
        QCOMPARE(series.speedComparison.text, QStringLiteral("5. Lektion"));
    }

    void barFractionsAndRounding_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("timeMs");
        QTest::addColumn<QString>("percentText");
        QTest::addColumn<double>("errorFraction");
        QTest::addColumn<QString>("speedText");
        QTest::addColumn<double>("speedFraction");
        // 94 of 4002 is 2.3488 %, and divided by 5 that fills 0.4698 of the bar. 3908 * 60000 /
        // 1253904 is just under 187; cutting it off would show 186, so the speed text has to be
        // rounded. 187 / 400 = 0.4675.
        QTest::newRow("2.349 %, 186.99996 per minute rounded")
            << 3908 << 94 << 1253904 << "2.349%" << 0.4698 << "187" << 0.4675;
        QTest::newRow("half of both bars") << 975 << 25 << 146250 << "2.500%" << 0.5 << "400" << 1.0;
        QTest::newRow("200 per minute") << 200 << 0 << 60000 << "0.000%" << 0.0 << "200" << 0.5;
        // Both divisors, the keystrokes and the time, are 0 here, and the results must still be
        // plain zeros.
        QTest::newRow("no keystrokes, no time") << 0 << 0 << 0 << "0.000%" << 0.0 << "0" << 0.0;
    }
    void barFractionsAndRounding()
    {
        QFETCH(int, correct);
        QFETCH(int, wrong);
        QFETCH(int, timeMs);
        QFETCH(QString, percentText);
        QFETCH(double, errorFraction);
        QFETCH(QString, speedText);
        QFETCH(double, speedFraction);
        EvaluationValues values;
        values.exercise = { correct, wrong, uint32_t(timeMs) };
        const ShownEvaluation s = values.shown(EvaluationScope::exercise);
        QCOMPARE(s.errorBar.text, percentText);
        // The expected fractions are given to four decimals, hence a tolerance instead of an exact
        // comparison.
        QVERIFY(qAbs(s.errorBar.fraction - errorFraction) < 0.0001);
        QCOMPARE(s.speedBar.text, speedText);
        QVERIFY(qAbs(s.speedBar.fraction - speedFraction) < 0.0001);
    }
};

// QCoreApplication is enough here, so the test runs without a display.
QTEST_GUILESS_MAIN(EvaluationValuesTest)
#include "tst_evaluationvalues.moc"
