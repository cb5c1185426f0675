/*
 * Opens the two statistics lists and records finished work in their files. Both recording methods
 * follow the same path: read all records, offer to start from empty ones if the file is missing,
 * fold in the new results, and write the whole table back. A refusal or an error at any of these
 * steps ends the method with false.
 */
#include "trainer/evaluation/StatisticsFeature.h"

#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/KeyStatsFile.h"
#include "trainer/core/LessonStatsFile.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/KeyStatisticsDialog.h"
#include "trainer/evaluation/StatisticsDialog.h"

#include <QDate>

namespace {

constexpr int errorBeep = 20;

} // namespace

StatisticsFeature::StatisticsFeature(TrainerState& trainerState, QWidget* ownerWidget)
    : state(trainerState)
    , owner(ownerWidget)
{
}

void StatisticsFeature::openLessonStatistics()
{
    StatisticsDialog dialog(state, owner);
    platform::services().dialogs->runDialog(dialog);
}

void StatisticsFeature::openKeyStatistics()
{
    KeyStatisticsDialog dialog(state, owner);
    // The constructor may already have asked about a missing file and been refused; running the
    // dialog then would show it after all.
    if (!dialog.cancelledAtSetup())
        platform::services().dialogs->runDialog(dialog);
}

bool StatisticsFeature::recordLesson()
{
    // The time is taken as an unsigned 32-bit difference, so it stays right when the tick counter
    // wraps during the exercise: a start at 4294967290 and an end at 5 give 11.
    const LessonRun run{state.lessonNumber - 1, state.ex.exerciseCorrect, state.ex.exerciseWrong,
                        static_cast<int64_t>(static_cast<uint32_t>(state.ex.endTime - state.ex.startTick))};
    // Only lessons of the course are recorded; lessons above 70 have no record; a run without
    // keystrokes or time has nothing to say.
    if (state.method != TrainingMethod::lessons || !isRecordableRun(run))
        return false;

    const bool sounds = state.settings.messageSounds;
    LessonStatsFile::Records records;
    const RecordFileResult read = LessonStatsFile::read(state.lessonStatsPath, records);
    if (read.status == RecordFileStatus::missing) {
        const int answer = beepMessageBox(sounds, errorBeep, owner,
            QStringLiteral("Datei STATIST.DAT im aktuellen Verzeichnis nicht gefunden!\rNeu anlegen ?"),
            QStringLiteral("Fehler"), platform::mb::YesNo | platform::mb::IconStop);
        if (answer != platform::answer::Yes)
            return false;
        // Nothing is on disk yet after Yes; the file comes into being with the write below, which
        // already contains this run.
        records = LessonStatsFile::emptyRecords();
    } else if (!read.ok()) {
        beepMessageBox(sounds, errorBeep, owner, read.message, QStringLiteral("Fehler"),
                       platform::mb::Ok | platform::mb::IconStop);
        return false;
    }

    // Records are indexed from 0, so lesson 12 is folded into records[11]. This relies on
    // isRecordableRun() having turned away unsuitable lesson numbers above.
    foldLessonRun(records[run.lesson - 1], run);
    const RecordFileResult written = LessonStatsFile::write(state.lessonStatsPath, records);
    if (!written.ok()) {
        beepMessageBox(sounds, errorBeep, owner, written.message, QStringLiteral("Fehler"),
                       platform::mb::Ok | platform::mb::IconStop);
        return false;
    }
    return true;
}

// Unlike recordLesson(), this does not look at the training method, so key results are kept for
// every kind of exercise.
bool StatisticsFeature::recordKeyResults()
{
    const bool sounds = state.settings.messageSounds;
    KeyStatsFile::Records records;
    const RecordFileResult read = KeyStatsFile::read(state.keyStatsPath, records);
    if (read.status == RecordFileStatus::missing) {
        const int answer = beepMessageBox(sounds, errorBeep, owner,
            QStringLiteral("Datei IDB.DAT im aktuellen Verzeichnis nicht gefunden!\rNeu anlegen ?"),
            state.keyStatsPath, platform::mb::YesNo | platform::mb::IconStop);
        if (answer != platform::answer::Yes)
            return false;
        records = KeyStatsFile::Records{};
    } else if (!read.ok()) {
        beepMessageBox(sounds, errorBeep, owner, read.message, QStringLiteral("Fehler"),
                       platform::mb::Ok | platform::mb::IconStop);
        return false;
    }

    foldKeyTallies(records, state.ex.keyTally);
    const RecordFileResult written = KeyStatsFile::write(state.keyStatsPath, records);
    if (!written.ok()) {
        beepMessageBox(sounds, errorBeep, owner, written.message, QStringLiteral("Fehler"),
                       platform::mb::Ok | platform::mb::IconStop);
        return false;
    }

    // The date is stored only after the key records have been written, so a failed write does not
    // move the date of the last series forward.
    const QDate today = platform::services().clock->localDateTime().date();
    bool dateStored = writeIniLong(state.settingsPath, "LastLek", "Jahr", today.year());
    // The write stands to the left of && on purpose: the other way round, a failure with the year
    // would skip month and day.
    dateStored = writeIniLong(state.settingsPath, "LastLek", "Mon", today.month()) && dateStored;
    dateStored = writeIniLong(state.settingsPath, "LastLek", "Tag", today.day()) && dateStored;
    if (!dateStored)
        beepMessageBox(sounds, errorBeep, owner,
            QStringLiteral("Das Datum der letzten Übung kann nicht in %1 gespeichert werden.").arg(state.settingsPath),
            QStringLiteral("Fehler"), platform::mb::Ok | platform::mb::IconStop);
    // A date that could not be saved is reported but still counts as success, since the key
    // results are already in the file.
    return true;
}
