#include "trainer/app/FeatureSet.h"

#include "trainer/app/TrainerWindow.h"
#include "trainer/app/WindowCommands.h"
#include "trainer/evaluation/EvaluationCommands.h"
#include "trainer/evaluation/StatisticsCommands.h"
#include "trainer/extras/ExtrasCommands.h"
#include "trainer/extras/hangman/HangmanCommands.h"
#include "trainer/extras/highscore/HighscoreCommands.h"
#include "trainer/lessons/SetupFeature.h"
#include "trainer/lessons/users/UserFeature.h"

FeatureSet::FeatureSet(TrainerWindow& window)
    : context { window.state, window.engine, window }
    , router(window.router)
{
    auto windowCommands = std::make_shared<WindowCommands>(window);
    windowCommands->registerCommands(router);
    owned.push_back(windowCommands);

    // One line per feature.
    add<SetupFeature>();
    add<UserFeature>();
    auto& statistics = add<StatisticsCommands>();
    add<EvaluationCommands>().evaluationHooks.recordLesson = [&statistics] { statistics.recordLesson(); };
    add<HighscoreCommands>();
    add<HangmanCommands>();
    add<ExtrasCommands>();
}

FeatureSet::~FeatureSet() = default;
