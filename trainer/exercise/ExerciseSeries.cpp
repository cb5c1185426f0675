/*
 * Drives the running text of an exercise series and of the demo from one shared timer. A tick
 * first passes the hold check, then moves the next character into the pending text and has the
 * strip redrawn; the redraw measures how full the strip is and may give the timer a new period.
 * Starting a series clears its counters, an overfull strip interrupts it with a question, and the
 * end hands the results to the hooks before clearing them. Pauses stop the same timer and add
 * their length to sums that the keystroke judging takes off its times.
 */
#include "trainer/exercise/ExerciseSeries.h"

#include "platform/Codepage.h"
#include "platform/Keyboard.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/core/RandomGenerator.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
constexpr int demoPeriod = 200;
// Spelled letters come this long after the demo's tick, so each voice has room before the next.
constexpr uint32_t demoLetterWait = 300;
constexpr int32_t minimumHoldMs = 10;
// Colour values hold blue, green and red from the high byte down, so 0x000000FF is red and
// 0x0000FFFF, green plus red, is yellow.
constexpr uint32_t green = 0x0000FF00;
constexpr uint32_t yellow = 0x0000FFFF;
constexpr uint32_t red = 0x000000FF;

QString byteText(unsigned char c)
{
    return platform::fromWin1252(QByteArray(1, char(c)));
}
} // namespace

ExerciseSeries::ExerciseSeries(TrainerState& s, ExerciseView& v, ExerciseEngine& e)
    : state(s)
    , view(v)
    , engine(e)
{
}

QByteArray ExerciseSeries::demoText()
{
    // Converted once, on the first call. In Windows-1252 each character is one byte, so the feed
    // can take the text byte by byte; in UTF-8 the ö would take two.
    static const QByteArray text = platform::toWin1252(
        QStringLiteral("Willkommen beim TASTAVOX! Wer mit zehn Fingern schreibt, schreibt schneller und sicherer. "
                       "Die Finger ruhen auf der Grundreihe: links asdf, rechts jkl\u00f6. Von dort aus erreicht "
                       "jeder Finger seine Tasten, ohne dass die Augen die Tastatur suchen m\u00fcssen. "
                       "Tippen Sie immer den ersten Buchstaben des Lauftextes, der von rechts kommt. "
                       "Viel Spa\u00df beim \u00dcben!"));
    return text;
}

void ExerciseSeries::showTempoAndLesson()
{
    view.setControlText(ControlId::tempoField, QString::number(state.tempoNumber()));
    view.setControlText(ControlId::lessonField, QString::number(state.lessonNumber));
}

void ExerciseSeries::startExercise()
{
    if (state.exerciseRunning || state.fingerMapOpen)
        return;
    ExerciseState& ex = state.ex;
    state.exerciseRunning = false;
    ex.nextPart = 1;
    // Kept before the text template method sets the lesson number to 1, so the number from before
    // the start survives.
    ex.lessonAtStart = state.lessonNumber;
    if (state.method == TrainingMethod::textTemplate)
        state.lessonNumber = 1;
    // On failure the menus are still enabled and no exercise counts as running, but the next part
    // and the lesson number have already been set.
    if (!engine.prepareExercise())
        return;
    view.setExerciseMenusEnabled(false);
    state.exerciseRunning = true;
    view.setControlText(ControlId::spaceBar, QStringLiteral("Leertaste"));

    ex.seriesCorrect = ex.seriesWrong = ex.seriesKeystrokes = 0;
    ex.seriesTypingTime = 0;
    ex.exerciseCorrect = ex.exerciseWrong = 0;
    const uint32_t now = platform::now();
    ex.startTick = now;
    ex.endTime = now + 1;
    // The judge writes at this index and then raises it, so the list fills from slot 1 and a count
    // of 1 means no errors yet.
    ex.errorCount = 1;
    ex.errorList = ExerciseState::filledErrorList();
    // Just the series tallies and the earlier average are cleared; the exercise tallies and
    // averageTime of each character keep their values here.
    for (int c = 32; c <= 255; ++c) {
        KeyTally& k = ex.keyTally[size_t(c)];
        k.seriesHits = k.seriesMisses = 0;
        k.earlierAverageTime = 0;
    }
}

