/*
 * Checks the biorhythm calculation on its own and then through its dialog. The free functions come
 * first: the day count feeds the curve values, bioEntryRefusal judges the entered dates, and
 * zodiacSign maps a day and month to a sign. The dialog tests then set fields by control id, click
 * the button and read back labels, message boxes, the ini file and painted pixels. Today's date
 * comes from the scripted clock, which is set before the dialog is built because the dialog takes
 * its shown date from it.
 */
#include "platform/IniFile.h"
#include "tests/support/ScriptedServices.h"
#include "trainer/extras/biorhythm/ArrowSpinBar.h"
#include "trainer/extras/biorhythm/Biorhythm.h"
#include "trainer/extras/biorhythm/BiorhythmDialog.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The cast is unchecked, so id must belong to a line edit: 101 to 106 in these tests. Fields 102,
// 103 and 104 hold the birth day, month and year; 101, 105 and 106 the shown ones.
void setField(BiorhythmDialog& d, int id, int value)
{
    static_cast<QLineEdit*>(d.control(id))->setText(QString::number(value));
}
QString fieldText(BiorhythmDialog& d, int id)
{
    return static_cast<QLineEdit*>(d.control(id))->text();
}
// As with the fields, the id must really belong to a label, such as 107 for the sign or 108 for
// its traits.
QString labelText(BiorhythmDialog& d, int id)
{
    return static_cast<QLabel*>(d.control(id))->text();
}

} // namespace

class BiorhythmTest : public QObject {
    Q_OBJECT
private slots:
    void dayCounts_data()
    {
        QTest::addColumn<BioDate>("birth");
        QTest::addColumn<int>("shownMonth");
        QTest::addColumn<int>("shownYear");
        QTest::addColumn<int>("dayCount");
        // The count runs from the birth date to the last day before the shown month: 23 to 31
        // December is 8 days, so the first of January is not included. In the next row, 10 to 29
        // February gives 19.
        QTest::newRow("born 23.12.1970, January 1971") << BioDate{23, 12, 1970} << 1 << 1971 << 8;
        QTest::newRow("born in a leap February") << BioDate{10, 2, 1972} << 3 << 1972 << 19;
        // 35383 lies above 32767, the largest value a signed 16-bit integer can hold.
        QTest::newRow("ninety-six years need 32 bits") << BioDate{15, 1, 1930} << 12 << 2026 << 35383;
        // A century year is a leap year only if 400 divides it. From 1 February to the month's end
        // it is 27 days in 1900 but 28 in 2000.
        QTest::newRow("1900 is no leap year") << BioDate{1, 2, 1900} << 3 << 1900 << 27;
        QTest::newRow("2000 is a leap year") << BioDate{1, 2, 2000} << 3 << 2000 << 28;
        QTest::newRow("across a century") << BioDate{31, 12, 1899} << 1 << 1901 << 365;
    }
    void dayCounts()
    {
        QFETCH(BioDate, birth);
        QFETCH(int, shownMonth);
        QFETCH(int, shownYear);
        QFETCH(int, dayCount);
        QCOMPARE(bioDayCount(birth, shownMonth, shownYear), dayCount);
    }

    void firstCurvePoints()
    {
        // Born 23.12.1970, shown January 1971, a chart 100 pixels high.
        const auto body = bioCurveValues(8, bioCurves[0], 100);
        // Element 0 is day 8 of life, and the 23-day period starts at element 3. Values are cut
        // toward zero, not rounded: two days before the start the sine gives -51.96, kept as -51,
        // and one day after it 26.98, kept as 26. The outer parentheses keep the commas in the
        // braces from splitting the macro's arguments.
        QCOMPARE((std::vector<int>(body.begin(), body.begin() + 6)), (std::vector<int>{-73, -51, -26, 0, 26, 51}));
        const auto soul = bioCurveValues(8, bioCurves[1], 100);
        // The sine of 6/28 of a turn times 100 is about 97.49, which is cut to 97.
        QCOMPARE(soul[0], int(std::trunc(std::sin(2 * M_PI * 6 / 28) * 100)));
        const auto mind = bioCurveValues(8, bioCurves[2], 100);
        QCOMPARE(mind[4], 0); // day 12 of life is the start of the mind's period
        QCOMPARE(QString::fromUtf8(bioCurves[0].name), QStringLiteral("Körper"));
        // A great age gives the same values as a young one a whole number of periods earlier.
        QCOMPARE(bioValue(35383 + 23 * 1000, bioCurves[0], 100), bioValue(35383, bioCurves[0], 100));
    }

