#pragma once
// An engine on the fake host with scripted platform services, lessons served from memory, and
// helpers that type the running text as a learner would.
#include "tests/support/FakeView.h"
#include "platform/Keyboard.h"
#include "tests/support/ScriptedServices.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/core/LessonFile.h"

#include <map>

// Advances the scripted clock while a box with the given title is open, then answers as the
// scripted dialogs would.
class ClockAdvancingDialogs final : public platform::Dialogs {
public:
    ClockAdvancingDialogs(platform::ScriptedDialogs& inner, platform::ScriptedClock& clock);
    ~ClockAdvancingDialogs() override;
    void beep(int code) override { inner.beep(code); }
    int messageBox(QWidget* owner, const QString& text, const QString& boxTitle, int style) override;
    std::optional<QString> inputText(QWidget* owner, const QString& inputTitle, const QString& prompt,
        const QString& initial, int maxLength) override
    {
        return inner.inputText(owner, inputTitle, prompt, initial, maxLength);
    }
    int runDialog(QDialog& dialog) override { return inner.runDialog(dialog); }

    QString title;
    uint32_t advanceMs = 0;

private:
    platform::ScriptedDialogs& inner;
    platform::ScriptedClock& clock;
    platform::Services previous;
};

struct EngineRig {
    EngineRig();
    ~EngineRig();

    // Lessons served instead of the lesson file: lesson n gets line 6 and line 7.
    void addLesson(int n, const QByteArray& firstText, const QByteArray& secondText);
    // Lessons read from a lesson file, as the program does.
    void useLessonFile(const QString& path);

    // The key command and Shift state that give character c on the German layout.
    static std::pair<int, bool> keyFor(unsigned char c);
    void press(int command, bool shift = false, uint32_t afterMs = 0);
    // Types the expected character (ticking the timer when nothing is pending yet).
    void typeExpected(uint32_t afterMs = 100);
    // Types the whole current run correctly; returns the run's text.
    QByteArray typeRun(uint32_t afterMs = 100);
    QByteArray runText() const { return state.ex.exerciseText.left(state.ex.textLength); }
    QStringList boxTexts() const;

    platform::ScriptedServices services;
    TrainerState state;
    FakeView host;
    ExerciseEngine engine { state, host };
    std::map<int, LessonRecord> lessons;
};
