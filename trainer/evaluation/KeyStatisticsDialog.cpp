#include "trainer/evaluation/KeyStatisticsDialog.h"

#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/KeyStatsFile.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/ColumnHeadings.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int lineChars = 69;
constexpr int errorBeep = 20;
constexpr int questionBeep = 40;

QLabel* keyboardIcon(QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(QPixmap(QStringLiteral(":/KEYBOARD.png")));
    return icon;
}

} // namespace

KeyStatisticsDialog::KeyStatisticsDialog(TrainerState& trainerState, QWidget* parent)
    : QDialog(parent)
    , state(trainerState)
{
    setObjectName(QStringLiteral("IDB_STAT"));
    setWindowTitle(QStringLiteral("Konkrete Ergebnisse für jede einzelne Taste im Durchschnitt"));

    list = new QListWidget(this);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone); // the separators are longer than a line
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setFixedWidth(ColumnHeadings::listWidthFor(list, lineChars));
    list->setMinimumHeight(list->fontMetrics().height() * 16);
    tagControl(list, 101);

    auto* headings = new ColumnHeadings(list, lineChars, 3, this);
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

    eraseButton = new QPushButton(QStringLiteral("&Alles löschen"), this);
    tagControl(eraseButton, 103);
    closeButton = new QPushButton(QStringLiteral("&Beenden"), this);
    closeButton->setDefault(true);
    tagControl(closeButton, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(keyboardIcon(this));
    buttons->addStretch(1);
    buttons->addWidget(eraseButton);
    buttons->addSpacing(16);
    buttons->addWidget(closeButton);
    buttons->addStretch(1);
    buttons->addWidget(keyboardIcon(this));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headings);
    layout->addWidget(list, 1);
    layout->addWidget(sortBox);
    layout->addLayout(buttons);

    connect(eraseButton, &QPushButton::clicked, this, &KeyStatisticsDialog::eraseAll);
    connect(closeButton, &QPushButton::clicked, this, &KeyStatisticsDialog::reject);
    // Only the learner's choice re-sorts; filling the combo box above must not.
    connect(sortList, &QComboBox::activated, this, &KeyStatisticsDialog::fillKeyList);

    sortList->setCurrentIndex(0);
    fillKeyList(0);
    if (!setupCancelled) {
        const int day = readIniLong("LastLek", "Tag", 0, state.settingsPath);
        const int month = readIniLong("LastLek", "Mon", 0, state.settingsPath);
        const int year = readIniLong("LastLek", "Jahr", 1900, state.settingsPath);
        dateLine->setText(lastSeriesText(day, month, year));
    }
    settingUp = false;
}

QWidget* KeyStatisticsDialog::control(int id) const
{
    return findControl(this, id);
}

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
            result = KeyStatsFile::createFresh(state.keyStatsPath);
        } else {
            result = {RecordFileStatus::missing, QString()};
        }
    }
    if (!result.ok()) {
        if (!result.message.isEmpty())
            beepMessageBox(state.settings.messageSounds, errorBeep, this, result.message, QStringLiteral("Fehler"),
                           platform::mb::Ok | platform::mb::IconStop);
        rows.clear();
        if (result.status == RecordFileStatus::missing) {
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
    const int answer = beepMessageBox(state.settings.messageSounds, questionBeep, this,
        QStringLiteral("Es werden alle Daten auf Null gesetzt!\rWollen Sie das wirklich ?"), QStringLiteral("Frage"),
        platform::mb::YesNo | platform::mb::IconQuestion | platform::mb::DefButton2);
    if (answer != platform::answer::Yes)
        return;
    const RecordFileResult written = KeyStatsFile::createFresh(state.keyStatsPath);
    if (!written.ok()) {
        beepMessageBox(state.settings.messageSounds, errorBeep, this, written.message, QStringLiteral("Fehler"),
                       platform::mb::Ok | platform::mb::IconStop);
        return;
    }
    rows.clear();
    list->clear();
}
