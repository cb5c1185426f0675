/*
 * Builds the studio dialog, plays tunes from a note file or the built-in one, hands media files to
 * the media service, and records what is played on the keyboard. A tune runs as a chain of
 * playStep calls: each ends the previous note, starts the next and sets the single-shot stepTimer
 * for its duration, until the list ends or the playing flag is cleared. Piano keys typed in the
 * dialog are sent to the main window, and a held key's note is recorded on its release. Tune notes
 * and held keys share the staff marks and labels.
 */
#include "trainer/extras/studio/MusicStudio.h"

#include "platform/Codepage.h"
#include "platform/Desktop.h"
#include "platform/DialogControls.h"
#include "platform/KeyTranslator.h"
#include "platform/Media.h"
#include "platform/NoteDriver.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseSounds.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/exercise/FeatureContext.h"
#include "trainer/extras/piano/PianoKeys.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Some code counts on neighbouring ids: buildControls fills noteLabel, lengthLabel and octaveLabel
// as noteLabel + i, and showValues finds a bar's label at a distance of 7, for example 608 to 615.
// The marks 621 to 634 are the numbers staffMarkControl returns, so renumbering must cover both
// files.
enum Control : int {
    playButton = 600,
    recordButton = 601,
    editButton = 602,
    fileLabel = 603,
    chooseButton = 604,
    legatoRadio = 605,
    normalRadio = 606,
    staccatoRadio = 607,
    volumeBar = 608,
    tempoBar = 609,
    pitchBar = 610,
    octaveBar = 611,
    noteLabel = 612,
    lengthLabel = 613,
    octaveLabel = 614,
    volumeLabel = 615,
    tempoLabel = 616,
    pitchLabel = 617,
    octaveValueLabel = 618,
    closeButton = 619,
    sharpLabel = 620,
    firstStaffMark = 621,
    lastStaffMark = 634,
};
constexpr int noteNumberControl = 402;

const QString demoName = QStringLiteral("* * *  DEMO.MUS  * * *");
const QString errorTitle = QStringLiteral("Fehler");

// The slowest tempo the driver is given: a whole note then lasts 7.5 s instead of minutes.
constexpr int slowestTempo = 32;

// Staff geometry: mark k (0 = c', 13 = h'') sits a half line step above mark k - 1.
constexpr int staffLeft = 20;
constexpr int staffRight = 300;
constexpr int staffBase = 178; // the c' ledger line
constexpr int halfStep = 6;
constexpr int markLeft = 58;
constexpr int markSpacing = 17;
constexpr int markSize = 14;

// Desktop editors tried, in order, when the desktop has no opener for the file.
const char* const editorFallbacks[] = { "gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed",
    "featherpad", "leafpad", "geany" };

int markY(int k) { return staffBase - k * halfStep; }

// The driver's pitch shift for the studio's pitch value: 255 leaves notes as written,
// lower values lower them by up to an octave.
int pitchShift(int pitch) { return -((255 - std::clamp(pitch, 1, 255)) / 21); }
} // namespace

MusicStudio::MusicStudio(FeatureContext& c, QWidget* parent)
    : QDialog(parent)
    , context(c)
{
    setObjectName(QStringLiteral("TONSTUDIO"));
    setWindowTitle(QStringLiteral("Tonstudio"));
    stepTimer.setSingleShot(true);
    connect(&stepTimer, &QTimer::timeout, this, [this] { playStep(); });
    // The controls must exist before showValues, which looks them up by id and uses the results
    // unchecked.
    buildControls();
    showValues();
    // The studio is where the learner looks while playing: its piano keys must sound and record
    // even while the dialog has the focus, instead of moving it (Tab) or pressing a button (space).
    qApp->installEventFilter(this);
}

