/*
 * Sets the tones for messages, wrong keys and key clicks, and lets the learner hear the click
 * before closing. Some handlers write to the trainer state at once: the key-click box, the
 * metronome radio, a chosen WAV file and the click test. The remaining choices are read from the
 * controls in accept. The click test and accept both get their values through chosenMode and
 * pitchFromField, so the same limits hold for both. The controls for the click share one run of
 * identifiers, which setClickControlsEnabled switches as a block.
 */
#include "trainer/lessons/sound/SoundDialog.h"

#include "platform/Codepage.h"
#include "platform/Desktop.h"
#include "platform/DialogControls.h"
#include "platform/Media.h"
#include "platform/NoteDriver.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseSounds.h"
#include "trainer/exercise/WaveDriver.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int defaultPitch = 70;
// The four mode radios take the identifiers 108 to 111 and stand for click modes 1 to 4, so mode =
// identifier - 107.
constexpr int firstModeRadio = 108;
// The setting keeps at most this many characters (see SettingsStore).
constexpr int longestWavName = 256;

// Hands the box back so that it can be created, tagged and stored in one expression; the overload
// for radio buttons keeps their type.
QCheckBox* tagged(QCheckBox* box, int id)
{
    tagControl(box, id);
    return box;
}

QRadioButton* tagged(QRadioButton* radio, int id)
{
    tagControl(radio, id);
    return radio;
}

// A file of the program directory is kept by its name, any other by its full path, so the click
// still finds it (the current directory is never changed for the choice).
QString storedWavName(const QString& chosen, const QString& programDir)
{
    // With "/kurs" as program directory, "/kurs/klick.wav" is kept as "klick.wav" and
    // "/musik/klick.wav" with its whole path.
    const QFileInfo file(chosen);
    // canonicalPath resolves links and "..", so two spellings of one folder compare equal. It is
    // empty for a folder that does not exist, and the check below stops two empty results from
    // counting as a match.
    const QString directory = QDir(file.absolutePath()).canonicalPath();
    const bool inProgramDir = !directory.isEmpty() && directory == QDir(programDir).canonicalPath();
    return inProgramDir ? file.fileName() : file.absoluteFilePath();
}

} // namespace

