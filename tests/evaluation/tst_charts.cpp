/*
 * Checks the key and lesson charts at each stage between the recorded numbers and the screen. For
 * the key chart, keySourceOf reduces running tallies or stored records to correct and wrong counts
 * and a time for each character, buildKeyChart scales those to bar heights from 0 to 1 with
 * labels, keyChartBars turns them into rectangles and drawKeyChart paints them. The dialog tests
 * drive the charts from outside: they prepare the state and any files first, because
 * GraphicsDialog reads them while it is constructed, then compare models, message boxes or pixels.
 */
#include "tests/support/EngineRig.h"
#include "platform/IniFile.h"
#include "trainer/core/RandomGenerator.h"
#include "trainer/evaluation/ChartArea.h"
#include "trainer/evaluation/ChartCommands.h"
#include "trainer/evaluation/ChartModel.h"
#include "trainer/evaluation/ChartPainter.h"
#include "trainer/evaluation/EvaluationDialog.h"
#include "trainer/evaluation/GraphicsDialog.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Pixels are counted by exact match with these two: red for the error bars, blue for the time
// bars.
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// The bars of a model in one line: "column:error/time" for every column with a bar.
QString barsOf(const KeyChartModel& model)
{
    // A dash marks a bar that does not exist, which differs from a height of 0.000. Columns
    // without either bar are left out, so a chart without bars gives an empty string.
    QStringList parts;
    auto text = [](const std::optional<double>& v) { return v ? QString::number(*v, 'f', 3) : QStringLiteral("-"); };
    for (int i = 0; i < keyChartColumns; ++i) {
        const KeyChartColumn& c = model.columns[i];
        if (c.error || c.time)
            parts << QStringLiteral("%1:%2/%3").arg(i).arg(text(c.error), text(c.time));
    }
    return parts.join(QLatin1Char(' '));
}

QString titleOf(const std::vector<ChartText>& title)
{
    QString text;
    for (const ChartText& piece : title)
        text += piece.text;
    return text;
}

int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Totals of a in 100 keystrokes with 3 wrong, of s with 1 wrong; the last series only had a.
KeyStatsFile::Records threeAndOneWrong()
{
    KeyStatsFile::Records records {};
    // Records are stored from character code 1 on, hence the - 1. The first three numbers are
    // correct, wrong and milliseconds of the last series, the other three the totals behind the
    // averages.
    records['a' - 1] = { 50, 2, 300, 97, 3, 250 };
    records['s' - 1] = { 0, 0, 0, 99, 1, 125 };
    return records;
}

} // namespace

// Lets QtTest carry a KeySource in a data column. It has to stand outside the anonymous namespace,
// since it specialises a template of Qt's.
Q_DECLARE_METATYPE(KeySource)