void ExerciseSeries::onRunningTextTimer()
{
    if (!tickMayRun())
        return;
    if (state.demoRunning)
        demoTick();
    if (!state.exerciseRunning)
        return;
    feedTick();
}

// Feeds at most one character per tick, then redraws, handles an overflow and clicks, in that
// order.
void ExerciseSeries::feedTick()
{
    ExerciseState& ex = state.ex;
    // The strip is not drawn while dictating, so nothing stops the feed but the room of the
    // pending text: when it is full the feed waits and the letter to type keeps being spoken.
    if (ex.feedIndex < ex.exerciseText.size() && ex.pendingText.size() < pendingTextRoom) {
        ex.pendingText.append(ex.exerciseText[ex.feedIndex]);
        ++ex.feedIndex;
    }
    // Counts the characters not yet fed, not those not yet typed: with a text of 120 and 30 fed
    // the field shows 90.
    view.updateControlText(ControlId::rightField, QString::number(uint16_t(std::max(0, ex.textLength - ex.feedIndex))));
    if (state.dictationMode) {
        // Mode 3 speaks the character, so the click below dictates the first pending letter, again
        // on each tick until it is typed.
        state.clickMode = 3;
        if (!ex.pendingText.isEmpty())
            holdNextTick(engine.playKeyClick(uchar(ex.pendingText[0])));
        return;
    }
    // Drawing comes before the click because it may set a new period, and the hold keeps the
    // period it finds as the one to return to. The running flag is tested again below since the
    // overflow may have ended the series.
    const int width = drawRunningText(ex.pendingText);
    if (width >= view.areaWidth())
        handleOverflow();
    if (state.settings.metronome && state.exerciseRunning && !ex.pendingText.isEmpty())
        holdNextTick(engine.playKeyClick(uchar(ex.pendingText[0])));
}

bool ExerciseSeries::holdNextTick(uint32_t ms)
{
    const int period = view.timerPeriodMs(TimerId::runningText);
    // A stopped timer (a dialog, the end of the series) has no tick to hold, and a click that
    // ends before the next tick holds nothing.
    if (period <= 0 || ms <= uint32_t(period))
        return false;
    // With a period of 200 ms and a click of 300 ms the timer is restarted at 300, and 200 is kept
    // to go back to.
    resumePeriod = period;
    heldUntil = platform::now() + ms;
    holdPeriod = int(std::min<uint32_t>(ms, INT32_MAX));
    restartTimer(holdPeriod);
    return true;
}

bool ExerciseSeries::tickMayRun()
{
    if (resumePeriod == 0)
        return true;
    // A redraw or a new run that set its own period during the hold has the last word; a
    // timer stopped meanwhile stays stopped.
    const int current = view.timerPeriodMs(TimerId::runningText);
    if (current <= 0) {
        dropHold();
        return true;
    }
    if (current != holdPeriod)
        resumePeriod = current;
    // The signed difference stays right when the tick counter wraps: heldUntil 5 and a current
    // tick of 0xFFFFFFFB leave 10 ms.
    const int32_t left = int32_t(heldUntil - platform::now());
    // Below the timers' resolution the tick may as well run now.
    if (left >= minimumHoldMs) {
        // If a redraw sets 150 ms when 100 ms of a 300 ms hold have passed, the tick comes at 250.
        // The timer then gets the 50 ms left and 150 is the period to resume. holdPeriod must
        // follow, or the next tick would take 50 for a period set by someone else.
        holdPeriod = left;
        restartTimer(left);
        return false;
    }
    if (current != resumePeriod)
        restartTimer(resumePeriod);
    dropHold();
    return true;
}

