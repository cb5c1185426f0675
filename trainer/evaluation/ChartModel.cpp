/*
 * Turns running tallies or stored records into chart models that are ready to paint. For the key
 * chart, one of the keySourceOf overloads first brings its input into a table indexed by character
 * code, which buildKeyChart then scales; the lesson chart reads its records directly. Both
 * builders go over the data once for the two maxima, replace a maximum of zero, and then derive
 * labels and fractions from the same maxima, so scale and bars agree.
 */
#include "trainer/evaluation/ChartModel.h"

#include "platform/Codepage.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor darkRed(128, 0, 0);
const QColor blue(0, 0, 255);
const QColor black(0, 0, 0);

// Error rate in hundredths of a percent, unrounded.
double errorRate(const KeyValues& v)
{
    // The sum must not be 0, which buildKeyChart checks before it asks for a rate. 3 wrong of 100
    // give 300, that is 3.00%.
    return double(v.wrong) / double(v.correct + v.wrong) * 10000.0;
}

// A damaged file may hold anything; a bar or point never leaves its scale.
double fraction(double value, double top)
{
    const double f = value / top;
    // clamp does not remove a NaN, so a quotient that is not finite is caught first and becomes 0.
    return std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0.0;
}

int64_t notNegative(int64_t v)
{
    return std::max<int64_t>(v, 0);
}

} // namespace

KeySource keySourceOf(const std::array<KeyTally, 256>& tallies, EvaluationScope scope)
{
    KeySource source{};
    if (scope == EvaluationScope::series) {
        // The series mean of a key is the one the key statistics record from the same tallies.
        KeyStatsFile::Records folded{};
        // Folding into empty records keeps stored series out of the mean. The records hold
        // character c at index c - 1, while tallies and source use c itself: 'a' (97) is read from
        // record 96.
        foldKeyTallies(folded, tallies);
        for (int c = 32; c <= 255; ++c)
            source[c] = { notNegative(tallies[c].seriesHits), notNegative(tallies[c].seriesMisses),
                notNegative(folded[c - 1].lastTimeMs) };
    } else {
        for (int c = 32; c <= 255; ++c)
            source[c] = { notNegative(tallies[c].exerciseHits), notNegative(tallies[c].exerciseMisses),
                notNegative(tallies[c].averageTime) };
    }
    return source;
}

KeySource keySourceOf(const KeyStatsFile::Records& records, StoredScope scope)
{
    KeySource source{};
    for (int c = 32; c <= 255; ++c) {
        const KeyStatsRecord& r = records[c - 1];
        source[c] = scope == StoredScope::last
            ? KeyValues { notNegative(r.lastCorrect), notNegative(r.lastWrong), notNegative(r.lastTimeMs) }
            : KeyValues { notNegative(r.totalCorrect), notNegative(r.totalWrong), notNegative(r.totalTimeMs) };
    }
    return source;
}

QString seriesDateText(const SeriesDate& date)
{
    // 2005 becomes "05". Adding 100 before the second remainder keeps years before 1900 from
    // turning negative: 1899 gives -1, then 99.
    const QString year = date.day == 0 && date.month == 0 && date.year == 1900
        ? QStringLiteral("0")
        : QStringLiteral("%1").arg(((date.year - 1900) % 100 + 100) % 100, 2, 10, QChar('0'));
    return QStringLiteral("%1.%2.%3").arg(date.day).arg(date.month).arg(year);
}

QString evaluationTitleEnd(EvaluationScope scope, int lessonAtStart, int lessonNumber)
{
    QString text = QStringLiteral("in der ");
    if (scope == EvaluationScope::series)
        text += QStringLiteral("%1. bis ").arg(lessonAtStart);
    // The last lesson named is one below lessonNumber, while lessonAtStart is used as it is: 3 and
    // 8 give "in der 3. bis 7. Lektion".
    return text + QStringLiteral("%1. Lektion").arg(lessonNumber - 1);
}

QString storedTitleEnd(StoredScope scope, const SeriesDate& date)
{
    if (scope == StoredScope::average)
        return QStringLiteral("im Durchschnitt");
    return QStringLiteral("am ") + seriesDateText(date);
}

