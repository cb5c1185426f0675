#include "trainer/lessons/LessonEditorFeature.h"

#include "platform/Services.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/lessons/LessonEditorDialog.h"

LessonEditorFeature::LessonEditorFeature(FeatureContext& c)
    : context(c)
{
}

void LessonEditorFeature::registerCommands(CommandRouter& router)
{
    router.add(CommandId::lessonEditor, [this] {
        {
            LessonEditorDialog dialog(context.state, context.view.hostWindow());
            platform::services().dialogs->runDialog(dialog);
        }
        // The editor's bar chose the lesson for the rest of the program; the field shows it.
        context.view.setControlText(
            ControlId::lessonField, QString::number(static_cast<uint16_t>(context.state.lessonNumber)));
    });
}
