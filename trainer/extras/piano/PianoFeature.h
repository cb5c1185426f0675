#pragma once
// Command 534: the typing keyboard as a piano of two octaves, moved by "<" and "x" through
// six octaves. Opening any menu ends the mode.
#include "trainer/extras/piano/KeyInstrument.h"
#include "trainer/extras/piano/KeyboardCaptions.h"

struct FeatureContext;
class CommandRouter;

class PianoFeature {
public:
    explicit PianoFeature(FeatureContext& context);
    ~PianoFeature();
    void registerCommands(CommandRouter& router);

    void toggle();
    // A key typed in piano mode and its release.
    void playKey(int key);
    void releaseKey(int key);
    int octave() const { return currentOctave; }

private:
    void turnOn();
    void turnOff();
    void showOctave();

    FeatureContext& context;
    KeyInstrument instrument;
    KeyboardCaptions captions;
    int currentOctave = 3;
};
