/*
 * Registers a command that captures this object, so feature and context must outlive its use.
 */
#pragma once
// Command 531 opens the lesson editor.
#include "trainer/exercise/FeatureContext.h"

class CommandRouter;

class LessonEditorFeature {
public:
    explicit LessonEditorFeature(FeatureContext& context);
    void registerCommands(CommandRouter& router);

private:
    FeatureContext& context;
};
