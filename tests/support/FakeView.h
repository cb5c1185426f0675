#pragma once
// The one stand-in main window of the tests: records control texts, key presses, timers, menu
// check marks, status texts and commands, and (once attached) what the engine asks of its
// hooks. Measures text as a fixed width per character.
#include "trainer/exercise/ExerciseHooks.h"
#include "trainer/exercise/ExerciseView.h"

#include <QColor>
#include <QString>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

class FakeView final : public ExerciseView {
public:
    // The key buttons of the German layout and the fields of the main window.
    void addKeyboardControls();
    // Answers and counts the engine's hooks.
    void attachHooks(ExerciseHooks& hooks);

    QWidget* hostWindow() override { return nullptr; }
    int areaWidth() const override { return width; }
    int measureRunningText(const QString& text) const override { return int(text.size()) * charWidth; }
    void paintRunningText(const QString& text, const QColor& textColour, const QColor& background) override;
    int defaultLetterWidth() const override { return letterWidth; }
    bool hasControl(int id) const override { return controls.count(id) != 0 || texts.count(id) != 0; }
    using ExerciseView::controlText;
    using ExerciseView::setControlText;
    void setControlText(int id, const QString& text) override { texts[id] = text; }
    QString controlText(int id) const override;
    void setKeyHighlight(int id, bool pressed) override { highlights.emplace_back(id, pressed); }
    // Recorded apart from highlights: a pulse's release is the window's timer, not a call.
    void pulseKeyHighlight(int id, int ms) override { pulses.emplace_back(id, ms); }
    void startTimer(TimerId id, int periodMs) override
    {
        timers[idOf(id)] = periodMs;
        ++timerStarts;
    }
    void stopTimer(TimerId id) override { timers.erase(idOf(id)); }
    int timerPeriodMs(TimerId id) const override { return std::max(0, timerPeriod(idOf(id))); }
    void setExerciseMenusEnabled(bool enabled) override { menusEnabled = enabled; }
    void setMenuItemChecked(CommandId id, bool checked) override { checkMarks[idOf(id)] = checked; }
    void showStatus(const QString& text, StatusField field) override { status[idOf(field)] = text; }
    void sendCommand(CommandId id) override;
    void setRestingTitle(const QString& title) override { restingTitle = title; }
    void applyAppearance() override { ++appearanceApplied; }

    bool timerRunning(int id) const { return timers.count(id) != 0; }
    int timerPeriod(int id) const
    {
        auto it = timers.find(id);
        return it == timers.end() ? -1 : it->second;
    }

    int width = 1000;
    int charWidth = 20;
    int letterWidth = 20;
    std::set<int> controls; // ids that exist before any text is set
    std::map<int, QString> texts;
    std::map<int, int> timers; // running timers and their periods
    int timerStarts = 0;
    std::vector<std::pair<int, bool>> highlights;
    std::vector<std::pair<int, int>> pulses; // key and milliseconds until it comes up
    QString stripText;
    QColor stripColour;
    int strips = 0;
    bool menusEnabled = true;
    std::map<int, bool> checkMarks;
    std::map<int, QString> status;
    std::function<void(int)> onCommand;
    std::vector<int> commands;
    QString restingTitle;
    int appearanceApplied = 0;

    // Hooks, once attached.
    int userDialogs = 0;
    std::vector<EvaluationResult> evaluationAnswers; // consumed front first; goOn when empty
    int evaluations = 0;
    int keyResultsRecorded = 0;
    int highscoreSteps = 0;
    std::vector<unsigned char> guesses;
};
