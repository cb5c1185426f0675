#pragma once
// The road of one keystroke: from the command of the key to the character typed, its judging
// against the running text with counters, per-key tallies and the statistic fields, and the
// pressed key on the on-screen keyboard. The running text itself belongs to ExerciseSeries.
#include <cstdint>

struct TrainerState;
class ExerciseView;
class ExerciseEngine;

class KeystrokeJudge {
public:
    KeystrokeJudge(TrainerState& state, ExerciseView& view, ExerciseEngine& engine);

    void defCommandProc(int id);
    void dispatchKeystroke(unsigned char c);
    void judgeKeystroke(unsigned char c);
    // Returns how long the key stays down (see ExerciseEngine::keyFeedback).
    uint32_t keyFeedback(unsigned char c);

private:
    void showStatistics(uint32_t now);

    TrainerState& state;
    ExerciseView& view;
    ExerciseEngine& engine;
    int pressedKey = -1; // the button the current command shows pressed
};
