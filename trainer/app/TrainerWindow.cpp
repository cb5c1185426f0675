#include "trainer/app/TrainerWindow.h"

#include <QCoreApplication>

TrainerWindow::TrainerWindow(const QString& programDir)
{
    state.programDir = programDir.isEmpty() ? QCoreApplication::applicationDirPath() + '/' : programDir;
    setWindowTitle(QStringLiteral("DER TASTAVOX"));
}

TrainerWindow::~TrainerWindow() = default;

void TrainerWindow::command(int) {}

void TrainerWindow::onTimer(int) {}

QWidget* TrainerWindow::control(int) const
{
    return nullptr;
}
