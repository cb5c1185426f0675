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
    TrainerState& state = context.state;
    ExerciseEngine& engine = context.engine;
    ExerciseView& view = context.view;
    router.add(CommandId::lessons, [&] { runLessonCommand(state, view); });
    router.add(CommandId::dictation, [&] {
        state.dictationMode = !state.dictationMode;
        selectTrainingMethod(state, view, CommandId::dictation);
    });
    router.add(CommandId::tempo, [&] { runTempoCommand(state, view, engine); });
}
