#pragma once
// The installer's main window: a borderless blue backdrop over the whole screen with the
// title in large shadowed letters. It opens the menu group's folders, runs the dialog and
// closes when the dialog is done, which ends the program.
#include "install/core/ProgramGroup.h"

#include <QWidget>

class InstallBackdrop final : public QWidget {
    Q_OBJECT
public:
    explicit InstallBackdrop(const QString& sourceDir, QWidget* parent = nullptr);

    // The whole installation, posted once the backdrop is on screen.
    void runInstallation();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString source;
    ProgramGroup group;
};
