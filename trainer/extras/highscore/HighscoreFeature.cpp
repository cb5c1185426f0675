/*
 * Runs the highscore from reading its file to writing it back, for the menu and for the end of a
 * series. Both entry points go through run, which loads the entries, decides whether the list is
 * shown, opens the dialog and, after a series only, saves. The dialog changes run's entries in
 * place, so what is written is the sorted list with the new result.
 */
#include "trainer/extras/highscore/HighscoreFeature.h"

#include "platform/Codepage.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"
#include "trainer/extras/highscore/HighscoreDialog.h"

namespace {

constexpr int errorBeep = 20;
constexpr int nameRoom = 17;

} // namespace

HighscoreFeature::HighscoreFeature(TrainerState& trainerState, QWidget* ownerWidget)
    : state(trainerState)
    , owner(ownerWidget)
{
}

void HighscoreFeature::runHighscoreStep()
{
    run(Occasion::endOfSeries);
}

void HighscoreFeature::openHighscore()
{
    run(Occasion::menu);
}

void HighscoreFeature::run(Occasion occasion)
{
    const QString path = state.programDir + QStringLiteral("KERTE.DAT");
    const auto report = [this](const QString& message) {
        beepMessageBox(state.settings.messageSounds, errorBeep, owner, message, QStringLiteral("Fehler"),
                       platform::mb::Ok | platform::mb::IconStop);
    };

    HighscoreFile::Entries entries{};
    RecordFileResult read = HighscoreFile::read(path, entries);
    if (read.status == RecordFileStatus::missing) {
        // Clears whatever the read left; the outcome of createFresh then passes the same check as
        // a normal read.
        entries = HighscoreFile::Entries{};
        read = HighscoreFile::createFresh(path);
    }
    if (!read.ok()) {
        report(read.message);
        return;
    }

    std::optional<HighscoreResult> result;
    bool show = false;
    if (occasion == Occasion::menu) {
        // With the setting off or too few points, a series ends without a prompt, a list or a
        // write.
        show = true;
    } else if (readIniLong("Allgem", "High", 1, state.settingsPath) == 1
               && beatsWeakestEntry(entries, state.points)) {
        const std::optional<QString> name = platform::services().dialogs->inputText(owner,
            QStringLiteral("Highscore"), QStringLiteral("Highscore-verdächtig! Gib Deinen Name ein:"),
            state.currentUser.left(nameRoom), nameRoom);
        if (name) {
            show = true;
            // Only the low byte is kept: lesson 258 would be entered as 2.
            result = HighscoreResult{state.points, static_cast<uint8_t>(state.lessonNumber & 0xFF),
                                     highscoreErrorPercent(state.ex.seriesCorrect, state.ex.seriesWrong),
                                     platform::toWin1252(name->left(nameRoom)),
                                     platform::services().clock->localDateTime().date()};
        }
    }
    if (!show)
        return;

    HighscoreDialog dialog(entries, result, state.settingsPath, owner);
    platform::services().dialogs->runDialog(dialog);
    // The dialog's answer does not matter, as its constructor has already entered the result.
    // Viewing from the menu sorts only this copy and leaves an existing file alone.
    if (occasion == Occasion::endOfSeries) {
        const RecordFileResult written = HighscoreFile::write(path, entries);
        if (!written.ok())
            report(written.message);
    }
}