KeyChartModel buildKeyChart(const KeySource& source, const QString& titleEnd)
{
    KeyChartModel model;
    model.title = {
        { QStringLiteral("Fehlerquote "), darkRed },
        { QStringLiteral("und "), black },
        { QStringLiteral("Tippzeit "), blue },
        { QStringLiteral("für jeden Buchstaben ") + titleEnd, black },
    };

    // The maxima cover codes that have no column too, so the highest bar shown may end below the
    // top. The error maximum is rounded: 1 wrong of 3 is 3333.33, the scale ends at 3333, and
    // fraction() cuts the small excess.
    int64_t maxError = 0;
    int64_t maxTime = 0;
    for (int c = 32; c <= 255; ++c) {
        const KeyValues& v = source[c];
        if (v.correct + v.wrong != 0)
            maxError = std::max<int64_t>(maxError, std::llround(errorRate(v)));
        maxTime = std::max(maxTime, v.timeMs);
    }
    // A rate below 0.005% rounds to 0, so this can happen even with errors. The 1 keeps the
    // divisor above zero and makes the label "0.010%".
    if (maxError == 0)
        maxError = 1;
    if (maxTime == 0)
        maxTime = 1;
    model.errorLabel = QString::number(double(maxError) / 100.0, 'f', 3) + QLatin1Char('%');
    model.timeLabel = QString::number(double(maxTime) / 1000.0, 'f', 2) + QStringLiteral(" sec");

    for (int i = 0; i < keyChartColumns; ++i) {
        // Where char is signed, the umlauts would be negative and index far outside the table
        // without this cast.
        const auto code = static_cast<uint8_t>(keyChartOrder[i]);
        KeyChartColumn& column = model.columns[i];
        if (code != '~')
            column.character = QString(QChar(platform::win1252ToUnicode(code)));
        const KeyValues& v = source[code];
        if (v.correct != 0 && v.wrong != 0)
            column.error = fraction(errorRate(v), double(maxError));
        if (v.timeMs != 0)
            column.time = fraction(double(v.timeMs), double(maxTime));
    }
    // Columns count from 1 here but from 0 in the loop above: "Ring" at 5 starts under 'w', index
    // 4. drawKeyChart subtracts the 1.
    model.fingerNames = {
        { 1, QStringLiteral("Kleiner") },
        { 5, QStringLiteral("Ring") },
        { 9, QStringLiteral("Mittel") },
        { 14, QStringLiteral("Zeige") },
        { 18, QStringLiteral("  Daumen") },
        { 23, QStringLiteral("Zeige") },
        { 29, QStringLiteral("Mittel") },
        { 33, QStringLiteral("Ring") },
        { 37, QStringLiteral("Kleiner Finger") },
    };
    return model;
}

LessonChartModel buildLessonChart(const LessonStatsFile::Records& records, StoredScope scope)
{
    LessonChartModel model;
    const bool average = scope == StoredScope::average;
    model.title = {
        { QStringLiteral("Fehlerquote "), darkRed },
        { QStringLiteral("und "), black },
        { QStringLiteral("Anschlag/min "), blue },
        { QStringLiteral("für jede Lektion ")
                + (average ? QStringLiteral("im Durchschnitt.") : QStringLiteral(" der letzten Übung")),
            black },
    };

    std::array<double, lessonChartLessons> rates{};
    std::array<double, lessonChartLessons> kpms{};
    double maxRate = 0;
    double maxKpm = 0;
    for (int n = 0; n < lessonChartLessons; ++n) {
        const LessonStatsRecord& r = records[n];
        const double rate = average ? r.averageErrorValue() : r.lastErrorValue();
        // Filtered before the maximum is taken, since one infinite rate would press the rest of
        // the curve down to 0.
        rates[n] = std::isfinite(rate) ? rate : 0.0;
        kpms[n] = average ? r.averageKpm : r.lastKpm;
        maxRate = std::max(maxRate, rates[n]);
        maxKpm = std::max(maxKpm, kpms[n]);
    }
    // Without any errors the curve lies on the base line and the label reads "0.001%".
    if (maxRate == 0)
        maxRate = 0.001;
    if (maxKpm == 0)
        maxKpm = 1;
    model.rateLabel = QString::number(maxRate, 'f', 3) + QLatin1Char('%');
    model.kpmLabel = QString::number(maxKpm, 'f', 0) + QStringLiteral("An./min");
    for (int n = 0; n < lessonChartLessons; ++n) {
        model.rate[n] = fraction(rates[n], maxRate);
        model.kpm[n] = fraction(kpms[n], maxKpm);
    }
    return model;
}
