/*
 * Gives the exercise engine a callback that runs the evaluation and turns its outcome into an
 * engine result.
 */
#include "trainer/evaluation/EvaluationCommands.h"

#include "trainer/evaluation/RunEvaluation.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"

EvaluationCommands::EvaluationCommands(FeatureContext& c)
    : context(c)
{
}

void EvaluationCommands::registerCommands(CommandRouter&)
{
    // The callback captures this, so the object must outlive its use; evaluationHooks is read on
    // each run and can still be set after registration.
    context.engine.hooks.runEvaluation = [this] {
        return engineResult(
            runEvaluation(context.state, context.view.hostWindow(), context.engine.random(), evaluationHooks));
    };
}