    void entryChecks_data()
    {
        QTest::addColumn<BioEntry>("entry");
        QTest::addColumn<QString>("message"); // empty: accepted
        const BioDate birth{23, 12, 1970};
        QTest::newRow("fine") << BioEntry{birth, 1, 1, 1971} << "";
        QTest::newRow("birth day 0") << BioEntry{{0, 12, 1970}, 1, 1, 1971} << "Der Geburtstag ist eine Zahl von 1 bis 31 !";
        QTest::newRow("birth day 32") << BioEntry{{32, 12, 1970}, 1, 1, 1971} << "Der Geburtstag ist eine Zahl von 1 bis 31 !";
        QTest::newRow("birth month 13") << BioEntry{{1, 13, 1970}, 1, 1, 1971} << "Der Geburtsmonat ist eine Zahl von 1 bis 12 !";
        // Day 31 passes the range check from 1 to 31 and fails only against the length of
        // February. The two refusals have different messages, so the rows also show which check
        // answered.
        QTest::newRow("31 February") << BioEntry{{31, 2, 1970}, 1, 1, 1971} << "Den Geburtstag 31.2.1970 gibt es nicht im Kalender !";
        QTest::newRow("31 April") << BioEntry{{31, 4, 1970}, 1, 1, 1971} << "Den Geburtstag 31.4.1970 gibt es nicht im Kalender !";
        // The calendar check uses the birth year itself: 29 February is refused for 1971 and
        // accepted for 1972, whatever the shown year.
        QTest::newRow("29 February 1971") << BioEntry{{29, 2, 1971}, 1, 1, 1972} << "Den Geburtstag 29.2.1971 gibt es nicht im Kalender !";
        QTest::newRow("29 February 1972") << BioEntry{{29, 2, 1972}, 1, 1, 1973} << "";
        QTest::newRow("shown day 0") << BioEntry{birth, 0, 1, 1971} << "Der Anzeigestag ist eine Zahl von 1 bis 31 !";
        QTest::newRow("shown month 0") << BioEntry{birth, 1, 0, 1971} << "Der Anzeigemonat ist eine Zahl von 1 bis 12 !";
        QTest::newRow("shown 31 June") << BioEntry{birth, 31, 6, 1971} << "Den Anzeigetag 31.6.1971 gibt es nicht im Kalender !";
        QTest::newRow("shown year before birth") << BioEntry{birth, 1, 1, 1969} << "Das Anzeigejahr ist kleiner als das Geburtsjahr !";
        // The shown month must lie after the birth month, so the same month of the same year is
        // refused and June after May is accepted.
        QTest::newRow("birth month itself") << BioEntry{{1, 5, 1970}, 1, 5, 1970} << "Der Anzeigemonat ist kleiner/gleich dem Geburtsmonat !";
        QTest::newRow("the month after") << BioEntry{{1, 5, 1970}, 1, 6, 1970} << "";
    }
    void entryChecks()
    {
        QFETCH(BioEntry, entry);
        QFETCH(QString, message);
        // An accepted entry returns no message at all; value_or turns that into the empty string
        // used by the table.
        QCOMPARE(bioEntryRefusal(entry).value_or(QString()), message);
    }

