/*
 * Shows the highscore list and lets the learner switch the name prompt on or off. The constructor
 * does most of the work: it builds the controls, enters the result, sorts the caller's entries in
 * place and fills the list from them. The caller's array is therefore changed before the dialog is
 * run, and stays changed however it is closed. Only accept writes to the settings file.
 */
#include "trainer/extras/highscore/HighscoreDialog.h"

#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/SettingsStore.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Character cells across a line; highscoreLine fills 57 of them when the date takes 8, which
// leaves 4 spare.
constexpr int lineChars = 61;

} // namespace

HighscoreDialog::HighscoreDialog(HighscoreFile::Entries& entries, const std::optional<HighscoreResult>& newResult,
                                 const QString& settings, QWidget* parent)
    : QDialog(parent)
    , settingsPath(settings)
{
    setObjectName(QStringLiteral("HIGHSCORE"));
    setWindowTitle(QStringLiteral("HIGHSCORE"));

    list = new QListWidget(this);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    list->setFont(fixed);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    const QFontMetrics metrics(fixed);
    const int charWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    const int inset = list->frameWidth() + 3;
    // With 8-pixel characters and a 1-pixel frame, inset is 4 and the width 61 * 8 + 2 * 4 + 4 =
    // 500.
    list->setFixedWidth(lineChars * charWidth + 2 * inset + 4);
    // Both scroll bars are off, so the height has to hold all entries at once.
    list->setFixedHeight(HighscoreFile::entryCount * (metrics.height() + 2) + 2 * list->frameWidth() + 6);
    tagControl(list, 101);

    // Headings over the character columns of a line: position, name, points, lesson, error, date.
    auto* headings = new QWidget(this);
    headings->setFixedSize(list->width(), fontMetrics().height() + 4);
    const struct { const char* text; int from; int to; } columns[] = {
        {"Platz", 0, 4}, {"Name", 4, 23}, {"Punkte", 23, 30}, {"Lektion", 30, 37}, {"Fehler", 37, 46},
        {"Datum", 49, 61},
    };
    for (const auto& c : columns) {
        auto* label = new QLabel(QString::fromUtf8(c.text), headings);
        label->setAlignment(Qt::AlignCenter);
        // The inset and character width are those of the list, so the headings stay over their
        // columns: with the sizes above, "Punkte" starts at 4 + 23 * 8 = 188.
        label->setGeometry(inset + c.from * charWidth, 0, (c.to - c.from) * charWidth, headings->height());
    }

    askBox = new QCheckBox(QStringLiteral("Highscoreabfrage bei highscoreverdächtiger Punktzahl"), this);
    tagControl(askBox, 150);
    okButton = new QPushButton(QStringLiteral("&Ok"), this);
    okButton->setDefault(true);
    tagControl(okButton, 1);
    cancelButton = new QPushButton(QStringLiteral("Abbruch"), this);
    cancelButton->setFlat(true);
    // Measured before the font shrinks to 80 %, so the smaller caption has room to spare.
    cancelButton->setFixedSize(cancelButton->fontMetrics().horizontalAdvance(cancelButton->text()) + 6,
                               cancelButton->fontMetrics().height() + 2);
    QFont small = cancelButton->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    cancelButton->setFont(small);
    tagControl(cancelButton, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(askBox);
    bottom->addStretch(1);
    bottom->addWidget(okButton);
    auto* cancelRow = new QHBoxLayout;
    cancelRow->addStretch(1);
    cancelRow->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(headings);
    layout->addWidget(list);
    layout->addLayout(bottom);
    layout->addLayout(cancelRow);

    connect(okButton, &QPushButton::clicked, this, &HighscoreDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &HighscoreDialog::reject);

    // insertResult writes into the last slot, so sorting has to follow it; the lines and the
    // selection come after that because both depend on final positions.
    if (newResult)
        insertResult(entries, *newResult);
    sortEntries(entries);
    for (int i = 0; i < HighscoreFile::entryCount; ++i)
        list->addItem(highscoreLine(i + 1, entries[i]));
    const int selected = newResult ? selectedEntry(entries, *newResult) : -1;
    if (selected >= 0)
        list->setCurrentRow(selected);
    // HighscoreFeature::run reads the same key and prompts for a name only when it is 1.
    askBox->setChecked(readIniLong("Allgem", "High", 1, settingsPath) == 1);
}

QWidget* HighscoreDialog::control(int id) const
{
    return findControl(this, id);
}

void HighscoreDialog::accept()
{
    // A failed write is reported, but the dialog still closes as accepted.
    if (!writeIniLong(settingsPath, "Allgem", "High", askBox->isChecked() ? 1 : 0))
        platform::services().dialogs->messageBox(this,
            QStringLiteral("Die Einstellung kann nicht in %1 gespeichert werden.").arg(settingsPath),
            QStringLiteral("Fehler"), platform::mb::Ok | platform::mb::IconStop);
    QDialog::accept();
}
