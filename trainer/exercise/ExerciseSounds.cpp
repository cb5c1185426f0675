#include "trainer/exercise/ExerciseSounds.h"

#include "platform/Codepage.h"
#include "platform/Media.h"
#include "platform/NoteDriver.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/TrainerState.h"

#include <array>
#include <cmath>

namespace {

struct MelodyNote {
    uint8_t note;
    uint8_t length;
};

// The tune of click mode 5: a simple folk-like melody of 315 notes, built from a few phrases.
const std::array<MelodyNote, 316>& clickMelody()
{
    static const std::array<MelodyNote, 316> melody = [] {
        static constexpr MelodyNote phrase[] = {
            { 37, 8 },
            { 39, 8 },
            { 41, 8 },
            { 42, 8 },
            { 44, 4 },
            { 44, 4 },
            { 46, 8 },
            { 46, 8 },
            { 46, 8 },
            { 46, 8 },
            { 44, 2 },
            { 46, 8 },
            { 46, 8 },
            { 46, 8 },
            { 46, 8 },
            { 44, 2 },
            { 42, 8 },
            { 42, 8 },
            { 42, 8 },
            { 42, 8 },
            { 41, 4 },
            { 41, 4 },
            { 39, 8 },
            { 39, 8 },
            { 39, 8 },
            { 39, 8 },
            { 37, 2 },
        };
        std::array<MelodyNote, 316> m {};
        for (size_t i = 1; i < m.size(); ++i)
            m[i] = phrase[(i - 1) % std::size(phrase)];
        return m;
    }();
    return melody;
}

} // namespace

ExerciseSounds::ExerciseSounds(TrainerState& s)
    : state(s)
{
}

void ExerciseSounds::playKeyClick(unsigned char c)
{
    auto& services = platform::services();
    auto& notes = *services.notes;
    ++state.clickCounter;
    const Settings& settings = state.settings;
    notes.open();
    if (!state.pianoMode && !state.studioMode && (settings.keyClicks || settings.metronome)) {
        const int period = std::max<int>(1, settings.tempoPeriod);
        switch (state.clickMode) {
        case 1:
            notes.setNote(1, settings.clickPitch, 5000, 2);
            break;
        case 2:
            notes.setNote(1, int(c) - 80, 50000 / period, 2);
            break;
        case 3: {
            const unsigned char spoken = c == ' ' ? '_' : c;
            services.wav->playAsync(state.programDir + QLatin1Char('~')
                + platform::fromWin1252(QByteArray(1, char(spoken))) + QStringLiteral(".wav"));
            break;
        }
        case 4:
            services.wav->playAsync(state.programDir + platform::fromWin1252(settings.clickWav));
            break;
        case 5: {
            const int k = state.clickCounter;
            if (k > 0 && k < 316) {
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
        notes.waitUntilQueueEmpty();
    }
    notes.close();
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
        for (int i = 1; i <= 20; ++i)
            notes.setNote(1, 2 * i + 20, 1000, 2);
        break;
    case 3:
        for (int i = 1; i <= 25; ++i)
            notes.setNote(1, 90 - 2 * i, 1000, 2);
        break;
    case 5:
        notes.setNote(1, 10, 50, 2);
        break;
    default:
        break;
    }
    const bool audible = k == 5 ? state.settings.errorSound : state.settings.messageSounds;
    if (audible)
        notes.start();
    notes.waitUntilQueueEmpty();
    notes.close();
}

std::vector<TuneNote> builtInTune()
{
    // The table stores the notes an octave higher; click mode 5 plays them the same way.
    const auto& melody = clickMelody();
    std::vector<TuneNote> tune;
    tune.reserve(melody.size() - 1);
    for (size_t i = 1; i < melody.size(); ++i)
        tune.push_back({ melody[i].note - 12, 3 * melody[i].length / 2 });
    return tune;
}
