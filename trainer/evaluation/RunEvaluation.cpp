/*
 * Runs the evaluation dialog and turns the way it was closed into stop, go on or repeat. Repeating
 * returns before the error limit is applied, so lessonNumber goes back by one at most.
 */
#include "trainer/evaluation/RunEvaluation.h"

#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/EvaluationDialog.h"

namespace {
constexpr int stopQuestionBeep = 40;
constexpr int errorLimitBeep = 70;
} // namespace

int runEvaluation(TrainerState& state, QWidget* owner, RandomGenerator& random, const EvaluationHooks& hooks)
{
    int closedWith = 0;
    {
        // The inner block destroys the dialog before the question about stopping appears.
        EvaluationDialog dialog(state, random, hooks, owner);
        closedWith = platform::services().dialogs->runDialog(dialog);
    }
    if (closedWith == EvaluationDialog::repeatLesson) {
        --state.lessonNumber;
        return evaluationResult::repeatLesson;
    }
    if (closedWith != EvaluationDialog::goOn) {
        const int answer = beepMessageBox(state.settings.messageSounds, stopQuestionBeep, owner,
            QStringLiteral("Wollen Sie mit der Übung aufhören ?"), QStringLiteral("Übung beenden"),
            platform::mb::YesNo | platform::mb::IconQuestion);
        if (answer == platform::answer::Yes)
            return evaluationResult::stop;
    }
    // The return value is not needed: goOn prepares whatever lessonNumber names. After lesson 12
    // the number is 13, and an exceeded limit sets it to 12, so lesson 12 comes again.
    applyErrorLimit(state, owner);
    return evaluationResult::goOn;
}

bool applyErrorLimit(TrainerState& state, QWidget* owner)
{
    if (!errorLimitExceeded(state.ex.exerciseCorrect, state.ex.exerciseWrong))
        return false;
    beepMessageBox(state.settings.messageSounds, errorLimitBeep, owner,
        QStringLiteral("Die Fehlerquote der letzten Übung lag über 5,0%. \r\r\tDAS IST ZUVIEL !\r\rOhne Fleiß kein "
                       "Preis, also : Übung wiederholen."),
        QStringLiteral("Achtung"), platform::mb::Ok | platform::mb::IconExclamation);
    --state.lessonNumber;
    return true;
}
