#pragma once
// The highscore in the program: the list command 532 and the step after every series.
#include "trainer/exercise/FeatureContext.h"
#include "trainer/extras/highscore/HighscoreFeature.h"

class CommandRouter;

class HighscoreCommands {
public:
    explicit HighscoreCommands(FeatureContext& context);
    void registerCommands(CommandRouter& router);

private:
    FeatureContext& context;
    HighscoreFeature highscore;
};
