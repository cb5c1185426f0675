#include "trainer/app/WindowCommands.h"

#include "platform/Dialogs.h"
#include "platform/Desktop.h"
#include "platform/Services.h"
#include "trainer/app/KeyboardSettingsLauncher.h"
#include "trainer/app/TrainerWindow.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/SettingsStore.h"

namespace {

const QString trainerHelp = QStringLiteral("FINGRAFO.HLP");

} // namespace

WindowCommands::WindowCommands(TrainerWindow& w)
    : window(w)
{
}

void WindowCommands::registerCommands(CommandRouter& router)
{
    TrainerWindow& w = window;
    router.add(CommandId::start, [&w] { w.engine.startExercise(); });
    router.add(CommandId::quit, [&w] {
        if (w.state.demoRunning)
            w.engine.stopDemo();
        else if (w.canClose())
            w.closeConfirmedWindow();
    });
    router.add(CommandId::demo, [&w] { w.engine.startDemo(); });
    router.add(CommandId::saveSettings, [this] { saveSettingsCommand(); });
    router.add(CommandId::systemKeyboard, [] { startKeyboardSettings(); });
    router.add(CommandId::helpIndex, [this] { showHelp(201, true); });
    router.add(CommandId::helpIntroduction, [this] { showHelp(202, true); });
    router.add(CommandId::helpCorrespondence, [this] { showHelp(203, false); });
    router.add(CommandId::helpTips, [this] { showHelp(204, false); });
    router.add(CommandId::helpUsage, [&w] {
        if (!w.state.exerciseRunning)
            platform::services().help->showContents(QStringLiteral("WINHELP.HLP"));
    });
    router.add(CommandId::about, [&w] { w.engine.hooks.showUserDialog(); });
}

void WindowCommands::showHelp(int context, bool pausing)
{
    if (pausing)
        window.engine.pauseClock(PauseEdge::begin);
    platform::services().help->showTopic(trainerHelp, context);
    if (pausing)
        window.engine.pauseClock(PauseEdge::end);
}

void WindowCommands::saveSettingsCommand()
{
    const TrainerState& state = window.state;
    // Dictation's own click mode and tempo are not the learner's settings.
    Settings settings = state.settings;
    uint8_t clickMode = state.clickMode;
    if (state.dictationMode) {
        settings.tempoPeriod = state.tempoBeforeDictation;
        clickMode = state.settings.configuredClickMode;
    }
    if (!saveSettings(settings, clickMode, state.settingsPath))
        beepMessageBox(state.settings.messageSounds, 20, &window,
            QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:\r%1").arg(state.settingsPath),
            QStringLiteral("Fehler"), platform::mb::Ok | platform::mb::IconStop);
}
