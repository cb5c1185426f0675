/*
 * Decides who enters the highscore list and how its lines read. The functions rely on a sorted
 * array: beatsWeakestEntry and insertResult look only at the last slot, and sortEntries must
 * follow an insertion before positions or lines are taken from the array.
 */
#include "trainer/extras/highscore/HighscoreList.h"

#include "platform/Codepage.h"
#include "trainer/core/Helpers.h"

#include <utility>

Real6::Bytes highscoreErrorPercent(int64_t correct, int64_t wrong)
{
    const int64_t keystrokes = correct + wrong;
    if (keystrokes == 0)
        return Real6::Bytes{};
    // 3 wrong and 117 correct keystrokes give 300 / 120 = 2.5; the zero test above keeps the
    // division defined.
    return Real6::encode(static_cast<double>(wrong * 100) / static_cast<double>(keystrokes));
}

QByteArray highscoreDateText(const QDate& date)
{
    // The two-digit year keeps 2026 from reading as "126".
    return (twoDigits(date.day()) + QLatin1Char('.') + twoDigits(date.month()) + QLatin1Char('.')
            + twoDigits(((date.year() % 100) + 100) % 100))
        .toLatin1();
}

bool beatsWeakestEntry(const HighscoreFile::Entries& entries, int16_t points)
{
    // Equal points are not enough, so on a tie the older entry stays.
    return points > entries.back().points;
}

bool insertResult(HighscoreFile::Entries& entries, const HighscoreResult& result)
{
    if (!beatsWeakestEntry(entries, result.points) || result.name.isEmpty())
        return false;
    HighscoreEntry& weakest = entries.back();
    weakest.setName(result.name);
    weakest.points = result.points;
    weakest.lesson = result.lesson;
    weakest.errorPercent = result.errorPercent;
    weakest.setDate(highscoreDateText(result.date));
    return true;
}

// A new result starts in the last slot and climbs one place a pass, so reaching the top takes all
// entryCount - 1 passes.
void sortEntries(HighscoreFile::Entries& entries)
{
    // Adjacent swaps on strictly smaller points only: equal points never pass each other.
    for (int pass = 0; pass < HighscoreFile::entryCount - 1; ++pass)
        for (int i = 0; i + 1 < HighscoreFile::entryCount; ++i)
            if (entries[i].points < entries[i + 1].points)
                std::swap(entries[i], entries[i + 1]);
}

int selectedEntry(const HighscoreFile::Entries& entries, const HighscoreResult& result)
{
    if (result.points == 0)
        return -1;
    for (int i = 0; i < HighscoreFile::entryCount; ++i) {
        const HighscoreEntry& e = entries[i];
        // The error is compared byte for byte, which works because insertResult copied these very
        // bytes into the entry.
        if (e.points == result.points && e.lesson == result.lesson && e.errorPercent == result.errorPercent)
            return i;
    }
    return -1;
}

QString highscoreLine(int position, const HighscoreEntry& entry)
{
    const QByteArray name = entry.name();
    QString line = QStringLiteral("%1").arg(position, 3);
    // Half of the unused name room goes in front, which centres the name.
    line += QString((HighscoreEntry::nameRoom - name.size()) / 2, QLatin1Char(' '));
    line += platform::fromWin1252(name);
    // Padding to 23 lets the points start at the same cell for short and long names; 7, 6, 9 and 4
    // more cells then put the date at cell 49, under its heading in HighscoreDialog.
    line = line.leftJustified(23);
    line += QStringLiteral("%1%2").arg(entry.points, 7).arg(entry.lesson, 6);
    line += realText(Real6::decode(entry.errorPercent), 9, 3) + QStringLiteral("%   ");
    line += platform::fromWin1252(entry.date());
    return line;
}
