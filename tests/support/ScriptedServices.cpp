/*
 * Replaces the platform services with scripted ones for as long as the set lives, then restores
 * the former ones. Notes move from a queued to a played list, and their end is reckoned on the
 * scripted clock. Dialogs record each request and take the next prepared answer, falling back to a
 * default when none is left.
 */
#include "tests/support/ScriptedServices.h"

#include <cmath>

#include "platform/AudioDevices.h"

#include <QDialog>

namespace platform {

void ScriptedNoteDriver::setNote(int, int note, int length, int dots)
{
    if (note < 0 || note > 84 || length <= 0)
        return;
    // The accent is copied now, so a later setAccent() affects only notes set after it.
    QueuedNote n;
    n.note = note;
    n.length = length;
    n.dots = dots;
    n.tempo = accent.tempo;
    n.volume = accent.volume;
    n.articulation = accent.mode;
    queued.push_back(n);
}

void ScriptedNoteDriver::start()
{
    ++starts;
    if (queued.empty())
        return;
    double ms = 0.0;
    for (const QueuedNote& n : queued)
        ms += noteDurationMs(n.tempo, n.length, n.dots);
    const uint32_t now = platform::now();
    // The signed difference stays right when the tick counter wraps. With now at 1000 and an end
    // at 1400, 500 ms of notes last until 1900; with an end at 900 they last until 1500.
    const uint32_t from = int32_t(soundingUntil - now) > 0 ? soundingUntil : now;
    // Rounded up once for the whole batch: three clicks of 0.7 ms take 3 ms, not 1 ms each by
    // separate rounding of unrelated starts.
    soundingUntil = from + uint32_t(std::ceil(ms));
    played.insert(played.end(), queued.begin(), queued.end());
    queued.clear();
}

uint32_t ScriptedNoteDriver::msUntilQueueEmpty() const
{
    const int32_t left = int32_t(soundingUntil - platform::now());
    return left > 0 ? uint32_t(left) : 0;
}

ScriptedServices::ScriptedServices()
{
    Services s;
    s.clock = &clock;
    s.dialogs = &dialogs;
    s.notes = &notes;
    s.wav = &wav;
    s.media = &media;
    s.clipboard = &clipboard;
    s.fileDialogs = &fileDialogs;
    s.help = &help;
    s.starter = &starter;
    s.systemSettings = &systemSettings;
    previous = installServices(s);
    // A machine with sound, whatever the test machine has.
    setScriptedAudioOutput(true);
}

ScriptedServices::~ScriptedServices()
{
    // Undone in the reverse order of the constructor.
    clearScriptedAudioOutput();
    installServices(previous);
}

void ScriptedDialogs::beep(int code)
{
    beeps.push_back(code);
    pendingBeep = code;
}

int ScriptedDialogs::messageBox(QWidget*, const QString& text, const QString& title, int style)
{
    // The box takes the latest beep with it; clearing the code keeps the next box from claiming
    // the same one.
    boxes.push_back({ text, title, style, pendingBeep });
    pendingBeep = 0;
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    // A scripted answer is returned above without checking it against the style; only the default
    // depends on the buttons.
    switch (style & mb::ButtonMask) {
    case mb::YesNo:
        return answer::Yes;
    default:
        return answer::Ok;
    }
}

std::optional<QString> ScriptedDialogs::inputText(
    QWidget*, const QString& title, const QString& prompt, const QString& initial, int maxLength)
{
    inputs.push_back({ title, prompt, initial, maxLength });
    if (inputAnswers.empty())
        return std::nullopt;
    auto a = inputAnswers.front();
    inputAnswers.pop_front();
    // A queued nullopt passes through as a cancelled input, while a text is cut to the length the
    // field would allow.
    if (a)
        *a = a->left(maxLength);
    return a;
}

int ScriptedDialogs::runDialog(QDialog& dialog)
{
    dialogsRun.push_back(dialog.objectName());
    std::function<void(QDialog&)> handler = defaultDialogHandler;
    if (!dialogHandlers.empty()) {
        handler = dialogHandlers.front();
        dialogHandlers.pop_front();
    }
    // Set beforehand, so a handler that finishes without closing the dialog counts as a rejection
    // and no older result shows through.
    dialog.setResult(QDialog::Rejected);
    if (handler)
        handler(dialog);
    else
        dialog.reject();
    return dialog.result();
}

} // namespace platform
