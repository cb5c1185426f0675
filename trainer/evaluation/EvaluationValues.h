#pragma once
// The figures of the evaluation after an exercise: counts, rates, rating word, time and tempo
// texts, bar fractions and labels, for the exercise just finished or for the series since Start.
// Pure arithmetic and text; EvaluationDialog only draws what this gives. A scope without
// keystrokes or without time gives 0 and the first rating word instead of a division by zero.
#include <QString>
#include <cstdint>

struct TrainerState;

enum class EvaluationScope { exercise, series };

struct ScopeCounts {
    int64_t correct = 0;
    int64_t wrong = 0;
    uint32_t timeMs = 0;
};

// Wrong keystrokes in percent of all keystrokes.
double errorPercentage(const ScopeCounts& counts);
// Correct keystrokes per minute; wrong ones do not count.
double keystrokesPerMinute(const ScopeCounts& counts);
// Twice the error percentage, truncated, at most 9: the index into the rating words.
int ratingIndex(const ScopeCounts& counts);
QString ratingWord(int index);
// "3 min 25  sec" for 205 300 ms.
QString timeText(uint32_t ms);
// The tempo number, and with the automatic tempo its adapted value: "60+16=76".
QString tempoText(int tempoPeriod, int adaptiveOffset, bool autoTempo);
// True when strictly more than 5.0 % of the keystrokes were wrong; false without keystrokes.
bool errorLimitExceeded(int64_t correct, int64_t wrong);

inline constexpr uint32_t barRed = 0xFF0000;
inline constexpr uint32_t barDarkRed = 0x800000;
inline constexpr uint32_t barGreen = 0x00FF00;
inline constexpr uint32_t barDarkGreen = 0x008000;

struct ResultBarValues {
    uint32_t rgb = 0; // 0xRRGGBB
    double fraction = 0.0; // 0 ... 1 of the bar's width
    QString text;
};

// Everything the dialog shows, for one scope with the other scope as the comparison.
struct ShownEvaluation {
    QString caption;
    QString exerciseButton; // text of the button that shows the exercise
    QString correct;
    QString wrong;
    QString time;
    QString tempo;
    QString rating;
    ResultBarValues errorBar;
    ResultBarValues errorComparison;
    ResultBarValues speedBar;
    ResultBarValues speedComparison;
};

struct EvaluationValues {
    ScopeCounts exercise;
    ScopeCounts series;
    int firstLesson = 1; // the lesson the series started with
    int lastLesson = 0; // the lesson just finished
    int tempoPeriod = 410;
    int adaptiveOffset = 0;
    bool autoTempo = false;

    static EvaluationValues fromState(const TrainerState& state);
    ShownEvaluation shown(EvaluationScope scope) const;
};
