/*
 * Runs the sound and lesson-structure dialogs with the exercise clock stopped, and switches
 * dictation on and off. The router's callbacks lead here, and the results go into the shared
 * TrainerState, whose tempo period and click mode dictation replaces while it is on. Both
 * directions of the switch end by refreshing the tempo field and selecting the training method
 * again.
 */
#include "trainer/lessons/sound/SoundFeature.h"

#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/exercise/WaveDriver.h"
#include "trainer/lessons/SetupCommands.h"
#include "trainer/lessons/sound/LessonStructureDialog.h"
#include "trainer/lessons/sound/SoundDialog.h"

namespace {

constexpr int16_t dictationPeriod = 1000;
constexpr int16_t periodAfterDictation = 410;
constexpr uint8_t spellingClickMode = 3;

} // namespace

SoundFeature::SoundFeature(FeatureContext& c)
    : context(c)
{
}

// The callbacks hold this object's address, so it must stay in place for as long as the router can
// call them.
void SoundFeature::registerCommands(CommandRouter& router)
{
    router.add(CommandId::sound, [this] { runSettingsDialog<SoundDialog>(); });
    router.add(CommandId::lessonStructure, [this] { runSettingsDialog<LessonStructureDialog>(); });
    router.add(CommandId::dictation, [this] { toggleDictation(); });
}

// Both edges of the pause must be reached, so nothing between them may return early. The dialog's
// result is ignored, because the dialogs get the state itself to work on.
template <typename Dialog>
void SoundFeature::runSettingsDialog()
{
    context.engine.pauseClock(PauseEdge::begin);
    {
        // The inner block destroys the dialog before the clock goes on.
        Dialog dialog(context.state, context.view.hostWindow());
        platform::services().dialogs->runDialog(dialog);
    }
    context.engine.pauseClock(PauseEdge::end);
}

void SoundFeature::toggleDictation()
{
    TrainerState& state = context.state;
    ExerciseView& view = context.view;
    // The flag is flipped first, so the test below asks for the new state: true means that
    // dictation has just begun.
    state.dictationMode = !state.dictationMode;
    const QString title = QStringLiteral("Information");
    const int style = platform::mb::Ok | platform::mb::IconInformation;
    if (state.dictationMode) {
        ensureWaveDriver(state, view.hostWindow());
        beepMessageBox(state.settings.messageSounds, 50, view.hostWindow(),
            QStringLiteral("Wählen Sie nun eine Trainingform aus, welche Ihnen diktiert wird, d.h Sie sehen ab jetzt "
                           "den Übungstext nicht ")
                + QStringLiteral(", sondern hören ihn. \nDer Buchstabe wird solange wiederholt bis Sie Ihn richtig "
                                 "gedrückt haben.\n Das Wort \"Leer\" ")
                + QStringLiteral("bedeutet Leerzeichen. \n Sehen Sie nicht auf Ihre Tastatur.\n Tempoänderung mit "
                                 "F2-Taste."),
            title, style);
        state.tempoBeforeDictation = state.settings.tempoPeriod;
        state.settings.tempoPeriod = dictationPeriod;
        // The current click mode is parked in the settings before spelling replaces it; switching
        // off reads it back from there. Reversing these two lines would park mode 3 and leave
        // spelling on.
        state.settings.configuredClickMode = state.clickMode;
        state.clickMode = spellingClickMode;
    }
    else {
        beepMessageBox(state.settings.messageSounds, 10, view.hostWindow(),
            QStringLiteral("Diktieren ist jetzt ausgeschaltet. Der Übungstext erscheint nun wieder auf Ihrem "
                           "Bildschirm."),
            title, style);
        state.settings.tempoPeriod = periodAfterDictation;
        state.clickMode = state.settings.configuredClickMode;
    }
    // Shown after either branch has set the new period, since the field must not keep the earlier
    // tempo.
    view.setControlText(ControlId::tempoField, QString::number(state.tempoNumber()));
    selectTrainingMethod(state, view, CommandId::dictation);
}
