#pragma once
// What a feature gets from the composition root: the shared state, the exercise engine (and
// through it the hooks), and the main window's view. A feature keeps these references for the
// run of the program and registers its commands with the router.
struct TrainerState;
class ExerciseEngine;
class ExerciseView;

struct FeatureContext {
    TrainerState& state;
    ExerciseEngine& engine;
    ExerciseView& view;
};
