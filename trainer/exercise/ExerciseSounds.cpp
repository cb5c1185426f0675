/*
 * Turns a character or an event number into sound, either as notes queued in the note driver or as
 * a recorded file. Clicks and jingles open the driver, queue their notes, start them and close it;
 * a click also reports how long the queue will sound, so that its caller can wait by timer. The
 * path functions find the recordings, and the tune function gives the melody of click mode 5 in
 * the same form.
 */
#include "trainer/exercise/ExerciseSounds.h"

#include "platform/Keyboard.h"
#include "trainer/exercise/ClickMelody.h"
#include "trainer/exercise/SpokenLetterFiles.h"

#include "platform/Codepage.h"
#include "platform/Media.h"
#include "platform/NoteDriver.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/TrainerState.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

// Directory and name are joined without adding a separator, so programDir has to end with one.
QString spokenLetterPath(const QString& programDir, unsigned char c)
{
    const QStringList names = spokenLetterCandidates(c);
    for (const QString& name : names)
        if (QFileInfo::exists(programDir + name))
            return programDir + name;
    return names.isEmpty() ? QString() : programDir + names.first();
}

QString clickWavPath(const TrainerState& state)
{
    const QString name = platform::fromWin1252(state.settings.clickWav);
    // An empty path makes click mode 4 silent.
    if (name.isEmpty())
        return {};
    return QDir::isAbsolutePath(name) ? name : state.programDir + name;
}

ExerciseSounds::ExerciseSounds(TrainerState& s)
    : state(s)
{
}

uint32_t ExerciseSounds::playKeyClick(unsigned char c)
{
    auto& services = platform::services();
    auto& notes = *services.notes;
    // Counts silent calls too, and before its use, so the first click after a reset is number 1.
    ++state.clickCounter;
    const Settings& settings = state.settings;
    notes.open();
    uint32_t soundingMs = 0;
    if (!state.pianoMode && !state.studioMode && (settings.keyClicks || settings.metronome)) {
        // At least 1, because the period is a divisor below.
        const int period = std::max<int>(1, settings.tempoPeriod);
        switch (state.clickMode) {
        case 1:
            notes.setNote(1, settings.clickPitch, 5000, 2);
            break;
        case 2:
            // The pitch follows the character code: 'a', code 97, gives note 17, and a period of
            // 500 ms gives a length value of 100.
            notes.setNote(1, int(c) - 80, 50000 / period, 2);
            break;
        case 3: {
            // The name comes from a fixed table, never from the character itself.
            const QString voice = spokenLetterPath(state.programDir, c);
            if (!voice.isEmpty())
                services.wav->playAsync(voice);
            break;
        }
        case 4: {
            const QString file = clickWavPath(state);
            if (!file.isEmpty())
                services.wav->playAsync(file);
            break;
        }
        case 5: {
            const int k = state.clickCounter;
            // Once the melody is through, each further click plays the fixed note 70.
            if (k > 0 && k <= clickMelodyLength) {
                const MelodyNote n = clickMelody()[size_t(k)];
                notes.setNote(1, n.note - 12, 3 * n.length / 2, 0);
            }
            else {
                notes.setNote(1, 70, int(std::lround(40000.0 / period)), 2);
            }
            break;
        }
        default:
            beepMessageBox(settings.messageSounds, 1, nullptr, QStringLiteral("KlickTon einstellen ?!"),
                QStringLiteral("ENDE"), platform::mb::Ok | platform::mb::IconInformation);
            break;
        }
        notes.start();
        // The queue may also hold notes from before this click, such as the error jingle of the
        // same keystroke, and their time is included.
        soundingMs = notes.msUntilQueueEmpty();
    }
    // An idle keystroke clicks once however long the key is held.
    if (!state.exerciseRunning && !state.demoRunning && !state.pianoMode && !state.studioMode)
        platform::awaitKeyRelease();
    notes.close();
    return soundingMs;
}

void ExerciseSounds::playJingle(int k)
{
    auto& notes = *platform::services().notes;
    notes.open();
    switch (k) {
    case 1:
        for (int note : { 33, 43, 63 })
            notes.setNote(1, note, 20, 2);
        break;
    case 2:
        // Rises from note 22 to 60 in steps of two.
        for (int i = 1; i <= 20; ++i)
            notes.setNote(1, 2 * i + 20, 1000, 2);
        break;
    case 3:
        // Falls from note 88 to 40 in steps of two.
        for (int i = 1; i <= 25; ++i)
            notes.setNote(1, 90 - 2 * i, 1000, 2);
        break;
    case 5:
        notes.setNote(1, 10, 50, 2);
        break;
    // Other numbers, 4 among them, queue nothing.
    default:
        break;
    }
    const bool audible = k == 5 ? state.settings.errorSound : state.settings.messageSounds;
    if (audible)
        notes.start();
    notes.close();
}

std::vector<TuneNote> builtInTune()
{
    // The table stores the notes an octave higher; click mode 5 plays them the same way.
    const auto& melody = clickMelody();
    std::vector<TuneNote> tune;
    // Entry 0 is left out, as the click counter also begins at 1. The table must not be empty, or
    // the size minus one would wrap to a huge value.
    tune.reserve(melody.size() - 1);
    for (size_t i = 1; i < melody.size(); ++i)
        tune.push_back({ melody[i].note - 12, 3 * melody[i].length / 2 });
    return tune;
}
