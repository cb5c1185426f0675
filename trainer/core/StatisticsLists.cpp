/*
 * Turns lesson and key records into the fixed-width text lines of the two statistics lists. For
 * keys, keyRowsFrom condenses the records into rows, sortKeyRows reorders them in place and
 * keyStatsLines formats them, so sorting compares numbers and not text. The lesson list goes
 * straight from records to lines. Nothing is kept between calls. Columns line up through padding
 * alone, so a changed field width shifts the columns after it.
 */
#include "trainer/core/StatisticsLists.h"

#include "platform/Codepage.h"
#include "trainer/core/Helpers.h"

#include <algorithm>

namespace {

QString unsignedField(int64_t value, int width)
{
    // Only the low 16 bits are shown: 65536 appears as 0 and -1 as 65535. The width is a minimum,
    // so longer numbers are not cut.
    return QStringLiteral("%1").arg(static_cast<uint16_t>(value & 0xFFFF), width);
}

double percentOf(int64_t part, int64_t whole)
{
    // A key or series without keystrokes counts as 0 percent instead of dividing by zero; 3 wrong
    // of 12 gives 25.
    return whole == 0 ? 0.0 : static_cast<double>(part) * 100.0 / static_cast<double>(whole);
}

QString keyText(int key)
{
    if (key < 32)
        return QStringLiteral("?");
    return QString(QChar(platform::win1252ToUnicode(static_cast<unsigned char>(key))));
}

} // namespace

QString lessonStatsLine(const LessonStatsRecord& r)
{
    // The widths 4, 10, 10, 11, 10 and 8 plus two percent signs make up the 55 characters.
    return unsignedField(r.lesson, 4) + unsignedField(r.lastKpm, 10) + realText(r.lastErrorValue(), 10, 3)
        + QLatin1Char('%') + unsignedField(r.averageKpm, 11) + realText(r.averageErrorValue(), 10, 3)
        + QLatin1Char('%') + unsignedField(r.timesPractised, 8);
}

QString lessonStatsSeparator()
{
    return QString(71, QLatin1Char('-'));
}

QStringList lessonStatsLines(const LessonStatsFile::Records& records)
{
    QStringList lines;
    for (int i = 0; i < LessonStatsFile::recordCount; ++i) {
        lines << lessonStatsLine(records[i]);
        if ((i + 1) % 5 == 0)
            lines << lessonStatsSeparator();
    }
    return lines;
}

std::vector<KeyRow> keyRowsFrom(const KeyStatsFile::Records& records)
{
    std::vector<KeyRow> rows;
    // c is the character code; the record for code c sits at index c - 1.
    for (int c = 1; c <= KeyStatsFile::recordCount; ++c) {
        const KeyStatsRecord& r = records[c - 1];
        // Widened to 64 bits before adding, so two large counts cannot overflow the sum.
        const int64_t total = int64_t{r.totalCorrect} + r.totalWrong;
        if (total == 0)
            continue;
        const int64_t last = int64_t{r.lastCorrect} + r.lastWrong;
        rows.push_back(KeyRow{c, percentOf(r.lastWrong, last), r.lastTimeMs, last, percentOf(r.totalWrong, total),
                              r.totalTimeMs, total});
    }
    return rows;
}

QStringList keySortEntries()
{
    // The position of an entry equals its KeyOrder value, the dashed line being 4 (unchanged).
    // Inserting or moving an entry means renumbering the enum.
    return {
        QStringLiteral(" Tasten sind alphabetisch geordnet"),
        QStringLiteral(" Fehlerquote (letzte Übung)"),
        QStringLiteral(" Tippzeit (letzte Übung)"),
        QStringLiteral(" Vorkommen der Tasten (letzte Übung)"),
        QStringLiteral(" - - - - - - - - - - - - - - - - - - - - - - - - - -"),
        QStringLiteral(" Fehlerquote (insgesamt)"),
        QStringLiteral(" Tippzeit (insgesamt)"),
        QStringLiteral(" Vorkommen der Tasten (insgesamt)"),
    };
}

