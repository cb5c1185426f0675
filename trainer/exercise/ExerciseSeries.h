#pragma once
// The series of runs and the running text: Start, the feed timer, the drawing of the strip with
// its colour and tempo adaptation, the overflow, the clock pauses, the end of a series and the
// demo. Text generation and keystroke judging are left to their own classes.
#include <QByteArray>
#include <cstdint>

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
    // A click started by a tick holds the next tick back until it has sounded, as the running
    // text always waited for its click; the timer is moved, never the thread blocked. False
    // when nothing is held: the click ends before the next tick, or no timer runs.
    bool holdNextTick(uint32_t ms);
    // False when the tick came early during a hold and has been moved to the hold's end.
    bool tickMayRun();
    void dropHold();
    void handleOverflow();
    void showTempoAndLesson();

    TrainerState& state;
    ExerciseView& view;
    ExerciseEngine& engine;
    // Between pauseClock(begin) and pauseClock(end) no redraw may start the feed again.
    bool clockPaused = false;
    // The tick hold: when it ends, the period it interrupted (0 = no hold), and the period
    // the timer was given for it, so that a restart by someone else meanwhile is noticed.
    uint32_t heldUntil = 0;
    int resumePeriod = 0;
    int holdPeriod = 0;
    // With spelled letters the demo waits before each letter; true once that wait has begun.
    bool demoWaiting = false;
};
