// Arbitrary bytes as a lesson statistics file: a successful read must write back the same
// bytes, every stored real with a non-zero exponent must encode back to its bytes, and
// listing and recording must stay within their records.
#include "trainer/core/LessonStatsFile.h"
#include "trainer/core/StatisticsLists.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

void checkReal(const Real6::Bytes& b)
{
    if (b[0] != 0 && Real6::encode(Real6::decode(b)) != b)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("STATIST.DAT"));
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(input);
    }

    LessonStatsFile::Records records;
    const RecordFileResult result = LessonStatsFile::read(path, records);
    if (!result.ok()) {
        if (result.message.isEmpty() || static_cast<qint64>(size) == LessonStatsFile::fileSize)
            std::abort();
        return 0;
    }
    if (LessonStatsFile::encode(records) != input)
        std::abort();
    for (const LessonStatsRecord& r : records) {
        checkReal(r.lastErrorPercent);
        checkReal(r.averageErrorPercent);
    }
    if (lessonStatsLines(records).size() != 84)
        std::abort();
    for (int n = 1; n <= LessonStatsFile::recordCount; ++n) {
        LessonStatsRecord copy = records[n - 1];
        foldLessonRun(copy, LessonRun{n, data[0] * 1000LL, data[size - 1], 1 + data[n] * 997LL});
        if (copy.timesPractised < 1)
            std::abort();
    }
    return 0;
}
