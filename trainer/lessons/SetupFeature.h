#pragma once
// The training setup of the menu "&Trainiere" and the tempo: lesson choice, method switch,
// dictation switch and the tempo dialog. The finger drill and the text template have their own
// feature (TextSetupFeature).
#include "trainer/exercise/FeatureContext.h"

class CommandRouter;

class SetupFeature {
public:
    explicit SetupFeature(FeatureContext& context);
    void registerCommands(CommandRouter& router);

private:
    FeatureContext& context;
};
