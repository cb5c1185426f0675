#pragma once
// What the exercise engine and the features need of the main window: the running-text strip,
// control texts, key highlights, timers, menus and the status line. TrainerWindow implements it;
// tests use one fake (tests/support/FakeView.h). What a feature adds to the flow goes through
// ExerciseHooks, not through this interface.
#include "trainer/core/Ids.h"

#include <QColor>
#include <QString>

class QWidget;

class ExerciseView {
public:
    virtual ~ExerciseView() = default;

    // Owner window of message boxes and dialogs (may be null in tests).
    virtual QWidget* hostWindow() = 0;

    // Running-text strip: width of its client area, the measured width of a text in the
    // running-text font, drawing a text right-aligned, and the width of "W" in the strip's
    // default font.
    virtual int areaWidth() const = 0;
    virtual int measureRunningText(const QString& text) const = 0;
    virtual void paintRunningText(const QString& text, const QColor& textColour, const QColor& background) = 0;
    virtual int defaultLetterWidth() const = 0;

    // Controls by number: the ControlId values and the key buttons' character codes.
    virtual bool hasControl(int id) const = 0;
    virtual void setControlText(int id, const QString& text) = 0;
    virtual QString controlText(int id) const = 0;
    // Shows a key button pressed or released.
    virtual void setKeyHighlight(int id, bool pressed) = 0;
    // Shows a key button pressed now and lets it come up by itself after ms, and not before it
    // has been seen; pressed again meanwhile, it stays down until the later release.
    virtual void pulseKeyHighlight(int id, int ms)
    {
        (void)ms;
        setKeyHighlight(id, true);
        setKeyHighlight(id, false);
    }

    virtual void startTimer(TimerId id, int periodMs) = 0;
    virtual void stopTimer(TimerId id) = 0;
    // The period a timer runs with; 0 while it is stopped.
    virtual int timerPeriodMs(TimerId id) const = 0;

    // Greys or enables the menu popups that must not be used during an exercise.
    virtual void setExerciseMenusEnabled(bool enabled) = 0;
    virtual void setMenuItemChecked(CommandId id, bool checked) = 0;
    virtual void showStatus(const QString& text, StatusField field) = 0;
    // Sends a command to the main window as the menu would.
    virtual void sendCommand(CommandId id) = 0;
    // The window title shown while no menu hint is shown.
    virtual void setRestingTitle(const QString& title) = 0;
    // The settings changed wholesale (another user's file): rebuild fonts and colours.
    virtual void applyAppearance() = 0;

    void setControlText(ControlId id, const QString& text) { setControlText(idOf(id), text); }
    QString controlText(ControlId id) const { return controlText(idOf(id)); }
    // Sets the text only when it changes: the fields updated on every keystroke and tick are
    // spared a repaint when their value stays the same.
    void updateControlText(int id, const QString& text)
    {
        if (controlText(id) != text)
            setControlText(id, text);
    }
    void updateControlText(ControlId id, const QString& text) { updateControlText(idOf(id), text); }
};
