/*
 * Opens the chart dialog on a command, and paints the evaluation's key chart straight from the
 * running tallies. That chart's model is built anew at every call, so nothing has to be refreshed
 * when the tallies change.
 */
#include "trainer/evaluation/ChartCommands.h"

#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/ChartModel.h"
#include "trainer/evaluation/ChartPainter.h"
#include "trainer/evaluation/GraphicsDialog.h"
#include "trainer/exercise/ExerciseView.h"

ChartCommands::ChartCommands(FeatureContext& c)
    : context(c)
{
}

void ChartCommands::registerCommands(CommandRouter& router)
{
    // The handler keeps a pointer to this object, which must therefore outlive the router's use of
    // it.
    router.add(CommandId::charts, [this] {
        GraphicsDialog dialog(context.state, context.view.hostWindow());
        platform::services().dialogs->runDialog(dialog);
    });
}

void ChartCommands::drawEvaluationKeyChart(QPainter& painter, const QRect& client, EvaluationScope scope) const
{
    const TrainerState& s = context.state;
    const KeyChartModel model = buildKeyChart(
        keySourceOf(s.ex.keyTally, scope), evaluationTitleEnd(scope, s.ex.lessonAtStart, s.lessonNumber));
    drawKeyChart(painter, client, model);
}
