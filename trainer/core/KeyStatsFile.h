#pragma once
// The per-key statistics file ("IDB.DAT" or the user's ".IDB"): 255 records of 20 bytes,
// little-endian, no header; character code c lives in record c - 1. Folding a series' key
// tallies into the records is pure; the question for a missing file and the date in the
// settings file are left to the statistics feature.
#include "trainer/core/RecordFile.h"
#include "trainer/core/TrainerState.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

struct KeyStatsRecord {
    static constexpr int size = 20;

    int16_t lastCorrect = 0;
    int16_t lastWrong = 0;
    int32_t lastTimeMs = 0;
    int32_t totalCorrect = 0;
    int32_t totalWrong = 0;
    int32_t totalTimeMs = 0;

    static KeyStatsRecord fromBytes(const char* bytes);
    void toBytes(char* bytes) const;
};

class KeyStatsFile {
public:
    static constexpr int recordCount = 255;
    static constexpr qint64 fileSize = recordCount * KeyStatsRecord::size;
    using Records = std::array<KeyStatsRecord, recordCount>; // index c - 1

    static Records decode(const QByteArray& bytes); // exactly fileSize bytes
    static QByteArray encode(const Records& records);

    // Read-only.
    static RecordFileResult read(const QString& path, Records& records);
    static RecordFileResult write(const QString& path, const Records& records);
    // Creates or replaces the file with 255 empty records ("Alles löschen", new users).
    static RecordFileResult createFresh(const QString& path);
};

// Rewrites the records of the codes 32 ... 255 from the series' tallies: the last series'
// counts and mean time, and the totals, which take the full counts of the series.
void foldKeyTallies(KeyStatsFile::Records& records, const std::array<KeyTally, 256>& tallies);
