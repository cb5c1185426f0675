#pragma once
// The points where features join the exercise flow. Each is set by the feature that owns it;
// until then the default keeps the flow going without it.
#include <functional>

// What the evaluation after a complete exercise decided.
enum class EvaluationResult {
    goOn, // next exercise
    stop, // end the series
};

struct ExerciseHooks {
    // After the start-up demo and on the user command: choose the user.
    std::function<void()> showUserDialog = [] { };
    // After each complete exercise; lessonNumber already points past it.
    std::function<EvaluationResult()> runEvaluation = [] { return EvaluationResult::goOn; };
    // At the end of a series, before the highscore step.
    std::function<void()> recordKeyResults = [] { };
    // At the end of a series: offer a highscore entry. The engine restores menus, caption and
    // counters afterwards.
    std::function<void()> highscoreStep = [] { };
    // While the word game runs it takes every typed character.
    std::function<void(unsigned char)> hangmanGuess = [](unsigned char) { };
    // While the keyboard is an instrument (piano, studio) a typed key only plays; the key-up
    // of that key ends its note. Auto-repeated presses arrive as presses of a key still held.
    std::function<void(int key)> instrumentKey = [](int) { };
    std::function<void(int key)> instrumentKeyUp = [](int) { };
};