// Sends piano keys aimed at this dialog to the main window instead. Returning true ends the event
// here, so the focused widget does not react to it; other events go to the normal handling.
// Without a parent there is no window to send to, and keys behave as in an ordinary dialog.
bool MusicStudio::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    // The event sent on below passes this application-wide filter again. Its receiver then belongs
    // to the host window, not this dialog, so it drops out here and does not loop.
    if (!host || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Alt and Ctrl keep the dialog's mnemonics and shortcuts.
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        return QDialog::eventFilter(watched, event);
    const auto id = platform::translateKey(
        { key->key(), key->modifiers(), key->text(), key->nativeScanCode(), key->nativeVirtualKey() });
    if (!id || pianoKeyIndex(*id) == 0)
        return QDialog::eventFilter(watched, event);
    // The main window turns the key into its command and its release into the note's end.
    QCoreApplication::sendEvent(host, event);
    return true;
}

MusicStudio::~MusicStudio()
{
    // The main window may be going away: only the sound, the media and the file are let go.
    stepTimer.stop();
    instrument.releaseAll();
    // finishNote would also touch the exercise view, so the driver is closed directly.
    if (soundingNote >= 0)
        platform::services().notes->close();
    if (playing && mediaFile)
        (void)platform::services().media->send(QStringLiteral("close ") + mediaName);
    recorder.stop();
}

QWidget* MusicStudio::control(int id) const { return findControl(this, id); }

void MusicStudio::buildControls()
{
    setFixedSize(670, 340);
    auto place = [this](QWidget* w, int id, int x, int y, int width, int height) {
        tagControl(w, id);
        w->setGeometry(x, y, width, height);
        return w;
    };
    auto* file = new QLabel(demoName, this);
    file->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    file->setAlignment(Qt::AlignCenter);
    place(file, fileLabel, 10, 10, 650, 24);

    auto* sharp = new QLabel(this);
    sharp->setAlignment(Qt::AlignCenter);
    QFont big = sharp->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    sharp->setFont(big);
    place(sharp, sharpLabel, staffLeft + 6, markY(7) - 12, 20, 24);
    for (int id = firstStaffMark; id <= lastStaffMark; ++id) {
        const int k = id - firstStaffMark;
        auto* mark = new QLabel(QStringLiteral("#"), this);
        mark->setAlignment(Qt::AlignCenter);
        mark->setEnabled(false);
        place(mark, id, markLeft + k * markSpacing - markSize / 2, markY(k) - markSize / 2, markSize, markSize);
    }

    const QString captions[] = { QStringLiteral("Note"), QStringLiteral("Länge"), QStringLiteral("Oktave") };
    for (int i = 0; i < 3; ++i) {
        auto* caption = new QLabel(captions[i], this);
        caption->setGeometry(20 + i * 95, 215, 85, 20);
        auto* value = new QLabel(this);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        value->setAlignment(Qt::AlignCenter);
        place(value, noteLabel + i, 20 + i * 95, 237, 85, 24);
    }

    auto addButton = [&](int id, const QString& text, int y) {
        auto* b = new QPushButton(text, this);
        place(b, id, 320, y, 110, 28);
        return b;
    };
    connect(addButton(chooseButton, QStringLiteral("&Dateiauswahl"), 45), &QPushButton::clicked, this,
        [this] { chooseTuneFile(); });
    connect(addButton(playButton, QStringLiteral("&Play"), 78), &QPushButton::clicked, this,
        [this] { playOrStopTune(); });
    QPushButton* record = addButton(recordButton, QStringLiteral("&Aufnahme"), 111);
    record->setCheckable(true);
    // The button shows the recording state; the click only asks for a change.
    connect(record, &QPushButton::clicked, this, [this, record] {
        // Qt has already flipped a checkable button when clicked arrives, so the check mark is
        // first set back to the recorder's state; while the name box is open the button still
        // shows no recording.
        record->setChecked(recorder.isRecording());
        toggleRecording();
    });
    connect(addButton(editButton, QStringLiteral("&Edit"), 144), &QPushButton::clicked, this,
        [this] { editTuneFile(); });
    connect(addButton(closeButton, QStringLiteral("&Beenden"), 177), &QPushButton::clicked, this,
        [this] { emit closeRequested(); });

    auto* group = new QGroupBox(QStringLiteral("&Mode"), this);
    group->setGeometry(320, 215, 110, 115);
    auto* layout = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(this);
    for (auto [id, text] : { std::pair { normalRadio, "Normal" }, { legatoRadio, "Legato" },
             { staccatoRadio, "Staccato" } }) {
        auto* radio = new QRadioButton(QString::fromLatin1(text), group);
        tagControl(radio, id);
        layout->addWidget(radio);
        buttons->addButton(radio);
    }
    static_cast<QRadioButton*>(control(normalRadio))->setChecked(true);

    addBar(volumeBar, volumeLabel, QStringLiteral("&Volume"), 452);
    addBar(tempoBar, tempoLabel, QStringLiteral("&Tempo"), 506);
    addBar(pitchBar, pitchLabel, QStringLiteral("&Pitch"), 560);
    QScrollBar* octaves = addBar(octaveBar, octaveValueLabel, QStringLiteral("&Oktave"), 614);
    // Replaces the range of 1 to 255 that addBar gave it; octaveBarAction and showValues count on
    // 1 to 7, since they mirror with 8.
    octaves->setRange(1, 7);
    octaves->setPageStep(1);
}

