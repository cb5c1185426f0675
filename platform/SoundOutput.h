#pragma once
// The program's way to the loudspeaker: synthesized notes and WAV sounds are handed over here
// and played on a worker thread (SoundWorker). Neither the thread nor the sound module exists
// until the first sound that can be heard, and without the module or an audio device every
// sound is dropped without a word.
#include <QByteArray>
#include <cstdint>
#include <vector>

class QThread;

namespace platform {

class SoundWorker;

class SoundOutput final {
public:
    static constexpr int sampleRate = 44100;

    static SoundOutput& shared();

    // True while nothing can be heard (no sound server, no module): callers may skip the
    // work of making a sound, and the calls below drop it without waking the sound thread.
    static bool silent();

    // Notes queue up behind what is still sounding.
    void queueNotes(const std::vector<int16_t>& samples);
    // A WAV sound cuts the previous one. samples: mono at the given rate.
    void playWav(const std::vector<int16_t>& samples, int rate);
    void stopWav();
    // Whether the system has an audio output; asks the sound thread and waits for it.
    bool hasOutput();
    // Ends the worker thread; called when the application object goes away.
    void shutdown();

    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

private:
    SoundOutput() = default;
    ~SoundOutput();
    bool ensureWorker();

    QThread* thread = nullptr;
    SoundWorker* worker = nullptr;
    bool finished = false;
};

} // namespace platform
