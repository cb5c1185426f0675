/*
 * Connects the statistics to the menu commands and to the exercise engine.
 */
#include "trainer/evaluation/StatisticsCommands.h"

#include "trainer/core/CommandRouter.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"

StatisticsCommands::StatisticsCommands(FeatureContext& c)
    : context(c)
    , statistics(c.state, c.view.hostWindow())
{
}

void StatisticsCommands::registerCommands(CommandRouter& router)
{
    router.add(CommandId::lessonStatistics, [this] { statistics.openLessonStatistics(); });
    router.add(CommandId::keyStatistics, [this] { statistics.openKeyStatistics(); });
    // The stored function captures this object, which therefore has to outlive any call the engine
    // makes through the hook.
    context.engine.hooks.recordKeyResults = [this] { (void)statistics.recordKeyResults(); };
}
