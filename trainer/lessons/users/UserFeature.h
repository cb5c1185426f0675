#pragma once
// Chooses the user at start-up and on the information command: runs UserDialog and switches
// the settings and statistics paths to the chosen user's files. Later choices also save the
// previous user's lesson number and load the new user's settings and lesson number.
#include "trainer/exercise/FeatureContext.h"

class CommandRouter;
class QString;

class UserFeature {
public:
    explicit UserFeature(FeatureContext& context);
    void registerCommands(CommandRouter& router);

    void chooseUser();

private:
    enum class Target { chosenUser, sharedFiles };
    void switchTo(Target target, const QString& name, bool startUp);

    FeatureContext& context;
    bool started = false;
};