QScrollBar* MusicStudio::addBar(int barId, int labelId, const QString& caption, int x)
{
    auto* value = new QLabel(this);
    value->setAlignment(Qt::AlignCenter);
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    tagControl(value, labelId);
    value->setGeometry(x - 5, 45, 40, 22);
    auto* bar = new QScrollBar(Qt::Vertical, this);
    tagControl(bar, barId);
    bar->setGeometry(x + 5, 72, 20, 225);
    bar->setRange(1, 255);
    bar->setPageStep(10);
    auto* label = new QLabel(caption, this);
    label->setAlignment(Qt::AlignCenter);
    // Wide enough for "Volume" in the desktop's font, so neighbouring captions never run together.
    label->setGeometry(x - 12, 302, 54, 22);
    label->setBuddy(bar);
    // Qt emits actionTriggered after moving the slider position but before adopting it as the
    // value, so the handlers can replace Qt's step with the studio's own through showValues.
    connect(bar, &QScrollBar::actionTriggered, this, [this, barId](int action) {
        if (barId == octaveBar)
            octaveBarAction(action);
        else
            valueBarAction(barId, action);
    });
    return bar;
}

// Steps the stored value rather than the bar's own, since the bar runs upside down: Qt's minimum
// is at the top, where the studio has its largest value, so position 1 stands for 255.
void MusicStudio::valueBarAction(int barId, int action)
{
    const auto what = scrollActionOf(action);
    if (!what)
        return;
    auto* bar = static_cast<QScrollBar*>(control(barId));
    int& value = barId == volumeBar ? volumeValue : barId == tempoBar ? tempoValue : pitchValue;
    switch (*what) {
    case ScrollAction::lineBack: // up
        ++value;
        break;
    case ScrollAction::lineForward:
        --value;
        break;
    case ScrollAction::pageBack:
        // Page steps keep to the tens: from 1 up goes to 10, not 11, and from 10 down gives 0,
        // which the clamp lifts to 1.
        value = value == 1 ? 10 : value + 10;
        break;
    case ScrollAction::pageForward:
        value -= 10;
        break;
    case ScrollAction::thumb:
        value = 256 - bar->sliderPosition();
        break;
    }
    value = std::clamp(value, 1, 255);
    showValues();
}

// Line and page steps both move one octave. The mirror constant is 8 because the range is 1 to 7:
// position 1 is octave 7.
void MusicStudio::octaveBarAction(int action)
{
    const auto what = scrollActionOf(action);
    if (!what)
        return;
    auto* bar = static_cast<QScrollBar*>(control(octaveBar));
    switch (*what) {
    case ScrollAction::lineBack:
    case ScrollAction::pageBack:
        ++currentOctave;
        break;
    case ScrollAction::lineForward:
    case ScrollAction::pageForward:
        --currentOctave;
        break;
    case ScrollAction::thumb:
        currentOctave = 8 - bar->sliderPosition();
        break;
    }
    currentOctave = std::clamp(currentOctave, 1, 7);
    showValues();
}

