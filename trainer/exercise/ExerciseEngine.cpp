#include "trainer/exercise/ExerciseEngine.h"

#include "trainer/app/TrainerState.h"
#include "trainer/exercise/ExerciseHost.h"

// Interim engine: does nothing until the series, judging and generation arrive.
struct ExerciseEngine::Parts {};

ExerciseEngine::ExerciseEngine(TrainerState& s, ExerciseHost& h)
    : state(s)
    , host(h)
{
}
ExerciseEngine::~ExerciseEngine() = default;
void ExerciseEngine::defCommandProc(int) {}
void ExerciseEngine::onTimer(int) {}
void ExerciseEngine::startExercise() {}
void ExerciseEngine::endExercise() {}
void ExerciseEngine::pauseClock(PauseEdge) {}
void ExerciseEngine::pauseExercise() {}
void ExerciseEngine::prepareDemo() {}
void ExerciseEngine::startDemo() {}
void ExerciseEngine::stopDemo() {}
int ExerciseEngine::drawRunningText(const QByteArray&) { return 0; }
void ExerciseEngine::playKeyClick(unsigned char) {}
void ExerciseEngine::playJingle(int) {}
