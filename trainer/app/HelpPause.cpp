/*
 * Keeps the engine's pause edges paired: begin() sets resting and end() clears it, so repeating
 * either call sends no second edge.
 */
#include "trainer/app/HelpPause.h"

#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"

#include <utility>

HelpPause::HelpPause(const TrainerState& s, ExerciseEngine& e)
    : state(s)
    , engine(e)
{
}

void HelpPause::begin()
{
    if (!state.exerciseRunning || resting)
        return;
    resting = true;
    engine.pauseClock(PauseEdge::begin);
}

void HelpPause::end()
{
    if (std::exchange(resting, false))
        engine.pauseClock(PauseEdge::end);
}