class TestCharts : public QObject {
    Q_OBJECT
private slots:
    void keyChartModel_data()
    {
        QTest::addColumn<KeySource>("source");
        QTest::addColumn<QString>("errorLabel");
        QTest::addColumn<QString>("timeLabel");
        QTest::addColumn<QString>("bars");
        KeySource none {};
        QTest::newRow("no data: the empty scales") << none << "0.010%" << "0.00 sec" << "";
        // The top of each scale is the highest value: 3 wrong of 100 give 3 percent and a full
        // bar, 1 of 100 a third of it. A time of 0 draws no bar.
        KeySource threeToOne {};
        threeToOne['a'] = { 97, 3, 0 };
        threeToOne['s'] = { 99, 1, 0 };
        QTest::newRow("3 and 1 wrong of 100") << threeToOne << "3.000%" << "0.00 sec" << "1:1.000/- 5:0.333/-";
        KeySource times {};
        times['q'] = { 10, 0, 250 };
        times[0xE4] = { 10, 0, 125 }; // ä, the last column
        QTest::newRow("times without errors: no red bars") << times << "0.010%" << "0.25 sec" << "0:-/1.000 39:-/0.500";
        KeySource allWrong {};
        // d has 0 correct keystrokes and so no red bar, but its 100 percent still set the scale: 5
        // wrong of 100 for e then reach only 0.050. The time bar of d is not affected.
        allWrong['d'] = { 0, 4, 100 };
        allWrong['e'] = { 95, 5, 100 };
        QTest::newRow("no correct keystroke: no red bar, the scale still counts it")
            << allWrong << "100.000%" << "0.10 sec" << "8:0.050/1.000 9:-/1.000";
        KeySource gap {};
        // 1 wrong of 10 is 10 percent against the 90 percent of the digit key, so 0.111; 50 of 999
        // ms give 0.050. The eight columns are the ones without a character, see keyChartLabels.
        gap['~'] = { 9, 1, 50 };
        gap['1'] = { 1, 9, 999 }; // a key without a column sets the scales only
        QTest::newRow("'~' fills the gap columns") << gap << "90.000%" << "1.00 sec"
                                                   << "3:0.111/0.050 7:0.111/0.050 11:0.111/0.050 18:0.111/0.050 "
                                                      "20:0.111/0.050 27:0.111/0.050 31:0.111/0.050 35:0.111/0.050";
        KeySource oddRate {};
        // 1 wrong of 7143 is 0.014 percent while the top of the scale is 0.010, so the bar would
        // come to 1.4 times the height and is held at 1.
        oddRate['w'] = { 7142, 1, 0 }; // 1.4 hundredths of a percent: the scale's top rounds to 1
        QTest::newRow("a bar never passes the top line") << oddRate << "0.010%" << "0.00 sec" << "4:1.000/-";
    }
    void keyChartModel()
    {
        QFETCH(KeySource, source);
        const KeyChartModel model = buildKeyChart(source, QStringLiteral("im Durchschnitt"));
        QTEST(model.errorLabel, "errorLabel");
        QTEST(model.timeLabel, "timeLabel");
        QTEST(barsOf(model), "bars");
    }

    void keyChartLabels()
    {
        const KeyChartModel model = buildKeyChart(KeySource {}, QStringLiteral("im Durchschnitt"));
        QString row;
        for (const KeyChartColumn& c : model.columns)
            row += c.character.isEmpty() ? QStringLiteral("_") : c.character;
        // Positions in this row are the column numbers used in these tests: a is 1, s is 5, the
        // space bar 19 and ä 39. An underscore stands for a column without a character.
        QCOMPARE(row, QStringLiteral("qay_wsx_edc_rfvtgb_ _zhnujm_ik,_ol._pöüä"));
        QCOMPARE(titleOf(model.title), QStringLiteral("Fehlerquote und Tippzeit für jeden Buchstaben im Durchschnitt"));
        QCOMPARE(model.title[0].colour, QColor(128, 0, 0));
        QCOMPARE(model.title[2].colour, blue);
        QCOMPARE(model.fingerNames.size(), size_t(9));
        QCOMPARE(model.fingerNames[4], (std::pair<int, QString>(18, QStringLiteral("  Daumen"))));
        QCOMPARE(model.fingerNames[8], (std::pair<int, QString>(37, QStringLiteral("Kleiner Finger"))));
    }

