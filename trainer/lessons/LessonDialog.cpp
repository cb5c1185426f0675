/*
 * Lets the learner choose a lesson by moving a bar or typing a number, with a preview beside it. A
 * scroll action goes through onScroll, which writes the new number straight into the shared
 * trainer state, and showLesson then brings bar, field and preview in line with it. Closing with
 * OK goes through accept, which reads the field and may refuse it. Both ways of closing end in
 * done, which decides whether the chosen number stays.
 */
#include "trainer/lessons/LessonDialog.h"

#include "platform/Codepage.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"
#include "platform/DialogControls.h"
#include "trainer/lessons/KeyboardScrollBar.h"
#include "trainer/core/LessonFile.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Limit of the preview in Windows-1252 bytes, counting the carriage return added at its end.
constexpr int previewRoom = 1000;
constexpr int missingLessonBeep = 50;

} // namespace

LessonDialog::LessonDialog(TrainerState& trainerState, QWidget* parent)
    : SetupDialogFrame(trainerState,
        { "Leicht", "Schwer", "Lektion", lowestLesson, highestLesson, 306, 309, "&Lektion :" }, parent)
    , lessonAtOpen(trainerState.lessonNumber)
{
    setObjectName(QStringLiteral("LEKTIONEN"));
    setWindowTitle(QStringLiteral("Lektion auswählen"));
    addBesideField(nullptr, 1);

    previewBox = new QPlainTextEdit(this);
    previewBox->setReadOnly(true);
    // Tab moves on to the check box instead of being taken by the text box.
    previewBox->setTabChangesFocus(true);
    previewBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Room for the four description lines of a lesson as the course writes them.
    previewBox->setMinimumWidth(previewBox->fontMetrics().averageCharWidth() * 80);
    previewBox->setFixedHeight(previewBox->fontMetrics().lineSpacing() * 7 + 12);
    previewBox->setAccessibleName(QStringLiteral("Vorschau"));
    tagControl(previewBox, 310);

    homeRowBox = new QCheckBox(QStringLiteral("Anzeige der Grundreihe vor Übung"), this);
    tagControl(homeRowBox, 150);

    addRow(previewBox);
    addRow(homeRowBox);
    finish({ previewBox, homeRowBox });

    // Read now rather than from memory: the file is the only holder of this setting.
    homeRowBox->setChecked(readIniLong("CMLek", "VorDlg", 1, state.settingsPath) == 1);
    // This fills previewBox for the first time, so it can only run once the box has been created.
    showLesson();
}

void LessonDialog::onScroll(ScrollAction action)
{
    // During an action Qt has already moved sliderPosition while value is still the old one, so a
    // dragged thumb has to be read from here.
    state.lessonNumber = lessonAfterScroll(state.lessonNumber, action, bar->sliderPosition());
    showLesson();
}

void LessonDialog::showLesson()
{
    // Inside an action this replaces the position Qt would have taken.
    bar->setSliderPosition(state.lessonNumber);
    numberField->setText(QString::number(state.lessonNumber));
    buildPreview(state.lessonNumber);
}

void LessonDialog::buildPreview(int n)
{
    if (const auto record = readLessonRecord(state.lessonFilePath, n)) {
        // The cut comes after the return is added: a text of exactly 1000 bytes grows to 1001 and
        // loses that return again.
        preview = (keyIntroductionText(*record) + '\r').left(previewRoom);
        missing = false;
    }
    else {
        preview = platform::toWin1252(u"Diese Lektion gibt es noch nicht!");
        missing = true;
        if (state.settings.messageSounds)
            platform::services().dialogs->beep(missingLessonBeep);
    }
    QString shown = platform::fromWin1252(preview);
    // Pairs are replaced first; the other way round, "\r\n" would end up as two line breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    previewBox->setPlainText(shown);
}

void LessonDialog::accept()
{
    // The check box is kept whatever the field holds.
    if (!writeIniLong(state.settingsPath, "CMLek", "VorDlg", homeRowBox->isChecked() ? 1 : 0))
        beepMessageBox(state.settings.messageSounds, entryErrorBeep, this,
            QStringLiteral("Die Einstellung „Anzeige der Grundreihe vor Übung“ konnte nicht in die "
                           "Datei %1 geschrieben werden.")
                .arg(QDir::toNativeSeparators(state.settingsPath)),
            QStringLiteral("Fehler"), platform::mb::Ok | platform::mb::IconExclamation);

    QString refusal;
    const auto n = lessonFromEntry(numberField->text());
    if (!n)
        refusal = QStringLiteral("Bitte eine positive Zahl für die Lektion eingeben!");
    else if (missing)
        refusal = QStringLiteral("Bitte eine vorhandene Lektion angeben!");
    if (!refusal.isEmpty()) {
        refuseEntry(refusal);
        return;
    }
    // The number must be stored before the base call, because QDialog::accept runs done with
    // Accepted and the dialog then closes with this value.
    state.lessonNumber = *n;
    QDialog::accept();
}

void LessonDialog::done(int result)
{
    // The learner cancels the choice, so the lesson shown before the dialog comes back.
    if (result != QDialog::Accepted)
        state.lessonNumber = lessonAtOpen;
    QDialog::done(result);
}
