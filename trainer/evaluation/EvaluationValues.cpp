/*
 * Turns the counters of the trainer state into the texts and bar fractions of the evaluation.
 * fromState copies the figures of both scopes, and shown then picks one scope as the main one and
 * the other as its comparison, passing both through the same rate functions. Since shown works on
 * the copy alone, it can be called repeatedly for either scope.
 */
#include "trainer/evaluation/EvaluationValues.h"

#include "trainer/core/TrainerState.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Ordered from best to worst; the limit of 9 in ratingIndex and ratingWord must match the table's
// length.
const std::array<const char*, 10> ratingWords = {
    "hervorragend",
    "großartig",
    "sehr schön",
    "vielversprechend",
    "akzeptabel",
    "ganz nett",
    "nicht schlecht",
    "naja",
    "übel",
    "katastrophal",
};

constexpr double fullErrorBar = 5.0; // percent
constexpr double fullSpeedBar = 400.0; // keystrokes per minute

QString lessonLabel(int lesson)
{
    return QString::number(lesson) + QStringLiteral(". Lektion");
}

QString seriesLabel(int first, int last)
{
    return QString::number(first) + QStringLiteral(". bis ") + lessonLabel(last);
}

// Errors of 5 % and more fill the bar, so 2 % gives 0.4 and 8 % gives 1.0.
ResultBarValues errorBar(uint32_t rgb, double percent, QString text)
{
    return { rgb, std::min(percent, fullErrorBar) / fullErrorBar, std::move(text) };
}

// Full from 400 keystrokes per minute; 250 give 0.625.
ResultBarValues speedBar(uint32_t rgb, double perMinute, QString text)
{
    return { rgb, std::min(perMinute, fullSpeedBar) / fullSpeedBar, std::move(text) };
}

} // namespace

double errorPercentage(const ScopeCounts& counts)
{
    const int64_t all = counts.correct + counts.wrong;
    return all > 0 ? double(counts.wrong) * 100.0 / double(all) : 0.0;
}

double keystrokesPerMinute(const ScopeCounts& counts)
{
    // 300 correct keystrokes in 90 000 ms give 200 per minute.
    return counts.timeMs > 0 ? double(counts.correct) * 60000.0 / double(counts.timeMs) : 0.0;
}

int ratingIndex(const ScopeCounts& counts)
{
    const int64_t all = counts.correct + counts.wrong;
    if (all <= 0 || counts.wrong <= 0)
        return 0;
    // Each step is half a percent: 3 wrong of 100 give index 6, and from 4.5 % on the last word
    // applies. One error in 201 keystrokes still truncates to 0.
    return int(std::min<int64_t>(counts.wrong * 200 / all, 9));
}

QString ratingWord(int index)
{
    return QString::fromUtf8(ratingWords[size_t(std::clamp(index, 0, 9))]);
}

QString timeText(uint32_t ms)
{
    return QString::number(ms / 60000) + QStringLiteral(" min ") + QString::number(ms % 60000 / 1000)
        + QStringLiteral("  sec");
}

QString tempoText(int tempoPeriod, int adaptiveOffset, bool autoTempo)
{
    // A shorter period gives a higher number: 410 becomes 60. With an offset of -160 the period is
    // 250 and the second number 76, so a negative offset appears as a plus. Equal numbers give
    // "60+0=60".
    const int a = 101 - tempoPeriod / 10;
    if (!autoTempo)
        return QString::number(a);
    const int b = 101 - (tempoPeriod + adaptiveOffset) / 10;
    return QString::number(a) + (b >= a ? QLatin1Char('+') : QLatin1Char('-')) + QString::number(std::abs(b - a))
        + QLatin1Char('=') + QString::number(b);
}

bool errorLimitExceeded(int64_t correct, int64_t wrong)
{
    const int64_t all = correct + wrong;
    // wrong * 1000 / all > 50, kept in whole numbers so 50 of 1000 is not above the limit.
    return all > 0 && wrong * 20 > all;
}

EvaluationValues EvaluationValues::fromState(const TrainerState& state)
{
    const ExerciseState& ex = state.ex;
    EvaluationValues v;
    v.exercise = { ex.exerciseCorrect, ex.exerciseWrong, ex.endTime - ex.startTick };
    v.series = { ex.seriesCorrect, ex.seriesWrong, ex.seriesTypingTime };
    v.firstLesson = ex.lessonAtStart;
    // Relies on lessonNumber already standing one past the lesson just finished.
    v.lastLesson = state.lessonNumber - 1;
    v.tempoPeriod = state.settings.tempoPeriod;
    v.adaptiveOffset = ex.adaptiveOffset;
    v.autoTempo = state.settings.autoTempo;
    return v;
}

ShownEvaluation EvaluationValues::shown(EvaluationScope scope) const
{
    const bool inSeries = scope == EvaluationScope::series;
    const ScopeCounts& own = inSeries ? series : exercise;
    const ScopeCounts& other = inSeries ? exercise : series;
    // With lessons 1 to 4 the series label reads "1. bis 4. Lektion" and the exercise label "4.
    // Lektion".
    const QString ownLabel = inSeries ? seriesLabel(firstLesson, lastLesson) : lessonLabel(lastLesson);
    const QString otherLabel = inSeries ? lessonLabel(lastLesson) : seriesLabel(firstLesson, lastLesson);

    const double percent = errorPercentage(own);
    const double perMinute = keystrokesPerMinute(own);

    ShownEvaluation s;
    s.caption = QStringLiteral("Leistungsbewertung der ") + ownLabel;
    s.exerciseButton = QStringLiteral("Übersicht Ihrer ") + QString::number(lastLesson) + QStringLiteral(". &Lektion");
    s.correct = QString::number(own.correct);
    s.wrong = QString::number(own.wrong);
    s.time = timeText(own.timeMs);
    s.tempo = tempoText(tempoPeriod, adaptiveOffset, autoTempo);
    s.rating = ratingWord(ratingIndex(own));
    // The text carries the unlimited value, so 7.5 % reads "7.500%" beside a full bar. The
    // comparison bars carry the other scope's label instead of a number.
    s.errorBar = errorBar(barRed, percent, QString::number(percent, 'f', 3) + QLatin1Char('%'));
    s.errorComparison = errorBar(barDarkRed, errorPercentage(other), otherLabel);
    s.speedBar = speedBar(barGreen, perMinute, QString::number(perMinute, 'f', 0));
    s.speedComparison = speedBar(barDarkGreen, keystrokesPerMinute(other), otherLabel);
    return s;
}
