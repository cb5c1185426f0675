#pragma once
// The training setup of the menu "&Trainiere" and the tempo: lesson choice, method switch and
// the tempo dialog (the dictation switch belongs to SoundFeature).
#include "trainer/exercise/FeatureContext.h"

class CommandRouter;

class SetupFeature {
public:
    explicit SetupFeature(FeatureContext& context);
    void registerCommands(CommandRouter& router);

private:
    FeatureContext& context;
};
