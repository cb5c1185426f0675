/*
 * Lists the stored averages of the single keys and lets the learner choose the sort order. The
 * constructor adds headings and the sort box to the common list frame, then fills the list once;
 * fillKeyList() loads rows from the file or re-sorts those in memory, and turns them into lines.
 * Declining to create a missing file during this first fill leaves a mark that the caller checks
 * before showing the dialog.
 */
#include "trainer/evaluation/KeyStatisticsDialog.h"

#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/KeyStatsFile.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/ColumnHeadings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The last heading ends at this column, and the base class derives the list width from the same
// number, so both have to change together.
constexpr int lineChars = 69;

} // namespace

KeyStatisticsDialog::KeyStatisticsDialog(TrainerState& trainerState, QWidget* parent)
    : StatisticsListFrame(trainerState, QStringLiteral("IDB_STAT"),
        QStringLiteral("Konkrete Ergebnisse für jede einzelne Taste im Durchschnitt"), lineChars, 16, parent)
{
    headings->add(QStringLiteral("Taste"), 0, 7, 1, 2);
    dateLine = headings->add(QStringLiteral("Ihre letzte Übung am 12.3.93"), 7, 37, 0, 1, ColumnHeadings::Style::group);
    tagControl(dateLine, 102);
    headings->add(QStringLiteral("Fehler-\nquote"), 8, 19, 1, 2);
    headings->add(QStringLiteral("Tippzeit\nin sec"), 19, 29, 1, 2);
    headings->add(QStringLiteral("Wie oft\ngeübt"), 29, 37, 1, 2);
    headings->add(QStringLiteral("Durchschnitt aller Übungen"), 38, 69, 0, 1, ColumnHeadings::Style::group);
    headings->add(QStringLiteral("Fehler-\nquote"), 38, 50, 1, 2);
    headings->add(QStringLiteral("Tippzeit\nin sec"), 50, 60, 1, 2);
    headings->add(QStringLiteral("Wie oft\ngeübt"), 60, 69, 1, 2);

    sortList = new QComboBox(this);
    sortList->addItems(keySortEntries());
    tagControl(sortList, 100);
    auto* sortBox = new QGroupBox(QStringLiteral(" &Ergebnis sortieren nach "), this);
    auto* note = new QLabel(
        QStringLiteral("Das beste Ergebnis steht an 1. Stelle,\ndas schlechteste an letzter Stelle."), sortBox);
    auto* sortLayout = new QHBoxLayout(sortBox);
    sortLayout->addWidget(sortList, 1);
    sortLayout->addSpacing(12);
    sortLayout->addWidget(note);
    addRow(sortBox, sortList);

    connect(eraseButton, &QPushButton::clicked, this, &KeyStatisticsDialog::eraseAll);
    // Only the learner's choice re-sorts; filling the combo box above must not.
    connect(sortList, &QComboBox::activated, this, &KeyStatisticsDialog::fillKeyList);

    sortList->setCurrentIndex(0);
    // Setting the index from code does not emit activated, so the first fill has to be called
    // directly. It may already ask about a missing file and cancel the setup.
    fillKeyList(0);
    if (!setupCancelled) {
        const int day = readIniLong("LastLek", "Tag", 0, state.settingsPath);
        const int month = readIniLong("LastLek", "Mon", 0, state.settingsPath);
        const int year = readIniLong("LastLek", "Jahr", 1900, state.settingsPath);
        dateLine->setText(lastSeriesText(day, month, year));
    }
    // From here on, declining to create a missing file closes the visible dialog but no longer
    // counts as cancelled at setup.
    settingUp = false;
}

// Order 0 reads the file again, while the other orders only rearrange the rows already loaded. The
// index is cast straight to KeyOrder, so the entries of the combo box must stay in the order of
// that enumeration.
void KeyStatisticsDialog::fillKeyList(int order)
{
    list->clear();
    if (order == 0) {
        if (!loadKeyRows())
            return;
    } else {
        sortKeyRows(rows, static_cast<KeyOrder>(order));
    }
    list->addItems(keyStatsLines(rows));
}

bool KeyStatisticsDialog::loadKeyRows()
{
    KeyStatsFile::Records records;
    RecordFileResult result = KeyStatsFile::read(state.keyStatsPath, records);
    if (result.status == RecordFileStatus::missing) {
        const int answer = beepMessageBox(state.settings.messageSounds, errorBeep, this,
            QStringLiteral("Datei IdB.DAT im aktuellen Verzeichnis nicht gefunden!\rNeu anlegen ?"),
            QStringLiteral("Fehler"), platform::mb::YesNo | platform::mb::IconStop);
        if (answer == platform::answer::Yes) {
            records = KeyStatsFile::Records{};
            // The result of creating the file replaces the missing status, so success continues
            // with the empty records and failure goes through the ordinary error path below.
            result = KeyStatsFile::createFresh(state.keyStatsPath);
        } else {
            // The empty message makes the block below skip the error box: the learner has just
            // answered the question and the dialog simply closes.
            result = {RecordFileStatus::missing, QString()};
        }
    }
    if (!result.ok()) {
        if (!result.message.isEmpty())
            reportError(result.message);
        rows.clear();
        if (result.status == RecordFileStatus::missing) {
            // reject() alone cannot stop a dialog that has not been shown yet, because running it
            // afterwards would open it all the same; hence the separate flag.
            setupCancelled = settingUp;
            reject();
        }
        return false;
    }
    rows = keyRowsFrom(records);
    return true;
}

void KeyStatisticsDialog::eraseAll()
{
    if (!eraseConfirmed([this] { return KeyStatsFile::createFresh(state.keyStatsPath); }))
        return;
    // The rows must go together with the visible lines, otherwise the next choice of a sort order
    // other than 0 would bring the erased results back.
    rows.clear();
    list->clear();
}
