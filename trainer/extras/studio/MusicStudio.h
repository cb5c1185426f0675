#pragma once
// The dialog "TONSTUDIO": plays note files (or the built-in tune) one note per timer step, so
// the program never waits inside a note and nothing can pull the dialog away under a running
// loop; records the piano keys played meanwhile into a note file; hands other media files to
// the platform's media commands and note files to the desktop's editor.
#include "trainer/extras/piano/KeyInstrument.h"
#include "trainer/extras/studio/NoteFile.h"

#include <QDialog>
#include <QList>
#include <QTimer>
#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
struct FeatureContext;

class MusicStudio : public QDialog {
    Q_OBJECT
public:
    explicit MusicStudio(FeatureContext& context, QWidget* parent = nullptr);
    ~MusicStudio() override;

    // Controls by their numbers: 600 ... 619 and the staff marks 620 ... 634.
    QWidget* control(int id) const;

    // Button 600: Play when idle, Stop while playing.
    void playOrStopTune();
    // Button 604.
    void chooseTuneFile();
    // Button 601.
    void toggleRecording();
    // Button 602.
    void editTuneFile();

    // A typed key and its release while the studio is open.
    void playStudioKey(int key);
    void releaseStudioKey(int key);

    bool isPlaying() const { return playing; }
    bool isRecording() const { return recorder.isRecording(); }
    int octave() const { return currentOctave; }
    int volume() const { return volumeValue; }
    int tempo() const { return tempoValue; }
    int pitch() const { return pitchValue; }
    // One step of the playback: ends the sounding note and starts the next one. The timer calls
    // it; tests call it to walk through a tune.
    void playStep();

signals:
    // Button 619 (disabled while playing) and the window's close box.
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    QScrollBar* addBar(int barId, int labelId, const QString& caption, int x);
    void valueBarAction(int barId, int action);
    void octaveBarAction(int action);
    void showValues();
    void endPlayback();
    void finishNote();
    void showNote(int note);
    void clearNote();
    bool askAbort(const QString& text);
    int articulationGapMs() const;
    QString currentName() const;

    FeatureContext& context;
    KeyInstrument instrument;
    NoteRecorder recorder;
    QTimer stepTimer;
    QList<NoteEntry> tune;
    qsizetype nextNote = 0;
    int soundingNote = -1; // note whose key and mark are shown, -1 none
    int studioKeyNote = -1;
    bool playing = false;
    bool mediaFile = false;
    QString mediaName;
    QString tuneFile; // empty: the built-in tune
    int volumeValue = 255;
    int tempoValue = 120;
    int pitchValue = 255;
    int currentOctave = 4;
};
