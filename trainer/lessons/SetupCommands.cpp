/*
 * Runs the lesson and tempo dialogs for the main window and switches between the training methods.
 * An accepted lesson dialog leads into selectTrainingMethod, which updates the state, mirrors it
 * in menu, status and fields, and finally sends the start command. The tempo dialog leaves the
 * method alone and only wraps a clock pause around itself.
 */
#include "trainer/lessons/SetupCommands.h"

#include "platform/Services.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/lessons/LessonDialog.h"
#include "trainer/lessons/TempoDialog.h"

void runLessonCommand(TrainerState& state, ExerciseView& view)
{
    LessonDialog dialog(state, view.hostWindow());
    if (platform::services().dialogs->runDialog(dialog) == QDialog::Accepted)
        selectTrainingMethod(state, view, CommandId::lessons);
}

void runTempoCommand(TrainerState& state, ExerciseView& view, ExerciseEngine& engine)
{
    // Each begin needs its end, so the clock resumes after a cancelled dialog too, before the
    // result is looked at.
    engine.pauseClock(PauseEdge::begin);
    int result = QDialog::Rejected;
    {
        TempoDialog dialog(state, view.hostWindow());
        result = platform::services().dialogs->runDialog(dialog);
    }
    // Resuming restarts the running text with the period now in force.
    engine.pauseClock(PauseEdge::end);
    if (result == QDialog::Accepted)
        view.setControlText(ControlId::tempoField, QString::number(state.tempoNumber()));
}

void selectTrainingMethod(TrainerState& state, ExerciseView& view, CommandId menuItem)
{
    // Dictation is a switch beside the methods: only its check mark is refreshed, with no change
    // of method and no start.
    if (menuItem == CommandId::dictation) {
        view.setMenuItemChecked(CommandId::dictation, state.dictationMode);
        return;
    }
    switch (menuItem) {
    case CommandId::lessons:
        state.method = TrainingMethod::lessons;
        break;
    case CommandId::fingerDrill:
        state.method = TrainingMethod::fingerDrill;
        break;
    case CommandId::textTemplate:
        state.method = TrainingMethod::textTemplate;
        break;
    default:
        return;
    }
    state.methodText = methodLabel(state.method);
    // Walking through all three items clears the old check mark while setting the new one.
    for (CommandId item : { CommandId::lessons, CommandId::fingerDrill, CommandId::textTemplate })
        view.setMenuItemChecked(item, item == menuItem);

    // Drills and text blocks count from their first one; a running series keeps its place.
    if (state.method != TrainingMethod::lessons && !state.exerciseRunning)
        state.lessonNumber = 1;
    view.showStatus(state.methodText, StatusField::text);
    view.setControlText(ControlId::tempoField, QString::number(state.tempoNumber()));
    view.setControlText(ControlId::lessonField, QString::number(static_cast<uint16_t>(state.lessonNumber)));
    // Sent last, so the start command finds method, lesson number and fields already updated.
    view.sendCommand(CommandId::start);
}
