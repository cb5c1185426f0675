/*
 * Computes lesson numbers and running-text periods from scroll actions and typed text, without
 * keeping any state. The scroll functions work out a candidate and clamp it at the end, so callers
 * get a value within the bar's limits. Typed text passes through parseNumber and a range check,
 * and an empty optional reports a refusal.
 */
#include "trainer/lessons/SetupRules.h"

#include <algorithm>

int16_t lessonAfterScroll(int lesson, ScrollAction action, int thumbValue)
{
    int next = lesson;
    switch (action) {
    case ScrollAction::lineBack:
        next = lesson - 1;
        break;
    case ScrollAction::lineForward:
        next = lesson + 1;
        break;
    case ScrollAction::pageBack:
        next = lesson - 10;
        break;
    // From the first lesson a page lands on the round 10, not on 11.
    case ScrollAction::pageForward:
        next = lesson == 1 ? 10 : lesson + 10;
        break;
    case ScrollAction::thumb:
        next = thumbValue;
        break;
    }
    // Steps beyond an end stop there: a page forward from 95 gives 105 and becomes 100, a page
    // back from 5 gives -5 and becomes 1.
    return static_cast<int16_t>(std::clamp(next, lowestLesson, highestLesson));
}

int16_t tempoPeriodAfterScroll(int period, ScrollAction action, int thumbValue)
{
    int next = period;
    switch (action) {
    case ScrollAction::lineBack:
        next = period + 10;
        break;
    case ScrollAction::lineForward:
        next = period - 10;
        break;
    // From the fastest step a page lands on the round 100 ms, not on 110.
    case ScrollAction::pageBack:
        next = period == fastestScrollPeriod ? 100 : period + 100;
        break;
    case ScrollAction::pageForward:
        next = period - 100;
        break;
    case ScrollAction::thumb:
        // Tempo number and period run in opposite directions: thumb 1 gives 1000 ms, thumb 100
        // gives 10 ms.
        next = 1010 - 10 * thumbValue;
        break;
    }
    return static_cast<int16_t>(std::clamp(next, fastestScrollPeriod, slowestPeriod));
}

namespace {

// Blanks around the number are allowed; anything else beside the digits is not a number.
std::optional<int64_t> parseNumber(const QString& text, bool allowMinus)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || (allowMinus && t[i] == u'-'))) {
        negative = t[i] == u'-';
        ++i;
    }
    // Refuses empty text, blanks alone and a sign without digits.
    if (i == t.size())
        return std::nullopt;
    int64_t value = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // Tested after each digit, so value cannot overflow 64 bits however long the text is.
        if (value > 0xFFFFFFFFLL)
            return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace

std::optional<int32_t> signedNumber(const QString& text)
{
    const auto v = parseNumber(text, true);
    if (!v || *v > INT32_MAX || *v < INT32_MIN)
        return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::optional<uint32_t> unsignedNumber(const QString& text)
{
    // With the minus refused, "-5" is no number instead of wrapping to a huge unsigned one.
    const auto v = parseNumber(text, false);
    if (!v)
        return std::nullopt;
    return static_cast<uint32_t>(*v);
}

std::optional<int16_t> lessonFromEntry(const QString& text)
{
    const auto n = signedNumber(text);
    if (!n || *n < 1 || *n > 32767)
        return std::nullopt;
    return static_cast<int16_t>(*n);
}

std::optional<int16_t> tempoPeriodFromEntry(const QString& text)
{
    const auto n = unsignedNumber(text);
    if (!n)
        return std::nullopt;
    // Calculated in 64 bits because n can reach 4294967295. Entry 0 gives 1010 and is held at
    // 1000; entry 101 gives 0 and is raised to 1.
    const int64_t period = 1010 - 10 * int64_t(*n);
    return static_cast<int16_t>(std::clamp<int64_t>(period, 1, slowestPeriod));
}
