/*
 * Lets the user pick fingers, digits, spacing and length for a typing drill and writes them into
 * the trainer's state. The constructor keeps the drill settings as they were on opening and fills
 * the controls from the state. OK copies the controls into the state first and checks for a chosen
 * finger afterwards; done puts the kept settings back for any result but acceptance. The entry
 * functions bring every text into a range that fits 16 bits, so a wrong number is replaced without
 * a message.
 */
#include "trainer/lessons/FingerDialog.h"

#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "trainer/core/Helpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int noFingerBeep = 20;
constexpr int infoBeep = 50;
constexpr int16_t noBlanks = 10000;
constexpr int16_t longestDrill = 32767;

// Top to bottom in each column: thumb first, little finger last, as the hands lie on the keys.
constexpr std::array<int, 5> leftColumn = { 5, 4, 3, 2, 1 };
constexpr std::array<int, 5> rightColumn = { 6, 7, 8, 9, 10 };

// Fingers count from the left little finger, 1, to the right one, 10, so f and 11 - f share a
// name. The thumbs, 5 and 6, fall to the default.
const char* fingerName(int finger)
{
    switch (finger) {
    case 1:
    case 10:
        return "Kleiner Finger";
    case 2:
    case 9:
        return "Ringfinger";
    case 3:
    case 8:
        return "Mittelfinger";
    case 4:
    case 7:
        return "Zeigefinger";
    default:
        return "Daumen";
    }
}

// The field as a whole number: an empty or non-numeric entry reads as 0; a number with more
// digits than any drill needs is held at a bound well above 16 bits, so it never wraps round.
int64_t fieldNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    // An empty field or a lone sign.
    if (i == t.size())
        return 0;
    int64_t value = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        // One wrong character discards the digits before it too: "12a" reads as 0, not 12.
        if (c < u'0' || c > u'9')
            return 0;
        // Held at the bound after every digit, so the next step reaches at most 10,000,000,009,
        // well within 64 bits.
        value = std::min<int64_t>(value * 10 + (c - u'0'), 1'000'000'000);
    }
    return negative ? -value : value;
}

// No validator is set, so any text can reach accept; the entry functions have to cope with all of
// it.
QLineEdit* numberField(QWidget* parent, int id)
{
    auto* field = new QLineEdit(parent);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    field->setAlignment(Qt::AlignRight);
    tagControl(field, id);
    return field;
}

} // namespace

FingerDialog::FingerDialog(TrainerState& trainerState, QWidget* parent)
    : QDialog(parent)
    , state(trainerState)
    , drillAtOpen(trainerState.drill)
{
    setObjectName(QStringLiteral("FINGER"));
    setWindowTitle(QStringLiteral("Gezieltes Tiptraining"));

    auto makeColumn = [this](const char* title, const std::array<int, 5>& fingers) {
        auto* group = new QGroupBox(QString::fromUtf8(title), this);
        auto* column = new QVBoxLayout(group);
        for (int f : fingers) {
            auto* box = new QCheckBox(QString::fromUtf8(fingerName(f)), group);
            // Fingers 1 to 10 get the identifiers 121 to 130, clear of the fields from 131 on. The
            // boxes are stored under the finger number itself, so index 0 is not used here.
            tagControl(box, 120 + f);
            fingerBoxes[size_t(f)] = box;
            column->addWidget(box);
        }
        return group;
    };
    QGroupBox* leftHand = makeColumn("&Linke Hand", leftColumn);
    QGroupBox* rightHand = makeColumn("&Rechte Hand", rightColumn);

    digitsBox = new QCheckBox(QStringLiteral("Auch Zahlen in Übung einbeziehen"), this);
    tagControl(digitsBox, 136);
    spacingField = numberField(this, 131);
    lengthField = numberField(this, 134);

    auto* okButton = new QPushButton(QStringLiteral("&Ok"), this);
    okButton->setDefault(true);
    tagControl(okButton, 1);
    auto* cancelButton = new QPushButton(QStringLiteral("&Abbrechen"), this);
    tagControl(cancelButton, 2);
    auto* infoButton = new QPushButton(QStringLiteral("&Info"), this);
    // Buttons in a dialog are auto-default; without this, Info would take over the Enter key as
    // soon as it has the focus.
    infoButton->setAutoDefault(false);
    tagControl(infoButton, 135);

    auto* hands = new QHBoxLayout;
    hands->addWidget(leftHand);
    hands->addWidget(rightHand);

    auto* fields = new QGridLayout;
    auto addFieldRow = [&](int row, const QString& before, QLineEdit* field) {
        auto* label = new QLabel(before, this);
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1);
        fields->addWidget(new QLabel(QStringLiteral("Buchstaben"), this), row, 2);
    };
    addFieldRow(0, QStringLiteral("Setzte Leerzeichen nach"), spacingField);
    addFieldRow(1, QStringLiteral("Eine Übung besteht aus"), lengthField);
    fields->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(infoButton);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    // Ties the dialog to the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(hands);
    layout->addWidget(digitsBox);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // Left hand, right hand, the options, then the buttons: the order the eye reads them in.
    QWidget* previous = nullptr;
    for (const auto* column : { &leftColumn, &rightColumn })
        for (int f : *column) {
            // Only the very first box has no predecessor. previous carries on from the left column
            // into the right one and then into the options, making a single chain.
            if (previous)
                setTabOrder(previous, fingerBoxes[size_t(f)]);
            previous = fingerBoxes[size_t(f)];
        }
    for (QWidget* w :
        std::initializer_list<QWidget*> { digitsBox, spacingField, lengthField, okButton, cancelButton, infoButton }) {
        setTabOrder(previous, w);
        previous = w;
    }

    for (int f = 1; f <= 10; ++f)
        fingerBoxes[size_t(f)]->setChecked(state.drill.selectedFingers[size_t(f)]);
    digitsBox->setChecked(state.drill.includeDigits);
    // Shown without a sign: a stored -1 appears as 65535. Left unchanged, that is above 32767, so
    // OK stores noBlanks for the spacing and 32767 for the length.
    spacingField->setText(QString::number(uint16_t(state.drill.spacing)));
    lengthField->setText(QString::number(uint16_t(state.drill.drillLength)));
    fingerBoxes[size_t(leftColumn.front())]->setFocus();

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(infoButton, &QPushButton::clicked, this, &FingerDialog::showInfo);
}