// A resumePeriod of 0 alone marks that there is no hold, so heldUntil may stay stale. The timer
// itself is not touched.
void ExerciseSeries::dropHold()
{
    resumePeriod = 0;
    holdPeriod = 0;
}

int ExerciseSeries::drawRunningText(const QByteArray& text)
{
    ExerciseState& ex = state.ex;
    const Settings& settings = state.settings;
    // The cursor character stands in front of the text and counts in the measured width, so even
    // an empty text fills a little of the strip.
    const QString shown = byteText(settings.cursorChar) + platform::fromWin1252(text);
    const int w = view.measureRunningText(shown);
    const int area = view.areaWidth();
    ex.fillPercent = area > 0 ? int16_t(std::lround(w * 100.0 / area)) : 0;

    // A redraw restarts the feed only inside a running, unpaused exercise: an idle keystroke
    // or a font sample in a settings dialog must not set the text moving behind a dialog.
    const bool mayRestart = !state.demoRunning && state.exerciseRunning && !clockPaused;
    if (ex.fillPercent >= 0 && ex.fillPercent <= 39) {
        ex.trafficLight = green;
    }
    else if (ex.fillPercent >= 40 && ex.fillPercent <= 85) {
        ex.trafficLight = yellow;
    }
    else {
        ex.trafficLight = red;
        // The slowdown starts above 90 percent with 10 ms for each further one: 95 gives 50 ms,
        // while 86 to 90 are red without any.
        ex.overflowSlowdown = ex.fillPercent > 90 ? int16_t((ex.fillPercent - 90) * 10) : int16_t(0);
        if (!settings.autoTempo && mayRestart)
            restartTimer(settings.tempoPeriod + ex.overflowSlowdown);
    }
    if (settings.autoTempo && !state.demoRunning) {
        // Half full is the neutral point: 30 percent gives -160 ms and speeds the feed up, 80
        // percent gives +240 ms and slows it down. A set period of 500 ms with +240 shows as tempo
        // 101 - 74 = 27.
        ex.adaptiveOffset = int16_t((ex.fillPercent - 50) * 8);
        if (mayRestart)
            restartTimer(settings.tempoPeriod + ex.adaptiveOffset);
        // While idle the field shows the tempo that was set, not one adapted to a stray redraw.
        if (state.exerciseRunning)
            view.updateControlText(ControlId::tempoField, QString::number(101 - (settings.tempoPeriod + ex.adaptiveOffset) / 10));
    }
    // A text colour setting of 1 stands for the traffic light; other values are the colour itself.
    const QColor textColour
        = colourFromRef(settings.runningTextColour == 1 ? int32_t(ex.trafficLight) : settings.runningTextColour);
    view.paintRunningText(shown, textColour, colourFromRef(settings.runningTextBackground));
    // One letter is added so that callers see the overflow before the strip is quite full: with an
    // area of 600 and a letter of 12 it is reported from a text width of 588.
    return w + view.defaultLetterWidth();
}

// Negative periods do arrive here: a strip 2 percent full gives an offset of -384, which makes -84
// with a tempo of 300 ms and is raised to 1.
void ExerciseSeries::restartTimer(int periodMs)
{
    view.stopTimer(TimerId::runningText);
    // A zero period would make the timer fire whenever the event loop is idle.
    view.startTimer(TimerId::runningText, std::max(1, periodMs));
}

