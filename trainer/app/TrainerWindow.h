#pragma once
// The main window: owns the shared state, binds commands and messages to the classes that do
// each job, and offers the window-level effects they need (ExerciseHost).
#include "trainer/app/TrainerState.h"
#include "trainer/exercise/ExerciseHost.h"

#include <QMainWindow>

class TrainerWindow : public QMainWindow, public ExerciseHost {
    Q_OBJECT
public:
    // programDir holds the lesson file and the settings; empty means the executable's directory.
    explicit TrainerWindow(const QString& programDir = QString());
    ~TrainerWindow() override;

    TrainerState state;

    // Every command: keystrokes 0 ... 255 and menu commands 501 ... 552.
    void command(int id);
    void onTimer(int id);
    QWidget* control(int id) const;

    // ExerciseHost
    QWidget* hostWindow() override { return this; }
    int areaWidth() const override { return 0; }
    int measureRunningText(const QString&) const override { return 0; }
    void paintRunningText(const QString&, const QColor&, const QColor&) override {}
    int defaultLetterWidth() const override { return 0; }
    bool hasControl(int id) const override { return control(id) != nullptr; }
    void setControlText(int, const QString&) override {}
    QString controlText(int) const override { return {}; }
    void setKeyHighlight(int, bool) override {}
    void startTimer(int, int) override {}
    void stopTimer(int) override {}
    void setExerciseMenusEnabled(bool) override {}
    void setMenuItemChecked(int, bool) override {}
    void showStatus(const QString&, int) override {}
    void sendCommand(int id) override { command(id); }
    void showUserDialog() override {}
    int runEvaluation() override { return 1; }
    void recordKeyResults() override {}
    void runHighscoreStep() override {}
    void hangmanGuess(unsigned char) override {}
};
