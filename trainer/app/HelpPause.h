#pragma once
// A window of its own (help) takes the learner away from a running exercise: the exercise
// rests from the help command until the main window is active again or a key reaches it.
class ExerciseEngine;
struct TrainerState;

class HelpPause {
public:
    HelpPause(const TrainerState& state, ExerciseEngine& engine);

    // Starts resting when an exercise runs and is not resting for help already.
    void begin();
    // The learner is back: the exercise goes on, if it was resting for help.
    void end();

private:
    const TrainerState& state;
    ExerciseEngine& engine;
    bool resting = false;
};