SoundDialog::SoundDialog(TrainerState& trainerState, QWidget* parent)
    : QDialog(parent)
    , state(trainerState)
{
    setObjectName(QStringLiteral("TON"));
    setWindowTitle(QStringLiteral("Ton-Einstellungen"));

    messageBox = tagged(new QCheckBox(QStringLiteral("Ton bei Abfragen, Hinweisen und Fehlermeldungen"), this), 101);
    errorBox = tagged(new QCheckBox(QStringLiteral("Ton bei falschem Anschlag in einer Übung"), this), 102);
    keyClickBox = tagged(new QCheckBox(QStringLiteral("Ton bei Tastenanschlag (eingestellterTastenklick)"), this), 103);

    auto* clickGroup = new QGroupBox(QStringLiteral("Tastenklick in einer Übung"), this);
    pitchLabel = new QLabel(QStringLiteral("Tonhöhe :"), clickGroup);
    tagControl(pitchLabel, 104);
    pitchField = new QLineEdit(clickGroup);
    pitchField->setMaxLength(6);
    pitchField->setFixedWidth(pitchField->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    pitchField->setAccessibleName(QStringLiteral("Tonhöhe"));
    tagControl(pitchField, 105);
    pitchLabel->setBuddy(pitchField);

    auto* modeGroup = new QGroupBox(QStringLiteral("&Klickton"), clickGroup);
    const char* modeLabels[4] = { "Selbstdefinierter Ton", "Jede Taste anderer Ton", "Buchstabieren", "WAV-Datei auswählen" };
    auto* modeLayout = new QVBoxLayout(modeGroup);
    for (int i = 0; i < 4; ++i) {
        modeRadios[i] = tagged(new QRadioButton(QString::fromUtf8(modeLabels[i]), modeGroup), firstModeRadio + i);
        modeLayout->addWidget(modeRadios[i]);
    }

    auto* whenGroup = new QGroupBox(QStringLiteral("Klick &bei"), clickGroup);
    keystrokeRadio = tagged(new QRadioButton(QStringLiteral("Tastenanschlag"), whenGroup), 112);
    metronomeRadio = tagged(new QRadioButton(QStringLiteral("Taktgeber"), whenGroup), 113);
    auto* whenLayout = new QVBoxLayout(whenGroup);
    whenLayout->addWidget(keystrokeRadio);
    whenLayout->addWidget(metronomeRadio);
    whenLayout->addStretch(1);

    constantTempoBox = tagged(new QCheckBox(QStringLiteral("konst. Tempo"), clickGroup), 114);
    testButton = new QPushButton(QStringLiteral("Klick&test"), clickGroup);
    // Without this, Enter would run the test instead of OK while the button has the focus.
    testButton->setAutoDefault(false);
    tagControl(testButton, 115);

    auto* pitchRow = new QHBoxLayout;
    pitchRow->addWidget(pitchLabel);
    pitchRow->addWidget(pitchField);
    pitchRow->addStretch(1);
    auto* sideColumn = new QVBoxLayout;
    sideColumn->addWidget(whenGroup);
    sideColumn->addWidget(constantTempoBox);
    sideColumn->addStretch(1);
    sideColumn->addWidget(testButton);
    auto* clickLayout = new QGridLayout(clickGroup);
    clickLayout->addLayout(pitchRow, 0, 0, 1, 2);
    clickLayout->addWidget(modeGroup, 1, 0);
    clickLayout->addLayout(sideColumn, 1, 1);

    auto* okButton = new QPushButton(QStringLiteral("&Ok"), this);
    okButton->setDefault(true);
    tagControl(okButton, 1);
    auto* standardButton = new QPushButton(QStringLiteral("&Standard"), this);
    standardButton->setAutoDefault(false);
    tagControl(standardButton, 200);
    auto* cancelButton = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancelButton->setAutoDefault(false);
    tagControl(cancelButton, 2);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(standardButton);
    buttonRow->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(messageBox);
    layout->addWidget(errorBox);
    layout->addWidget(keyClickBox);
    layout->addWidget(clickGroup);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);

    // The chain names only the steps between groups; inside a radio group the order of creation
    // holds.
    setTabOrder(keyClickBox, pitchField);
    setTabOrder(pitchField, modeRadios[0]);
    setTabOrder(modeRadios[3], keystrokeRadio);
    setTabOrder(metronomeRadio, constantTempoBox);
    setTabOrder(constantTempoBox, testButton);
    setTabOrder(testButton, okButton);
    setTabOrder(okButton, standardButton);
    setTabOrder(standardButton, cancelButton);

    // Set-up from the values in force.
    const Settings& s = state.settings;
    messageBox->setChecked(s.messageSounds);
    errorBox->setChecked(s.errorSound);
    keyClickBox->setChecked(s.keyClicks);
    pitchField->setText(QString::number(s.clickPitch));
    // The box is the inverse of the setting: ticked means that the tempo does not adapt. accept
    // turns it round again.
    constantTempoBox->setChecked(!s.autoTempo);
    // A mode outside 1 to 4 leaves the four radios unchecked. chosenMode then returns nothing, and
    // the stored mode stays until one is picked.
    if (state.clickMode >= 1 && state.clickMode <= 4)
        modeRadios[state.clickMode - 1]->setChecked(true);
    // The constant-tempo box goes with the metronome, so it is disabled while clicks follow the
    // keystrokes.
    if (s.metronome) {
        metronomeRadio->setChecked(true);
    }
    else {
        keystrokeRadio->setChecked(true);
        constantTempoBox->setEnabled(false);
    }
    // Comes last in the set-up because it overrides the enabling done above: without key clicks
    // the whole click group is off.
    if (!s.keyClicks)
        setClickControlsEnabled(false);

    // clicked is not raised by setChecked, so code that changes a button itself, such as
    // onStandard, has to carry out the handler's effects too.
    connect(keyClickBox, &QCheckBox::clicked, this, &SoundDialog::onKeyClickBox);
    connect(keystrokeRadio, &QRadioButton::clicked, this, [this] { constantTempoBox->setEnabled(false); });
    connect(metronomeRadio, &QRadioButton::clicked, this, &SoundDialog::onMetronomeRadio);
    connect(modeRadios[3], &QRadioButton::clicked, this, &SoundDialog::onWavFileRadio);
    connect(testButton, &QPushButton::clicked, this, &SoundDialog::onTestClick);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(standardButton, &QPushButton::clicked, this, &SoundDialog::onStandard);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    messageBox->setFocus();
}

