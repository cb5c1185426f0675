#pragma once
// The training setup of the menu "&Trainiere" and the tempo: lesson choice and the tempo
// dialog. The dictation switch belongs to SoundFeature, the finger drill and the text template
// to TextSetupFeature.
#include "trainer/exercise/FeatureContext.h"

class CommandRouter;

class SetupFeature {
public:
    explicit SetupFeature(FeatureContext& context);
    void registerCommands(CommandRouter& router);

private:
    FeatureContext& context;
};
