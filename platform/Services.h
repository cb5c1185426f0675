#pragma once
// The set of platform services the trainer uses. The real services are in place by default;
// tests put scripted ones in with ScriptedServices (see ScriptedServices.h).
#include "platform/Clock.h"
#include "platform/Dialogs.h"

namespace platform {

class NoteDriver;
class WavPlayer;
class Clipboard;
class FileDialogs;
class HelpViewer;
class ProgramStarter;
class SystemSettings;
class MediaCommands;

struct Services {
    Clock* clock = nullptr;
    Dialogs* dialogs = nullptr;
    NoteDriver* notes = nullptr;
    WavPlayer* wav = nullptr;
    Clipboard* clipboard = nullptr;
    FileDialogs* fileDialogs = nullptr;
    HelpViewer* help = nullptr;
    ProgramStarter* starter = nullptr;
    SystemSettings* systemSettings = nullptr;
    MediaCommands* media = nullptr;
};

// The services in use. Never null members.
Services& services();
// Replaces the services in use; returns the previous set.
Services installServices(const Services& replacement);

inline uint32_t now() { return services().clock->tickCount(); }

} // namespace platform
