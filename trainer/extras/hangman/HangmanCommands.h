#pragma once
// The word game in the program: commands 535, 538 and 539, the typed guesses while it runs,
// and its end when the learner opens the menu.
#include "trainer/exercise/FeatureContext.h"
#include "trainer/extras/hangman/HangmanFeature.h"

class CommandRouter;

class HangmanCommands {
public:
    explicit HangmanCommands(FeatureContext& context);
    void registerCommands(CommandRouter& router);

private:
    static HangmanView viewOf(FeatureContext& context);

    FeatureContext& context;
    HangmanFeature game;
};
