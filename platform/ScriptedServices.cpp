/*
 * Puts scripted services in place for as long as a ScriptedServices object lives, and records
 * notes instead of sounding them. Nested objects must be destroyed in reverse order, as each
 * restores the set it found.
 */
#include "platform/ScriptedServices.h"

namespace platform {

void ScriptedNoteDriver::setNote(int, int note, int length, int dots)
{
    if (note < 0 || note > 84 || length <= 0)
        return;
    // The accent is copied into the note, so later accent changes leave queued notes alone.
    QueuedNote n;
    n.note = note;
    n.length = length;
    n.dots = dots;
    n.tempo = accent.tempo;
    n.volume = accent.volume;
    n.articulation = accent.mode;
    queued.push_back(n);
}

ScriptedServices::ScriptedServices()
{
    Services s;
    s.clock = &clock;
    s.dialogs = &dialogs;
    s.notes = &notes;
    s.wav = &wav;
    s.clipboard = &clipboard;
    s.fileDialogs = &fileDialogs;
    s.help = &help;
    s.starter = &starter;
    s.systemSettings = &systemSettings;
    previous = installServices(s);
}

ScriptedServices::~ScriptedServices()
{
    installServices(previous);
}

} // namespace platform