// Writes the members to the bars and labels, so callers change the member first and then call
// this. Octave 4 is the neutral setting and shows as 0; 5 shows as +1 and 1 as -3.
void MusicStudio::showValues()
{
    const std::pair<int, int> bars[] = { { volumeBar, volumeValue }, { tempoBar, tempoValue },
        { pitchBar, pitchValue } };
    for (auto [id, value] : bars) {
        static_cast<QScrollBar*>(control(id))->setSliderPosition(256 - value);
        static_cast<QLabel*>(control(id + volumeLabel - volumeBar))->setText(QString::number(value));
    }
    static_cast<QScrollBar*>(control(octaveBar))->setSliderPosition(8 - currentOctave);
    const int shown = currentOctave - 4;
    static_cast<QLabel*>(control(octaveValueLabel))
        ->setText(shown > 0 ? QStringLiteral("+%1").arg(shown) : QString::number(shown));
}

void MusicStudio::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    for (int k = 2; k <= 10; k += 2)
        p.drawLine(staffLeft, markY(k), staffRight, markY(k));
    // Ledger lines of c' and a''.
    for (int k : { 0, 12 }) {
        const int x = markLeft + k * markSpacing;
        p.drawLine(x - 10, markY(k), x + 10, markY(k));
    }
    p.drawLine(staffLeft, markY(10), staffLeft, markY(2));
    p.drawLine(staffRight, markY(10), staffRight, markY(2));
}

// ---- playback ----

QString MusicStudio::currentName() const
{
    return tuneFile.isEmpty() ? demoName : tuneFile;
}

bool MusicStudio::askAbort(const QString& text)
{
    return beepMessageBox(context.state.settings.messageSounds, 20, this, text, errorTitle,
               platform::mb::YesNo | platform::mb::IconQuestion)
        == platform::answer::Yes;
}

// Pause added after each tune note. The driver gets the normal articulation whatever the radio
// buttons say, so their choice acts only through this gap; it is read at each step, so a change
// takes effect during the tune.
int MusicStudio::articulationGapMs() const
{
    if (static_cast<QRadioButton*>(control(staccatoRadio))->isChecked())
        return 20;
    if (static_cast<QRadioButton*>(control(legatoRadio))->isChecked())
        return 0;
    return 10;
}

// One button starts and stops. Stopping a tune only clears the flag while stepTimer runs, and the
// next playStep cleans up; a media file uses no timer, so endPlayback runs at once.
void MusicStudio::playOrStopTune()
{
    auto* play = static_cast<QPushButton*>(control(playButton));
    if (playing) {
        playing = false;
        play->setText(QStringLiteral("&Play"));
        control(closeButton)->setEnabled(true);
        if (mediaFile)
            (void)platform::services().media->send(QStringLiteral("close ") + mediaName);
        // A sounding note ends at its own time; the next step then finds the flag cleared.
        if (!stepTimer.isActive())
            endPlayback();
        return;
    }
    playing = true;
    play->setText(QStringLiteral("&Stop"));
    control(closeButton)->setEnabled(false);
    nextNote = 0;
    tune.clear();
    const QString name = currentName();
    if (tuneFile.isEmpty()) {
        int line = 1;
        for (const TuneNote& n : builtInTune()) {
            // playStep reports a bad length at noteLine + 1, so a note and its length count as two
            // lines and the built-in entries are numbered 1, 3, 5 in the same way.
            tune.append({ n.note, n.length, true, true, line });
            line += 2;
        }
    }
    else {
        QFile file(tuneFile);
        // Media files are opened too, only to report an unreadable one through the same message
        // before the media service gets the name.
        if (!file.open(QIODevice::ReadOnly)) {
            (void)askAbort(noteOpenErrorText(name));
            endPlayback();
            return;
        }
        if (mediaFile) {
            file.close();
            // Stop closes the media under this copy, because chooseTuneFile can change tuneFile
            // while it plays.
            mediaName = name;
            const platform::MediaResult result = platform::services().media->send(QStringLiteral("play ") + name);
            beepMessageBox(context.state.settings.messageSounds, 10, this, result.message,
                QStringLiteral("Information"), platform::mb::Ok | platform::mb::IconInformation);
            return; // playing until Stop
        }
        tune = parseNoteFile(file.readAll());
    }
    // A zero timeout runs the first step from the event loop, on the same path as the later ones.
    // A timer still running for a stopped tune is restarted, and that step then closes its
    // leftover note.
    stepTimer.start(0);
}