QWidget* SoundDialog::control(int id) const
{
    return findControl(this, id);
}

void SoundDialog::setClickControlsEnabled(bool enabled)
{
    // The range runs from the pitch label to the test button. A new click control needs an
    // identifier inside it to be switched along with the others.
    for (int id = 104; id <= 115; ++id)
        if (QWidget* w = control(id))
            w->setEnabled(enabled);
}

void SoundDialog::onKeyClickBox()
{
    // Stored at once, since onStandard reads the setting to learn whether the click controls are
    // disabled.
    state.settings.keyClicks = keyClickBox->isChecked();
    setClickControlsEnabled(state.settings.keyClicks);
}

void SoundDialog::onMetronomeRadio()
{
    // The metronome ticks with the learner's own pitch.
    state.settings.metronome = true;
    // The mode is written along with the radio, because checking the radio in code calls no
    // handler.
    state.clickMode = 1;
    modeRadios[0]->setChecked(true);
    constantTempoBox->setEnabled(true);
}

void SoundDialog::onWavFileRadio()
{
    ensureWaveDriver(state, this);
    auto& services = platform::services();
    const QString chosen = services.fileDialogs->openFile(
        this, QString(), state.programDir, { QStringLiteral("Wave-Dateien (*.wav)") });
    // An empty name means that the file choice was cancelled; the WAV file set before then stays.
    if (!chosen.isEmpty()) {
        const QString name = storedWavName(chosen, state.programDir);
        const QByteArray bytes = platform::toWin1252(name);
        // The setting holds Windows-1252 bytes. Converting them back shows whether a character was
        // lost, as with a Greek letter in the name. Such a name, or one longer than 256
        // characters, is refused and the old file kept.
        if (platform::fromWin1252(bytes) != name || name.size() > longestWavName) {
            beepMessageBox(state.settings.messageSounds, 20, this,
                QStringLiteral("Dieser Dateiname kann nicht gespeichert werden:\r%1\rBitte eine Datei mit kürzerem "
                               "Namen ohne Sonderzeichen wählen.")
                    .arg(name),
                QStringLiteral("Fehler"), platform::mb::Ok | platform::mb::IconExclamation);
        }
        else {
            state.settings.clickWav = bytes;
        }
    }
    // Reached after a cancelled or refused choice as well, so the learner hears whichever file is
    // now in force. No path means no sound.
    const QString file = clickWavPath(state);
    if (!file.isEmpty())
        services.wav->playAsync(file);
}

