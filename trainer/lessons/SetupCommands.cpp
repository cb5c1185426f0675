#include "trainer/lessons/SetupCommands.h"

#include "platform/Services.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseHost.h"
#include "trainer/lessons/LessonDialog.h"
#include "trainer/lessons/TempoDialog.h"

namespace {

constexpr int lessonsItem = 511;
constexpr int fingerItem = 512;
constexpr int templateItem = 513;
constexpr int dictationItem = 515;
constexpr int startCommand = 501;
constexpr int tempoField = 305;
constexpr int lessonField = 306;
constexpr int methodStatusField = 3;

} // namespace

void runLessonCommand(TrainerState& state, ExerciseHost& host)
{
    LessonDialog dialog(state, host.hostWindow());
    if (platform::services().dialogs->runDialog(dialog) == QDialog::Accepted)
        selectTrainingMethod(state, host, lessonsItem);
}

void runTempoCommand(TrainerState& state, ExerciseHost& host, ExerciseEngine& engine)
{
    engine.pauseClock(PauseEdge::begin);
    int result = QDialog::Rejected;
    {
        TempoDialog dialog(state, host.hostWindow());
        result = platform::services().dialogs->runDialog(dialog);
    }
    // Resuming restarts the running text with the period now in force.
    engine.pauseClock(PauseEdge::end);
    if (result == QDialog::Accepted)
        host.setControlText(tempoField, QString::number(state.tempoNumber()));
}

void selectTrainingMethod(TrainerState& state, ExerciseHost& host, int menuItem)
{
    if (menuItem == dictationItem) {
        host.setMenuItemChecked(dictationItem, state.dictationMode);
        return;
    }
    switch (menuItem) {
    case lessonsItem:
        state.method = TrainingMethod::lessons;
        state.methodText = QStringLiteral("Trainingsmethode : Lektionen");
        break;
    case fingerItem:
        state.method = TrainingMethod::fingerDrill;
        state.methodText = QStringLiteral("Trainingsmethode : Finger");
        break;
    case templateItem:
        state.method = TrainingMethod::textTemplate;
        state.methodText = QStringLiteral("Trainingsmethode : Textvorlage");
        break;
    default:
        return;
    }
    for (int item : { lessonsItem, fingerItem, templateItem })
        host.setMenuItemChecked(item, item == menuItem);

    // Drills and text blocks count from their first one; a running series keeps its place.
    if (state.method != TrainingMethod::lessons && !state.exerciseRunning)
        state.lessonNumber = 1;
    host.showStatus(state.methodText, methodStatusField);
    host.setControlText(tempoField, QString::number(state.tempoNumber()));
    host.setControlText(lessonField, QString::number(static_cast<uint16_t>(state.lessonNumber)));
    host.sendCommand(startCommand);
}