// Runs once per tune entry. The previous note is ended first, so it is not left open while an
// error box waits, and the driver is closed before it is opened again for the next note. A bad
// value that the user does not abort on goes on as 0.
void MusicStudio::playStep()
{
    finishNote();
    if (!playing || nextNote >= tune.size()) {
        endPlayback();
        return;
    }
    const NoteEntry entry = tune[nextNote++];
    const QString name = currentName();
    int note = entry.note;
    if (!entry.noteOk) {
        if (askAbort(noteConversionErrorText(entry.noteLine, name))) {
            endPlayback();
            return;
        }
        note = 0;
    }
    int length = entry.length;
    if (!entry.lengthOk) {
        if (askAbort(lengthConversionErrorText(entry.noteLine + 1, name))) {
            endPlayback();
            return;
        }
        length = 0;
    }
    if (!playing) { // Stop cannot be pressed during a box, but the box may have been closed late
        endPlayback();
        return;
    }
    // The octave bar transposes the tune by 12 per step from 4: note 25 at octave 5 becomes 37.
    // What falls below 0 is held at 0, so 5 at octave 3 gives -7 and plays as a rest.
    note = std::max(0, note + 12 * (currentOctave - 4));
    static_cast<QLabel*>(control(noteLabel))->setText(QString::number(note));
    static_cast<QLabel*>(control(lengthLabel))->setText(QString::number(length));
    static_cast<QLabel*>(control(octaveLabel))->setText(QString::number(note / 12));
    context.engine.drawRunningText(platform::toWin1252(noteNames(noteDisplayIndex(note))));
    context.view.setControlText(noteNumberControl, QString::number(nextNote));

    const int tempo = std::max(tempoValue, slowestTempo);
    auto& notes = *platform::services().notes;
    notes.open();
    // The pitch shift is a whole division by 21: 255 gives 0, 234 gives -1 and 1 gives -12, as 254
    // / 21 is cut to 12.
    notes.setAccent(tempo, volumeValue, platform::Articulation::normal, pitchShift(pitchValue));
    notes.setNote(1, note, length, 0);
    showNote(note);
    notes.start();
    // A length of 0 or a note above 84 gets no time, so only the gap passes before the next step.
    // A rest with a length is timed like a note, since 0 passes the test.
    const bool sounds = length > 0 && note <= 84;
    const int ms = sounds ? int(std::lround(platform::noteDurationMs(tempo, length, 0))) : 0;
    stepTimer.start(ms + articulationGapMs());
}

// Stores the note for finishNote; a rest is stored as 0, so only a negative value means that no
// note is open. The keyboard folds notes onto 24 keys, while the staff covers 25 to 48: note 49
// belongs to the key of index 1 but lights no mark.
void MusicStudio::showNote(int note)
{
    soundingNote = note;
    const int key = pianoKeyCommand(noteDisplayIndex(note));
    if (key != 0 && context.view.hasControl(key))
        context.view.setKeyHighlight(key, true);
    if (const int mark = staffMarkControl(note))
        control(mark)->setEnabled(true);
    if (isSharpNote(note))
        static_cast<QLabel*>(control(sharpLabel))->setText(QStringLiteral("#"));
}

// Puts out all marks, not one, since a held key and a tune note may each have lit their own.
void MusicStudio::clearNote()
{
    for (int id = firstStaffMark; id <= lastStaffMark; ++id)
        control(id)->setEnabled(false);
    static_cast<QLabel*>(control(sharpLabel))->clear();
}

// Does nothing when no tune note is open, so playStep and endPlayback can both call it for the
// same note. The key is worked out from soundingNote as in showNote, hence the reset to -1 comes
// last.
void MusicStudio::finishNote()
{
    if (soundingNote < 0)
        return;
    const int key = pianoKeyCommand(noteDisplayIndex(soundingNote));
    if (key != 0 && context.view.hasControl(key))
        context.view.setKeyHighlight(key, false);
    clearNote();
    platform::services().notes->close();
    soundingNote = -1;
}

