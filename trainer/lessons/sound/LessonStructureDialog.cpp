/*
 * Shows the lesson settings in its controls and copies them back in accept, the one method here
 * that writes them. The three keystroke counts run through parallel arrays for labels, start
 * values, fields and targets, all in the order part 3, part 4, repetition, so a change to one
 * array must be made in the others. The cursor list ties its index to a character code by a fixed
 * offset, which the constructor and accept both apply.
 */
#include "trainer/lessons/sound/LessonStructureDialog.h"

#include "platform/Codepage.h"
#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// The cursor list has one entry for each code from 32 to 255, so index = code - 32: 'A' with code
// 65 stands at index 33.
constexpr int firstCursorCode = 32;
constexpr int lastCursorCode = 255;
constexpr int fewestKeystrokes = 50;
constexpr int mostKeystrokes = 1500;

// Blanks around the number are allowed: " 200 " gives 200. Empty text, "abc", "49" and "1501" give
// no value, while 50 and 1500 are still accepted. The upper limit also guarantees that the result
// fits into int16_t.
std::optional<int16_t> keystrokeCount(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < fewestKeystrokes || n > mostKeystrokes)
        return std::nullopt;
    return int16_t(n);
}

} // namespace

LessonStructureDialog::LessonStructureDialog(TrainerState& trainerState, QWidget* parent)
    : QDialog(parent)
    , state(trainerState)
{
    setObjectName(QStringLiteral("LEK_AUFBAU"));
    setWindowTitle(QStringLiteral("Lektionenaufbau"));

    auto* generalGroup = new QGroupBox(QStringLiteral("&Allgemeines"), this);
    noWaitBox = new QCheckBox(QStringLiteral("Nicht auf richtige Tasteneingabe in einer Übung warten"), generalGroup);
    tagControl(noWaitBox, 150);
    cursorList = new QComboBox(generalGroup);
    tagControl(cursorList, 151);
    cursorList->setAccessibleName(QStringLiteral("Cursor"));
    cursorList->setMaxVisibleItems(16);
    // The entries show each character as the running text will draw it.
    cursorList->setFont(makeRunningTextFont(state.settings));
    // The counter is an int because an 8-bit one would wrap after 255 and never end the loop. Each
    // code is one Windows-1252 byte and is decoded to Unicode for the list.
    for (int code = firstCursorCode; code <= lastCursorCode; ++code)
        cursorList->addItem(platform::fromWin1252(QByteArray(1, char(code))));
    auto* cursorLabel = new QLabel(QStringLiteral("Cursor in der Übung (1. Zeichen des Lauftextes)"), generalGroup);
    cursorLabel->setBuddy(cursorList);
    auto* generalLayout = new QGridLayout(generalGroup);
    generalLayout->addWidget(noWaitBox, 0, 0, 1, 2);
    generalLayout->addWidget(cursorLabel, 1, 0);
    generalLayout->addWidget(cursorList, 1, 1, Qt::AlignLeft);

    auto* countGroup = new QGroupBox(QStringLiteral("Anzahl der Anschläge im Lektionen-Training"), this);
    auto* countLayout = new QGridLayout(countGroup);
    const char* countLabels[3] = { "im 3. Lektionsteils (Fehlerwiederholung)", "im 4. Lektionsteils  (Abschlußprüfung)",
        "- davon Wiederh. der vorherigen Lektion" };
    // The order must match countLabels above and targets in accept, since the three are linked by
    // index alone.
    const int16_t counts[3] = { state.settings.part3Length, state.settings.part4Length, state.settings.part4Repeat };
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(countLabels[i]), countGroup);
        // The stored value is shown as unsigned: a setting of -1 would appear as 65535, which
        // accept refuses until it is corrected.
        countFields[i] = new QLineEdit(QString::number(uint16_t(counts[i])), countGroup);
        countFields[i]->setMaxLength(6);
        countFields[i]->setFixedWidth(countFields[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
        countFields[i]->setAccessibleName(label->text());
        tagControl(countFields[i], 100 + i);
        label->setBuddy(countFields[i]);
        countLayout->addWidget(label, i, 0);
        countLayout->addWidget(countFields[i], i, 1);
    }

    auto* okButton = new QPushButton(QStringLiteral("&Ok"), this);
    okButton->setDefault(true);
    tagControl(okButton, 1);
    auto* cancelButton = new QPushButton(QStringLiteral("&Abbrechen"), this);
    // An auto-default button takes over the Enter key while it has the focus; without that, OK
    // stays the default button.
    cancelButton->setAutoDefault(false);
    tagControl(cancelButton, 2);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    // Ties the window to the size its contents ask for, so the learner cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(generalGroup);
    layout->addWidget(countGroup);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);

    noWaitBox->setChecked(state.settings.noWaitForCorrectKey);
    const int cursor = state.settings.cursorChar;
    // A stored code below 32 has no entry. Index -1 then leaves the list without a choice, and
    // accept keeps the old code unless the learner picks a character.
    cursorList->setCurrentIndex(cursor >= firstCursorCode ? cursor - firstCursorCode : -1);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    noWaitBox->setFocus();
}

QWidget* LessonStructureDialog::control(int id) const
{
    return findControl(this, id);
}

void LessonStructureDialog::accept()
{
    Settings& s = state.settings;
    s.noWaitForCorrectKey = noWaitBox->isChecked();
    if (cursorList->currentIndex() >= 0)
        s.cursorChar = uint8_t(cursorList->currentIndex() + firstCursorCode);

    // Pointers into the settings let one loop check and store all three counts.
    int16_t* targets[3] = { &s.part3Length, &s.part4Length, &s.part4Repeat };
    QLineEdit* firstInvalid = nullptr;
    for (int i = 0; i < 3; ++i) {
        if (const auto n = keystrokeCount(countFields[i]->text())) {
            *targets[i] = *n;
            continue;
        }
        // The loop goes on after a bad count, so each bad field brings its own message, but only
        // the first is remembered for the focus.
        if (!firstInvalid)
            firstInvalid = countFields[i];
        beepMessageBox(s.messageSounds, 20, this,
            QStringLiteral("Für die Anzahl der Anschläge bitte eine Zahl von 50 bis 1500 eingeben!"),
            QStringLiteral("Fehler"), platform::mb::Ok);
    }
    if (!firstInvalid) {
        QDialog::accept();
        return;
    }
    // The dialog stays open with the first bad number selected, so typing replaces it at once.
    firstInvalid->setFocus();
    firstInvalid->selectAll();
}