void sortKeyRows(std::vector<KeyRow>& rows, KeyOrder order)
{
    const auto by = [&rows](auto less) { std::stable_sort(rows.begin(), rows.end(), less); };
    switch (order) {
    case KeyOrder::byKey:
        by([](const KeyRow& a, const KeyRow& b) { return a.key < b.key; });
        break;
    case KeyOrder::lastErrorPercent:
        by([](const KeyRow& a, const KeyRow& b) { return a.lastErrorPercent < b.lastErrorPercent; });
        break;
    case KeyOrder::lastTime:
        by([](const KeyRow& a, const KeyRow& b) { return a.lastTimeMs < b.lastTimeMs; });
        break;
    // Counts sort in descending order, unlike the keys, error rates and times.
    case KeyOrder::lastCount:
        by([](const KeyRow& a, const KeyRow& b) { return a.lastCount > b.lastCount; });
        break;
    case KeyOrder::unchanged:
        break;
    case KeyOrder::totalErrorPercent:
        by([](const KeyRow& a, const KeyRow& b) { return a.totalErrorPercent < b.totalErrorPercent; });
        break;
    case KeyOrder::totalTime:
        by([](const KeyRow& a, const KeyRow& b) { return a.totalTimeMs < b.totalTimeMs; });
        break;
    case KeyOrder::totalCount:
        by([](const KeyRow& a, const KeyRow& b) { return a.totalCount > b.totalCount; });
        break;
    }
}

QString keyStatsLine(const KeyRow& row)
{
    const QString lastError = realText(row.lastErrorPercent, 14, 3);
    // "Space" takes the place of the blanks, the character and three blanks of the next
    // field, so every column stays where it is.
    qsizetype blanks = 0;
    // The usual start is 2 blanks, 1 character and 14 for the field, 17 in all; " Space" has 6, so
    // 3 blanks go and 11 remain. Stopping at the first non-blank keeps digits from being removed.
    while (blanks < 3 && blanks < lastError.size() && lastError.at(blanks) == QLatin1Char(' '))
        ++blanks;
    const QString start = row.key == ' ' ? QStringLiteral(" Space") + lastError.mid(blanks)
                                         : QStringLiteral("  ") + keyText(row.key) + lastError;
    return start + QLatin1Char('%') + realText(row.lastTimeMs / 1000.0, 11, 2) + unsignedField(row.lastCount, 8)
        + realText(row.totalErrorPercent, 11, 3) + QLatin1Char('%') + realText(row.totalTimeMs / 1000.0, 11, 2)
        + unsignedField(row.totalCount, 9);
}

QString keyStatsSeparator()
{
    return QString(101, QLatin1Char('-'));
}

QStringList keyStatsLines(const std::vector<KeyRow>& rows)
{
    QStringList lines;
    for (size_t i = 0; i < rows.size(); ++i) {
        lines << keyStatsLine(rows[i]);
        if ((i + 1) % 5 == 0)
            lines << keyStatsSeparator();
    }
    // Five rows already end with a separator and give 6 lines; seven rows give 9. An empty list
    // becomes a single separator, and isEmpty must be tested first because last() needs an
    // element.
    if (lines.isEmpty() || lines.last() != keyStatsSeparator())
        lines << keyStatsSeparator();
    return lines;
}

QString lastSeriesText(int day, int month, int year)
{
    // Day 0, month 0 and year 1900 together mean that no series was recorded. Adding 100 before
    // the second remainder keeps years before 1900 from going negative: 1899 gives 99.
    const QString yearText = day == 0 && month == 0 && year == 1900
        ? QStringLiteral("0")
        : twoDigits(((year - 1900) % 100 + 100) % 100);
    return QStringLiteral("Letzte Übung am %1.%2.%3").arg(day).arg(month).arg(yearText);
}
