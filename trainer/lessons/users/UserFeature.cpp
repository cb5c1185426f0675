/*
 * Lets the learner choose a user and points the shared TrainerState at that user's files. The
 * engine's hook starts chooseUser, which runs the dialog between the two edges of a clock pause
 * and passes the outcome to switchTo. When the dialog is cancelled, nothing is switched unless the
 * current user was deleted in it; then the program's own shared files take over. The first call
 * counts as start-up and changes only the user, the paths and the title.
 */
#include "trainer/lessons/users/UserFeature.h"

#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/lessons/users/UserDialog.h"

UserFeature::UserFeature(FeatureContext& c)
    : context(c)
{
    // The hook keeps this object's address, so the object must not go away while the engine can
    // still call it.
    context.engine.hooks.showUserDialog = [this] { chooseUser(); };
}

void UserFeature::registerCommands(CommandRouter&)
{
    // Command 546 reaches chooseUser through the hook the window's own commands call.
}

void UserFeature::chooseUser()
{
    TrainerState& state = context.state;
    // exchange gives back the old value, so this is true on the first call only, even when that
    // dialog is cancelled.
    const bool startUp = !std::exchange(started, true);
    // Remembered in a local so that the end edge is sent exactly when the begin edge was.
    const bool pausing = state.exerciseRunning;
    if (pausing)
        context.engine.pauseClock(PauseEdge::begin);

    UserDialog dialog(state.programDir, state.settings.messageSounds, context.view.hostWindow());
    const bool accepted = platform::services().dialogs->runDialog(dialog) == QDialog::Accepted;
    if (accepted)
        switchTo(Target::chosenUser, dialog.chosenUser(), startUp);
    else if (!state.currentUser.isEmpty() && dialog.deletedUsers().contains(state.currentUser))
        switchTo(Target::sharedFiles, QString(), startUp); // its files are gone

    if (pausing)
        context.engine.pauseClock(PauseEdge::end);
    if (state.demoRunning)
        context.view.startTimer(TimerId::runningText, 200);
}

void UserFeature::switchTo(Target target, const QString& name, bool startUp)
{
    TrainerState& state = context.state;
    ExerciseView& view = context.view;
    // The name is empty for the shared files, and chooseUser asks for them only while a user is
    // set, so that switch always counts as a change.
    const bool otherUser = name != state.currentUser;
    // The lesson number belongs to the user who reached it; a deleted user's file is gone.
    if (!startUp && otherUser && target == Target::chosenUser)
        (void)saveLessonNumber(state);

    // The previous user's number has to be saved before this point, because saveLessonNumber gets
    // the state and the lines below replace its user and paths.
    if (target == Target::chosenUser) {
        UserPaths paths;
        if (!UserProfiles(state.programDir).pathsOf(name, paths))
            return; // the dialog refused it already
        state.currentUser = name;
        state.settingsPath = paths.settingsPath;
        state.lessonStatsPath = paths.lessonStatsPath;
        state.keyStatsPath = paths.keyStatsPath;
        view.setRestingTitle(QStringLiteral("IHR TASTAVOX - ") + name);
    }
    else {
        state.currentUser.clear();
        state.settingsPath = state.programDir + QStringLiteral("FINGRAFO.INI");
        state.lessonStatsPath = state.programDir + QStringLiteral("STATIST.DAT");
        state.keyStatsPath = state.programDir + QStringLiteral("IDB.DAT");
        view.setRestingTitle(QStringLiteral("DER TASTAVOX"));
    }
    // At start-up the window reads the settings itself once the user is chosen.
    if (startUp || !otherUser)
        return;
    // Both reads depend on the user and the path set above.
    state.lessonNumber = readLessonNumber(state.currentUser, state.settingsPath);
    loadSettings(state.settings, state.settingsPath);
    // A running exercise keeps its click mode; the new user's mode then waits in the settings.
    if (!state.exerciseRunning)
        state.clickMode = state.settings.configuredClickMode;
    // The display is refreshed last, from the settings and lesson number just loaded.
    view.applyAppearance();
    view.setControlText(ControlId::tempoField, QString::number(state.tempoNumber()));
    view.setControlText(ControlId::lessonField, QString::number(state.lessonNumber));
}