    void titleEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("expected");
        // The last argument is one more than the lesson named as the end: 6 gives 5. The exercise
        // scope names that lesson alone and leaves out the start.
        QTest::newRow("evaluation, series") << evaluationTitleEnd(EvaluationScope::series, 3, 6) << "in der 3. bis 5. Lektion";
        QTest::newRow("evaluation, exercise") << evaluationTitleEnd(EvaluationScope::exercise, 3, 6) << "in der 5. Lektion";
        QTest::newRow("averages") << storedTitleEnd(StoredScope::average, { 16, 12, 2026 }) << "im Durchschnitt";
        QTest::newRow("last series") << storedTitleEnd(StoredScope::last, { 16, 12, 2026 }) << "am 16.12.26";
        // Only the year is padded, to two digits: 2005 gives 05, while day and month stay single.
        // An empty date gives a bare 0 in the next row.
        QTest::newRow("last series 2005") << storedTitleEnd(StoredScope::last, { 3, 4, 2005 }) << "am 3.4.05";
        QTest::newRow("no series stored") << storedTitleEnd(StoredScope::last, SeriesDate {}) << "am 0.0.0";
    }
    void titleEnds()
    {
        QFETCH(QString, end);
        QTEST(end, "expected");
    }

    void keySources()
    {
        std::array<KeyTally, 256> tallies {};
        // 10 keystrokes at 200 ms in this exercise, 20 earlier at 100 ms.
        tallies['f'] = { 9, 1, 200, 27, 3, 100 };
        const KeySource exercise = keySourceOf(tallies, EvaluationScope::exercise);
        QCOMPARE(exercise['f'].correct, 9);
        QCOMPARE(exercise['f'].wrong, 1);
        QCOMPARE(exercise['f'].timeMs, 200);
        // The series counts include the exercise: 30 keystrokes in all, so 20 earlier ones. The
        // times are weighted by keystrokes, (10 * 200 + 20 * 100) / 30 = 133 ms.
        const KeySource series = keySourceOf(tallies, EvaluationScope::series);
        QCOMPARE(series['f'].correct, 27);
        QCOMPARE(series['f'].wrong, 3);
        QCOMPARE(series['f'].timeMs, 133);

        const KeyStatsFile::Records records = threeAndOneWrong();
        QCOMPARE(keySourceOf(records, StoredScope::last)['a'].wrong, 2);
        QCOMPARE(keySourceOf(records, StoredScope::last)['a'].timeMs, 300);
        QCOMPARE(keySourceOf(records, StoredScope::average)['a'].wrong, 3);
        QCOMPARE(keySourceOf(records, StoredScope::average)['s'].timeMs, 125);
        KeyStatsFile::Records damaged {};
        // Negative counts and times, as a damaged file may hold them, are read as 0, so they
        // cannot turn a rate or a bar negative.
        damaged['x' - 1] = { -5, 3, -100, -7, 2, -1 };
        const KeySource fromDamaged = keySourceOf(damaged, StoredScope::last);
        QCOMPARE(fromDamaged['x'].correct, 0);
        QCOMPARE(fromDamaged['x'].timeMs, 0);
    }

    void lessonChartModel()
    {
        LessonStatsFile::Records records = LessonStatsFile::emptyRecords();
        // Empty records still get scales above zero, 0.001 percent and 1 keystroke a minute, and
        // flat curves.
        const LessonChartModel empty = buildLessonChart(records, StoredScope::average);
        QCOMPARE(empty.rateLabel, QStringLiteral("0.001%"));
        QCOMPARE(empty.kpmLabel, QStringLiteral("1An./min"));
        QCOMPARE(empty.rate, (std::array<double, lessonChartLessons> {}));

        records[6].averageErrorPercent = Real6::encode(4.2);
        records[6].averageKpm = 90;
        records[9].averageErrorPercent = Real6::encode(2.1);
        records[9].averageKpm = 180;
        records[9].lastErrorPercent = Real6::encode(1.5);
        records[9].lastKpm = 200;
        const LessonChartModel average = buildLessonChart(records, StoredScope::average);
        QCOMPARE(average.rateLabel, QStringLiteral("4.200%"));
        QCOMPARE(average.kpmLabel, QStringLiteral("180An./min"));
        // The highest value of the chosen scope is 1: 4.2 percent is the top, 2.1 half of it, and
        // 90 of 180 keystrokes a minute half as well. Lessons without data stay at 0.
        QCOMPARE(average.rate[6], 1.0);
        QCOMPARE(average.rate[9], 0.5);
        QCOMPARE(average.kpm[6], 0.5);
        QCOMPARE(average.kpm[0], 0.0);
        QCOMPARE(titleOf(average.title), QStringLiteral("Fehlerquote und Anschlag/min für jede Lektion im Durchschnitt."));
        const LessonChartModel last = buildLessonChart(records, StoredScope::last);
        QCOMPARE(last.rateLabel, QStringLiteral("1.500%"));
        QCOMPARE(last.kpmLabel, QStringLiteral("200An./min"));
        // Entry 6 has only averages, so it is flat in the chart of the last exercise; one scope
        // does not borrow from the other.
        QCOMPARE(last.rate[6], 0.0);
        QCOMPARE(titleOf(last.title), QStringLiteral("Fehlerquote und Anschlag/min für jede Lektion  der letzten Übung"));
    }

    // The error bars of 3 and 1 wrong of 100 stand 3 : 1 on the same base; the first reaches
    // the top line, which lies two text lines below the client area's top.
    void keyBarsStandInProportion()
    {
        KeySource source {};
        source['a'] = { 97, 3, 200 };
        source['s'] = { 99, 1, 0 };
        const KeyChartModel model = buildKeyChart(source, QString());
        QFont font;
        font.setPixelSize(13);
        // Starts at 2,2 so that a rectangle computed without the client's offset fails the checks.
        const QRect client(2, 2, 600, 300);
        const KeyChartBars bars = keyChartBars(model, client, font);
        QCOMPARE(bars.error.size(), size_t(2));
        QCOMPARE(bars.time.size(), size_t(1));
        const QRect a = bars.error[0].rect;
        const QRect s = bars.error[1].rect;
        QCOMPARE(a.bottom(), s.bottom());
        QCOMPARE(a.top(), client.top() + 2 * QFontMetrics(font).height());
        // Both heights are rounded to whole pixels. Half a pixel on s counts three times; with
        // half a pixel on a that makes the 2 allowed.
        QVERIFY2(qAbs(a.height() - 3 * s.height()) <= 2, qPrintable(QStringLiteral("%1 %2").arg(a.height()).arg(s.height())));
        // The time bar starts 5 pixels right of its column and overlaps the error bar.
        QCOMPARE(bars.time[0].rect.left(), a.left() + 5);
        QCOMPARE(bars.time[0].rect.top(), a.top());
        // A strip as wide as the sample label is kept free, and 40 columns share the rest in whole
        // pixels. a stands in column 1 and s in 5, hence four widths apart.
        const int columnWidth = (600 - QFontMetrics(font).horizontalAdvance(QStringLiteral("11.583% "))) / 40;
        QCOMPARE(s.left() - a.left(), 4 * columnWidth);
        QCOMPARE(a.width(), columnWidth / 2 - 1);
    }

    // At a device pixel ratio of 2 the bars are solid: no pixel inside them is blended.
    void barsAreCrispAtRatioTwo()
    {
        KeySource source {};
        source['a'] = { 97, 3, 200 };
        source['s'] = { 99, 1, 100 };
        const KeyChartModel model = buildKeyChart(source, QString());
        QImage image(604 * 2, 304 * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        QFont font;
        font.setPixelSize(13);
        const QRect client(2, 2, 600, 300);
        {
            // The painter must be destroyed before the image is read, hence the block around it.
            QPainter p(&image);
            p.setFont(font);
            drawKeyChart(p, client, model);
        }
        const KeyChartBars bars = keyChartBars(model, client, font);
        for (const auto* list : { &bars.error, &bars.time }) {
            for (const KeyChartBar& bar : *list) {
                // Position and size are doubled, not the corners: QRect's bottom() is top + height
                // - 1, so doubling it would lose a row of device pixels.
                const QRect device(bar.rect.topLeft() * 2, bar.rect.size() * 2);
                for (int y = device.top(); y <= device.bottom(); ++y)
                    for (int x = device.left(); x <= device.right(); ++x) {
                        const QColor c = image.pixelColor(x, y);
                        // The bars overlap, so either colour may show in a rectangle; black is
                        // accepted as well, but a blend with the white background fails.
                        QVERIFY2(c == red || c == blue || c == QColor(Qt::black),
                            qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(c.name())));
                    }
            }
        }
    }

    void dialogWithoutKeyFile()
    {
        // Must exist before the dialog: it records the message boxes, which would otherwise wait
        // for a user, and lets the test inspect them.
        platform::ScriptedServices services;
        QTemporaryDir dir;
        TrainerState state;
        state.settings.messageSounds = true;
        state.keyStatsPath = dir.filePath(QStringLiteral("IDB.DAT"));
        state.lessonStatsPath = dir.filePath(QStringLiteral("STATIST.DAT"));
        state.settingsPath = dir.filePath(QStringLiteral("FINGRAFO.INI"));
        GraphicsDialog d(state);
        // Constructing the dialog is enough to report the missing file, once; the later switch to
        // the lesson chart adds no box, and no key file is created.
        QCOMPARE(services.dialogs.boxes.size(), size_t(1));
        QCOMPARE(services.dialogs.boxes[0].text, QStringLiteral("Noch keine Daten vorhanden angelegt."));
        QCOMPARE(services.dialogs.boxes[0].title, state.keyStatsPath);
        QCOMPARE(services.dialogs.boxes[0].beepBefore, 20);
        QCOMPARE(services.dialogs.boxes[0].style, platform::mb::Ok | platform::mb::IconStop);
        QCOMPARE(qobject_cast<QPushButton*>(d.control(100))->text(), QStringLiteral("Ihre letzte Übung am 0.0.0"));
        const KeyChartModel& chart = d.chartArea()->keyChart();
        QCOMPARE(chart.errorLabel, QStringLiteral("0.010%"));
        QCOMPARE(chart.timeLabel, QStringLiteral("0.00 sec"));
        QCOMPARE(barsOf(chart), QString());
        // The lesson chart of a missing file: flat curves, no message.
        qobject_cast<QPushButton*>(d.control(103))->click();
        QCOMPARE(d.chartArea()->kind(), ChartArea::Kind::lessons);
        QCOMPARE(d.chartArea()->lessonChart().rateLabel, QStringLiteral("0.001%"));
        QCOMPARE(services.dialogs.boxes.size(), size_t(1));
        QVERIFY(!QFile::exists(state.keyStatsPath));
    }

    void dialogButtons()
    {
        platform::ScriptedServices services;
        QTemporaryDir dir;
        TrainerState state;
        state.keyStatsPath = dir.filePath(QStringLiteral("IDB.DAT"));
        state.lessonStatsPath = dir.filePath(QStringLiteral("STATIST.DAT"));
        state.settingsPath = dir.filePath(QStringLiteral("FINGRAFO.INI"));
        QVERIFY(KeyStatsFile::write(state.keyStatsPath, threeAndOneWrong()).ok());
        LessonStatsFile::Records lessons = LessonStatsFile::emptyRecords();
        lessons[1].lastErrorPercent = Real6::encode(2.5);
        lessons[1].lastKpm = 120;
        QVERIFY(LessonStatsFile::write(state.lessonStatsPath, lessons).ok());
        QVERIFY(platform::writeIniString("LastLek", "Tag", "16", state.settingsPath));
        QVERIFY(platform::writeIniString("LastLek", "Mon", "12", state.settingsPath));
        QVERIFY(platform::writeIniString("LastLek", "Jahr", "2026", state.settingsPath));
        // The running exercise's tallies are not the dialog's table.
        state.ex.keyTally['a'] = { 1, 2, 3, 4, 5, 6 };

        GraphicsDialog d(state);
        QVERIFY(services.dialogs.boxes.empty());
        auto button = [&](int id) { return qobject_cast<QPushButton*>(d.control(id)); };
        // Collects the ids of every checked button, so a second one left pressed would show up.
        auto pressed = [&] {
            QList<int> ids;
            for (int id : { 100, 101, 102, 103 })
                if (button(id)->isChecked())
                    ids << id;
            return ids;
        };
        QCOMPARE(button(100)->text(), QStringLiteral("Ihre letzte Übung am 16.12.26"));
        QCOMPARE(d.pressedButton(), 101);
        QCOMPARE(pressed(), QList<int> { 101 });
        QCOMPARE(d.chartArea()->keyChart().errorLabel, QStringLiteral("3.000%"));
        QCOMPARE(barsOf(d.chartArea()->keyChart()), QStringLiteral("1:1.000/1.000 5:0.333/0.500"));

        button(101)->click();
        QCOMPARE(pressed(), QList<int> { 101 });
        QCOMPARE(d.chartArea()->kind(), ChartArea::Kind::keys);

        button(102)->click();
        QCOMPARE(pressed(), QList<int> { 102 });
        QCOMPARE(d.chartArea()->kind(), ChartArea::Kind::lessons);
        QCOMPARE(d.seriesScope(), false);
        QCOMPARE(d.chartArea()->lessonChart().rateLabel, QStringLiteral("2.500%"));
        QCOMPARE(d.chartArea()->lessonChart().rate[1], 1.0);

        button(100)->click();
        QCOMPARE(pressed(), QList<int> { 100 });
        const KeyChartModel& last = d.chartArea()->keyChart();
        QCOMPARE(titleOf(last.title), QStringLiteral("Fehlerquote und Tippzeit für jeden Buchstaben am 16.12.26"));
        QCOMPARE(last.errorLabel, QStringLiteral("3.850%")); // 2 of 52, rounded to hundredths of a percent
        // 2 of 52 is 3.846 percent; divided by the rounded top of 3.85 that gives 0.999, so the
        // highest bar may stay just below the top. s has no keystrokes in the last series and no
        // bar.
        QCOMPARE(barsOf(last), QStringLiteral("1:0.999/1.000"));

        // 5 is the fifth number set above and s is still 0, so the dialog works on its own table
        // and does not write to the running exercise.
        QCOMPARE(state.ex.keyTally['a'].seriesMisses, 5);
        QCOMPARE(state.ex.keyTally['s'].seriesMisses, 0);
    }

    // Drawn from kept data: a repaint (the dialog covered and uncovered) gives the same picture.
    void dialogKeepsItsDrawing()
    {
        platform::ScriptedServices services;
        QTemporaryDir dir;
        TrainerState state;
        state.keyStatsPath = dir.filePath(QStringLiteral("IDB.DAT"));
        state.lessonStatsPath = dir.filePath(QStringLiteral("STATIST.DAT"));
        state.settingsPath = dir.filePath(QStringLiteral("FINGRAFO.INI"));
        QVERIFY(KeyStatsFile::write(state.keyStatsPath, threeAndOneWrong()).ok());
        GraphicsDialog d(state);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QWidget* area = d.control(109);
        const QImage drawn = area->grab().toImage();
        // Makes sure that bars were drawn at all; two blank pictures would be equal too.
        QVERIFY(pixelsOf(drawn, red) > 100);
        QVERIFY(pixelsOf(drawn, blue) > 100);
        d.repaint();
        QCOMPARE(area->grab().toImage(), drawn);
        d.hide();
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(area->grab().toImage(), drawn);
    }

    // The evaluation's comment area shows the key chart of the running tallies.
    void evaluationDrawsTheKeyChart()
    {
        EngineRig rig;
        rig.state.lessonNumber = 6;
        rig.state.ex.lessonAtStart = 3;
        rig.state.ex.exerciseCorrect = 100;
        rig.state.ex.exerciseWrong = 4;
        // Series and exercise counts are equal, so there are no earlier keystrokes and the 0 ms of
        // the last field carries no weight.
        rig.state.ex.keyTally['a'] = { 97, 3, 200, 97, 3, 0 };
        rig.state.ex.keyTally['s'] = { 99, 1, 300, 99, 1, 0 };
        FeatureContext context { rig.state, rig.engine, rig.host };
        // The hook holds charts by reference, so charts is declared before the dialog and outlives
        // it.
        ChartCommands charts(context);
        EvaluationHooks hooks;
        hooks.drawKeyChart = [&charts](QPainter& p, const QRect& r, EvaluationScope scope) {
            charts.drawEvaluationKeyChart(p, r, scope);
        };
        RandomGenerator random;
        EvaluationDialog d(rig.state, random, hooks);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QWidget* area = d.control(109);
        // Before the click the area has no red, so the red counted below can only come from the
        // chart.
        QCOMPARE(pixelsOf(area->grab().toImage(), red), 0);
        auto* seriesButton = qobject_cast<QPushButton*>(d.control(110));
        seriesButton->setFocus();
        seriesButton->click();
        QVERIFY(d.keyChartShown());
        const QImage chart = area->grab().toImage();
        QVERIFY(pixelsOf(chart, red) > 50);
        QVERIFY(pixelsOf(chart, blue) > 50);
    }
};

QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
