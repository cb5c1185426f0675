/*
 * Provides the common body of the statistics dialogs: headings, a fixed-pitch list, a row of
 * buttons, and the dialogue around erasing. A derived class adds its own headings and fills the
 * list after this constructor has run, and connects the erase button itself, because only closing
 * is wired here. The list width and the headings are computed from the same number of characters,
 * which keeps columns and captions aligned.
 */
#include "trainer/evaluation/StatisticsListFrame.h"

#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "platform/PngPixmap.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/RecordFile.h"
#include "trainer/core/TrainerState.h"
#include "trainer/evaluation/ColumnHeadings.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int questionBeep = 40;

QLabel* keyboardIcon(QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(platform::pngPixmap(QStringLiteral(":/KEYBOARD.png")));
    return icon;
}

} // namespace

StatisticsListFrame::StatisticsListFrame(TrainerState& trainerState, const QString& name, const QString& title,
    int lineChars, int visibleLines, QWidget* parent)
    : QDialog(parent)
    , state(trainerState)
{
    setObjectName(name);
    setWindowTitle(title);

    list = new QListWidget(this);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone); // the separators are longer than a line
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setFixedWidth(ColumnHeadings::listWidthFor(list, lineChars));
    // With a line height of 15 pixels and 16 visible lines the list is at least 240 pixels high;
    // it can still grow, since it takes the spare height of the layout.
    list->setMinimumHeight(list->fontMetrics().height() * visibleLines);
    tagControl(list, 101);

    headings = new ColumnHeadings(list, lineChars, 3, this);

    eraseButton = new QPushButton(QStringLiteral("&Alles löschen"), this);
    tagControl(eraseButton, 103);
    closeButton = new QPushButton(QStringLiteral("&Beenden"), this);
    // Enter closes the dialog rather than erasing, unless another push button has the focus.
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

    layout = new QVBoxLayout(this);
    layout->addWidget(headings);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);

    connect(closeButton, &QPushButton::clicked, this, &StatisticsListFrame::reject);
}

QWidget* StatisticsListFrame::control(int id) const
{
    return findControl(this, id);
}

void StatisticsListFrame::addRow(QWidget* row, QWidget* focusWidget)
{
    // The button row is the last item, so count() - 1 places the new row directly above it: with
    // headings, list and buttons the index is 2. A further row would land below the first.
    layout->insertWidget(layout->count() - 1, row);
    // The new widget was created after the buttons and would come last in the tab order. The chain
    // is therefore set pair by pair: list, new widget, erase, close.
    setTabOrder(list, focusWidget);
    setTabOrder(focusWidget, eraseButton);
    setTabOrder(eraseButton, closeButton);
}

// Calls createFresh only after Yes, and the second button, No, is preset so that a hasty Enter
// erases nothing. False covers both a refusal and a failed write, and callers then leave their
// displayed rows alone.
bool StatisticsListFrame::eraseConfirmed(const std::function<RecordFileResult()>& createFresh)
{
    const int answer = beepMessageBox(state.settings.messageSounds, questionBeep, this,
        QStringLiteral("Es werden alle Daten auf Null gesetzt!\rWollen Sie das wirklich ?"), QStringLiteral("Frage"),
        platform::mb::YesNo | platform::mb::IconQuestion | platform::mb::DefButton2);
    if (answer != platform::answer::Yes)
        return false;
    const RecordFileResult written = createFresh();
    if (!written.ok()) {
        reportError(written.message);
        return false;
    }
    return true;
}

void StatisticsListFrame::reportError(const QString& message)
{
    beepMessageBox(state.settings.messageSounds, errorBeep, this, message, QStringLiteral("Fehler"),
        platform::mb::Ok | platform::mb::IconStop);
}
