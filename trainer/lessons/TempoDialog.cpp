/*
 * Keeps the running-text tempo in the shared settings rather than in the widgets. A scroll step
 * goes through onScroll, which stores a new period, and showTempo then redraws bar, number and
 * class text from that setting. A typed number counts only in accept. QDialog's accept and reject
 * both end in done, where any result but Accepted brings back the period noted at construction.
 */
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

TempoDialog::TempoDialog(TrainerState& trainerState, QWidget* parent)
    : SetupDialogFrame(trainerState, { "Langsam", "Schnell", "Tempo", 1, 100, 306, 308, "Tempo :" }, parent)
    , periodAtOpen(trainerState.settings.tempoPeriod)
{
    setObjectName(QStringLiteral("TEMPO"));
    setWindowTitle(QStringLiteral("Tempo einstellen"));

    // Period 260 falls into class 260 / 130 = 2 and gives 350 - 260 / 2 = 220, so the measured
    // text is "Computerfachmann mit 220 Anschlägen pro Minute".
    classLabel = new QLabel(this);
    // Wide enough for the longest class text, so the dialog does not jump while scrolling.
    classLabel->setMinimumWidth(classLabel->fontMetrics().horizontalAdvance(speedClassText(260)) + 8);
    tagControl(classLabel, 307);

    autoTempoBox = new QCheckBox(QStringLiteral(" &Tempo paßt sich Ihnen automatisch an"), this);
    tagControl(autoTempoBox, 101);

    addBesideField(classLabel, 1);
    addRow(autoTempoBox);
    finish({ autoTempoBox });

    autoTempoBox->setChecked(state.settings.autoTempo);
    showTempo();
}

void TempoDialog::onScroll(ScrollAction action)
{
    // The step starts from the stored period, not from the number in the field, so a typed but
    // unconfirmed number is overwritten by the next scroll.
    state.settings.tempoPeriod = tempoPeriodAfterScroll(state.settings.tempoPeriod, action, bar->sliderPosition());
    showTempo();
}

void TempoDialog::showTempo()
{
    // Inside an action this replaces the position Qt would have taken.
    bar->setSliderPosition(state.tempoNumber());
    numberField->setText(QString::number(state.tempoNumber()));
    classLabel->setText(speedClassText(state.settings.tempoPeriod));
}

void TempoDialog::accept()
{
    state.settings.autoTempo = autoTempoBox->isChecked();
    const auto period = tempoPeriodFromEntry(numberField->text());
    if (!period) {
        refuseEntry(QStringLiteral("Bitte eine positive Zahl für das Tempo eingeben!"));
        return;
    }
    // The period must be stored before the base call, which closes the dialog through done.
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
