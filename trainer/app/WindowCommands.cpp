/*
 * Wires the menu commands that act on the window itself to the engine, the help viewer and the
 * settings store. registerCommands hands the router one small handler per command; each reads the
 * window's state when it runs, not when it is registered. Longer jobs go to showHelp and
 * saveSettingsCommand, which work on the same window.
 */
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
    // Handlers that capture w refer to the window itself; those that capture this also need this
    // object alive for as long as they can be dispatched.
    TrainerWindow& w = window;
    router.add(CommandId::start, [&w] { w.engine.startExercise(); });
    // While the demo runs, quit ends just the demo and the window stays open; otherwise canClose()
    // must agree first.
    router.add(CommandId::quit, [&w] {
        if (w.state.demoRunning)
            w.engine.stopDemo();
        else if (w.canClose())
            w.closeConfirmedWindow();
    });
    router.add(CommandId::demo, [&w] { w.engine.startDemo(); });
    router.add(CommandId::saveSettings, [this] { saveSettingsCommand(); });
    router.add(CommandId::systemKeyboard, [] { startKeyboardSettings(); });
    router.add(CommandId::helpIndex, [this] { showHelp(201); });
    router.add(CommandId::helpIntroduction, [this] { showHelp(202); });
    router.add(CommandId::helpCorrespondence, [this] { showHelp(203); });
    router.add(CommandId::helpTips, [this] { showHelp(204); });
    // Unlike the topics opened through showHelp, this one does not pause a running exercise: the
    // command then does nothing.
    router.add(CommandId::helpUsage, [&w] {
        if (!w.state.exerciseRunning)
            platform::services().help->showContents(QStringLiteral("WINHELP.HLP"));
    });
    router.add(CommandId::about, [&w] { w.engine.hooks.showUserDialog(); });
}

void WindowCommands::showHelp(int context)
{
    // The help window stays open beside the program: the exercise rests until the learner
    // comes back to the main window.
    window.pauseWhileAway();
    platform::services().help->showTopic(trainerHelp, context);
}

void WindowCommands::saveSettingsCommand()
{
    const TrainerState& state = window.state;
    // Dictation's own click mode and tempo are not the learner's settings.
    Settings settings = state.settings;
    // The click mode travels beside the settings copy because the current one lives in the state,
    // not in Settings. Working on a copy leaves dictation's tempo in force after saving.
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
