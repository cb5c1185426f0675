#pragma once
// The extras that are a dialog and nothing more: the biorhythm (537) and the character-set
// table (527).
#include "trainer/exercise/FeatureContext.h"

class CommandRouter;

class ExtrasCommands {
public:
    explicit ExtrasCommands(FeatureContext& context);
    void registerCommands(CommandRouter& router);

private:
    FeatureContext& context;
};
