#pragma once
// The one-voice note sound driver: a queue of notes that is started and waited for.
// Note n sounds at 440 * 2^((n - 34) / 12) Hz, 0 is a rest; a length value L lasts
// 240 / (tempo * L) seconds, one dot * 1.5, two dots * 1.75.
#include <cstdint>
#include <vector>

namespace platform {

enum class Articulation { legato, normal, staccato };

struct QueuedNote {
    int note = 0;   // 0 rest, 1 ... 84
    int length = 4; // reciprocal of the note value
    int dots = 0;   // 0, 1 or 2
    int tempo = 120;
    int volume = 128;
    Articulation articulation = Articulation::normal;
};

class NoteDriver {
public:
    virtual ~NoteDriver() = default;
    virtual bool open() = 0;
    virtual void close() = 0;
    // tempo in quarter notes per minute (32 ... 255), volume 0 ... 255, pitch shift in semitones.
    virtual void setAccent(int tempo, int volume, Articulation mode, int pitch) = 0;
    // Queues a note; a note the driver refuses (above 84, length 0) is skipped silently.
    virtual void setNote(int voice, int note, int length, int dots) = 0;
    virtual void start() = 0;
    // Blocks for the queued notes' own duration, never for the audio device's buffers.
    virtual void waitUntilQueueEmpty() = 0;
    // Milliseconds until the notes started so far have sounded to their end (0 when silent):
    // the window waits for a click by a timer instead of blocking on the queue.
    virtual uint32_t msUntilQueueEmpty() const = 0;
};

// Duration in milliseconds of one queued note (sounding part plus its silence).
double noteDurationMs(int tempo, int length, int dots);
// Frequency of a note number of the driver; 0 for a rest.
double noteFrequency(int note);
// Renders notes as signed 16-bit mono samples at the given rate.
std::vector<int16_t> synthesizeNotes(const std::vector<QueuedNote>& notes, int sampleRate);

} // namespace platform
