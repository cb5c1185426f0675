/*
 * Stores typing statistics per character code and merges a finished series into them. Reading and
 * writing convert whole record arrays through decode and encode, with the byte order handled by
 * two small helpers. foldKeyTallies changes records in memory only, so a caller reads the file,
 * folds and writes it back.
 */
#include "trainer/core/KeyStatsFile.h"

#include <algorithm>
#include <cmath>

namespace {

uint32_t readUnsigned(const char* p, int bytes)
{
    // Starts at the highest byte, so the result does not depend on the machine's byte order: 44, 1
    // gives 1 * 256 + 44 = 300. Signed fields get their sign back from the caller's cast.
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(p[i]);
    return v;
}

void writeUnsigned(char* p, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

int32_t clampToInt32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Weighted mean of two means, rounded to the nearest millisecond; 0 without weight.
int32_t weightedMean(int64_t meanA, int64_t weightA, int64_t meanB, int64_t weightB)
{
    const int64_t weight = weightA + weightB;
    if (weight <= 0)
        return 0;
    // Doubles: the products of 32-bit means and counts may pass 63 bits.
    const double sum = static_cast<double>(meanA) * static_cast<double>(weightA)
        + static_cast<double>(meanB) * static_cast<double>(weightB);
    // Halves round away from zero: means 200 and 301 with equal weights give 250.5, stored as 251.
    const double mean = std::round(sum / static_cast<double>(weight));
    return static_cast<int32_t>(std::clamp<double>(mean, INT32_MIN, INT32_MAX));
}

} // namespace

KeyStatsRecord KeyStatsRecord::fromBytes(const char* bytes)
{
    KeyStatsRecord r;
    r.lastCorrect = static_cast<int16_t>(readUnsigned(bytes, 2));
    r.lastWrong = static_cast<int16_t>(readUnsigned(bytes + 2, 2));
    r.lastTimeMs = static_cast<int32_t>(readUnsigned(bytes + 4, 4));
    r.totalCorrect = static_cast<int32_t>(readUnsigned(bytes + 8, 4));
    r.totalWrong = static_cast<int32_t>(readUnsigned(bytes + 12, 4));
    r.totalTimeMs = static_cast<int32_t>(readUnsigned(bytes + 16, 4));
    return r;
}

void KeyStatsRecord::toBytes(char* bytes) const
{
    writeUnsigned(bytes, static_cast<uint16_t>(lastCorrect), 2);
    writeUnsigned(bytes + 2, static_cast<uint16_t>(lastWrong), 2);
    writeUnsigned(bytes + 4, static_cast<uint32_t>(lastTimeMs), 4);
    writeUnsigned(bytes + 8, static_cast<uint32_t>(totalCorrect), 4);
    writeUnsigned(bytes + 12, static_cast<uint32_t>(totalWrong), 4);
    writeUnsigned(bytes + 16, static_cast<uint32_t>(totalTimeMs), 4);
}

KeyStatsFile::Records KeyStatsFile::decode(const QByteArray& bytes)
{
    Records records{};
    // A short buffer fills the records it holds completely; the rest stay zero.
    for (int i = 0; i < recordCount && (i + 1) * KeyStatsRecord::size <= bytes.size(); ++i)
        records[i] = KeyStatsRecord::fromBytes(bytes.constData() + i * KeyStatsRecord::size);
    return records;
}

QByteArray KeyStatsFile::encode(const Records& records)
{
    QByteArray bytes(fileSize, '\0');
    for (int i = 0; i < recordCount; ++i)
        records[i].toBytes(bytes.data() + i * KeyStatsRecord::size);
    return bytes;
}

RecordFileResult KeyStatsFile::read(const QString& path, Records& records)
{
    QByteArray bytes;
    RecordFileResult result = readRecordFile(path, fileSize, bytes);
    // The caller's records are replaced only after a successful read.
    if (result.ok())
        records = decode(bytes);
    return result;
}

RecordFileResult KeyStatsFile::write(const QString& path, const Records& records)
{
    return writeRecordFile(path, encode(records));
}

RecordFileResult KeyStatsFile::createFresh(const QString& path)
{
    return write(path, Records{});
}

// Not repeatable: folding the same tallies twice adds them to the totals twice. A key without hits
// or misses gets zeros for the last series, while its totals keep their values.
void foldKeyTallies(KeyStatsFile::Records& records, const std::array<KeyTally, 256>& tallies)
{
    // Tallies are indexed by the code itself, records by code - 1. Records of codes below 32 are
    // left untouched.
    for (int c = 32; c <= 255; ++c) {
        KeyStatsRecord& r = records[c - 1];
        const KeyTally& k = tallies[c];
        // Negative counts are treated as zero, so neither a weight nor a total can shrink through
        // them.
        const int64_t hits = std::max<int64_t>(k.seriesHits, 0);
        const int64_t misses = std::max<int64_t>(k.seriesMisses, 0);
        // The record's 16-bit fields hold the low bits; every sum below takes the full counts.
        r.lastCorrect = static_cast<int16_t>(static_cast<uint16_t>(hits & 0xFFFF));
        r.lastWrong = static_cast<int16_t>(static_cast<uint16_t>(misses & 0xFFFF));
        const int64_t n = hits + misses;
        // The current exercise is part of the series, so its share is held between 0 and n and the
        // earlier share n - e cannot go negative. With n = 50, e = 20 and averages of 300 and 250
        // ms, the series mean is (6000 + 7500) / 50 = 270.
        const int64_t e = std::clamp<int64_t>(int64_t{k.exerciseHits} + k.exerciseMisses, 0, n);
        r.lastTimeMs = weightedMean(k.averageTime, e, k.earlierAverageTime, n - e);

        const int64_t m = std::max<int64_t>(int64_t{r.totalCorrect} + r.totalWrong, 0);
        // Must run before the totals grow, because m is the weight of the old mean. A series of 50
        // at 270 ms joined to 150 earlier strokes at 220 ms gives 46500 / 200 = 232.5, stored as
        // 233.
        r.totalTimeMs = weightedMean(r.lastTimeMs, n, r.totalTimeMs, m);
        // The sum is formed in 64 bits and then clamped, so a full counter stays at its maximum
        // instead of wrapping to a negative value.
        r.totalCorrect = clampToInt32(int64_t{r.totalCorrect} + hits);
        r.totalWrong = clampToInt32(int64_t{r.totalWrong} + misses);
    }
}