QWidget* FingerDialog::control(int id) const
{
    return findControl(this, id);
}

// Out-of-range entries do not go to the nearest limit, as they do for the length: "5" gives 5, but
// "", "0", "-3", "abc" and "40000" all give noBlanks.
int16_t FingerDialog::spacingFromEntry(const QString& text)
{
    const int64_t n = fieldNumber(text);
    return n < 1 || n > 32767 ? noBlanks : int16_t(n);
}

// Never below 1, so an empty or unreadable field gives a drill of one letter; "40000" gives 32767.
int16_t FingerDialog::drillLengthFromEntry(const QString& text)
{
    return int16_t(std::clamp<int64_t>(fieldNumber(text), 1, longestDrill));
}

void FingerDialog::showInfo()
{
    beepMessageBox(state.settings.messageSounds, infoBeep, this,
        QStringLiteral("Linke Hand : \n   Kleiner Finger :\ty a q\n   Ringfinger :\tx s w\n   Mittelfinger :\tc d e \n"
                       "   Zeigefinger :\tv b f g r t \n   Daumen :\n\n"
                       "Rechte Hand : \n   Daumen :\tLeertaste\n   Zeigefinger :\tn m h j z u\n"
                       "   Mittelfinger :\t,   k i\n   Ringfinger :\t. l o\n   Kleiner Finger :\t- ö ä # p ü +\n"),
        QStringLiteral("Information"), platform::mb::Ok);
}

// Writes to the state before it knows whether the choice is valid. After a refusal the dialog
// stays open with the new values already in the state, and a later cancel depends on done to take
// them back.
void FingerDialog::accept()
{
    FingerDrillSettings& drill = state.drill;
    bool anyFinger = false;
    for (int f = 1; f <= 10; ++f) {
        drill.selectedFingers[size_t(f)] = fingerBoxes[size_t(f)]->isChecked();
        anyFinger = anyFinger || drill.selectedFingers[size_t(f)];
    }
    drill.includeDigits = digitsBox->isChecked();
    drill.spacing = spacingFromEntry(spacingField->text());
    drill.drillLength = drillLengthFromEntry(lengthField->text());
    // Returning without QDialog::accept keeps the dialog open; the focus goes to the first finger
    // box, where the choice can be mended.
    if (!anyFinger) {
        beepMessageBox(state.settings.messageSounds, noFingerBeep, this,
            QStringLiteral("Bitte wählen Sie mindestens einen Finger aus!"), QStringLiteral("Das geht so nicht !"),
            platform::mb::Ok | platform::mb::IconStop);
        fingerBoxes[size_t(leftColumn.front())]->setFocus();
        return;
    }
    QDialog::accept();
}

// QDialog sends OK, Abbrechen, Escape and the close box all through here, so this one place covers
// every way out.
void FingerDialog::done(int result)
{
    // Restored before QDialog::done, which emits the finished and rejected signals; whoever
    // listens to them already sees the old settings.
    if (result != QDialog::Accepted)
        state.drill = drillAtOpen;
    QDialog::done(result);
}
