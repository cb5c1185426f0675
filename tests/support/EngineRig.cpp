/*
 * Sets up an exercise engine on a fake window and scripted services, and drives it by key commands
 * as a learner would. Lessons come from a map in memory until a lesson file is chosen. Typing
 * looks up the expected character, finds its key and Shift state, advances the scripted clock and
 * hands the command to the engine.
 */
#include "tests/support/EngineRig.h"

#include "trainer/core/Helpers.h"
#include "trainer/core/RandomGenerator.h"

ClockAdvancingDialogs::ClockAdvancingDialogs(platform::ScriptedDialogs& d, platform::ScriptedClock& c)
    : inner(d)
    , clock(c)
{
    // Starts from the services now installed and replaces only the dialogs. The destructor puts
    // the former set back, so this object must go before whatever installed that set.
    platform::Services s = platform::services();
    s.dialogs = this;
    previous = platform::installServices(s);
}

ClockAdvancingDialogs::~ClockAdvancingDialogs()
{
    platform::installServices(previous);
}

int ClockAdvancingDialogs::messageBox(QWidget* owner, const QString& text, const QString& boxTitle, int style)
{
    // The clock moves before the inner dialogs answer, so the caller finds the time already passed
    // when the box returns.
    if (boxTitle == title)
        clock.advance(advanceMs);
    return inner.messageBox(owner, text, boxTitle, style);
}

EngineRig::EngineRig()
{
    platform::setScriptedShift(false);
    state.settings.keyClicks = false; // clicks are the sound subsystem's; tests look at the text
    host.addKeyboardControls();
    host.attachHooks(engine.hooks);
    // Only the start command is carried out; the host merely records the others.
    host.onCommand = [this](int id) {
        if (id == idOf(CommandId::start))
            engine.startExercise();
    };
    // The map is searched at each call, so lessons added after construction are found. An unknown
    // number gives no record and empty texts.
    engine.setLessonSource(LessonSource {
        [this](int n) -> std::optional<LessonRecord> {
            auto it = lessons.find(n);
            if (it == lessons.end())
                return std::nullopt;
            return it->second;
        },
        [this](int n) {
            auto it = lessons.find(n);
            return it == lessons.end() ? LessonTexts {} : LessonTexts { it->second.firstText, it->second.secondText };
        },
    });
    // A fixed seed makes the random choices repeatable from run to run.
    engine.random().seed(12345);
}

EngineRig::~EngineRig()
{
    platform::clearScriptedShift();
}

void EngineRig::addLesson(int n, const QByteArray& firstText, const QByteArray& secondText)
{
    LessonRecord r;
    r.headerLine = "#LEKTION " + QByteArray::number(n);
    r.descriptionLines = { "fj", " ", " ", " " };
    r.firstText = firstText;
    r.secondText = secondText;
    lessons[n] = r;
}

void EngineRig::useLessonFile(const QString& path)
{
    state.lessonFilePath = path;
    // The path is captured by value because the lambdas outlive the argument.
    engine.setLessonSource(LessonSource {
        [path](int n) { return readLessonRecord(path, n); },
        [path](int n) { return readLessonTexts(path, n); },
    });
}

// Searches for a key whose shifted character is c. Keys that Shift leaves unchanged are skipped by
// k != c, so such a character, like one without a match, is returned as its own unshifted key.
std::pair<int, bool> EngineRig::keyFor(unsigned char c)
{
    for (int k = 0; k < 256; ++k)
        if (shiftedCharacter(uchar(k)) == c && k != c)
            return { k, true };
    return { c, false };
}

void EngineRig::press(int command, bool shift, uint32_t afterMs)
{
    // Time passes before the key arrives, so the engine sees the pause as preceding it. Shift is
    // released afterwards, or it would leak into later calls.
    services.clock.advance(afterMs);
    platform::setScriptedShift(shift);
    engine.defCommandProc(command);
    platform::setScriptedShift(false);
}

void EngineRig::typeExpected(uint32_t afterMs)
{
    // The timer tick must supply a pending character, since the next step reads the first one.
    if (state.ex.pendingText.isEmpty())
        engine.onRunningTextTimer();
    const auto [key, shift] = keyFor(uchar(state.ex.pendingText[0]));
    press(key, shift, afterMs);
}

QByteArray EngineRig::typeRun(uint32_t afterMs)
{
    // Copied before the first key, because runText() reads live state that typing may change.
    const QByteArray text = runText();
    for (int i = 0; i < text.size(); ++i)
        typeExpected(afterMs);
    return text;
}

QStringList EngineRig::boxTexts() const
{
    QStringList list;
    for (const auto& b : services.dialogs.boxes)
        list << b.text;
    return list;
}
