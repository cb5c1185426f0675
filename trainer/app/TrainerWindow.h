#pragma once
// The main window: owns the shared state, the exercise engine and the command router, shows
// the on-screen keyboard, the strip and the status line, and offers the engine and the
// features the window-level effects they need (ExerciseView). Commands 0 ... 255 go to the
// engine, every menu command to the handler its feature registered (see FeatureSet.cpp).
//
// Public surface for the features and for tests:
//   command(id)          every command: keystrokes 0 ... 255, menu commands 501 ... 552
//   onTimer(id)          a window timer fired
//   control(id)          a child control by number (key buttons by character code)
//   menuAction(id)       the menu item of a command
//   statusText(field)    the current text of status field 1, 2 or 3
//   canClose()           the close confirmation (also behind closeEvent)
//   applyAppearance()    rebuilds fonts and background brush from state.settings
#include "trainer/app/HelpPause.h"
#include "trainer/app/KeyHighlighter.h"
#include "trainer/app/WindowTimers.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"

#include <QBrush>
#include <QFont>
#include <QMainWindow>
#include <memory>

class QAction;
class QPushButton;
class QTimer;
class FeatureSet;
class KeyCommandFilter;
class MainMenu;
class ScreenKeyboard;
class StatusLine;

class TrainerWindow : public QMainWindow, public ExerciseView {
    Q_OBJECT
public:
    // programDir holds the lesson file and the settings (with or without a trailing '/');
    // empty means the executable's directory.
    explicit TrainerWindow(const QString& programDir = QString());
    ~TrainerWindow() override;

    TrainerState state;
    ExerciseEngine engine { state, *this };
    CommandRouter router;

    void command(int id);
    void command(CommandId id) { command(idOf(id)); }
    void onTimer(int id);
    QWidget* control(int id) const;
    QAction* menuAction(int id) const;
    bool timerActive(int id) const { return timers.active(id); }
    int timerInterval(int id) const { return timers.interval(id); } // 0 when never started
    QString statusText(int field) const;
    QString restingTitle() const { return restTitle; }
    // "IHR TASTAVOX - " and the name once a user is chosen.
    void setRestingTitle(const QString& title) override;

    // Asks before closing (or ending a running exercise); true when the window may close.
    bool canClose();
    // Closes the window after canClose() said yes.
    void closeConfirmedWindow();
    // A window of its own (help) takes the learner away: the exercise rests until the main
    // window is active again or a key reaches it.
    void pauseWhileAway() { helpPause.begin(); }
    // The settings dialogs changed fonts or colours: rebuild and apply them.
    void applyAppearance() override;
    const QFont& runningTextFont() const { return runningFont; }
    const QFont& keyboardFont() const { return keysFont; }
    const QBrush& backgroundBrush() const { return background; }

    // ExerciseView
    QWidget* hostWindow() override { return this; }
    int areaWidth() const override;
    int measureRunningText(const QString& text) const override;
    void paintRunningText(const QString& text, const QColor& textColour, const QColor& background) override;
    int defaultLetterWidth() const override;
    bool hasControl(int id) const override { return control(id) != nullptr; }
    using ExerciseView::controlText;
    using ExerciseView::setControlText;
    void setControlText(int id, const QString& text) override;
    QString controlText(int id) const override;
    void setKeyHighlight(int id, bool pressed) override;
    void pulseKeyHighlight(int id, int ms) override;
    // Milliseconds until a key shown pressed comes up by itself; -1 when none is pending.
    int msUntilKeyRelease(int id) const { return keyHighlighter.msUntilRelease(id); }
    void startTimer(TimerId id, int periodMs) override;
    void stopTimer(TimerId id) override;
    int timerPeriodMs(TimerId id) const override;
    void setExerciseMenusEnabled(bool enabled) override;
    void setMenuItemChecked(CommandId id, bool checked) override;
    void showStatus(const QString& text, StatusField field) override;
    void sendCommand(CommandId id) override { command(id); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPaths(const QString& programDir);
    void checkLessonFile();
    void setupWindow();
    void connectMenu();
    void showHint(int id);
    void onFirstPaint();
    void onChildClicked();
    void done();
    QPushButton* keyButton(int id) const;

    QWidget* client = nullptr;
    std::unique_ptr<ScreenKeyboard> keyboard;
    std::unique_ptr<MainMenu> menu;
    std::unique_ptr<FeatureSet> features;
    StatusLine* statusLine = nullptr;
    KeyCommandFilter* keyFilter = nullptr;
    HelpPause helpPause { state, engine };
    WindowTimers timers { *this, [this](int id) { onTimer(id); } };
    KeyHighlighter keyHighlighter { [this](int id) { return keyButton(id); } };

    QFont runningFont;
    QFont keysFont;
    QBrush background;
    QString restTitle = QStringLiteral("DER TASTAVOX");
    int stripWidth = 0;
    bool painted = false;
    bool closeConfirmed = false;
    bool doneRun = false;
};
