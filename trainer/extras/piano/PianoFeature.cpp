/*
 * Runs the piano mode by standing in front of the engine's instrument hooks: while pianoMode is
 * set, key presses and releases come here, otherwise they go on to the hooks installed before. A
 * press becomes an octave step or a note from the key table, sounded by the key instrument, which
 * also filters auto-repeat. Turning the mode on stores the captions before changing them, and
 * turning it off silences the held key before putting them back.
 */
#include "trainer/extras/piano/PianoFeature.h"

#include "platform/Codepage.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/exercise/FeatureContext.h"
#include "trainer/extras/piano/PianoKeys.h"

namespace {
constexpr int octaveDownKey = '<';
constexpr int octaveUpKey = 'x';
constexpr int octaveControl = 121;
constexpr int modifierFirst = 350;
const QString modifierCaptions[] = { QStringLiteral("Chaps"), QStringLiteral("Shift"), QStringLiteral("Strg"),
    QStringLiteral("Alt"), QStringLiteral("Alt Gr"), QStringLiteral("Strg"), QStringLiteral("Shift") };
} // namespace

PianoFeature::PianoFeature(FeatureContext& c)
    : context(c)
{
    ExerciseHooks& hooks = context.engine.hooks;
    // The init capture copies the earlier hook before the assignment replaces it; reading the hook
    // at call time instead would make next(key) call this lambda again.
    hooks.instrumentKey = [this, next = hooks.instrumentKey](int key) {
        if (context.state.pianoMode)
            playKey(key);
        else
            next(key);
    };
    hooks.instrumentKeyUp = [this, next = hooks.instrumentKeyUp](int key) {
        if (context.state.pianoMode)
            releaseKey(key);
        else
            next(key);
    };
}

PianoFeature::~PianoFeature() = default;

void PianoFeature::registerCommands(CommandRouter& router)
{
    router.add(CommandId::piano, [this] { toggle(); });
    router.addMenuListener([this] {
        if (context.state.pianoMode)
            toggle();
    });
}

void PianoFeature::toggle()
{
    if (context.state.pianoMode)
        turnOff();
    else if (!context.state.studioMode) // the studio has the keyboard already
        turnOn();
}

void PianoFeature::turnOn()
{
    TrainerState& state = context.state;
    ExerciseView& view = context.view;
    state.exerciseRunning = false;
    state.pianoMode = true;
    // Runs before the two octave captions are written: it blanks both keys and stores their old
    // captions, which the direct updates below do not do.
    captions.showNoteNames(view, true);
    currentOctave = 3;
    showOctave();
    view.updateControlText(octaveDownKey, QStringLiteral("<"));
    view.updateControlText(octaveUpKey, QStringLiteral(">"));
}

void PianoFeature::turnOff()
{
    TrainerState& state = context.state;
    ExerciseView& view = context.view;
    instrument.releaseAll();
    state.exerciseRunning = false;
    state.pianoMode = false;
    captions.restore(view);
    // Whatever the modifier keys showed before, the piano leaves them with their own names.
    for (int i = 0; i < 7; ++i)
        if (view.hasControl(modifierFirst + i))
            view.updateControlText(modifierFirst + i, modifierCaptions[i]);
    view.setControlText(ControlId::spaceBar, QStringLiteral("STARTEN mit Leertaste"));
    view.showStatus(state.methodText, StatusField::text);
    context.engine.drawRunningText(platform::toWin1252(QStringLiteral("Klavierspielen wurde beendet.")));
}

void PianoFeature::showOctave()
{
    ExerciseView& view = context.view;
    view.showStatus(octaveRangeText(currentOctave), StatusField::text);
    view.setControlText(ControlId::spaceBar, QStringLiteral("OKTAVE %1").arg(currentOctave));
    view.setControlText(octaveControl, QString::number(currentOctave));
}

// On octave 3 the key q has index 3 and gives note 12 * 2 + 3 = 27. The octave keys return before
// press, so they leave a held note sounding and change only the notes started later.
void PianoFeature::playKey(int key)
{
    const int index = pianoKeyIndex(key);
    if (key == octaveDownKey || key == octaveUpKey) {
        context.engine.drawRunningText(QByteArray());
        if (key == octaveDownKey && currentOctave > 1)
            --currentOctave;
        if (key == octaveUpKey && currentOctave < 6)
            ++currentOctave;
        showOctave();
        return;
    }
    // Keys without a note get 0, which press only marks as held; noteNames(0) is empty, so the
    // running text gets an empty name for them.
    const int note = index > 0 ? pianoNote(currentOctave, index) : 0;
    if (!instrument.press(key, note))
        return; // auto-repeat of the key already sounding
    context.engine.drawRunningText(platform::toWin1252(noteNames(index)));
    if (index > 0)
        context.view.setControlText(ControlId::leftField, QString::number(note));
}

void PianoFeature::releaseKey(int key)
{
    (void)instrument.release(key);
}
