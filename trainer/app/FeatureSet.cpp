/*
 * Creates the features in a fixed order and links those that need one another. Most go through
 * add(), which builds the feature on the shared context, registers its commands with the window's
 * router and keeps it alive in owned. The reference it returns is used to set hooks on the
 * finished object.
 */
#include "trainer/app/FeatureSet.h"

#include "trainer/app/TrainerWindow.h"
#include "trainer/app/WindowCommands.h"
#include "trainer/evaluation/ChartCommands.h"
#include "trainer/evaluation/EvaluationCommands.h"
#include "trainer/evaluation/StatisticsCommands.h"
#include "trainer/extras/ExtrasCommands.h"
#include "trainer/extras/hangman/HangmanCommands.h"
#include "trainer/extras/highscore/HighscoreCommands.h"
#include "trainer/lessons/FingerMapFeature.h"
#include "trainer/lessons/FontColourFeature.h"
#include "trainer/lessons/LessonEditorFeature.h"
#include "trainer/extras/piano/PianoFeature.h"
#include "trainer/extras/studio/StudioFeature.h"
#include "trainer/lessons/SetupFeature.h"
#include "trainer/lessons/sound/SoundFeature.h"
#include "trainer/lessons/TextSetupFeature.h"
#include "trainer/lessons/users/UserFeature.h"

FeatureSet::FeatureSet(TrainerWindow& window)
    : context { window.state, window.engine, window }
    , router(window.router)
{
    // This one is built from the window instead of the context, so add() does not fit and its
    // steps are written out.
    auto windowCommands = std::make_shared<WindowCommands>(window);
    windowCommands->registerCommands(router);
    owned.push_back(windowCommands);

    // One line per feature.
    add<SetupFeature>();
    add<SoundFeature>();
    add<UserFeature>();
    auto& statistics = add<StatisticsCommands>();
    auto& charts = add<ChartCommands>();
    auto& evaluation = add<EvaluationCommands>();
    // The captured references stay good after the constructor returns, because the features live
    // on the heap and owned holds them.
    evaluation.evaluationHooks.recordLesson = [&statistics] { statistics.recordLesson(); };
    evaluation.evaluationHooks.drawKeyChart = [&charts](QPainter& p, const QRect& r, EvaluationScope scope) {
        charts.drawEvaluationKeyChart(p, r, scope);
    };
    add<HighscoreCommands>();
    add<HangmanCommands>();
    add<ExtrasCommands>();
    add<TextSetupFeature>();
    add<LessonEditorFeature>();
    add<FontColourFeature>().applyAppearance = [&window] { window.applyAppearance(); };
    add<FingerMapFeature>();
    add<PianoFeature>();
    add<StudioFeature>();
}

// Each shared_ptr<void> remembers how to delete its real type.
FeatureSet::~FeatureSet() = default;