// Common end for the last note, an abort, a failed open and Stop. It may run before a note has
// started: stopping an idle timer and finishing no note have no effect.
void MusicStudio::endPlayback()
{
    stepTimer.stop();
    finishNote();
    playing = false;
    tune.clear();
    static_cast<QPushButton*>(control(playButton))->setText(QStringLiteral("&Play"));
    control(closeButton)->setEnabled(true);
}

// ---- files ----

void MusicStudio::chooseTuneFile()
{
    const QStringList filters = { QStringLiteral("Musik-Dateien  (*.mus)"), QStringLiteral("WAVE-Dateien  (*.wav)"),
        QStringLiteral("MIDI-Dateien  (*.mid)"), QStringLiteral("VIDEO für Windows  (*.avi)") };
    const QString chosen = platform::services().fileDialogs->openFile(
        this, QStringLiteral("Musikdatei auswählen"), context.state.programDir, filters);
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    tuneFile = info.absoluteFilePath();
    static_cast<QLabel*>(control(fileLabel))->setText(tuneFile);
    const QString suffix = info.suffix();
    // A name without a suffix counts as a note file, like .mus in any letter case; the rest goes
    // to the media service, for example .wav.
    mediaFile = !suffix.isEmpty() && suffix.compare(QLatin1String("mus"), Qt::CaseInsensitive) != 0;
}

// Each way out calls showRecording, so the button follows the recorder after a cancelled box, a
// refused name or a failed start as well.
void MusicStudio::toggleRecording()
{
    auto* record = static_cast<QPushButton*>(control(recordButton));
    auto showRecording = [record](bool on) {
        record->setChecked(on);
        record->setText(on ? QStringLiteral("&Stop") : QStringLiteral("&Aufnahme"));
    };
    if (recorder.isRecording()) {
        recorder.stop();
        showRecording(false);
        return;
    }
    const bool sounds = context.state.settings.messageSounds;
    const auto name = platform::services().dialogs->inputText(this, QStringLiteral("Aufnahme"),
        QStringLiteral("Geben Sie den Namen der neuen Musikdatei ein :"), QStringLiteral("Aufnahme"), 8);
    if (!name) {
        showRecording(false);
        return;
    }
    if (const auto refusal = recordingNameRefusal(*name)) {
        beepMessageBox(sounds, 20, this, *refusal, errorTitle, platform::mb::Ok | platform::mb::IconStop);
        showRecording(false);
        return;
    }
    const QString path = recordingFilePath(context.state.programDir, *name);
    if (QFileInfo::exists(path)
        && beepMessageBox(sounds, 20, this,
               QStringLiteral("Die Datei %1 gibt es schon.\rWollen Sie sie ersetzen ?").arg(path), errorTitle,
               platform::mb::YesNo | platform::mb::IconQuestion | platform::mb::DefButton2)
            != platform::answer::Yes) {
        showRecording(false);
        return;
    }
    QString cause;
    if (!recorder.start(path, &cause)) {
        beepMessageBox(sounds, 20, this, QStringLiteral("Kann Datei nicht anlegen !"), errorTitle,
            platform::mb::Ok | platform::mb::IconStop);
        showRecording(false);
        return;
    }
    showRecording(true);
    // The new recording becomes the current tune, so Play and Edit work on it. mediaFile must be
    // cleared, or Play would send the recording to the media service if a media file was chosen
    // before.
    tuneFile = path;
    mediaFile = false;
    static_cast<QLabel*>(control(fileLabel))->setText(path);
}

