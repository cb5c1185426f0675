// Arbitrary bytes as "KERTE.DAT": a successful read must write back the same bytes, every
// stored real with a non-zero exponent must encode back to its bytes, and entering,
// sorting, selecting and listing must hold for any stored entries.
#include "trainer/core/HighscoreFile.h"
#include "trainer/extras/highscore/HighscoreList.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KERTE.DAT"));
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(input);
    }

    HighscoreFile::Entries entries;
    const RecordFileResult result = HighscoreFile::read(path, entries);
    if (!result.ok()) {
        if (result.message.isEmpty() || static_cast<qint64>(size) == HighscoreFile::fileSize)
            std::abort();
        return 0;
    }
    if (HighscoreFile::encode(entries) != input)
        std::abort();
    for (const HighscoreEntry& e : entries) {
        if (e.errorPercent[0] != 0 && Real6::encode(Real6::decode(e.errorPercent)) != e.errorPercent)
            std::abort();
        if (e.name().size() > HighscoreEntry::nameRoom || e.date().size() > HighscoreEntry::dateRoom)
            std::abort();
    }

    const HighscoreResult newcomer{static_cast<int16_t>(data[0] * 100), data[1], highscoreErrorPercent(data[2], data[3]),
                                   QByteArray("FUZZ"), QDate(2026, 12, 16)};
    insertResult(entries, newcomer);
    sortEntries(entries);
    for (int i = 0; i + 1 < HighscoreFile::entryCount; ++i)
        if (entries[i].points < entries[i + 1].points)
            std::abort();
    const int selected = selectedEntry(entries, newcomer);
    if (selected >= HighscoreFile::entryCount)
        std::abort();
    for (int i = 0; i < HighscoreFile::entryCount; ++i)
        highscoreLine(i + 1, entries[i]);
    return 0;
}
