#pragma once
// The lines of the two statistics lists and the key table behind the per-key list: pure
// text from records, so the dialogs only show what these functions return.
#include "trainer/core/KeyStatsFile.h"
#include "trainer/core/LessonStatsFile.h"

#include <QString>
#include <QStringList>
#include <vector>

// One lesson's line, 55 characters for ordinary values.
QString lessonStatsLine(const LessonStatsRecord& record);
// Lessons 1 to 70 with a separator of 71 "-" after every fifth: 84 lines.
QStringList lessonStatsLines(const LessonStatsFile::Records& records);
QString lessonStatsSeparator();

// One row of the per-key list.
struct KeyRow {
    int key = 0;
    double lastErrorPercent = 0;
    int32_t lastTimeMs = 0;
    int64_t lastCount = 0;
    double totalErrorPercent = 0;
    int32_t totalTimeMs = 0;
    int64_t totalCount = 0;
};

// Every key with data in its totals, in code order.
std::vector<KeyRow> keyRowsFrom(const KeyStatsFile::Records& records);

// The entries of the sort list, in their order.
QStringList keySortEntries();
enum class KeyOrder {
    byKey = 0,
    lastErrorPercent = 1,
    lastTime = 2,
    lastCount = 3,
    unchanged = 4,
    totalErrorPercent = 5,
    totalTime = 6,
    totalCount = 7,
};
// Stable: rows with equal values keep the order they have.
void sortKeyRows(std::vector<KeyRow>& rows, KeyOrder order);

QString keyStatsLine(const KeyRow& row);
// Key lines with a separator of 101 "-" after every fifth and one closing the list.
QStringList keyStatsLines(const std::vector<KeyRow>& rows);
QString keyStatsSeparator();

// "Letzte Übung am 5.9.94"; the year with two digits (2026 gives 26), and "0.0.0" while no
// series was recorded.
QString lastSeriesText(int day, int month, int year);
