#include "trainer/lessons/FontColourFeature.h"

#include "platform/Codepage.h"
#include "platform/Services.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/core/SettingsStore.h"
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
    // The strip shows the new look at once: the running text itself during an exercise, a
    // sample otherwise. The sample is painted directly, since a running-text draw would adapt
    // the tempo (and show it) by the sample's width.
    QCoreApplication::processEvents();
    const TrainerState& state = context.state;
    if (state.exerciseRunning) {
        engine.drawRunningText(state.ex.pendingText);
        return;
    }
    const Settings& s = state.settings;
    const QColor colour = s.runningTextColour == 1 ? QColor(0, 255, 0) : colourFromRef(s.runningTextColour);
    context.view.paintRunningText(platform::fromWin1252(QByteArray(1, char(s.cursorChar))) + QStringLiteral("Test Test"),
        colour, colourFromRef(s.runningTextBackground));
}
