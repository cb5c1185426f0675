/*
 * Fills the common list frame with one line per lesson result read from the statistics file. The
 * constructor sets the headings and then calls setup(), which leads to fillList(); erasing writes
 * a fresh file and takes the same path again, so the list shows what the file really holds.
 */
#include "trainer/evaluation/StatisticsDialog.h"

#include "platform/Dialogs.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/LessonStatsFile.h"
#include "trainer/core/StatisticsLists.h"
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/ColumnHeadings.h"

#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int lineChars = 55;

} // namespace

StatisticsDialog::StatisticsDialog(TrainerState& trainerState, QWidget* parent)
    : StatisticsListFrame(trainerState, QStringLiteral("STATISTIK"), QStringLiteral("Statistik der Lektionen "),
        lineChars, 18, parent)
{
    headings->add(QStringLiteral("Lektion"), 0, 6, 1, 2);
    headings->add(QStringLiteral("Letzte Ergebnisse"), 5, 26, 0, 1, ColumnHeadings::Style::group);
    headings->add(QStringLiteral("Anschläge\n/min"), 5, 15, 1, 2);
    headings->add(QStringLiteral("Fehler-\nquote"), 15, 26, 1, 2);
    headings->add(QStringLiteral("Durchschnitt"), 27, 48, 0, 1, ColumnHeadings::Style::group);
    headings->add(QStringLiteral("Anschläge\n/min"), 27, 37, 1, 2);
    headings->add(QStringLiteral("Fehler-\nquote"), 37, 48, 1, 2);
    headings->add(QStringLiteral("Wie oft\ngeübt"), 47, 56, 1, 2);

    connect(eraseButton, &QPushButton::clicked, this, &StatisticsDialog::eraseAll);

    // Questions and error messages can appear here, before the dialog itself is visible. Whatever
    // the outcome, construction finishes, if need be with an empty list.
    setup();
}

void StatisticsDialog::setup()
{
    fillList();
}

bool StatisticsDialog::fillList()
{
    LessonStatsFile::Records records;
    const RecordFileResult result = LessonStatsFile::read(state.lessonStatsPath, records);
    if (result.status == RecordFileStatus::missing) {
        const int answer = beepMessageBox(state.settings.messageSounds, errorBeep, this,
            QStringLiteral("Datei STATIST.DAT im aktuellen Verzeichnis nicht gefunden!\rNeu anlegen ?"),
            QStringLiteral("Fehler"), platform::mb::YesNo | platform::mb::IconStop);
        // On Yes "Alles löschen" creates the file and fills the list itself, once.
        if (answer == platform::answer::Yes)
            eraseAll();
        // False is returned even after Yes, because this call did not fill the list itself; the
        // nested call through eraseAll() and setup() did so if the file was created.
        return false;
    }
    if (!result.ok()) {
        reportError(result.message);
        return false;
    }
    list->clear();
    list->addItems(lessonStatsLines(records));
    return true;
}

void StatisticsDialog::eraseAll()
{
    // Reached from a missing file, this asks a second question before anything is written.
    // Declining it leaves the file uncreated and the list as it is.
    if (!eraseConfirmed([this] { return LessonStatsFile::createFresh(state.lessonStatsPath); }))
        return;
    list->clear();
    setup();
}
