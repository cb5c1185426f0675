#pragma once
// The exercise engine: series and running text, keystroke judging, exercise generation and
// the sound operations. Works on the shared state and reaches the window through ExerciseHost.
#include <QByteArray>
#include <memory>

struct TrainerState;
class ExerciseHost;

enum class PauseEdge { begin, end };

class ExerciseEngine {
public:
    ExerciseEngine(TrainerState& state, ExerciseHost& host);
    ~ExerciseEngine();
    ExerciseEngine(const ExerciseEngine&) = delete;
    ExerciseEngine& operator=(const ExerciseEngine&) = delete;

    // Keystroke commands 0 ... 255 (the default command handler of the main window).
    void defCommandProc(int id);
    void onTimer(int id);             // timers 100 and 102
    void startExercise();             // command 501
    void endExercise();
    void pauseClock(PauseEdge edge);
    void pauseExercise();             // Enter
    void prepareDemo();               // start-up: the demo starts moving at the first paint
    void startDemo();                 // command 533
    void stopDemo();
    // Draws the cursor character and the text into the strip; returns the width used.
    int drawRunningText(const QByteArray& text);
    // Click and jingle of the sound subsystem; every sound of the engine goes through these.
    void playKeyClick(unsigned char c);
    void playJingle(int k);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    TrainerState& state;
    ExerciseHost& host;
};
