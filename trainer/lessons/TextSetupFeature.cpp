/*
 * Connects two set-up commands to their dialogs. Both handlers take the same path: they build the
 * dialog on the current trainer state, run it through runPaused while the exercise clock stands
 * still, and switch the training method after OK. Cancel leaves the method as it was.
 */
#include "trainer/lessons/TextSetupFeature.h"

#include "platform/Services.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/lessons/FingerDialog.h"
#include "trainer/lessons/SetupCommands.h"
#include "trainer/lessons/TextTemplateDialog.h"

TextSetupFeature::TextSetupFeature(FeatureContext& c)
    : context(c)
{
}

void TextSetupFeature::registerCommands(CommandRouter& router)
{
    // The handlers capture this, so the feature must live as long as the router can call them.
    router.add(CommandId::fingerDrill, [this] { runFingerCommand(); });
    router.add(CommandId::textTemplate, [this] { runTextTemplateCommand(); });
}

bool TextSetupFeature::runPaused(QDialog& dialog)
{
    context.engine.pauseClock(PauseEdge::begin);
    const int result = platform::services().dialogs->runDialog(dialog);
    // Resuming restarts the running text with the period now in force, whatever the answer.
    context.engine.pauseClock(PauseEdge::end);
    return result == QDialog::Accepted;
}

void TextSetupFeature::runFingerCommand()
{
    // The inner block destroys the dialog before the method switch; only the answer survives it.
    bool chosen = false;
    {
        FingerDialog dialog(context.state, context.view.hostWindow());
        chosen = runPaused(dialog);
    }
    if (chosen)
        selectTrainingMethod(context.state, context.view, CommandId::fingerDrill);
}

void TextSetupFeature::runTextTemplateCommand()
{
    bool chosen = false;
    {
        TextTemplateDialog dialog(context.state, context.view.hostWindow());
        chosen = runPaused(dialog);
    }
    if (chosen)
        selectTrainingMethod(context.state, context.view, CommandId::textTemplate);
}
