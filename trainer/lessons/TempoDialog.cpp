#include "trainer/lessons/TempoDialog.h"

#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/TrainerState.h"
#include "platform/DialogControls.h"
#include "trainer/lessons/KeyboardScrollBar.h"
#include "trainer/lessons/SpeedClass.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int entryErrorBeep = 20;

} // namespace

TempoDialog::TempoDialog(TrainerState& trainerState, QWidget* parent)
    : QDialog(parent)
    , state(trainerState)
    , periodAtOpen(trainerState.settings.tempoPeriod)
{
    setObjectName(QStringLiteral("TEMPO"));
    setWindowTitle(QStringLiteral("Tempo einstellen"));

    auto* slowLabel = new QLabel(QStringLiteral("Langsam"), this);
    auto* fastLabel = new QLabel(QStringLiteral("Schnell"), this);
    tempoBar = new KeyboardScrollBar(this);
    tempoBar->setRange(1, 100);
    tempoBar->setSingleStep(1);
    tempoBar->setPageStep(10);
    tempoBar->setMinimumWidth(260);
    tempoBar->setAccessibleName(QStringLiteral("Tempo"));
    tagControl(tempoBar, 306);

    numberField = new QLineEdit(this);
    numberField->setFixedWidth(numberField->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    tagControl(numberField, 308);
    auto* numberLabel = new QLabel(QStringLiteral("Tempo :"), this);
    numberLabel->setBuddy(numberField);

    classLabel = new QLabel(this);
    // Wide enough for the longest class text, so the dialog does not jump while scrolling.
    classLabel->setMinimumWidth(classLabel->fontMetrics().horizontalAdvance(speedClassText(260)) + 8);
    tagControl(classLabel, 307);

    autoTempoBox = new QCheckBox(QStringLiteral(" &Tempo paßt sich Ihnen automatisch an"), this);
    tagControl(autoTempoBox, 101);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setDefault(true);
    tagControl(okButton, 1);
    cancelButton = new QPushButton(QStringLiteral("&Abbrechen"), this);
    tagControl(cancelButton, 2);

    auto* barRow = new QHBoxLayout;
    barRow->addWidget(slowLabel);
    barRow->addWidget(tempoBar, 1);
    barRow->addWidget(fastLabel);

    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(numberLabel);
    numberRow->addWidget(numberField);
    numberRow->addSpacing(12);
    numberRow->addWidget(classLabel, 1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(barRow);
    layout->addLayout(numberRow);
    layout->addWidget(autoTempoBox);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);

    setTabOrder(tempoBar, numberField);
    setTabOrder(numberField, autoTempoBox);
    setTabOrder(autoTempoBox, okButton);
    setTabOrder(okButton, cancelButton);
    tempoBar->setFocus();

    connect(tempoBar, &QAbstractSlider::actionTriggered, this, &TempoDialog::onScrollAction);
    connect(okButton, &QPushButton::clicked, this, &TempoDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &TempoDialog::reject);

    autoTempoBox->setChecked(state.settings.autoTempo);
    showTempo();
}

QWidget* TempoDialog::control(int id) const
{
    return findControl(this, id);
}

void TempoDialog::onScrollAction(int sliderAction)
{
    const auto action = scrollActionOf(sliderAction);
    if (!action)
        return;
    state.settings.tempoPeriod
        = tempoPeriodAfterScroll(state.settings.tempoPeriod, *action, tempoBar->sliderPosition());
    showTempo();
}

void TempoDialog::showTempo()
{
    // Inside an action this replaces the position Qt would have taken.
    tempoBar->setSliderPosition(state.tempoNumber());
    numberField->setText(QString::number(state.tempoNumber()));
    classLabel->setText(speedClassText(state.settings.tempoPeriod));
}

void TempoDialog::accept()
{
    state.settings.autoTempo = autoTempoBox->isChecked();
    const auto period = tempoPeriodFromEntry(numberField->text());
    if (!period) {
        beepMessageBox(state.settings.messageSounds, entryErrorBeep, this,
            QStringLiteral("Bitte eine positive Zahl für das Tempo eingeben!"), QStringLiteral("Fehler"),
            platform::mb::Ok);
        numberField->setFocus();
        numberField->selectAll();
        return;
    }
    state.settings.tempoPeriod = *period;
    QDialog::accept();
}

void TempoDialog::done(int result)
{
    // The learner cancels the change, so the tempo the exercise had comes back.
    if (result != QDialog::Accepted)
        state.settings.tempoPeriod = periodAtOpen;
    QDialog::done(result);
}
