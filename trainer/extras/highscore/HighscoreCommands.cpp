/*
 * Connects the menu command and the engine's highscore step to one HighscoreFeature; both lambdas
 * capture this, so the object must outlive their use.
 */
#include "trainer/extras/highscore/HighscoreCommands.h"

#include "trainer/core/CommandRouter.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"

HighscoreCommands::HighscoreCommands(FeatureContext& c)
    : context(c)
    , highscore(c.state, c.view.hostWindow())
{
}

void HighscoreCommands::registerCommands(CommandRouter& router)
{
    router.add(CommandId::highscore, [this] { highscore.openHighscore(); });
    context.engine.hooks.highscoreStep = [this] { highscore.runHighscoreStep(); };
}
