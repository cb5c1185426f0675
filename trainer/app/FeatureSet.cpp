#include "trainer/app/FeatureSet.h"

#include "trainer/app/TrainerWindow.h"
#include "trainer/app/WindowCommands.h"
#include "trainer/lessons/SetupFeature.h"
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
    add<TextSetupFeature>();
}

FeatureSet::~FeatureSet() = default;
