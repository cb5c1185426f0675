#pragma once
// The main window: owns the shared state and the exercise engine, binds commands, timers and
// menu hints to the classes that do each job, and offers the window-level effects they need
// (ExerciseHost): drawing the running-text strip, control texts, key highlights, timers, menus.
//
// Public surface for the other subsystems and for tests:
//   command(id)          every command: keystrokes 0 ... 255, menu commands 501 ... 552
//   onTimer(id)          a window timer fired (100 running text, 102 clock)
//   control(id)          a child control by identifier (key buttons by character code)
//   menuAction(id)       the menu item of a command
//   statusText(field)    the current text of status field 1, 2 or 3
//   canClose()           the close confirmation (also behind closeEvent)
//   applyAppearance()    rebuilds fonts and background brush from state.settings
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseHost.h"

#include <QBrush>
#include <QFont>
#include <QMainWindow>
#include <map>
#include <memory>

class QAction;
class QTimer;
class KeyCommandFilter;
class MainMenu;
class ScreenKeyboard;
class StatusLine;

class TrainerWindow : public QMainWindow, public ExerciseHost {
    Q_OBJECT
public:
    // programDir holds the lesson file and the settings (with or without a trailing '/');
    // empty means the executable's directory.
    explicit TrainerWindow(const QString& programDir = QString());
    ~TrainerWindow() override;

    TrainerState state;
    ExerciseEngine engine { state, *this };

    // Every command: keystrokes 0 ... 255 and menu commands 501 ... 552.
    void command(int id);
    void onTimer(int id);
    QWidget* control(int id) const;
    QAction* menuAction(int id) const;
    bool timerActive(int id) const;
    int timerInterval(int id) const; // 0 when the timer was never started; at least 10 ms
    QString statusText(int field) const;
    QString restingTitle() const { return restTitle; }
    // Part of the user selection: "IHR TASTAVOX - " and the name once a user is chosen.
    void setRestingTitle(const QString& title);

    // Asks before closing (or ending a running exercise); true when the window may close.
    bool canClose();
    // The settings dialogs changed fonts or colours: rebuild and apply them.
    void applyAppearance();
    const QFont& runningTextFont() const { return runningFont; }
    const QFont& keyboardFont() const { return keysFont; }
    const QBrush& backgroundBrush() const { return background; }

    // The plain information dialog "ABOUT" (also offered where the desktop has no window menu).
    void showAboutDialog();

    // ExerciseHost
    QWidget* hostWindow() override { return this; }
    int areaWidth() const override;
    int measureRunningText(const QString& text) const override;
    void paintRunningText(const QString& text, const QColor& textColour, const QColor& background) override;
    int defaultLetterWidth() const override;
    bool hasControl(int id) const override { return control(id) != nullptr; }
    void setControlText(int id, const QString& text) override;
    QString controlText(int id) const override;
    void setKeyHighlight(int id, bool pressed) override;
    void startTimer(int id, int periodMs) override;
    void stopTimer(int id) override;
    void setExerciseMenusEnabled(bool enabled) override;
    void setMenuItemChecked(int id, bool checked) override;
    void showStatus(const QString& text, int field) override;
    void sendCommand(int id) override { command(id); }
    void showUserDialog() override;
    int runEvaluation() override;
    void recordKeyResults() override { }
    void runHighscoreStep() override;
    void hangmanGuess(unsigned char) override { }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPaths(const QString& programDir);
    void checkLessonFile();
    void setupWindow();
    void connectMenu();
    void showHint(int id);
    void onFirstPaint();
    void onChildClicked();
    void showHelp(int context, bool pausing);
    void done();

    QWidget* client = nullptr;
    std::unique_ptr<ScreenKeyboard> keyboard;
    std::unique_ptr<MainMenu> menu;
    StatusLine* statusLine = nullptr;
    KeyCommandFilter* keyFilter = nullptr;
    std::map<int, QTimer*> timers;

    QFont runningFont;
    QFont keysFont;
    QBrush background;
    QString restTitle = QStringLiteral("DER TASTAVOX");
    int stripWidth = 0;
    bool painted = false;
    bool closeConfirmed = false;
    bool doneRun = false;
};
