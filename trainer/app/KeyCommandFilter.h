#pragma once
// Sees every key press of the application before any widget does and turns the keys of the
// main window into commands, so no key reaches a control as a plain keystroke. Dialogs and
// open menus get their keys as usual.
#include "trainer/app/AutoRepeatGuard.h"

#include <QObject>
#include <functional>

class QWidget;

class KeyCommandFilter : public QObject {
    Q_OBJECT
public:
    // release gets the command of a key let go (auto-repeat releases are not reported).
    KeyCommandFilter(QWidget& mainWindow, std::function<void(int)> command, std::function<void(int)> release = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool belongsToMainWindow(QObject* watched) const;
    static bool walkingMenuBar(QObject* object);

    QWidget& mainWindow;
    std::function<void(int)> command;
    std::function<void(int)> release;
    AutoRepeatGuard repeatGuard;
};
