#include "platform/NoteDriver.h"

#include <algorithm>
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

namespace {

// Share of a note's time that sounds; the rest is silence before the next note.
double soundingShare(Articulation mode)
{
    switch (mode) {
    case Articulation::legato:
        return 1.0;
    case Articulation::staccato:
        return 0.5;
    case Articulation::normal:
        break;
    }
    return 0.875;
}

} // namespace

std::vector<int16_t> synthesizeNotes(const std::vector<QueuedNote>& notes, int sampleRate)
{
    std::vector<int16_t> samples;
    if (sampleRate <= 0)
        return samples;
    constexpr double pi = 3.14159265358979323846;
    // Note boundaries come from the running total of the durations, so long sequences keep time.
    double elapsedMs = 0.0;
    for (const QueuedNote& n : notes) {
        if (n.note < 0 || n.note > 84 || n.length <= 0)
            continue;
        const size_t begin = samples.size();
        elapsedMs += noteDurationMs(n.tempo, n.length, n.dots);
        const auto end = static_cast<size_t>(std::llround(elapsedMs * sampleRate / 1000.0));
        if (end <= begin)
            continue;
        samples.resize(end, 0);
        if (n.note == 0 || n.volume <= 0)
            continue;

        const size_t total = end - begin;
        const auto sounding
            = std::max<size_t>(1, static_cast<size_t>(std::llround(total * soundingShare(n.articulation))));
        const double frequency = noteFrequency(n.note);
        const double step = 2.0 * pi * frequency / sampleRate;
        // A touch of the third harmonic brightens the tone like the old speaker without adding
        // zero crossings; it is left out where it would fold back above half the sample rate.
        const double third = 3.0 * frequency < 0.45 * sampleRate ? 0.2 : 0.0;
        const double amplitude = 0.8 * 32767.0 / (third > 0 ? 0.871 : 1.0) * std::min(n.volume, 255) / 255.0;
        // Short fades at both ends keep the notes from clicking; very short notes become a
        // triangle, which is the click they are meant to be.
        const double fade = std::min(0.003 * sampleRate, sounding / 2.0);
        for (size_t i = 0; i < sounding; ++i) {
            const double x = step * double(i);
            const double edge = std::min(double(i) + 0.5, double(sounding - i) - 0.5);
            const double envelope = fade > 0 ? std::min(1.0, edge / fade) : 1.0;
            const double value = (std::sin(x) + third * std::sin(3.0 * x)) * amplitude * envelope;
            samples[begin + i] = static_cast<int16_t>(std::lround(std::clamp(value, -32767.0, 32767.0)));
        }
    }
    return samples;
}

} // namespace platform
