/*
 * Stands in for the main window by recording what the engine asks of it. Hook calls are counted or
 * stored, and evaluation answers come from a queue filled by the test. Commands are noted and then
 * passed to an optional callback.
 */
#include "tests/support/FakeView.h"

#include <QByteArrayView>

// The uchar cast matters for the umlauts and other bytes above 127: where char is signed, 0xDF
// would otherwise become -33 instead of 223.
void FakeView::addKeyboardControls()
{
    // The keys of the German layout that have a button (their unshifted characters).
    for (int c : QByteArrayView("^1234567890\xDF\xB4qwertzuiop\xFC+asdfghjkl\xF6\xE4#<yxcvbnm,.- "))
        controls.insert(uchar(c));
    for (int id : { 8, 9, 140, 350, 351, 352, 353, 354, 355, 356, 301, 302, 303, 304, 305, 306, 311, 312, 313, 314, 315,
             316, 400, 401, 402 })
        controls.insert(id);
}

// The lambdas hold this view, so it must outlive the use of the hooks.
void FakeView::attachHooks(ExerciseHooks& hooks)
{
    hooks.showUserDialog = [this] { ++userDialogs; };
    hooks.runEvaluation = [this] {
        ++evaluations;
        if (evaluationAnswers.empty())
            return EvaluationResult::goOn;
        const EvaluationResult a = evaluationAnswers.front();
        evaluationAnswers.erase(evaluationAnswers.begin());
        return a;
    };
    hooks.recordKeyResults = [this] { ++keyResultsRecorded; };
    hooks.highscoreStep = [this] { ++highscoreSteps; };
    hooks.hangmanGuess = [this](unsigned char c) { guesses.push_back(c); };
}

void FakeView::paintRunningText(const QString& text, const QColor& textColour, const QColor&)
{
    stripText = text;
    stripColour = textColour;
    ++strips;
}

QString FakeView::controlText(int id) const
{
    auto it = texts.find(id);
    return it == texts.end() ? QString() : it->second;
}

void FakeView::sendCommand(CommandId id)
{
    // Recorded before the callback runs, so commands sent from within it appear after their cause.
    commands.push_back(idOf(id));
    if (onCommand)
        onCommand(idOf(id));
}
