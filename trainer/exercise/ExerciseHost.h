#pragma once
// What the exercise engine needs of the main window: drawing the strip, control texts,
// key highlights, timers, menus and the hooks of later subsystems. TrainerWindow implements
// it; engine tests use a small fake.
#include <QColor>
#include <QString>

class QWidget;

class ExerciseHost {
public:
    virtual ~ExerciseHost() = default;

    // Owner window of message boxes and dialogs (may be null in tests).
    virtual QWidget* hostWindow() = 0;

    // Running-text strip (control 400): width of its client area, the measured width of a
    // text in the running-text font, drawing a text right-aligned off-screen and copying it
    // to the strip in one step, and the width of "W" in the strip's default font.
    virtual int areaWidth() const = 0;
    virtual int measureRunningText(const QString& text) const = 0;
    virtual void paintRunningText(const QString& text, const QColor& textColour, const QColor& background) = 0;
    virtual int defaultLetterWidth() const = 0;

    // Controls by identifier.
    virtual bool hasControl(int id) const = 0;
    virtual void setControlText(int id, const QString& text) = 0;
    virtual QString controlText(int id) const = 0;
    // Sets the text only when it changes: the fields updated on every keystroke and tick are
    // spared a repaint when their value stays the same.
    void updateControlText(int id, const QString& text)
    {
        if (controlText(id) != text)
            setControlText(id, text);
    }
    // Shows a key button pressed or released at once, even while the event loop is blocked.
    virtual void setKeyHighlight(int id, bool pressed) = 0;

    // Window timers by identifier (100 running text, 102 clock).
    virtual void startTimer(int id, int periodMs) = 0;
    virtual void stopTimer(int id) = 0;

    // Greys or enables the menu popups at positions 1, 2, 3, 5 and 6.
    virtual void setExerciseMenusEnabled(bool enabled) = 0;
    virtual void setMenuItemChecked(int id, bool checked) = 0;
    virtual void showStatus(const QString& text, int field) = 0;
    // Sends a command to the main window as the menu would (e.g. 501 Start).
    virtual void sendCommand(int id) = 0;

    // Hooks filled by later subsystems; until then the window does the minimum.
    virtual void showUserDialog() = 0; // after the demo
    virtual int runEvaluation() = 0; // 1 go on, 2 stop
    virtual void recordKeyResults() = 0; // per-key statistics
    virtual void runHighscoreStep() = 0; // enables menus, restores the space bar caption
    virtual void hangmanGuess(unsigned char c) = 0; // the word game takes the character
};
