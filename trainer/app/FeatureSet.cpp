#include "trainer/app/FeatureSet.h"

#include "trainer/app/TrainerWindow.h"
#include "trainer/app/WindowCommands.h"
#include "trainer/evaluation/EvaluationCommands.h"
#include "trainer/evaluation/StatisticsCommands.h"
#include "trainer/extras/ExtrasCommands.h"
#include "trainer/extras/hangman/HangmanCommands.h"
#include "trainer/extras/highscore/HighscoreCommands.h"
#include "trainer/extras/piano/PianoFeature.h"
#include "trainer/extras/studio/StudioFeature.h"
#include "trainer/lessons/SetupFeature.h"

FeatureSet::FeatureSet(TrainerWindow& window)
    : context { window.state, window.engine, window }
    , router(window.router)
{
    auto windowCommands = std::make_shared<WindowCommands>(window);
    windowCommands->registerCommands(router);
    owned.push_back(windowCommands);
    // Until user profiles choose a user, the start-up shows the plain information.
    window.engine.hooks.showUserDialog = [w = windowCommands.get()] { w->showAboutDialog(); };

    // One line per feature.
    add<SetupFeature>();
    auto& statistics = add<StatisticsCommands>();
    add<EvaluationCommands>().evaluationHooks.recordLesson = [&statistics] { statistics.recordLesson(); };
    add<HighscoreCommands>();
    add<HangmanCommands>();
    add<ExtrasCommands>();
    add<PianoFeature>();
    add<StudioFeature>();
}

FeatureSet::~FeatureSet() = default;
