#pragma once
// Command 522 opens the font and colour dialog while the running exercise waits, and after OK
// has the main window draw with the new fonts and colours.
#include "trainer/exercise/FeatureContext.h"

#include <functional>

class CommandRouter;

class FontColourFeature {
public:
    explicit FontColourFeature(FeatureContext& context);
    void registerCommands(CommandRouter& router);

    // Rebuilds the main window's fonts and background from the settings; set by the window.
    std::function<void()> applyAppearance = [] { };

private:
    void run();

    FeatureContext& context;
};
