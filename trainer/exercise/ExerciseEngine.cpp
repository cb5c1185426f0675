/*
 * Gives the window one object to talk to and passes each call on to the part that does the work:
 * series, judge, generator or sounds. The parts hold a reference to the engine and reach one
 * another through it; the generator, for instance, asks it for the jingle, the hooks and the
 * shared random numbers.
 */
#include "trainer/exercise/ExerciseEngine.h"

#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseGenerator.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/exercise/ExerciseSeries.h"
#include "trainer/exercise/ExerciseSounds.h"
#include "trainer/exercise/KeystrokeJudge.h"
#include "trainer/core/RandomGenerator.h"
#include "trainer/core/LessonFile.h"

// Defined here so that the header needs none of the part headers. The parts are built in the order
// of their declaration, random last, so a part's constructor must not draw random numbers.
struct ExerciseEngine::Parts {
    Parts(TrainerState& state, ExerciseView& view, ExerciseEngine& engine)
        : series(state, view, engine)
        , judge(state, view, engine)
        , generator(state, view, engine)
        , sounds(state)
    {
    }
    ExerciseSeries series;
    KeystrokeJudge judge;
    ExerciseGenerator generator;
    ExerciseSounds sounds;
    RandomGenerator random;
};

// The parts receive the engine while it is still being built: hooks exists already, but state and
// view are not bound yet. Their constructors may therefore keep the reference but not call back
// through it.
ExerciseEngine::ExerciseEngine(TrainerState& s, ExerciseView& v)
    : parts(std::make_unique<Parts>(s, v, *this))
    , state(s)
    , view(v)
{
}

// Has to stand where Parts is complete, since unique_ptr deletes it here.
ExerciseEngine::~ExerciseEngine() = default;

void ExerciseEngine::defCommandProc(int id)
{
    parts->judge.defCommandProc(id);
}
void ExerciseEngine::onRunningTextTimer()
{
    parts->series.onRunningTextTimer();
}
void ExerciseEngine::startExercise()
{
    parts->series.startExercise();
}
void ExerciseEngine::endExercise()
{
    parts->series.endExercise();
}
void ExerciseEngine::pauseClock(PauseEdge edge)
{
    parts->series.pauseClock(edge);
}
void ExerciseEngine::pauseExercise()
{
    parts->series.pauseExercise();
}
void ExerciseEngine::prepareDemo()
{
    parts->series.prepareDemo();
}
void ExerciseEngine::startDemo()
{
    parts->series.startDemo();
}
void ExerciseEngine::stopDemo()
{
    parts->series.stopDemo();
}
int ExerciseEngine::drawRunningText(const QByteArray& text)
{
    return parts->series.drawRunningText(text);
}
uint32_t ExerciseEngine::playKeyClick(unsigned char c)
{
    return parts->sounds.playKeyClick(c);
}
void ExerciseEngine::playJingle(int k)
{
    parts->sounds.playJingle(k);
}
bool ExerciseEngine::prepareExercise()
{
    return parts->generator.prepareExercise();
}
void ExerciseEngine::dispatchKeystroke(unsigned char c)
{
    parts->judge.dispatchKeystroke(c);
}
void ExerciseEngine::judgeKeystroke(unsigned char c)
{
    parts->judge.judgeKeystroke(c);
}
uint32_t ExerciseEngine::keyFeedback(unsigned char c)
{
    return parts->judge.keyFeedback(c);
}
void ExerciseEngine::restartTimer(int periodMs)
{
    parts->series.restartTimer(periodMs);
}
RandomGenerator& ExerciseEngine::random()
{
    // One generator serves the whole engine, so seeding it affects every part that draws from it.
    return parts->random;
}
void ExerciseEngine::setLessonSource(LessonSource source)
{
    parts->generator.setLessonSource(std::move(source));
}
QByteArray ExerciseEngine::demoText()
{
    return ExerciseSeries::demoText();
}
