#pragma once
// The series of runs and the running text: Start, the feed timer, the drawing of the strip with
// its colour and tempo adaptation, the overflow, the clock pauses, the end of a series and the
// demo. Text generation and keystroke judging are left to their own classes.
#include <QByteArray>

struct TrainerState;
class ExerciseView;
class ExerciseEngine;
enum class PauseEdge;

class ExerciseSeries {
public:
    ExerciseSeries(TrainerState& state, ExerciseView& view, ExerciseEngine& engine);

    void startExercise();
    void onRunningTextTimer();
    int drawRunningText(const QByteArray& text);
    void restartTimer(int periodMs);
    void endExercise();
    void pauseClock(PauseEdge edge);
    void pauseExercise();
    void prepareDemo();
    void startDemo();
    void stopDemo();

    static QByteArray demoText();

private:
    void feedTick();
    void demoTick();
    void handleOverflow();
    void showTempoAndLesson();

    TrainerState& state;
    ExerciseView& view;
    ExerciseEngine& engine;
    // Between pauseClock(begin) and pauseClock(end) no redraw may start the feed again.
    bool clockPaused = false;
};
