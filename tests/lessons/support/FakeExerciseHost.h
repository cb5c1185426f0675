/*
 * Keeps what exercise code tells its host in public containers, which a test can fill beforehand
 * and read afterwards. The maps hold only the latest value for an id, while commands keeps each
 * one in the order sent. Nothing is carried out: a started timer never fires and a sent command
 * has no effect until the test acts on it.
 */
#pragma once
// A main window stand-in for the setup tests: records control texts, menu check marks,
// status texts, timers and commands instead of showing them.
#include "trainer/exercise/ExerciseHost.h"

#include <QString>
#include <map>
#include <utility>
#include <vector>

class FakeExerciseHost final : public ExerciseHost {
public:
    QWidget* hostWindow() override { return nullptr; }
    int areaWidth() const override { return 600; }
    // A fixed 10 per character, the same as defaultLetterWidth(), makes widths predictable: "asdf"
    // measures 40.
    int measureRunningText(const QString& text) const override { return int(text.size()) * 10; }
    void paintRunningText(const QString&, const QColor&, const QColor&) override { }
    int defaultLetterWidth() const override { return 10; }
    bool hasControl(int id) const override { return controls.count(id) != 0; }
    void setControlText(int id, const QString& text) override { controls[id] = text; }
    QString controlText(int id) const override
    {
        const auto it = controls.find(id);
        // Looking up with find() adds no entry, so asking for an unknown control does not make
        // hasControl() true.
        return it == controls.end() ? QString() : it->second;
    }
    void setKeyHighlight(int, bool) override { }
    void startTimer(int id, int periodMs) override { timers[id] = periodMs; }
    void stopTimer(int id) override { timers.erase(id); }
    void setExerciseMenusEnabled(bool enabled) override { menusEnabled = enabled; }
    void setMenuItemChecked(int id, bool checked) override { checkMarks[id] = checked; }
    void showStatus(const QString& text, int field) override { status[field] = text; }
    void sendCommand(int id) override { commands.push_back(id); }
    void showUserDialog() override { }
    int runEvaluation() override { return 1; }
    void recordKeyResults() override { }
    void runHighscoreStep() override { }
    void hangmanGuess(unsigned char) override { }

    std::map<int, QString> controls;
    std::map<int, int> timers; // running timers and their periods
    std::map<int, bool> checkMarks;
    std::map<int, QString> status;
    std::vector<int> commands;
    bool menusEnabled = true;
};
