#pragma once
// The sound dialog "TON": switches message, error and key sounds, chooses the click mode and
// whether the click follows the keystrokes or the running-text ticks. Some choices take effect
// at once (the key-click box, "Taktgeber", the WAV file, the test click) and stay when the
// dialog is cancelled.
#include <QDialog>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct TrainerState;

class SoundDialog : public QDialog {
    Q_OBJECT
public:
    explicit SoundDialog(TrainerState& state, QWidget* parent = nullptr);

    // Controls by their identifiers: check boxes 101 ... 103, label 104, pitch field 105, click
    // modes 108 ... 111, "Tastenanschlag" 112, "Taktgeber" 113, "konst. Tempo" 114, test 115,
    // OK 1, "&Standard" 200, "Abbrechen" 2.
    QWidget* control(int id) const;

    void accept() override;

private:
    void setClickControlsEnabled(bool enabled);
    void onKeyClickBox();
    void onMetronomeRadio();
    void onWavFileRadio();
    void onTestClick();
    void onStandard();
    // The mode of the radio button that is on; nothing when none is.
    std::optional<int> chosenMode() const;
    // The pitch field when it holds 1 ... 80; otherwise tells the learner and gives nothing.
    std::optional<int> pitchFromField();

    TrainerState& state;
    QCheckBox* messageBox = nullptr;
    QCheckBox* errorBox = nullptr;
    QCheckBox* keyClickBox = nullptr;
    QLabel* pitchLabel = nullptr;
    QLineEdit* pitchField = nullptr;
    QRadioButton* modeRadios[4] = {};
    QRadioButton* keystrokeRadio = nullptr;
    QRadioButton* metronomeRadio = nullptr;
    QCheckBox* constantTempoBox = nullptr;
    QPushButton* testButton = nullptr;
};
