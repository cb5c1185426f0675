#pragma once
// Key clicks and jingles: the one place every sound of the exercise engine goes through.
// Notes go to the platform's note driver, recorded sounds to its WAV player.
#include <QString>
#include <cstdint>
#include <vector>

struct TrainerState;

class ExerciseSounds {
public:
    explicit ExerciseSounds(TrainerState& state);

    // Starts the click of c on the sound thread and returns how long the notes queued so far
    // sound (0 for a recorded sound, which the next one cuts): the caller keeps the key down
    // and the running text waiting that long by a timer, never by blocking.
    uint32_t playKeyClick(unsigned char c);
    // k = 1 new run, 2 right guess, 3 wrong guess, 5 wrong keystroke. Plays on the sound
    // thread: nothing after a jingle waits for its end, and a click after it queues behind it.
    void playJingle(int k);

private:
    TrainerState& state;
};

// The voice file that speaks character c: the first of its names (spokenLetterCandidates) that
// exists in the program directory, else its own name; empty when no file speaks it.
QString spokenLetterPath(const QString& programDir, unsigned char c);
// The click file of the setting "Wav": a plain name lies in the program directory, a full path
// (a file chosen from another directory) is used as it is.
QString clickWavPath(const TrainerState& state);
// The built-in tune, shared by click mode 5 and the music studio: note values and lengths in
// the form the note driver plays them.
struct TuneNote {
    int note;
    int length;
};
std::vector<TuneNote> builtInTune();
