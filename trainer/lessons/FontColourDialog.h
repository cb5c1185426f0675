#pragma once
// The font and colour dialog "SCHRIFT_FARBE": the fonts of the running text and of the keyboard
// (through the platform's font dialog), the colour behind the running text, the window
// background (colour or pattern) and the traffic-light running text, with a preview. It works
// on a copy of the settings; OK puts the copy into the settings, and the caller makes the main
// window draw with them. Nothing is written to the settings file here.
#include "trainer/core/Settings.h"

#include <QDialog>
#include <QFont>

class AppearancePreview;
class ColourList;
class QCheckBox;
class QPushButton;
struct TrainerState;

class FontColourDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontColourDialog(TrainerState& state, QWidget* parent = nullptr);

    // Controls by their identifiers: 101 / 102 font buttons, 100 preview with the keys 106 ... 109,
    // 103 / 104 colour lists, 105 check box, 1 "&Ok", 200 "&Standard", 2 "&Abbrechen".
    QWidget* control(int id) const;
    // The values the dialog works on (the "Schrift" settings).
    const Settings& copy() const { return working; }
    const QFont& runningPreviewFont() const { return runningFont; }
    const QFont& keyboardPreviewFont() const { return keyboardFont; }

    // Puts the copy into the settings and closes.
    void accept() override;

private:
    void chooseRunningFont();
    void chooseKeyboardFont();
    void restoreDefaults();
    void takeColour(const ColourList& list, int32_t& value);
    void refreshPreview();

    TrainerState& state;
    Settings working;
    QFont runningFont;
    QFont keyboardFont;

    AppearancePreview* preview = nullptr;
    ColourList* runningBackgroundList = nullptr;
    ColourList* windowBackgroundList = nullptr;
    QCheckBox* trafficLightBox = nullptr;
};
