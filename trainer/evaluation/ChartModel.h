#pragma once
// The two charts of the typing results as kept data: the key chart (error rate and mean time
// of the keys, column by column in finger order) and the lesson chart (error percentage and
// keystrokes per minute over the lessons 1 to 70), with their titles and scale labels. Bars
// and curve points are fractions of the scale's top, so one model serves any size; turning
// them into pixels is drawKeyChart's and drawLessonChart's business (ChartPainter.h).
#include "trainer/core/KeyStatsFile.h"
#include "trainer/core/LessonStatsFile.h"
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/EvaluationValues.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Left to right, the characters whose values the 40 columns show (Windows-1252). '~' is a gap
// between the fingers' groups: nothing is written under it, and it shows the values of '~'.
inline constexpr char keyChartOrder[] = "qay~wsx~edc~rfvtgb~ ~zhnujm~ik,~ol.~p\xF6\xFC\xE4";
inline constexpr int keyChartColumns = 40;
inline constexpr int lessonChartLessons = 70;

// Correct and wrong keystrokes and mean time in ms of one character.
struct KeyValues {
    int64_t correct = 0;
    int64_t wrong = 0;
    int64_t timeMs = 0;
};
using KeySource = std::array<KeyValues, 256>; // codes 32 ... 255 used

// Last recorded series, or the averages of all of them.
enum class StoredScope { last, average };

// The exercise just finished or the series since Start, from the running tallies.
KeySource keySourceOf(const std::array<KeyTally, 256>& tallies, EvaluationScope scope);
KeySource keySourceOf(const KeyStatsFile::Records& records, StoredScope scope);

struct SeriesDate {
    int day = 0;
    int month = 0;
    int year = 1900;
};
// "16.12.26": the year in two digits, as the key list writes it; "0.0.0" while none is stored.
QString seriesDateText(const SeriesDate& date);

// The end of the key chart's title.
QString evaluationTitleEnd(EvaluationScope scope, int lessonAtStart, int lessonNumber);
QString storedTitleEnd(StoredScope scope, const SeriesDate& date);

struct ChartText {
    QString text;
    QColor colour;
};

struct KeyChartColumn {
    QString character; // empty under a gap
    // Heights as fractions of the scale, 0 ... 1; none when the column has no such bar.
    std::optional<double> error;
    std::optional<double> time;
};

struct KeyChartModel {
    std::vector<ChartText> title;
    QString errorLabel; // the top of the error scale, "3.000%"
    QString timeLabel;  // the top of the time scale, "0.25 sec"
    std::array<KeyChartColumn, keyChartColumns> columns;
    // The finger names and the column (from 1) each starts at.
    std::vector<std::pair<int, QString>> fingerNames;
};

struct LessonChartModel {
    std::vector<ChartText> title;
    QString rateLabel; // "4.200%"
    QString kpmLabel;  // "180An./min"
    // Curve points of the lessons 1 ... 70 as fractions of the scale, 0 ... 1.
    std::array<double, lessonChartLessons> rate{};
    std::array<double, lessonChartLessons> kpm{};
};

KeyChartModel buildKeyChart(const KeySource& source, const QString& titleEnd);
LessonChartModel buildLessonChart(const LessonStatsFile::Records& records, StoredScope scope);
