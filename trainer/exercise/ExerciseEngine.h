#pragma once
// The exercise engine: series and running text, keystroke judging, exercise generation and
// the sound operations. Works on the shared state and reaches the window through ExerciseView.
#include "trainer/exercise/ExerciseHooks.h"

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct TrainerState;
class ExerciseView;
class RandomGenerator;
struct LessonRecord;
struct LessonTexts;

enum class PauseEdge { begin, end };

// Where the lesson parts get their lessons; the lesson file unless a test puts in its own.
struct LessonSource {
    std::function<std::optional<LessonRecord>(int n)> record;
    std::function<LessonTexts(int n)> texts;
};

class ExerciseEngine {
public:
    ExerciseEngine(TrainerState& state, ExerciseView& view);
    ~ExerciseEngine();
    ExerciseEngine(const ExerciseEngine&) = delete;
    ExerciseEngine& operator=(const ExerciseEngine&) = delete;

    // Set by the features that join the flow; safe defaults until then.
    ExerciseHooks hooks;

    // Keystroke commands 0 ... 255 (the default command handler of the main window).
    void defCommandProc(int id);
    void onRunningTextTimer();
    void startExercise(); // command 501
    void endExercise();
    void pauseClock(PauseEdge edge);
    void pauseExercise(); // Enter
    void prepareDemo(); // start-up: the demo starts moving at the first paint
    void startDemo(); // command 533
    void stopDemo();
    // Draws the cursor character and the text into the strip; returns the width used.
    int drawRunningText(const QByteArray& text);
    // Click and jingle of the sound subsystem; every sound of the engine goes through these.
    // playKeyClick returns how long the click sounds (see ExerciseSounds).
    uint32_t playKeyClick(unsigned char c);
    void playJingle(int k);

    // The steps the parts of the engine call on each other.
    [[nodiscard]] bool prepareExercise();
    void dispatchKeystroke(unsigned char c);
    void judgeKeystroke(unsigned char c);
    // Returns how long the key stays down: the length of its click, or of the metronome's hold.
    uint32_t keyFeedback(unsigned char c);
    void restartTimer(int periodMs);

    RandomGenerator& random();
    void setLessonSource(LessonSource source);
    // The built-in text the demo types (Windows-1252).
    static QByteArray demoText();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    TrainerState& state;
    ExerciseView& view;
};
