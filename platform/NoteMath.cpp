#include "platform/NoteDriver.h"

#include <cmath>

namespace platform {

double noteDurationMs(int tempo, int length, int dots)
{
    if (tempo <= 0 || length <= 0)
        return 0.0;
    double ms = 240000.0 / (double(tempo) * double(length));
    if (dots == 1)
        ms *= 1.5;
    else if (dots >= 2)
        ms *= 1.75;
    return ms;
}

double noteFrequency(int note)
{
    if (note <= 0)
        return 0.0;
    return 440.0 * std::pow(2.0, (note - 34) / 12.0);
}

std::vector<int16_t> synthesizeNotes(const std::vector<QueuedNote>&, int)
{
    return {};
}

} // namespace platform
