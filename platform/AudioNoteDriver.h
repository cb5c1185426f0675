#pragma once
// The note driver on the loudspeaker: queued notes are synthesized when the queue is started
// and handed to SoundOutput. Waiting for the queue blocks for the notes' own duration from
// the start, whether or not a device plays them.
#include "platform/NoteDriver.h"

#include <chrono>

namespace platform {

class AudioNoteDriver final : public NoteDriver {
public:
    bool open() override;
    // Drops notes not yet started; what was started plays to its end.
    void close() override;
    void setAccent(int tempo, int volume, Articulation mode, int pitch) override;
    void setNote(int voice, int note, int length, int dots) override;
    void start() override;
    void waitUntilQueueEmpty() override;
    uint32_t msUntilQueueEmpty() const override;

    // The moment the notes started so far have sounded to their end.
    std::chrono::steady_clock::time_point queueEnd() const { return playingUntil; }

private:
    int tempo = 120;
    int volume = 128;
    Articulation mode = Articulation::normal;
    int pitch = 0;
    std::vector<QueuedNote> queued;
    std::chrono::steady_clock::time_point playingUntil {};
};

} // namespace platform
