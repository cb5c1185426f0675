#include "trainer/lessons/FontColourFeature.h"

#include "platform/Codepage.h"
#include "platform/Services.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/lessons/FontColourDialog.h"

#include <QCoreApplication>

FontColourFeature::FontColourFeature(FeatureContext& c)
    : context(c)
{
}

void FontColourFeature::registerCommands(CommandRouter& router)
{
    router.add(CommandId::fontColour, [this] { run(); });
}

void FontColourFeature::run()
{
    ExerciseEngine& engine = context.engine;
    engine.pauseClock(PauseEdge::begin);
    int result = QDialog::Rejected;
    {
        FontColourDialog dialog(context.state, context.view.hostWindow());
        result = platform::services().dialogs->runDialog(dialog);
    }
    if (result == QDialog::Accepted)
        applyAppearance();
    engine.pauseClock(PauseEdge::end);
    // The strip shows the new look at once: a sample while idle, the running text itself during
    // an exercise (a sample there would set the tempo by its own width).
    QCoreApplication::processEvents();
    if (context.state.exerciseRunning)
        engine.drawRunningText(context.state.ex.pendingText);
    else
        engine.drawRunningText(platform::toWin1252(u"Test Test"));
}
