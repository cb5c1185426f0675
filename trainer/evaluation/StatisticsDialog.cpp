#include "trainer/evaluation/StatisticsDialog.h"

#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/LessonStatsFile.h"
#include "trainer/core/StatisticsLists.h"
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/ColumnHeadings.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int lineChars = 55;
constexpr int missingBeep = 20;
constexpr int questionBeep = 40;

QLabel* keyboardIcon(QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(QPixmap(QStringLiteral(":/KEYBOARD.png")));
    return icon;
}

} // namespace

StatisticsDialog::StatisticsDialog(TrainerState& trainerState, QWidget* parent)
    : QDialog(parent)
    , state(trainerState)
{
    setObjectName(QStringLiteral("STATISTIK"));
    setWindowTitle(QStringLiteral("Statistik der Lektionen "));

    list = new QListWidget(this);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone); // the separators are longer than a line
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setFixedWidth(ColumnHeadings::listWidthFor(list, lineChars));
    list->setMinimumHeight(list->fontMetrics().height() * 18);
    tagControl(list, 101);

    auto* headings = new ColumnHeadings(list, lineChars, 3, this);
    headings->add(QStringLiteral("Lektion"), 0, 6, 1, 2);
    headings->add(QStringLiteral("Letzte Ergebnisse"), 5, 26, 0, 1, ColumnHeadings::Style::group);
    headings->add(QStringLiteral("Anschläge\n/min"), 5, 15, 1, 2);
    headings->add(QStringLiteral("Fehler-\nquote"), 15, 26, 1, 2);
    headings->add(QStringLiteral("Durchschnitt"), 27, 48, 0, 1, ColumnHeadings::Style::group);
    headings->add(QStringLiteral("Anschläge\n/min"), 27, 37, 1, 2);
    headings->add(QStringLiteral("Fehler-\nquote"), 37, 48, 1, 2);
    headings->add(QStringLiteral("Wie oft\ngeübt"), 47, 56, 1, 2);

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
    layout->addLayout(buttons);

    connect(eraseButton, &QPushButton::clicked, this, &StatisticsDialog::eraseAll);
    connect(closeButton, &QPushButton::clicked, this, &StatisticsDialog::reject);

    setup();
}

QWidget* StatisticsDialog::control(int id) const
{
    return findControl(this, id);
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
        const int answer = beepMessageBox(state.settings.messageSounds, missingBeep, this,
            QStringLiteral("Datei STATIST.DAT im aktuellen Verzeichnis nicht gefunden!\rNeu anlegen ?"),
            QStringLiteral("Fehler"), platform::mb::YesNo | platform::mb::IconStop);
        // On Yes "Alles löschen" creates the file and fills the list itself, once.
        if (answer == platform::answer::Yes)
            eraseAll();
        return false;
    }
    if (!result.ok()) {
        beepMessageBox(state.settings.messageSounds, missingBeep, this, result.message, QStringLiteral("Fehler"),
                       platform::mb::Ok | platform::mb::IconStop);
        return false;
    }
    list->clear();
    list->addItems(lessonStatsLines(records));
    return true;
}

void StatisticsDialog::eraseAll()
{
    const int answer = beepMessageBox(state.settings.messageSounds, questionBeep, this,
        QStringLiteral("Es werden alle Daten auf Null gesetzt!\rWollen Sie das wirklich ?"), QStringLiteral("Frage"),
        platform::mb::YesNo | platform::mb::IconQuestion | platform::mb::DefButton2);
    if (answer != platform::answer::Yes)
        return;
    const RecordFileResult written = LessonStatsFile::createFresh(state.lessonStatsPath);
    if (!written.ok()) {
        beepMessageBox(state.settings.messageSounds, missingBeep, this, written.message, QStringLiteral("Fehler"),
                       platform::mb::Ok | platform::mb::IconStop);
        return;
    }
    list->clear();
    setup();
}
