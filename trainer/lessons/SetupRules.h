#pragma once
// The rules of the lesson and tempo scroll bars and number fields, free of widgets so the
// dialogs stay thin and the arithmetic can be checked on its own.
#include "platform/ScrollAction.h"

#include <QString>
#include <cstdint>
#include <optional>

inline constexpr int lowestLesson = 1;
inline constexpr int highestLesson = 100;
inline constexpr int fastestScrollPeriod = 10;
inline constexpr int slowestPeriod = 1000;

// The lesson after a scroll action on the lesson bar (range 1 ... 100).
int16_t lessonAfterScroll(int lesson, ScrollAction action, int thumbValue);
// The running-text period after a scroll action on the tempo bar, whose thumb shows the
// tempo number (1 slow ... 100 fast), so "back" makes the text slower.
int16_t tempoPeriodAfterScroll(int period, ScrollAction action, int thumbValue);

// Field texts. Nothing when the text is not such a number.
std::optional<int32_t> signedNumber(const QString& text);
std::optional<uint32_t> unsignedNumber(const QString& text);
// The lesson typed into the lesson field: a whole number from 1 to 32767.
std::optional<int16_t> lessonFromEntry(const QString& text);
// The period for a typed tempo number n: 1010 - 10 n, held between 1 and 1000 ms.
std::optional<int16_t> tempoPeriodFromEntry(const QString& text);