void ExerciseSeries::handleOverflow()
{
    ExerciseState& ex = state.ex;
    // A wrong key costs ten right ones: 1500 right and 20 wrong give 1300 points. A negative
    // balance counts as 0.
    const int32_t balance = ex.seriesCorrect - 10 * ex.seriesWrong;
    state.points = int16_t(std::clamp<int32_t>(balance, 0, INT16_MAX));
    view.stopTimer(TimerId::runningText);
    // Keys still queued from typing are dropped before the box opens, so that they do not answer
    // it.
    platform::discardKeyDowns();

    const int points = state.points;
    QString text;
    // After the lowest group the limits are tested from the top down, which leaves 1001 to 2000
    // points for the last branch.
    if (points <= 1000)
        text = QStringLiteral("Es ist noch kein Meister vom Himmel gefallen!\r"
                              "Vielleicht solltest Du ein langsameres Tempo einstellen ?!");
    else if (points > 5000)
        text = QStringLiteral("Hut ab ! Deine Ausdauer wird Dir Deinen Erfolg sichern - nicht nur beim tippen!");
    else if (points > 3000)
        text = QStringLiteral("In Dir steckt das Potential zum absoluten Schreibprofi! Laß es nicht verkümmern!");
    else if (points > 2000)
        text = QStringLiteral("Du bist besser als Du glaubst! Nicht aufgeben ist nicht nur beim "
                              "Schreibmaschineschreiben lernen das Wichtigste.");
    else
        text = QStringLiteral("Das war schon recht gut. Mit ein bißchen Durchhaltevermögen wirst Du unschlagbar - "
                              "und Durchhaltevermögen hast Du doch, ODER ?");
    text += QStringLiteral("\r\rWenn Du möchtest, kannst Du weiter machen. Dann werden Dir aber 1000 Punkte "
                           "von Deinem Konto abgezogen.\r\tWeiter üben ?!");
    const int answer = beepMessageBox(state.settings.messageSounds, 40, view.hostWindow(), text,
        QStringLiteral("Weiter üben ?"), platform::mb::YesNo | platform::mb::IconQuestion);
    if (answer != platform::answer::Yes) {
        engine.endExercise();
        return;
    }
    if (points >= 1000) {
        // The price is taken from the right keystrokes because the judge computes the points anew
        // from them after each key; lowering state.points alone would not last.
        ex.seriesCorrect -= 1000;
        ex.nextPart = 1;
        if (!engine.prepareExercise())
            engine.endExercise();
        return;
    }
    beepMessageBox(state.settings.messageSounds, 50, view.hostWindow(),
        QStringLiteral("Du hast leider noch keine 1000 Punkte. Versuch's nochmal!"), QStringLiteral("Nicht aufgeben !"),
        platform::mb::Ok | platform::mb::IconExclamation);
    engine.endExercise();
}

void ExerciseSeries::endExercise()
{
    ExerciseState& ex = state.ex;
    view.stopTimer(TimerId::runningText);
    // A hold left over would make the first ticks of the next run wait for it.
    dropHold();
    state.exerciseRunning = false;
    ex.pendingText.clear();
    // Both hooks run while the counters and points still hold the values of the series; after the
    // reset below they would find zeros.
    engine.hooks.recordKeyResults();
    engine.hooks.highscoreStep();
    // Whatever the highscore step did, the series ends with the menus, the space bar and the
    // counters back at rest.
    view.setExerciseMenusEnabled(true);
    view.setControlText(ControlId::spaceBar, QStringLiteral("STARTEN mit Leertaste"));
    ex.partCorrect = ex.partWrong = 0;
    ex.exerciseCorrect = ex.exerciseWrong = 0;
    ex.seriesCorrect = ex.seriesWrong = ex.seriesKeystrokes = 0;
    ex.errorCount = 1;
    ex.errorList = ExerciseState::filledErrorList();
    state.points = 0;
    // With automatic tempo the field may still show the adapted value, and the lesson number may
    // have risen during the series.
    showTempoAndLesson();
}

// Calls come in pairs, begin before end. A second begin would move the start of the pause and lose
// the time before it.
void ExerciseSeries::pauseClock(PauseEdge edge)
{
    ExerciseState& ex = state.ex;
    const uint32_t now = platform::now();
    if (edge == PauseEdge::begin) {
        clockPaused = true;
        ex.pauseStartTick = now;
        view.stopTimer(TimerId::runningText);
        return;
    }
    clockPaused = false;
    // Without a running exercise the timer stays stopped. The period is the plain set one; a later
    // redraw applies any adaptation again.
    if (state.exerciseRunning)
        view.startTimer(TimerId::runningText, std::max<int>(1, state.settings.tempoPeriod));
    // The pause goes into both sums: one is taken off the time for keystrokes per minute, the
    // other off the interval to the next key, after which the judge clears it.
    ex.pauseTotal += now - ex.pauseStartTick;
    ex.pauseSinceKey += now - ex.pauseStartTick;
}

