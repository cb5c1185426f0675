#include "trainer/exercise/KeystrokeJudge.h"

#include "platform/Codepage.h"
#include "platform/Keyboard.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
constexpr int enterCommand = 140;
constexpr int leftShift = 351;
constexpr int rightShift = 356;
constexpr int secondPartOffset = 10000;
} // namespace

KeystrokeJudge::KeystrokeJudge(TrainerState& s, ExerciseView& v, ExerciseEngine& e)
    : state(s)
    , view(v)
    , engine(e)
{
}

void KeystrokeJudge::defCommandProc(int id)
{
    if (id < 0 || id >= 256)
        return;
    const bool playing = state.pianoMode || state.studioMode;
    if (id == enterCommand && !playing) {
        engine.pauseExercise();
        return;
    }
    if (state.demoRunning) {
        engine.stopDemo();
        id = '_'; // the key that stopped the demo is not judged
    }
    if (view.hasControl(id))
        view.setKeyHighlight(id, true);
    pressedKey = id;
    state.shiftHeld = platform::shiftDown();
    if (!playing)
        dispatchKeystroke(uchar(id));
    keyFeedback(uchar(id));
    pressedKey = -1;
}

void KeystrokeJudge::dispatchKeystroke(unsigned char c)
{
    ExerciseState& ex = state.ex;
    if (state.shiftHeld)
        c = shiftedCharacter(c);
    if (state.exerciseRunning) {
        judgeKeystroke(c);
        const bool noWait = state.settings.noWaitForCorrectKey;
        if (!ex.pendingText.isEmpty() && (uchar(ex.pendingText[0]) == c || noWait))
            ex.pendingText.remove(0, 1);
        if (!state.dictationMode)
            engine.drawRunningText(ex.pendingText);
        const int position = ex.partCorrect + (noWait ? ex.partWrong : 0);
        if (position >= ex.textLength) {
            ++state.lessonNumber;
            if (!engine.prepareExercise())
                engine.endExercise();
        }
        return;
    }
    if (state.hangmanRunning) {
        engine.hooks.hangmanGuess(c);
        return;
    }
    ex.pendingText = QByteArray(1, char(c));
    if (c == ' ')
        view.sendCommand(CommandId::start);
    if (!state.hangmanRunning)
        engine.drawRunningText(ex.pendingText);
}

void KeystrokeJudge::judgeKeystroke(unsigned char c)
{
    ExerciseState& ex = state.ex;
    const uint32_t now = platform::now();
    const bool anyExpected = !ex.pendingText.isEmpty();
    const auto expected = anyExpected ? uchar(ex.pendingText[0]) : uchar(0);
    // No character is typed as the empty one: a key ahead of the text is always wrong.
    KeyTally* tally = anyExpected ? &ex.keyTally[expected] : nullptr;
    ++ex.seriesKeystrokes;
    if (anyExpected && c == expected) {
        ++ex.seriesCorrect;
        ++ex.exerciseCorrect;
        ++ex.partCorrect;
        ++tally->exerciseHits;
        ++tally->seriesHits;
        const int64_t n = tally->exerciseHits + tally->exerciseMisses;
        const int32_t interval = int32_t(now - ex.lastKeyTick - ex.pauseSinceKey);
        tally->averageTime = int32_t(std::llround(double(n * tally->averageTime + interval) / double(n + 1)));
    }
    else {
        ++ex.seriesWrong;
        ++ex.exerciseWrong;
        ++ex.partWrong;
        if (state.settings.errorSound)
            engine.playJingle(5);
        const bool firstOrSecondPart = ex.nextPart == 2 || ex.nextPart == 3;
        // The list keeps the first 50 wrong keystrokes of parts 1 and 2; further ones are not
        // stored, and the repetition part is long enough to practise them anyway.
        if (state.method == TrainingMethod::lessons && firstOrSecondPart && ex.errorCount <= errorListSlots) {
            // With every key advancing, the earlier wrong keys count; this one is already in partWrong.
            int position = ex.partCorrect + (state.settings.noWaitForCorrectKey ? ex.partWrong - 1 : 0);
            if (ex.nextPart == 3)
                position += secondPartOffset;
            ex.errorList[size_t(ex.errorCount)] = int16_t(position);
            ++ex.errorCount;
        }
        if (tally) {
            ++tally->exerciseMisses;
            ++tally->seriesMisses;
        }
    }
    // Any key ends the time measured from the previous one, and with it the pause inside it.
    ex.lastKeyTick = now;
    ex.pauseSinceKey = 0;
    state.points = int16_t(std::clamp<int32_t>(ex.seriesCorrect - 10 * ex.seriesWrong, 0, INT16_MAX));
    showStatistics(now);
}

void KeystrokeJudge::showStatistics(uint32_t now)
{
    const ExerciseState& ex = state.ex;
    view.updateControlText(ControlId::correctField, QString::number(uint16_t(ex.seriesCorrect)));
    view.updateControlText(ControlId::wrongField, QString::number(uint16_t(ex.seriesWrong)));
    const int64_t total = int64_t(ex.exerciseCorrect) + ex.exerciseWrong;
    if (total > 0) {
        const double percent = 100.0 * double(ex.exerciseWrong) / double(total);
        // Up to 5 % the tenth matters; above it the whole number says enough.
        const bool smallRate = int64_t(ex.exerciseWrong) * 20 <= total;
        view.updateControlText(ControlId::errorRateField, QString::number(percent, 'f', smallRate ? 1 : 0) + QStringLiteral(" %"));
    }
    // startTick lies one tick before the exercise began; the guard only matters when a series
    // is started and typed within the same millisecond.
    const int64_t elapsed = std::max<int64_t>(1, int32_t(now - ex.startTick - ex.pauseTotal));
    view.updateControlText(ControlId::kpmField, QString::number(std::llround(double(ex.exerciseCorrect) * 60000.0 / double(elapsed))));
}

uint32_t KeystrokeJudge::keyFeedback(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        c = uchar(c - 'A' + 'a');
    if (!view.hasControl(c))
        return 0;
    view.updateControlText(ControlId::leftField, platform::fromWin1252(QByteArray(1, char(c))));
    // The key goes down, the click starts, and the key comes up by the window's timer once the
    // click has sounded: the order of a blocking click without holding up the event loop.
    const bool shift = state.shiftHeld;
    if (shift) {
        view.setKeyHighlight(leftShift, true);
        view.setKeyHighlight(rightShift, true);
    }
    // A key the command has just pressed is down already; pressing it again costs a repaint.
    if (c != pressedKey)
        view.setKeyHighlight(c, true);
    uint32_t downMs = 0;
    if (state.pianoMode || state.studioMode)
        engine.hooks.instrumentKey(c);
    else if (!state.dictationMode) {
        if (state.settings.metronome && !state.demoRunning)
            downMs = c; // the key stays visibly down as long as its code says
        else
            downMs = engine.playKeyClick(c);
    }
    const int ms = int(std::min<uint32_t>(downMs, INT32_MAX));
    if (shift) {
        view.pulseKeyHighlight(leftShift, ms);
        view.pulseKeyHighlight(rightShift, ms);
    }
    view.pulseKeyHighlight(c, ms);
    return downMs;
}
