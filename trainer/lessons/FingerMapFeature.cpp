#include "trainer/lessons/FingerMapFeature.h"

#include "trainer/core/CommandRouter.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/lessons/FingerMapWindow.h"

FingerMapFeature::FingerMapFeature(FeatureContext& c)
    : context(c)
{
}

FingerMapFeature::~FingerMapFeature()
{
    // The window belongs to the main window, but it must not outlive the feature that made it.
    delete map.data();
}

void FingerMapFeature::registerCommands(CommandRouter& router)
{
    router.add(CommandId::fingerMap, [this] { toggle(); });
    router.addMenuListener([this] {
        if (context.state.fingerMapOpen)
            close();
    });
}

void FingerMapFeature::toggle()
{
    if (context.state.fingerMapOpen) {
        close();
        return;
    }
    map = new FingerMapWindow(context.state, context.view, context.view.hostWindow());
    map->show();
}

void FingerMapFeature::close()
{
    if (map)
        map->closeMap();
    // A flag left over without its window would keep Start refused for good.
    context.state.fingerMapOpen = false;
}
