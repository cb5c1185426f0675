#pragma once
// Command 529 opens the finger map or closes it when it is open; opening the main menu closes
// it too, so its blinking never runs behind a menu.
#include "trainer/exercise/FeatureContext.h"
#include "trainer/lessons/FingerMapWindow.h"

#include <QPointer>

class CommandRouter;

class FingerMapFeature {
public:
    explicit FingerMapFeature(FeatureContext& context);
    ~FingerMapFeature();
    void registerCommands(CommandRouter& router);

    // The open window, null while it is closed.
    FingerMapWindow* window() const { return map.data(); }

private:
    void toggle();
    void close();

    FeatureContext& context;
    QPointer<FingerMapWindow> map;
};
