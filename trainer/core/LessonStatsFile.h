#pragma once
// The lesson statistics file ("STATIST.DAT" or the user's ".LEK"): 70 records of 20 bytes,
// little-endian, no header; lesson n lives in record n - 1. The records keep their Real6
// fields as stored bytes, so reading and writing back changes no byte. Folding a run into
// its record is pure; asking and showing messages is left to the statistics feature.
#include "trainer/core/Real6.h"
#include "trainer/core/RecordFile.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

struct LessonStatsRecord {
    static constexpr int size = 20;

    int16_t lesson = 0;
    int16_t lastKpm = 0;
    Real6::Bytes lastErrorPercent{};
    int16_t averageKpm = 0;
    Real6::Bytes averageErrorPercent{};
    int16_t timesPractised = 0;

    double lastErrorValue() const { return Real6::decode(lastErrorPercent); }
    double averageErrorValue() const { return Real6::decode(averageErrorPercent); }

    static LessonStatsRecord fromBytes(const char* bytes);
    void toBytes(char* bytes) const;
};

// The result of one run of a lesson as the evaluation saw it.
struct LessonRun {
    int lesson = 0;          // 1 ... 70 are recorded
    int64_t correct = 0;
    int64_t wrong = 0;
    int64_t timeMs = 0;
};

class LessonStatsFile {
public:
    static constexpr int recordCount = 70;
    static constexpr qint64 fileSize = recordCount * LessonStatsRecord::size;
    using Records = std::array<LessonStatsRecord, recordCount>;

    static Records emptyRecords();
    static Records decode(const QByteArray& bytes); // exactly fileSize bytes
    static QByteArray encode(const Records& records);

    // Read-only.
    static RecordFileResult read(const QString& path, Records& records);
    static RecordFileResult write(const QString& path, const Records& records);
    // Creates or replaces the file with 70 empty records ("Alles löschen", new users).
    static RecordFileResult createFresh(const QString& path);
};

// Whether a run can be recorded at all: a lesson of the file, some keystrokes, some time.
bool isRecordableRun(const LessonRun& run);
// Folds a recordable run into its record: last values, running averages, practice count.
void foldLessonRun(LessonStatsRecord& record, const LessonRun& run);
// Cuts to three decimals the decimal value that was stored: 3.333 reads back from its Real6
// as 3.33299999..., which a plain cut would make 3.332.
double cutToThreeDecimals(double value);