    void zodiac_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("sign");
        QTest::newRow("1 January") << 1 << 1 << "Steinbock.";
        // The signs change at fixed days of a 365-day year. Steinbock spans the turn of the year:
        // it begins on day 356 (334 days up to the end of November plus 22) and runs through 20
        // January.
        QTest::newRow("20 January") << 20 << 1 << "Steinbock.";
        QTest::newRow("21 January") << 21 << 1 << "Wassermann.";
        QTest::newRow("19 February (day 50)") << 19 << 2 << "Wassermann.";
        QTest::newRow("20 February") << 20 << 2 << "Fische.";
        // Day 80 is 31 + 28 + 21, so February is counted with 28 days.
        QTest::newRow("21 March (day 80)") << 21 << 3 << "Widder.";
        QTest::newRow("5 June") << 5 << 6 << "Zwillinge.";
        QTest::newRow("21 December (day 355)") << 21 << 12 << "Schütze.";
        QTest::newRow("22 December (day 356)") << 22 << 12 << "Steinbock.";
    }
    void zodiac()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, sign);
        QCOMPARE(zodiacSign(day, month).sign, sign);
    }

    // Follows one dialog from its defaults through an accepted and a refused entry, then opens a
    // second one on the same ini file. The order matters: the refused entry must find the stored
    // date of the accepted one, or it could not show that nothing was overwritten.
    void dialogDrawsAndStoresTheBirthDate()
    {
        platform::ScriptedServices services;
        services.clock.dateTime = QDateTime(QDate(2026, 12, 16), QTime(9, 0));
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("anna.ini"));
        BiorhythmDialog d(ini, true);
        QCOMPARE(d.objectName(), QStringLiteral("BIO"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Bio-Rhythmus-Analyse"));
        // Defaults and today.
        QCOMPARE(fieldText(d, 102), QStringLiteral("5"));
        QCOMPARE(fieldText(d, 103), QStringLiteral("6"));
        QCOMPARE(fieldText(d, 104), QStringLiteral("1971"));
        QCOMPARE(fieldText(d, 101), QStringLiteral("16"));
        QCOMPARE(fieldText(d, 105), QStringLiteral("12"));
        QCOMPARE(fieldText(d, 106), QStringLiteral("2026"));
        QCOMPARE(labelText(d, 107), QStringLiteral("Zwillinge."));
        QVERIFY(!d.curvesShown());

        setField(d, 102, 23);
        setField(d, 103, 12);
        setField(d, 104, 1970);
        setField(d, 101, 1);
        setField(d, 105, 1);
        setField(d, 106, 1971);
        // click() runs the connected handler before it returns, so labels, ini file and day count
        // can be checked straight away. The entry is the one from the first dayCounts row, hence
        // 8.
        static_cast<QPushButton*>(d.control(117))->click();
        QVERIFY(d.curvesShown());
        QCOMPARE(d.dayCount(), 8);
        QCOMPARE(labelText(d, 107), QStringLiteral("Steinbock."));
        QCOMPARE(labelText(d, 108), QStringLiteral("ausdauernd,verläßlich,selbstbeherrscht,besonnen"));
        QCOMPARE(labelText(d, 110), QStringLiteral("Stier,Jungfrau,Skorpion,Fische"));
        QCOMPARE(platform::readIniInt("Bio", "Geb_Jahr", 0, ini), 1970);
        QCOMPARE(platform::readIniInt("Bio", "Geb_Mon", 0, ini), 12);
        QCOMPARE(platform::readIniInt("Bio", "Geb_Tag", 0, ini), 23);
        QVERIFY(services.dialogs.boxes.empty());

        // A refused entry: its message, and nothing stored.
        setField(d, 102, 31);
        setField(d, 103, 4);
        static_cast<QPushButton*>(d.control(117))->click();
        QCOMPARE(services.dialogs.boxes.size(), size_t(1));
        QCOMPARE(services.dialogs.boxes[0].text, QStringLiteral("Den Geburtstag 31.4.1970 gibt es nicht im Kalender !"));
        QCOMPARE(services.dialogs.boxes[0].title, QStringLiteral("Fehler"));
        QCOMPARE(services.dialogs.boxes[0].beepBefore, 20);
        // Month 4 was in the field when the entry was refused, yet the file still holds 12.
        QCOMPARE(platform::readIniInt("Bio", "Geb_Mon", 0, ini), 12);

        // The next dialog starts with the stored date.
        BiorhythmDialog again(ini, true);
        // 23 and 1970 differ from the defaults 5 and 1971, so they can only come from the ini
        // file.
        QCOMPARE(fieldText(again, 102), QStringLiteral("23"));
        QCOMPARE(fieldText(again, 104), QStringLiteral("1970"));
    }

    // The curves are painted from kept numbers: a repaint (another window passing over) keeps them.
    void curvesSurviveARepaint()
    {
        platform::ScriptedServices services;
        services.clock.dateTime = QDateTime(QDate(1971, 1, 1), QTime(9, 0));
        QTemporaryDir dir;
        BiorhythmDialog d(dir.filePath(QStringLiteral("x.ini")), false);
        setField(d, 102, 23);
        setField(d, 103, 12);
        setField(d, 104, 1970);
        const int height = d.height() / 7;
        // The area under test: a margin of 10 pixels left, right and on top, and two and a half
        // sevenths of the dialog's height.
        const QRect chartBox(10, 10, d.width() - 20, 5 * height / 2);
        // Counts the pixels that are exactly pure blue; blended shades do not count. grab() paints
        // the dialog anew on every call, so each count is itself a test of painting.
        auto bluePixels = [&] {
            const QImage image = d.grab(chartBox).toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y) == QColor(0, 0, 255);
            return count;
        };
        // Proves that nothing else in the area is pure blue, so what is counted after the click
        // belongs to the curves.
        QCOMPARE(bluePixels(), 0);
        static_cast<QPushButton*>(d.control(117))->click();
        const int drawn = bluePixels();
        QVERIFY2(drawn > 200, qPrintable(QString::number(drawn)));
        d.repaint();
        QCOMPARE(bluePixels(), drawn);
    }

    void spinBars_data()
    {
        QTest::addColumn<int>("spin");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("result");
        QTest::newRow("day up") << 111 << 102 << "5" << 1 << "6";
        QTest::newRow("day stops at 1") << 111 << 102 << "1" << -1 << "1";
        // No month is set here, so the default June gives the bound of 30.
        QTest::newRow("day stops at the month's end") << 111 << 102 << "30" << 1 << "30"; // June
        QTest::newRow("month stops at 12") << 112 << 103 << "12" << 1 << "12";
        QTest::newRow("empty field goes to 1") << 112 << 103 << "" << 1 << "1";
        // The bound is the year of the scripted clock, 2026, while the shown year may go up to
        // 3000.
        QTest::newRow("birth year stops at this year") << 113 << 104 << "2026" << 1 << "2026";
        QTest::newRow("birth year down") << 113 << 104 << "2026" << -1 << "2025";
        QTest::newRow("shown year stops at 3000") << 115 << 106 << "3000" << 1 << "3000";
        // A step up from 4000 gives 3000, not 4001: the result is brought into range even when the
        // typed number was outside it.
        QTest::newRow("typed number above the bound comes down") << 115 << 106 << "4000" << 1 << "3000";
        QTest::newRow("shown day stops at 31 in December") << 116 << 101 << "31" << 1 << "31";
    }
    void spinBars()
    {
        QFETCH(int, spin);
        QFETCH(int, field);
        QFETCH(QString, start);
        QFETCH(int, direction);
        QFETCH(QString, result);
        platform::ScriptedServices services;
        services.clock.dateTime = QDateTime(QDate(2026, 12, 16), QTime(9, 0));
        QTemporaryDir dir;
        BiorhythmDialog d(dir.filePath(QStringLiteral("x.ini")), false);
        static_cast<QLineEdit*>(d.control(field))->setText(start);
        auto* bar = static_cast<ArrowSpinBar*>(d.control(spin));
        direction > 0 ? bar->stepUp() : bar->stepDown();
        QCOMPARE(fieldText(d, field), result);
    }

    void leapFebruaryDayBound()
    {
        platform::ScriptedServices services;
        QTemporaryDir dir;
        BiorhythmDialog d(dir.filePath(QStringLiteral("x.ini")), false);
        setField(d, 103, 2);
        setField(d, 102, 28);
        setField(d, 104, 1972);
        // The day's bound follows the month and year fields: February 1972 allows the step from 28
        // to 29. With the year changed to 1900 the bound is 28, and after another step up the
        // field holds 28 although it had reached 29.
        static_cast<ArrowSpinBar*>(d.control(111))->stepUp();
        QCOMPARE(fieldText(d, 102), QStringLiteral("29"));
        setField(d, 104, 1900);
        static_cast<ArrowSpinBar*>(d.control(111))->stepUp();
        QCOMPARE(fieldText(d, 102), QStringLiteral("28"));
    }
};

QTEST_MAIN(BiorhythmTest)
#include "tst_biorhythm.moc"
