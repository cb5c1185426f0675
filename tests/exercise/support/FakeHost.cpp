/*
 * Keeps what the engine tells its window in plain members and plays back prepared answers, so that
 * a test can drive the engine and then compare both.
 */
#include "FakeHost.h"

// The cast to uchar keeps umlauts at their Latin-1 codes, 223 for \xDF; a signed char would give a
// negative id.
FakeHost::FakeHost()
{
    // The keys of the German layout that have a button (their unshifted characters).
    for (int c : QByteArrayView("^1234567890\xDF\xB4qwertzuiop\xFC+asdfghjkl\xF6\xE4#<yxcvbnm,.- "))
        controls.insert(uchar(c));
    for (int id : { 8, 9, 140, 350, 351, 352, 353, 354, 355, 356, 301, 302, 303, 304, 305, 306, 311, 312, 313, 314, 315,
             316, 400, 401, 402 })
        controls.insert(id);
}

void FakeHost::paintRunningText(const QString& text, const QColor& textColour, const QColor&)
{
    stripText = text;
    stripColour = textColour;
    ++strips;
}

void FakeHost::setControlText(int id, const QString& text)
{
    texts[id] = text;
}

QString FakeHost::controlText(int id) const
{
    // Looking up with find adds no empty entry for an unknown id.
    auto it = texts.find(id);
    return it == texts.end() ? QString() : it->second;
}

void FakeHost::setKeyHighlight(int id, bool pressed)
{
    highlights.emplace_back(id, pressed);
}

void FakeHost::sendCommand(int id)
{
    // Recorded before the callback, which may call back into the engine.
    commands.push_back(id);
    if (onCommand)
        onCommand(id);
}

int FakeHost::runEvaluation()
{
    ++evaluations;
    if (evaluationAnswers.empty())
        return 1;
    const int a = evaluationAnswers.front();
    evaluationAnswers.erase(evaluationAnswers.begin());
    return a;
}
