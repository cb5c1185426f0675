// Arbitrary bytes as a per-key statistics file: a successful read must write back the same
// bytes; building, sorting and listing the key rows and folding a series into the records
// must hold for any stored values.
#include "trainer/core/KeyStatsFile.h"
#include "trainer/core/StatisticsLists.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IDB.DAT"));
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(input);
    }

    KeyStatsFile::Records records;
    const RecordFileResult result = KeyStatsFile::read(path, records);
    if (!result.ok()) {
        if (result.message.isEmpty() || static_cast<qint64>(size) == KeyStatsFile::fileSize)
            std::abort();
        return 0;
    }
    if (KeyStatsFile::encode(records) != input)
        std::abort();

    std::vector<KeyRow> rows = keyRowsFrom(records);
    for (int order = 0; order <= 7; ++order) {
        sortKeyRows(rows, static_cast<KeyOrder>(order));
        const QStringList lines = keyStatsLines(rows);
        if (lines.isEmpty() || lines.last() != keyStatsSeparator())
            std::abort();
    }

    // The file's own bytes, read as tallies, stand for a series of any size.
    std::array<KeyTally, 256> tallies{};
    static_assert(sizeof(KeyTally) == KeyStatsRecord::size);
    for (int c = 32; c <= 255; ++c)
        std::memcpy(&tallies[c], input.constData() + (c - 1) * KeyStatsRecord::size, sizeof(KeyTally));
    foldKeyTallies(records, tallies);
    return 0;
}
