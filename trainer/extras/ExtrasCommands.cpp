/*
 * Binds two commands to dialogs that are built afresh on each call and live only until runDialog
 * returns, so the biorhythm dialog gets the settings as they are at that moment.
 */
#include "trainer/extras/ExtrasCommands.h"

#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/extras/biorhythm/BiorhythmDialog.h"
#include "trainer/extras/chartable/AsciiTabDialog.h"

ExtrasCommands::ExtrasCommands(FeatureContext& c)
    : context(c)
{
}

// The handlers capture this, so the object and its context must outlive the router's use of them.
void ExtrasCommands::registerCommands(CommandRouter& router)
{
    router.add(CommandId::biorhythm, [this] {
        BiorhythmDialog dialog(context.state.settingsPath, context.state.settings.messageSounds,
            context.view.hostWindow());
        platform::services().dialogs->runDialog(dialog);
    });
    router.add(CommandId::characterTable, [this] {
        AsciiTabDialog dialog(context.view.hostWindow());
        platform::services().dialogs->runDialog(dialog);
    });
}
