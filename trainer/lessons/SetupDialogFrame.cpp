/*
 * Builds the common part of the setup dialogs and leaves the meaning of a bar movement to the
 * derived class. The constructor creates the shared controls and connects them; the derived
 * constructor then adds its own widgets and calls finish once, after its last row, because that
 * call appends the buttons. Later, scroll actions reach the derived dialog through onScroll, and a
 * bad entry comes back through refuseEntry.
 */
#include "trainer/lessons/SetupDialogFrame.h"

#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/TrainerState.h"
#include "trainer/lessons/KeyboardScrollBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SetupDialogFrame::SetupDialogFrame(TrainerState& trainerState, const Bar& spec, QWidget* parent)
    : QDialog(parent)
    , state(trainerState)
{
    auto* lowLabel = new QLabel(QString::fromUtf8(spec.lowEnd), this);
    auto* highLabel = new QLabel(QString::fromUtf8(spec.highEnd), this);
    bar = new KeyboardScrollBar(this);
    bar->setRange(spec.minimum, spec.maximum);
    bar->setSingleStep(1);
    // Qt also derives the length of the thumb from the page step, so this value affects the look
    // of the bar as well.
    bar->setPageStep(10);
    bar->setMinimumWidth(260);
    bar->setAccessibleName(QString::fromUtf8(spec.name));
    tagControl(bar, spec.barId);

    numberField = new QLineEdit(this);
    numberField->setFixedWidth(numberField->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    tagControl(numberField, spec.fieldId);
    auto* numberLabel = new QLabel(QString::fromUtf8(spec.fieldLabel), this);
    // The buddy makes a mnemonic in the label work: with "&Lektion :" Alt+L moves the focus into
    // the number field.
    numberLabel->setBuddy(numberField);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setDefault(true);
    tagControl(okButton, 1);
    cancelButton = new QPushButton(QStringLiteral("&Abbrechen"), this);
    tagControl(cancelButton, 2);

    auto* barRow = new QHBoxLayout;
    barRow->addWidget(lowLabel);
    barRow->addWidget(bar, 1);
    barRow->addWidget(highLabel);

    numberRow = new QHBoxLayout;
    numberRow->addWidget(numberLabel);
    numberRow->addWidget(numberField);

    layout = new QVBoxLayout(this);
    // The dialog takes the size its contents ask for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(barRow);
    layout->addLayout(numberRow);

    connect(bar, &QAbstractSlider::actionTriggered, this, [this](int sliderAction) {
        // Slider actions without a matching ScrollAction are dropped here.
        if (const auto action = scrollActionOf(sliderAction))
            onScroll(*action);
    });
    // Both slots are virtual, so naming the QDialog versions still runs the overrides of a derived
    // dialog.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* SetupDialogFrame::control(int id) const
{
    return findControl(this, id);
}

void SetupDialogFrame::addBesideField(QWidget* widget, int stretch)
{
    // A null widget stands for an elastic gap, which pushes what follows to the right.
    if (widget) {
        numberRow->addSpacing(12);
        numberRow->addWidget(widget, stretch);
    }
    else {
        numberRow->addStretch(stretch);
    }
}

void SetupDialogFrame::addRow(QWidget* widget)
{
    layout->addWidget(widget);
}

void SetupDialogFrame::finish(std::initializer_list<QWidget*> ownWidgets)
{
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);

    // Each setTabOrder call links one pair, so the links are made from front to back. With an
    // empty list the number field leads straight to OK.
    QWidget* previous = numberField;
    setTabOrder(bar, numberField);
    for (QWidget* w : ownWidgets) {
        setTabOrder(previous, w);
        previous = w;
    }
    setTabOrder(previous, okButton);
    setTabOrder(okButton, cancelButton);
    bar->setFocus();
}

void SetupDialogFrame::refuseEntry(const QString& text)
{
    beepMessageBox(state.settings.messageSounds, entryErrorBeep, this, text, QStringLiteral("Fehler"), platform::mb::Ok);
    numberField->setFocus();
    // With the refused text selected, the next key typed replaces it.
    numberField->selectAll();
}