void MusicStudio::editTuneFile()
{
    const bool sounds = context.state.settings.messageSounds;
    const QString hints
        = QStringLiteral("Es werden hintereinander der jeweilige Notenwert und die dazugehörende Notenlänge "
                         "abgespeichert.\r\r")
        + QStringLiteral("Der Notenwert ist eine Zahl von 1 bis 84, z.B. der Ton c entspricht 25 und  der Ton "
                         "a(440 Hz) 34. (Siehe in der Dialogbox \"Note\").0 entspricht einer Pause.\r\r")
        + QStringLiteral("Die Notenlänge legt den Kehrwert der Dauer des Tons fest. 1 setzt beispielsweise eine "
                         "ganze Note fest, 2 eine halbe Note, 4 eine viertel Note, usw.\r\r");
    beepMessageBox(sounds, 50, this, hints, QStringLiteral("Hinweise zum Verändern der Musikdatei"),
        platform::mb::Ok | platform::mb::IconInformation);
    if (tuneFile.isEmpty()) {
        beepMessageBox(sounds, 20, this,
            QStringLiteral("Die eingebaute Melodie läßt sich nicht bearbeiten.  Bitte wählen Sie zuerst mit "
                           "\"Dateiauswahl\" eine Musikdatei aus."),
            errorTitle, platform::mb::Ok | platform::mb::IconStop);
        return;
    }
    auto& starter = *platform::services().starter;
    const QString path = QFileInfo(tuneFile).absoluteFilePath();
    // The first program that starts ends the search; the editor list is tried only after the
    // desktop's own opener has failed to start.
    if (starter.start(QStringLiteral("xdg-open"), { path }))
        return;
    for (const char* editor : editorFallbacks) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(editor));
        if (!program.isEmpty() && starter.start(program, { path }))
            return;
    }
    beepMessageBox(sounds, 20, this,
        QStringLiteral("Kann keinen Texteditor finden !  Bitte benutzen Sie ein anderes Programm zum "
                       "Bearbeiten der Datei."),
        errorTitle, platform::mb::Ok | platform::mb::IconStop);
}

// ---- keys ----

void MusicStudio::playStudioKey(int key)
{
    const int index = pianoKeyIndex(key);
    if (index == 0) {
        context.engine.drawRunningText(QByteArray());
        return;
    }
    // Octave 4 and index 1 give 48 + 1 - 24 = 25, the lowest note with a staff mark; this equals
    // pianoNote with an octave one lower. At octave 1 the lower 12 keys come out at 0 or below
    // (index 1 gives -11), which press times without a sound.
    const int note = 12 * currentOctave + index - 24;
    if (!instrument.press(key, note))
        return; // auto-repeat of the key already sounding
    context.engine.drawRunningText(platform::toWin1252(noteNames(index)));
    static_cast<QLabel*>(control(noteLabel))->setText(QString::number(note));
    static_cast<QLabel*>(control(lengthLabel))->setText(QStringLiteral("0"));
    static_cast<QLabel*>(control(octaveLabel))->setText(QString::number(note / 12 + 1));
    // Kept for the recorder, since the octave bar may move while the key is held and the note
    // could then no longer be worked out from the key.
    studioKeyNote = note;
    if (const int mark = staffMarkControl(note))
        control(mark)->setEnabled(true);
    if (isSharpNote(note))
        static_cast<QLabel*>(control(sharpLabel))->setText(QStringLiteral("#"));
}

// Ignores a key that is not the held one. The note is recorded only now because its length is
// known only at the release.
void MusicStudio::releaseStudioKey(int key)
{
    const auto held = instrument.release(key);
    if (!held)
        return;
    if (recorder.isRecording()) {
        QString cause;
        // A failed write stops the recording and resets the button before the message, so later
        // releases do not try to write again.
        if (!recorder.record(studioKeyNote, *held, &cause)) {
            recorder.stop();
            auto* record = static_cast<QPushButton*>(control(recordButton));
            record->setChecked(false);
            record->setText(QStringLiteral("&Aufnahme"));
            beepMessageBox(context.state.settings.messageSounds, 20, this, cause, errorTitle,
                platform::mb::Ok | platform::mb::IconStop);
        }
    }
    // A tune note still sounding keeps its marks; finishNote then clears these too.
    if (soundingNote < 0)
        clearNote();
    studioKeyNote = -1;
}

// ---- closing ----

void MusicStudio::closeEvent(QCloseEvent* event)
{
    // The dialog does not close itself: the event is refused and closeRequested asks for it
    // instead. During playback even that is dropped, matching the disabled close button.
    event->ignore();
    if (!playing)
        emit closeRequested();
}

// QDialog would hide the dialog on Escape; this keeps to the same rule as closeEvent.
void MusicStudio::reject()
{
    if (!playing)
        emit closeRequested();
}