void ExerciseSeries::pauseExercise()
{
    pauseClock(PauseEdge::begin);
    beepMessageBox(state.settings.messageSounds, 70, view.hostWindow(),
        QStringLiteral("Drücken Sie während einer Übung die ENTER-Taste, so wird die Stopuhr und der "
                       "Lauftext angehalten.\r\rTIP : Das Tempo kann während des Abtippens mit der "
                       "F2-Taste eingestellt werden.\r\rDrücken Sie Ok, um die Pause zu beenden."),
        QStringLiteral("PAUSE"), platform::mb::Ok | platform::mb::IconExclamation);
    pauseClock(PauseEdge::end);
}

void ExerciseSeries::prepareDemo()
{
    ExerciseState& ex = state.ex;
    state.demoRunning = true;
    state.exerciseRunning = false;
    engine.random().seedFromTimeOfDay();
    state.clickMode = engine.random().next(2) == 0 ? 3 : 5;
    state.settings.metronome = false;
    state.dictationMode = false;
    ex.feedIndex = 0;
    // playKeyClick raises the counter before using it, so 0 makes the tune begin with its first
    // note.
    state.clickCounter = 0;
    ex.pendingText.clear();
    ex.exerciseText = demoText();
    dropHold();
    demoWaiting = false;
}

void ExerciseSeries::startDemo()
{
    state.settings.configuredClickMode = state.clickMode;
    prepareDemo();
    view.startTimer(TimerId::runningText, demoPeriod);
    state.clickMode = state.settings.configuredClickMode;
}

void ExerciseSeries::stopDemo()
{
    // Timer and hold go together, so an exercise started next finds neither a running feed nor an
    // old wait.
    view.stopTimer(TimerId::runningText);
    dropHold();
    demoWaiting = false;
    state.clickMode = state.settings.configuredClickMode;
    state.demoRunning = false;
}

// With spelled letters one character takes two ticks: the first only begins the wait, the second
// shows and sounds the letter. If the wait is no longer than the period, nothing is held and the
// letter comes at once.
void ExerciseSeries::demoTick()
{
    ExerciseState& ex = state.ex;
    // The wait before a spelled letter is a held tick: the letter follows when it ends.
    if (state.clickMode == 3 && !demoWaiting && holdNextTick(demoLetterWait)) {
        demoWaiting = true;
        return;
    }
    demoWaiting = false;
    uint32_t clickMs = 0;
    if (ex.feedIndex < ex.exerciseText.size()) {
        const auto c = uchar(ex.exerciseText[ex.feedIndex]);
        ex.pendingText.append(char(c));
        clickMs = engine.keyFeedback(c);
    }
    ++ex.feedIndex;
    const int limit = view.areaWidth() - 10;
    int width = drawRunningText(ex.pendingText);
    if (width >= limit) {
        // Nobody types the demo's letters away, so they leave at the front until the text fits.
        // Measuring and painting are one call, hence a redraw for each letter removed.
        do {
            ex.pendingText.remove(0, 1);
            width = drawRunningText(ex.pendingText);
        } while (width > limit && !ex.pendingText.isEmpty());
    }
    if (!ex.pendingText.isEmpty())
        view.updateControlText(ControlId::leftField, byteText(uchar(ex.pendingText.back())));
    if (ex.feedIndex >= ex.exerciseText.size()) {
        // The demo is stopped before the dialog opens; otherwise its ticks could go on behind it.
        stopDemo();
        engine.hooks.showUserDialog();
        return;
    }
    // With spelled letters the next tick was due during the wait, so its own wait begins at once.
    if (state.clickMode == 3)
        demoWaiting = holdNextTick(demoLetterWait);
    else
        holdNextTick(clickMs);
}
