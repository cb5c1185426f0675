/*
 * Converts lesson statistics between 20-byte records on disk and structs in memory, and folds a
 * finished run into one record. Reading goes through readRecordFile and then decode, writing
 * through encode and then writeRecordFile, so size checks and error messages come from there.
 * foldLessonRun does not check its input: isRecordableRun has to be asked first, since it rules
 * out the zero divisors.
 */
#include "trainer/core/LessonStatsFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

int16_t readInt16(const char* p)
{
    // Going through uint8_t keeps a byte above 127 from sign-extending into the other half; the
    // bytes 2C 01 give 300.
    return static_cast<int16_t>(static_cast<uint8_t>(p[0]) | (static_cast<uint8_t>(p[1]) << 8));
}

void writeInt16(char* p, int16_t value)
{
    const auto u = static_cast<uint16_t>(value);
    p[0] = static_cast<char>(u & 0xFF);
    p[1] = static_cast<char>(u >> 8);
}

int16_t clampToInt16(int64_t value)
{
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

} // namespace

LessonStatsRecord LessonStatsRecord::fromBytes(const char* bytes)
{
    LessonStatsRecord r;
    r.lesson = readInt16(bytes);
    r.lastKpm = readInt16(bytes + 2);
    std::memcpy(r.lastErrorPercent.data(), bytes + 4, Real6::size);
    r.averageKpm = readInt16(bytes + 10);
    std::memcpy(r.averageErrorPercent.data(), bytes + 12, Real6::size);
    r.timesPractised = readInt16(bytes + 18);
    return r;
}

void LessonStatsRecord::toBytes(char* bytes) const
{
    writeInt16(bytes, lesson);
    writeInt16(bytes + 2, lastKpm);
    std::memcpy(bytes + 4, lastErrorPercent.data(), Real6::size);
    writeInt16(bytes + 10, averageKpm);
    std::memcpy(bytes + 12, averageErrorPercent.data(), Real6::size);
    writeInt16(bytes + 18, timesPractised);
}

LessonStatsFile::Records LessonStatsFile::emptyRecords()
{
    Records records{};
    // With timesPractised at 0, the first fold takes the run's own values as the averages.
    for (int n = 1; n <= recordCount; ++n)
        records[n - 1].lesson = static_cast<int16_t>(n);
    return records;
}

LessonStatsFile::Records LessonStatsFile::decode(const QByteArray& bytes)
{
    Records records{};
    // Stops before a record that is not wholly there; the rest stay zeroed, with lesson 0.
    for (int i = 0; i < recordCount && (i + 1) * LessonStatsRecord::size <= bytes.size(); ++i)
        records[i] = LessonStatsRecord::fromBytes(bytes.constData() + i * LessonStatsRecord::size);
    return records;
}

QByteArray LessonStatsFile::encode(const Records& records)
{
    QByteArray bytes(fileSize, '\0');
    for (int i = 0; i < recordCount; ++i)
        records[i].toBytes(bytes.data() + i * LessonStatsRecord::size);
    return bytes;
}

RecordFileResult LessonStatsFile::read(const QString& path, Records& records)
{
    QByteArray bytes;
    RecordFileResult result = readRecordFile(path, fileSize, bytes);
    // On failure the caller's records stay as they were.
    if (result.ok())
        records = decode(bytes);
    return result;
}

RecordFileResult LessonStatsFile::write(const QString& path, const Records& records)
{
    return writeRecordFile(path, encode(records));
}

RecordFileResult LessonStatsFile::createFresh(const QString& path)
{
    return write(path, emptyRecords());
}

bool isRecordableRun(const LessonRun& run)
{
    return run.lesson >= 1 && run.lesson <= LessonStatsFile::recordCount && run.timeMs > 0 && run.correct >= 0
        && run.wrong >= 0 && run.correct + run.wrong > 0;
}

double cutToThreeDecimals(double value)
{
    // A Real6 keeps 40 bits; a few units of its last place cover the stored error, far below
    // anything that could change the third decimal of a percentage.
    const double scaled = value * 1000.0;
    // For a stored 3.333, scaled lies just under 3333 and the tolerance is about 0.00000005,
    // enough for floor to give 3333.
    const double tolerance = std::fabs(scaled) * std::ldexp(1.0, -36);
    const double cut = scaled >= 0 ? std::floor(scaled + tolerance) : std::ceil(scaled - tolerance);
    return cut / 1000.0;
}

void foldLessonRun(LessonStatsRecord& record, const LessonRun& run)
{
    // A damaged count below 0 starts the averages afresh instead of dividing by zero.
    const int64_t times = std::max<int64_t>(record.timesPractised, 0);

    record.lesson = static_cast<int16_t>(run.lesson);
    // Adding half the divisor rounds the integer division: 200 correct in 45000 ms is 24045000 /
    // 90000, so 267 and not 266.
    const int64_t kpm = (2 * run.correct * 60000 + run.timeMs) / (2 * run.timeMs); // rounded
    record.lastKpm = clampToInt16(kpm);
    const double errorPercent = static_cast<double>(run.wrong) * 100.0 / static_cast<double>(run.correct + run.wrong);
    record.lastErrorPercent = Real6::encode(errorPercent);

    // The old average is weighted with the count before this run. This division truncates: 200
    // after one run and a new 203 give 403 / 2 = 201.
    record.averageKpm = clampToInt16((int64_t{record.averageKpm} * times + record.lastKpm) / (times + 1));
    const double earlier = cutToThreeDecimals(record.averageErrorValue());
    record.averageErrorPercent
        = Real6::encode((earlier * static_cast<double>(times) + errorPercent) / static_cast<double>(times + 1));
    // The count sticks at 32767; from then on a new run weighs 1 / 32768 in the averages.
    record.timesPractised = clampToInt16(times + 1);
}
