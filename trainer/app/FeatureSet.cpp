#include "trainer/app/FeatureSet.h"

#include "trainer/app/TrainerWindow.h"
#include "trainer/app/WindowCommands.h"
#include "trainer/evaluation/EvaluationCommands.h"
#include "trainer/evaluation/StatisticsCommands.h"
#include "trainer/extras/ExtrasCommands.h"
#include "trainer/extras/hangman/HangmanCommands.h"
#include "trainer/extras/highscore/HighscoreCommands.h"
#include "trainer/lessons/FingerMapFeature.h"
#include "trainer/lessons/FontColourFeature.h"
#include "trainer/lessons/LessonEditorFeature.h"
#include "trainer/lessons/SetupFeature.h"
#include "trainer/lessons/sound/SoundFeature.h"
#include "trainer/lessons/TextSetupFeature.h"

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
    add<SoundFeature>();
    auto& statistics = add<StatisticsCommands>();
    add<EvaluationCommands>().evaluationHooks.recordLesson = [&statistics] { statistics.recordLesson(); };
    add<HighscoreCommands>();
    add<HangmanCommands>();
    add<ExtrasCommands>();
    add<TextSetupFeature>();
    add<LessonEditorFeature>();
    add<FontColourFeature>().applyAppearance = [&window] { window.applyAppearance(); };
    add<FingerMapFeature>();
}

FeatureSet::~FeatureSet() = default;
