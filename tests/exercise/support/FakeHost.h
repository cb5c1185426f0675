/*
 * Replaces the real window by counters, lists and maps that a test reads directly. The overrides
 * write to these members, while hasControl, the widths and evaluationAnswers work the other way
 * and steer the engine. Timers never fire by themselves: a test has to call the engine's timer
 * method, usually after advancing a clock of its own.
 */
#pragma once
// A stand-in main window for engine tests: records control texts, key presses, timers and strip
// drawings; measures text as a fixed width per character.
#include "trainer/exercise/ExerciseHost.h"

#include <QColor>
#include <QString>
#include <functional>
#include <map>
#include <set>
#include <vector>

class FakeHost final : public ExerciseHost {
public:
    FakeHost();

    QWidget* hostWindow() override { return nullptr; }
    int areaWidth() const override { return width; }
    // With the default 20 pixels per character, 50 characters fill the 1000 pixels of the area.
    int measureRunningText(const QString& text) const override { return int(text.size()) * charWidth; }
    void paintRunningText(const QString& text, const QColor& textColour, const QColor& background) override;
    int defaultLetterWidth() const override { return letterWidth; }
    bool hasControl(int id) const override { return controls.count(id) != 0; }
    void setControlText(int id, const QString& text) override;
    QString controlText(int id) const override;
    void setKeyHighlight(int id, bool pressed) override;
    // Starting a timer that already runs replaces its period, yet still adds to timerStarts.
    void startTimer(int id, int periodMs) override
    {
        timers[id] = periodMs;
        ++timerStarts;
    }
    void stopTimer(int id) override { timers.erase(id); }
    void setExerciseMenusEnabled(bool enabled) override { menusEnabled = enabled; }
    void setMenuItemChecked(int, bool) override { }
    void showStatus(const QString& text, int field) override { status[field] = text; }
    void sendCommand(int id) override;
    void showUserDialog() override { ++userDialogs; }
    int runEvaluation() override;
    void recordKeyResults() override { ++keyResultsRecorded; }
    void runHighscoreStep() override { ++highscoreSteps; }
    void hangmanGuess(unsigned char c) override { guesses.push_back(c); }

    bool timerRunning(int id) const { return timers.count(id) != 0; }
    // Gives -1 for a stopped timer, which no real period can equal.
    int timerPeriod(int id) const
    {
        auto it = timers.find(id);
        return it == timers.end() ? -1 : it->second;
    }

    int width = 1000;
    int charWidth = 20;
    int letterWidth = 20;
    std::set<int> controls; // ids that exist
    std::map<int, QString> texts;
    std::map<int, int> timers; // running timers and their periods
    int timerStarts = 0;
    // Kept in call order, so tests can check which key went down first.
    std::vector<std::pair<int, bool>> highlights;
    QString stripText;
    QColor stripColour;
    int strips = 0;
    bool menusEnabled = true;
    std::map<int, QString> status;
    // Called from sendCommand when set; left empty, commands are just recorded.
    std::function<void(int)> onCommand;
    std::vector<int> commands;
    int userDialogs = 0;
    std::vector<int> evaluationAnswers; // consumed front first; 1 when empty
    int evaluations = 0;
    int keyResultsRecorded = 0;
    int highscoreSteps = 0;
    std::vector<unsigned char> guesses;
};
