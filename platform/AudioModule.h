#pragma once
// Loads the sound module that lies beside the program's executable, once, when the first
// sound or media file asks for it. Without the module the program stays silent: one note in
// the log, no message to the learner.
#include <QString>

namespace platform {

class AudioBackend;

// The module's back end; null when the module is missing, cannot be loaded or belongs to
// another build. Safe to call from any thread; only the first call loads.
AudioBackend* audioBackend();

// The back end for sound output: as audioBackend(), but null without loading anything while
// no sound server can be there to play on (no socket, no configured or startable server), so
// a machine without sound never maps the module. Asked again at every call: a server started
// later is found.
AudioBackend* audioOutputBackend();

// True while no sound can be heard: no back end is in place and no sound server can be there.
// Cheap enough to ask at every keystroke on any thread (the look for a server is kept for a
// couple of seconds), so a silent machine starts no sound thread and wakes none.
bool soundOutputRuledOut();

// Whether the text of a sound-server client configuration names a server of its own
// ("default-server = ..." on a line that is not a comment).
bool clientConfigNamesServer(const QByteArray& text);

// The module file looked for: beside the executable.
QString audioModuleFile();
// Points the loader at another file; only before the first audioBackend() call counts.
void setAudioModuleFile(const QString& file);
// Puts a back end in place of the module's (tests: a device that records what it is fed).
void setAudioBackend(AudioBackend* backend);

} // namespace platform
