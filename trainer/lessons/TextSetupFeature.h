#pragma once
// The two setups of "&Trainiere" that choose what is typed instead of the lesson course: the
// finger drill (command 512) and the text template (command 513). Each dialog ends in the
// method switch after OK.
#include "trainer/exercise/FeatureContext.h"

class CommandRouter;
class QDialog;

class TextSetupFeature {
public:
    explicit TextSetupFeature(FeatureContext& context);
    void registerCommands(CommandRouter& router);

    void runFingerCommand();
    void runTextTemplateCommand();

private:
    // Runs the dialog with the running text paused; true when it closed with OK.
    bool runPaused(QDialog& dialog);

    FeatureContext& context;
};
