#pragma once
// The evaluation step after a finished exercise: shows "AUSWERTUNG", asks before stopping,
// applies the 5.0 % rule and moves lessonNumber back when the same lesson or block must come
// again. Called with the exercise counters final and lessonNumber already past the exercise.
#include "trainer/evaluation/EvaluationHooks.h"
#include "trainer/exercise/ExerciseHooks.h"

class QWidget;
class RandomGenerator;
struct TrainerState;

namespace evaluationResult {
inline constexpr int goOn = 1; // prepare the exercise lessonNumber names now
inline constexpr int stop = 2; // end the series
inline constexpr int repeatLesson = 116; // lessonNumber is back on the same exercise; go on with it
} // namespace evaluationResult

int runEvaluation(TrainerState& state, QWidget* owner, RandomGenerator& random, const EvaluationHooks& hooks);

// What the engine does with a result: stop the series on 2; otherwise prepare the exercise
// that lessonNumber names, which after a repetition is the same one again.
inline EvaluationResult engineResult(int code)
{
    return code == evaluationResult::stop ? EvaluationResult::stop : EvaluationResult::goOn;
}

// More than 5.0 % wrong keystrokes in the exercise: a warning, and lessonNumber goes back by one.
// Returns whether the rule applied.
bool applyErrorLimit(TrainerState& state, QWidget* owner);
