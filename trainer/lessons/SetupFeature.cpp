/*
 * Connects the lesson and tempo commands to their functions; the handlers refer to the context
 * itself, so that, not this object, must live as long as they do.
 */
#include "trainer/lessons/SetupFeature.h"

#include "trainer/core/CommandRouter.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/lessons/SetupCommands.h"

SetupFeature::SetupFeature(FeatureContext& c)
    : context(c)
{
}

void SetupFeature::registerCommands(CommandRouter& router)
{
    FeatureContext& c = context;
    router.add(CommandId::lessons, [&c] { runLessonCommand(c.state, c.view); });
    router.add(CommandId::tempo, [&c] { runTempoCommand(c.state, c.view, c.engine); });
}
