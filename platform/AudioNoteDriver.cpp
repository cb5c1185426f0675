#include "platform/AudioNoteDriver.h"

#include "platform/SoundOutput.h"

#include <algorithm>
#include <thread>

namespace platform {

bool AudioNoteDriver::open()
{
    return true;
}

void AudioNoteDriver::close()
{
    queued.clear();
}

void AudioNoteDriver::setAccent(int newTempo, int newVolume, Articulation newMode, int newPitch)
{
    if (newTempo > 0)
        tempo = newTempo;
    volume = std::clamp(newVolume, 0, 255);
    mode = newMode;
    pitch = newPitch;
}

void AudioNoteDriver::setNote(int, int note, int length, int dots)
{
    if (note < 0 || note > 84 || length <= 0)
        return;
    QueuedNote n;
    n.note = note;
    // A shifted note outside the driver's range keeps its time as a rest.
    if (note != 0) {
        n.note = note + pitch;
        if (n.note < 1 || n.note > 84)
            n.note = 0;
    }
    n.length = length;
    n.dots = dots;
    n.tempo = tempo;
    n.volume = volume;
    n.articulation = mode;
    queued.push_back(n);
}

void AudioNoteDriver::start()
{
    if (queued.empty())
        return;
    double ms = 0.0;
    for (const QueuedNote& n : queued)
        ms += noteDurationMs(n.tempo, n.length, n.dots);
    const auto now = std::chrono::steady_clock::now();
    playingUntil = std::max(now, playingUntil)
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double, std::milli>(ms));
    // Silent or not, the notes take their time: the keys and the running text keep step with them.
    if (!SoundOutput::silent())
        SoundOutput::shared().queueNotes(synthesizeNotes(queued, SoundOutput::sampleRate));
    queued.clear();
}

void AudioNoteDriver::waitUntilQueueEmpty()
{
    std::this_thread::sleep_until(playingUntil);
}

uint32_t AudioNoteDriver::msUntilQueueEmpty() const
{
    const auto left = playingUntil - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero())
        return 0;
    // Rounded up: a timer set to this many milliseconds never fires before the last note ends.
    return uint32_t(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

} // namespace platform