void SoundDialog::onTestClick()
{
    // The test plays the mode selected on screen, so that mode is stored first; with no radio
    // checked the stored mode is played.
    if (const auto mode = chosenMode())
        state.clickMode = uint8_t(*mode);
    // The pitch matters only for the self-defined tone, so a bad number in the field does not
    // block a test of the other modes.
    if (state.clickMode == 1) {
        const auto pitch = pitchFromField();
        // The learner corrects the pitch first; an invalid one is neither stored nor played.
        if (!pitch)
            return;
        state.settings.clickPitch = int16_t(*pitch);
    }
    auto& services = platform::services();
    auto& notes = *services.notes;
    // Open, start and close enclose all modes. Modes 3 and 4 set no note in between, as their
    // sound comes from the WAV player.
    notes.open();
    switch (state.clickMode) {
    case 1:
        notes.setNote(1, state.settings.clickPitch, 5000, 2);
        break;
    case 2:
        // The value shrinks as the period grows: 250 gives 50000 / 250 = 200, and 500 gives 100.
        // The lower bound of 1 prevents a division by zero.
        notes.setNote(1, 17, 50000 / std::max<int>(1, state.settings.tempoPeriod), 2);
        break;
    case 3: {
        // The letter 'a' serves as the sample for spelling; an empty path skips playback.
        const QString voice = spokenLetterPath(state.programDir, 'a');
        if (!voice.isEmpty())
            services.wav->playAsync(voice);
        break;
    }
    case 4: {
        const QString file = clickWavPath(state);
        if (!file.isEmpty())
            services.wav->playAsync(file);
        break;
    }
    default:
        break;
    }
    // The sample plays on the sound thread; the dialog stays responsive meanwhile.
    notes.start();
    notes.close();
}

// Puts the standard values into the controls. Pitch, mode and the message and error tones reach
// the settings only through accept or, for mode and pitch, the click test.
void SoundDialog::onStandard()
{
    messageBox->setChecked(true);
    errorBox->setChecked(true);
    keyClickBox->setChecked(true);
    // The box has just been ticked and no longer tells the former state; the setting still does,
    // and it decides whether the click controls have to be enabled again.
    if (!state.settings.keyClicks) {
        state.settings.keyClicks = true;
        setClickControlsEnabled(true);
    }
    modeRadios[0]->setChecked(true);
    pitchField->setText(QString::number(defaultPitch));
    // The metronome setting turns true as soon as its radio is clicked. If it is false, the
    // keystroke radio is already chosen and nothing has to change.
    if (state.settings.metronome) {
        keystrokeRadio->setChecked(true);
        constantTempoBox->setEnabled(false);
    }
}

// Turns the checked radio into a mode from 1 to 4, with index 3, the WAV file, giving 4. An empty
// result tells the callers to keep the stored mode.
std::optional<int> SoundDialog::chosenMode() const
{
    for (int i = 0; i < 4; ++i)
        if (modeRadios[i]->isChecked())
            return i + 1;
    return std::nullopt;
}

// Accepts whole numbers from 1 to 80, with blanks around them: " 70 " gives 70. For "0", "81",
// "7a" or an empty field it shows the message, selects the text for correction and returns
// nothing, so callers only have to stop.
std::optional<int> SoundDialog::pitchFromField()
{
    bool ok = false;
    const int pitch = pitchField->text().trimmed().toInt(&ok);
    if (ok && pitch >= 1 && pitch <= 80)
        return pitch;
    beepMessageBox(state.settings.messageSounds, 20, this,
        QStringLiteral("Fehler beim selbstdefinierten Ton.\rBitte geben Sie für die Tonhöhe Zahlen zwischen 1 und 80 ein!"),
        QStringLiteral("INFO"), platform::mb::Ok | platform::mb::IconExclamation);
    pitchField->setFocus();
    pitchField->selectAll();
    return std::nullopt;
}

void SoundDialog::accept()
{
    Settings& s = state.settings;
    s.messageSounds = messageBox->isChecked();
    s.errorSound = errorBox->isChecked();
    s.keyClicks = keyClickBox->isChecked();
    if (const auto mode = chosenMode())
        state.clickMode = uint8_t(*mode);
    if (state.clickMode == 1) {
        // Checked only in mode 1. A refused pitch ends accept here, and the dialog stays open with
        // the field selected.
        const auto pitch = pitchFromField();
        if (!pitch)
            return;
        s.clickPitch = int16_t(*pitch);
    }
    // Read from the radio because a click on the keystroke radio does not touch the setting; here
    // it takes effect.
    s.metronome = metronomeRadio->isChecked();
    s.autoTempo = !constantTempoBox->isChecked();
    QDialog::accept();
}
