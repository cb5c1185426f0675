#pragma once
// The sound settings, the lesson structure and the dictation switch: commands 523, 552 and 515.
#include "trainer/exercise/FeatureContext.h"

class CommandRouter;

class SoundFeature {
public:
    explicit SoundFeature(FeatureContext& context);
    void registerCommands(CommandRouter& router);

    // Command 515: the letters are spoken instead of shown, slowly, until switched off again.
    void toggleDictation();

private:
    template <typename Dialog>
    void runSettingsDialog();

    FeatureContext& context;
};
